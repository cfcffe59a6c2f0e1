/*
 * Answers membership questions on a list of group names and registers the class without fields.
 */
#include "brenvale/objects/CollisionsList.h"

#include "platform/reflect/ClassBuilder.h"

namespace brenvale::objects {

bool CollisionsList::contains(std::string_view group) const {
    // An empty list matches nothing; with {"wall"}, "Wall" fails because case counts.
    for (const std::string& type : types)
        if (type == group) return true;
    return false;
}

const platform::reflect::ClassInfo& CollisionsList::staticClass() {
    static const platform::reflect::ClassInfo info =
        platform::reflect::ClassBuilder<CollisionsList>("brenvale.objects::CollisionsList").build();
    return info;
}

}  // namespace brenvale::objects
