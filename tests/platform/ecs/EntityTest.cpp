/*
 * Pins down how an entity stores components, one per class, and which signals it sends as they
 * come and go. A Recorder listens to both component signals and turns them into text, so tests can
 * compare the exact sequence. The last test covers a cached lookup, which must notice changes made
 * to an entity between two calls.
 */
#include "platform/ecs/Entity.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/ecs/TestComponents.h"

using namespace ecs_test;
using platform::ecs::Entity;

namespace {

// Records "+Class" and "-Class" for each component signal of an entity.
struct Recorder {
    std::string log;
    // The listeners capture this recorder and are not taken off again, so it must live for as long
    // as the entity may signal.
    explicit Recorder(Entity& e) {
        e.componentAdded.add(this,
                             [this, &e](std::shared_ptr<Entity> who, const platform::ecs::ClassInfo* c) {
                                 EXPECT_EQ(who.get(), &e);
                                 log += "+" + c->name() + " ";
                             });
        e.componentRemoved.add(this, [this](std::shared_ptr<Entity>, const platform::ecs::ClassInfo* c) {
            log += "-" + c->name() + " ";
        });
    }
};

}  // namespace

TEST(Entity, KeepsOneComponentPerClassInOrder) {
    const auto e = std::make_shared<Entity>("hero");
    Recorder r(*e);
    const auto pos = std::make_shared<Pos>();
    e->add(pos);
    e->add(std::make_shared<Vel>());
    e->add(std::make_shared<Tag>());
    EXPECT_EQ(e->get<Pos>(), pos);
    EXPECT_TRUE(e->has<Vel>());
    EXPECT_EQ(e->get(Tag::staticClass())->classInfo().name(), "test::Tag");

    EXPECT_NE(e->remove<Vel>(), nullptr);
    EXPECT_EQ(e->remove<Vel>(), nullptr);  // nothing to remove: no signal
    ASSERT_EQ(e->numComponents(), 2u);
    // Removing Vel from the middle leaves Pos first and Tag behind it, with no gap counted.
    EXPECT_EQ(e->components()[0], pos);
    EXPECT_FALSE(e->has<Vel>());
    EXPECT_EQ(r.log, "+test::Pos +test::Vel +test::Tag -test::Vel ");
    EXPECT_THROW(e->add(nullptr), std::invalid_argument);
}

TEST(Entity, ReplacesAComponentInPlace) {
    const auto e = std::make_shared<Entity>();
    e->add(std::make_shared<Pos>());
    e->add(std::make_shared<Vel>());
    Recorder r(*e);
    const auto newer = std::make_shared<Pos>();
    newer->x = 3;
    e->add(newer);
    // The newer Pos takes the old one's place at index 0 instead of going behind Vel. Listeners
    // hear the removal before the addition.
    EXPECT_EQ(e->components()[0], newer);
    EXPECT_EQ(e->numComponents(), 2u);
    e->add(newer);  // the same object again changes nothing
    EXPECT_EQ(r.log, "-test::Pos +test::Pos ");
}

TEST(Entity, ReplacementNotReportedAddedWhenARemovalListenerTookItOut) {
    const auto e = std::make_shared<Entity>();
    e->add(std::make_shared<Pos>());
    int added = 0;
    // Removes by class, so it takes out whatever holds that class, here the replacement. The
    // nested removal signal then finds nothing left to remove, which ends the recursion.
    e->componentRemoved.add(
        nullptr, [&](std::shared_ptr<Entity> who, const platform::ecs::ClassInfo* c) { who->remove(*c); });
    e->componentAdded.add(nullptr, [&](auto...) { ++added; });
    e->add(std::make_shared<Pos>());
    EXPECT_FALSE(e->has<Pos>());
    EXPECT_EQ(added, 0);
}

TEST(CachedComponent, FollowsEveryChangeOfComponents) {
    platform::ecs::CachedComponent<Pos> cache;
    const auto other = std::make_shared<Entity>();
    // An optional builds each new entity in the same storage, so the one made after reset has the
    // old address. The cache therefore cannot tell entities apart by address alone.
    std::optional<Entity> slot;
    slot.emplace();
    const auto pos = std::make_shared<Pos>();
    slot->add(pos);
    EXPECT_EQ(cache.find(*slot), pos.get());
    other->add(std::make_shared<Pos>());  // a change elsewhere leaves this answer as it was
    EXPECT_EQ(cache.find(*slot), pos.get());
    const auto replacement = std::make_shared<Pos>();
    slot->add(replacement);
    EXPECT_EQ(cache.find(*slot), replacement.get());
    slot->remove<Pos>();
    EXPECT_EQ(cache.find(*slot), nullptr);
    slot->add(pos);
    EXPECT_EQ(cache.find(*slot), pos.get());
    // A new entity in the freed one's place, without components, is not taken for it.
    slot.reset();
    slot.emplace();
    EXPECT_EQ(cache.find(*slot), nullptr);
    // One cache may be asked about different entities in turn; the answer follows the entity
    // passed in.
    EXPECT_EQ(cache.find(*other), other->find<Pos>());
}
