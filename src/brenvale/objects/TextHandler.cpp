/*
 * Registers the saved style of a text and gives access to the field its clip draws.
 */
#include "brenvale/objects/TextHandler.h"

#include "brenvale/utils/clips/Clip.h"
#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

const platform::reflect::ClassInfo& TextHandler::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<TextHandler>("brenvale.objects::TextHandler")
            .field("text", &TextHandler::text)
            .field("font", &TextHandler::font)
            .field("color", &TextHandler::color)
            .field("size", &TextHandler::size)
            .field("bold", &TextHandler::bold)
            .field("italic", &TextHandler::italic)
            .field("align", &TextHandler::align)
            .field("html", &TextHandler::html)
            .field("fieldWidth", &TextHandler::fieldWidth)
            .build();
    return info;
}

utils::clips::TextField* TextHandler::textField() const {
    // Looked up on each call, so the result follows a replaced src.
    return src ? src->textField("text") : nullptr;
}

}  // namespace brenvale::objects
