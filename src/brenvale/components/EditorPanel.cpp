/*
 * Describes the panel's rectangle to the reflection layer as four numbers. The two window pointers
 * stay out of the table, so code that walks the fields never meets the live windows.
 */
#include "brenvale/components/EditorPanel.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& EditorPanel::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<EditorPanel>("brenvale.components::EditorPanel")
            .field("x", &EditorPanel::x)
            .field("y", &EditorPanel::y)
            .field("width", &EditorPanel::width)
            .field("height", &EditorPanel::height)
            .build();
    return info;
}

}  // namespace brenvale::components
