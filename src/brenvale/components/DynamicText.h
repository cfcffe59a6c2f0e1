#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/TextHandler.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// A text drawn in place of the entity's sprite, laid out again whenever it changes.
class DynamicText : public platform::reflect::Object {
    BV_REFLECT(DynamicText)
public:
    std::shared_ptr<objects::TextHandler> textHandler = std::make_shared<objects::TextHandler>();

    // The handler's text; empty without a handler.
    const std::string& text() const;
    // Stores the text in the handler and raises its textChangedSignal, which lays the text out at
    // once while the entity is filed by the text system; before that the text is only stored.
    void setText(std::string text);
};

}  // namespace brenvale::components
