#include "brenvale/components/DynamicText.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& DynamicText::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<DynamicText>("brenvale.components::DynamicText")
            .field("textHandler", &DynamicText::textHandler)
            .build();
    return info;
}

const std::string& DynamicText::text() const {
    static const std::string none;
    return textHandler ? textHandler->text : none;
}

void DynamicText::setText(std::string text) {
    if (!textHandler) return;
    textHandler->text = std::move(text);
    // Held here: a listener may give the handler a new signal while this one dispatches.
    if (const auto signal = textHandler->textChangedSignal) signal->dispatch(textHandler);
}

}  // namespace brenvale::components
