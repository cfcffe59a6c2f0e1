#pragma once

#include "brenvale/objects/PhysicsBodyType.h"
#include "brenvale/views/valueEditors/NamedValueCodec.h"

namespace brenvale::views::valueEditors {

// Codec of "brenvale.objects::PhysicsBodyType" fields: "static", "dynamic" or "kinematic", kept as written.
class PhysicsBodyTypeValueEditor
    : public NamedValueCodec<objects::PhysicsBodyType, &objects::PhysicsBodyType::group> {};

}  // namespace brenvale::views::valueEditors
