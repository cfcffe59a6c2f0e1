/*
 * Checks that the on/off command flips a component's bEnabled, and only when dispatched for the
 * component's own entity.
 */
#include "brenvale/components/SwitchCommand.h"

#include <gtest/gtest.h>

#include <memory>

#include "brenvale/components/Collisions.h"

namespace brenvale::components {
namespace {

TEST(SwitchCommandTest, OnOffTogglesBEnabledAndEveryOtherCommandOrEntityChangesNothing) {
    const auto entity = std::make_shared<platform::ecs::Entity>();
    const auto collisions = std::make_shared<Collisions>();
    entity->add(collisions);
    // Only the address matters: it is the key under which the listener is added and later removed.
    const int owner = 0;
    answerOnOff<Collisions>(collisions->switchSignal, &owner);

    collisions->switchSignal.dispatch(entity, std::string(switchCommand::onOff));
    EXPECT_FALSE(collisions->bEnabled);
    // Three dispatches that must not toggle: another command, another entity and no entity. An odd
    // number of wrong toggles would leave the flag true.
    collisions->switchSignal.dispatch(entity, std::string(switchCommand::idleOff));
    collisions->switchSignal.dispatch(std::make_shared<platform::ecs::Entity>(), "on/off");
    collisions->switchSignal.dispatch(nullptr, "on/off");
    EXPECT_FALSE(collisions->bEnabled);
    // The same command switches back on, so it is a toggle and not an "off".
    collisions->switchSignal.dispatch(entity, "on/off");
    EXPECT_TRUE(collisions->bEnabled);

    collisions->switchSignal.remove(&owner);
    EXPECT_EQ(collisions->switchSignal.numListeners(), 0u);
}

}  // namespace
}  // namespace brenvale::components
