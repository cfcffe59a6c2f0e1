/*
 * Converts a collisions list to the quoted-list text of an attribute and back, and copies,
 * compares and assigns such lists. Copying and setting go through ListCodec, which is handed
 * assign as the step that knows the class's members. A member added to the class therefore has to
 * be added to assign, to compare and to both text conversions.
 */
#include "brenvale/views/valueEditors/CollisionsListValueEditor.h"

#include <memory>

#include "brenvale/objects/CollisionsList.h"
#include "brenvale/views/valueEditors/ListCodec.h"
#include "brenvale/views/valueEditors/QuotedList.h"
#include "platform/reflect/ClassInfo.h"

namespace brenvale::views::valueEditors {

using objects::CollisionsList;
using Codec = ListCodec<CollisionsList>;

namespace {

void assign(CollisionsList& to, const CollisionsList& from) {
    to.types = from.types;
}

}  // namespace

std::string CollisionsListValueEditor::serialize(const std::string& name, const Value& value) {
    const auto list = value.objectAs<CollisionsList>();
    // No list gives no attribute at all, whereas an empty list still writes one.
    return list ? attributeText(name, quotedList(list->types)) : std::string();
}

Value CollisionsListValueEditor::deserialize(const std::string& text) {
    std::vector<std::string> types;
    for (const Value& item : readQuotedList(text)) types.push_back(item.toText());
    auto list = std::make_shared<CollisionsList>();
    list->types = std::move(types);
    return list;
}

Value CollisionsListValueEditor::copy(const Value& value) {
    return Codec::copy(value, assign);
}

bool CollisionsListValueEditor::compare(const Value& a, const Value& b) {
    const auto left = a.objectAs<CollisionsList>();
    const auto right = b.objectAs<CollisionsList>();
    // Order counts: enemy, player differs from player, enemy. Two absent lists are not equal
    // either.
    return left && right && left->types == right->types;
}

void CollisionsListValueEditor::setTo(Object& target, const std::string& field, const Value& source) {
    Codec::setTo(target, field, source, assign);
}

}  // namespace brenvale::views::valueEditors
