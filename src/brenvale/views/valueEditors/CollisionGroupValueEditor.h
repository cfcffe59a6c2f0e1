#pragma once

#include "brenvale/objects/CollisionGroup.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::CollisionGroup" fields: the group name, kept as written when no configured
// group has it.
class CollisionGroupValueEditor
    : public NamedValueCodec<objects::CollisionGroup, &objects::CollisionGroup::group> {};

}  // namespace brenvale::views::valueEditors
