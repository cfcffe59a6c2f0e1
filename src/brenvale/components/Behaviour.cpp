/*
 * Describes Behaviour's script field for reflection and reads the script key from it.
 */
#include "brenvale/components/Behaviour.h"

#include "brenvale/scripts/MonoBehaviour.h"
#include "platform/reflect/ClassBuilder.h"

namespace brenvale::components {

const platform::reflect::ClassInfo& Behaviour::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<Behaviour>("brenvale.components::Behaviour")
            .field("script", &Behaviour::script)
            .build();
    return info;
}

const std::string& Behaviour::scriptKey() const {
    // Static because the function returns a reference, which must stay valid after the call when
    // script is null.
    static const std::string none = "none";
    return script ? script->file : none;
}

}  // namespace brenvale::components
