#include "brenvale/views/valueEditors/CollisionsListValueEditor.h"

#include <memory>

#include "brenvale/objects/CollisionsList.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

using objects::CollisionsList;

namespace {

Value listWith(std::vector<std::string> types) {
    auto list = std::make_shared<CollisionsList>();
    list->types = std::move(types);
    return list;
}

}  // namespace

std::string CollisionsListValueEditor::serialize(const std::string& name, const Value& value) {
    const auto list = value.objectAs<CollisionsList>();
    return list ? attributeText(name, quotedList(list->types)) : std::string();
}

Value CollisionsListValueEditor::deserialize(const std::string& text) {
    std::vector<std::string> types;
    for (const Value& item : readQuotedList(text)) types.push_back(item.toText());
    return listWith(std::move(types));
}

Value CollisionsListValueEditor::copy(const Value& value) {
    const auto list = value.objectAs<CollisionsList>();
    return list ? listWith(list->types) : Value();
}

bool CollisionsListValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<CollisionsList>();
    const auto right = b.objectAs<CollisionsList>();
    return left && right && left->types == right->types;
}

void CollisionsListValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    const auto from = source.objectAs<CollisionsList>();
    if (!from) return;
    if (const auto held = platform::reflect::getField(target, field).objectAs<CollisionsList>())
        held->types = from->types;
    else
        platform::reflect::setField(target, field, listWith(from->types));
}

}  // namespace brenvale::views::valueEditors
