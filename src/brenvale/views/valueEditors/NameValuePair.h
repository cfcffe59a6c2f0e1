#pragma once

#include <memory>
#include <string>

#include "platform/reflect/Object.h"
#include "platform/reflect/Value.h"

namespace brenvale::views::valueEditors {

// The binding of one saved field to its inspector widget. Reads and writes go to the live field of the
// holding object, so a widget keeps no copy of the value.
struct NameValuePair {
    NameValuePair(std::string name, platform::reflect::Value value,
                  std::shared_ptr<platform::reflect::Object> component, std::string type,
                  std::shared_ptr<platform::reflect::Object> prefabComponent = nullptr);

    // The field's name.
    std::string name;
    // The value when the pair was made; text inputs and the integer stepper start from it.
    platform::reflect::Value stringValue;
    // The object holding the field: a component, or the script object of a Behaviour.
    std::shared_ptr<platform::reflect::Object> component;
    // The component of the same class in the entity's prefab template; null for script fields and
    // for entities without a prefab.
    std::shared_ptr<platform::reflect::Object> prefab_component;
    // The field's type key.
    std::string type;

    platform::reflect::Value value() const;
    // False when the field does not take the value.
    bool setValue(const platform::reflect::Value& value) const;
    // The template component's field; none without a template component.
    platform::reflect::Value prefab_value() const;
};

}  // namespace brenvale::views::valueEditors
