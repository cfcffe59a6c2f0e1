#pragma once

#include <memory>
#include <string>

#include "brenvale/components/SwitchCommand.h"
#include "brenvale/objects/CollisionGroup.h"
#include "brenvale/objects/CollisionsList.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace brenvale::components {

// A pre-contact verdict, for the current step only.
enum class ContactVerdict { ignore, accept };

// Which contacts of the entity's body count, and the signals that report them. Two entities collide only
// when each one's group is in the other's collideWith list; touches are signalled before that test.
class Collisions : public platform::reflect::Object {
    BV_REFLECT(Collisions)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // (this entity, the other entity)
    using ContactSignal = platform::ecs::Signal<EntityPtr, EntityPtr>;

    bool bEnabled = true;
    std::shared_ptr<objects::CollisionGroup> collisionGroup = std::make_shared<objects::CollisionGroup>();
    std::shared_ptr<objects::CollisionsList> collideWith = std::make_shared<objects::CollisionsList>();

    // Run time. Set to accept before the touch signals; a touch listener sets ignore to veto the contact.
    ContactVerdict preFlag = ContactVerdict::ignore;
    // Dispatched in the pre-contact decision, every step the shapes touch.
    ContactSignal touchSignal;
    // Dispatched once per step for every accepted interaction, after the solver.
    ContactSignal collisionSignal;
    // "on/off" toggles bEnabled; a body out of action leaves the world until it is back
    SwitchSignal switchSignal;
    // The id of this entity's own shape in the contact being decided.
    std::string shape_id;
};

}  // namespace brenvale::components
