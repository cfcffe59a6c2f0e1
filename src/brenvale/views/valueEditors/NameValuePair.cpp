/*
 * Reads and writes a field by name through reflection on the object that holds it. Nothing is
 * cached, so value() follows later changes to the object while stringValue stays at what the
 * constructor received.
 */
#include "brenvale/views/valueEditors/NameValuePair.h"

#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

using platform::reflect::Value;

NameValuePair::NameValuePair(std::string name, Value value,
                             std::shared_ptr<platform::reflect::Object> component, std::string type,
                             std::shared_ptr<platform::reflect::Object> prefabComponent)
    : name(std::move(name)),
      stringValue(std::move(value)),
      component(std::move(component)),
      prefab_component(std::move(prefabComponent)),
      type(std::move(type)) {}

Value NameValuePair::value() const {
    return component ? platform::reflect::getField(*component, name) : Value();
}

bool NameValuePair::setValue(const Value& value) const {
    // Without a component nothing is attempted and the result is false, the same answer as for a
    // refused value.
    return component && platform::reflect::setField(*component, name, value);
}

Value NameValuePair::prefab_value() const {
    return prefab_component ? platform::reflect::getField(*prefab_component, name) : Value();
}

}  // namespace brenvale::views::valueEditors
