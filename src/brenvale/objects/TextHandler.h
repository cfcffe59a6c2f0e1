#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "brenvale/objects/RenderData.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"
#include "platform/text/TextStyle.h"

namespace brenvale::utils::clips {
class Clip;
struct TextField;
}  // namespace brenvale::utils::clips

namespace brenvale::objects {

// The style and text of a drawn text, and what its last layout made. Only the nine style
// fields are saved; an empty text (or font, or alignment word) stands for an unset one.
class TextHandler : public platform::reflect::Object {
    BV_REFLECT(TextHandler)
public:
    using TextChangedSignal = platform::ecs::Signal<std::shared_ptr<TextHandler>>;

    std::string text;
    // A font key registered with the asset manager.
    std::string font;
    uint32_t color = 0;  // 0xRRGGBB
    // Half of it also lifts the text above its transform.
    int32_t size = 0;
    bool bold = false;
    bool italic = false;
    // "left", "center" or "right"; any other word lays out as left without moving the text.
    std::string align;
    // Each backslash followed by "n" in the text is a line break.
    bool html = false;
    // Saved and edited only: lines never wrap.
    double fieldWidth = std::numeric_limits<double>::quiet_NaN();

    // The run-time drawing state: none of it until the first layout of a non-empty text.
    // The clip holding the text field, which code may give a glow before the next layout.
    std::shared_ptr<utils::clips::Clip> src;
    // The field named "text" inside src, or null.
    utils::clips::TextField* textField() const;
    // The character format the field takes at each layout.
    platform::text::TextStyle textFormat;
    // The drawable of the last layout.
    std::shared_ptr<RenderData> renderData;
    // Made anew each time the text's entity is filed by the text system; null before that.
    std::shared_ptr<TextChangedSignal> textChangedSignal;
};

}  // namespace brenvale::objects
