#pragma once

#include <memory>

#include "brenvale/objects/Script.h"
#include "platform/reflect/Object.h"

namespace brenvale::scripts {
class MonoBehaviour;
}

namespace brenvale::components {

// Attaches a script to its entity. Only the script key is a field; the script object
// is run-time state, made from the script registry by the readers and the pools.
class Behaviour : public platform::reflect::Object {
    BV_REFLECT(Behaviour)
public:
    std::shared_ptr<objects::Script> script = std::make_shared<objects::Script>();

    const std::shared_ptr<scripts::MonoBehaviour>& script_class() const { return scriptObject_; }
    void setScriptClass(std::shared_ptr<scripts::MonoBehaviour> script) { scriptObject_ = std::move(script); }
    // The script object as that script class, or null when it is none or another.
    template <class T>
    std::shared_ptr<T> scriptAs() const {
        return std::dynamic_pointer_cast<T>(scriptObject_);
    }
    // The script key, "none" when the field is empty.
    const std::string& scriptKey() const;

private:
    std::shared_ptr<scripts::MonoBehaviour> scriptObject_;
};

}  // namespace brenvale::components
