/*
 * Sets a wall up from the saved level, then answers hits with short sideways shakes and its death
 * with an effect and a sound. After init has subscribed the health handlers, signals and bullet
 * collisions drive the script, and both kinds of hit go through one jolt. The jolt shifts the
 * transform, and update makes the physics body follow it.
 */
#include "game/scripts/Wall.h"

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/RigidBody.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/utils/GameConfig.h"
#include "brenvale/utils/PhysicsOperations.h"
#include "game/App.h"
#include "game/PlayerRecord.h"
#include "game/components/Health.h"
#include "game/scripts/BodyPlacement.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassBuilder.h"

namespace game::scripts {

using brenvale::BrenApp;
using game::components::Health;

const platform::reflect::ClassInfo& Wall::staticClass() {
    static const platform::reflect::ClassInfo info = platform::reflect::ClassBuilder<Wall>("scripts::Wall")
                                                         .base<brenvale::scripts::MonoBehaviour>()
                                                         .build();
    return info;
}

void Wall::init(const EntityPtr& joined) {
    MonoBehaviour::init(joined);
    const int32_t level = PlayerRecord(config->playerStats()).walls();
    const bool bossWall =
        spriteRenderer && spriteRenderer->drawable && spriteRenderer->drawable->asset == kBossWall;
    const auto health = joined->get<Health>();
    if (level > 0 && !bossWall) {
        // A level without a table row leaves the health as it was, while the frame below still
        // follows the level.
        if (const WallRow* row = App::current().tables().walls.at(level); row && health)
            health->curHealth = health->maxHealth = row->health;
        // One frame per level, held: the wall's label never plays on.
        if (animation && animation->animatorState) {
            // Levels count from 1 and frames from 0, so level 3 holds frame 2.
            animation->animatorState->frame = level - 1;
            animation->bPaused = true;
        }
    }
    if (health) {
        listen(health, health->healthIsChangedSignal, &Wall::healthIsChangedHandler);
        listen(health, health->deathSignal, &Wall::deathHandler);
    }
    restX_ = transform ? transform->x : 0;
}

void Wall::jolt(double dx) {
    if (!entity || !transform) return;
    // Goes back to the rest x first, so that hits in quick succession do not add up: with a rest x
    // of 300, a second shot starts from 300 again, not from where the first had pushed the wall.
    placeBody(*entity, restX_, transform->y);
    systems::custom::SpecialFXSystem::tarvo_Bump1(entity, dx, 0, kJoltTime);
}

void Wall::update() {
    if (!entity || !transform || !rigidBody || !rigidBody->hasBody()) return;
    const auto& world = brenvale::utils::PhysicsOperations::getWorld();
    // Only a difference in x moves the body, so a wall at rest costs one comparison a frame.
    if (world.position(rigidBody->body).x != transform->x) placeBody(*entity, transform->x, transform->y);
}

void Wall::bulletCollision(const EntityPtr&) {
    jolt(-kJolt);
}

void Wall::healthIsChangedHandler(const EntityPtr&, double) {
    // The blow that brings it down shakes nothing: the wall collapses instead.
    const auto health = entity ? entity->get<Health>() : nullptr;
    if (health && health->curHealth > 0) jolt(kJolt);
}

void Wall::deathHandler(const EntityPtr&) {
    // A blow at a wall already down, before it leaves at the frame's end, brings nothing down.
    const auto health = entity ? entity->get<Health>() : nullptr;
    // prevHealth is the health before this blow; zero or less means the collapse has already
    // played.
    if (health && health->prevHealth <= 0) return;
    addSFX("wallCollapse", transform ? transform->x : 0, transform ? transform->y : 0);
    playSound(entity, "wood_destroyed");
}

}  // namespace game::scripts
