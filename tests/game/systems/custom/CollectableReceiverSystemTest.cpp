/*
 * Checks what happens when a receiver touches a collectable: the amount is added to the total of
 * its type, a signal, an effect and a sound report it, and the item leaves the engine. The
 * parameterized cases dispatch the touch signal by hand, read the results, then run one frame to
 * see whether the item is gone. The last test lets a real physics step bring the two bodies
 * together.
 */
#include <optional>
#include <vector>

#include "game/components/Collectable.h"
#include "game/components/CollectableReceiver.h"
#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using brenvale::components::ContactVerdict;
using game::components::Collectable;
using game::components::CollectableReceiver;

// The two lists are parallel: values[i] is the running total of types[i]. The values may be
// shorter, even empty, and missing totals count as zero.
std::shared_ptr<CollectableReceiver> receiverOf(std::vector<std::string> types, std::vector<double> values) {
    auto r = std::make_shared<CollectableReceiver>();
    r->types->types = std::move(types);
    r->types->values = std::move(values);
    return r;
}

std::shared_ptr<Collectable> collectableOf(const std::string& type, double amount) {
    auto c = std::make_shared<Collectable>();
    c->type->type = type;
    c->amount = amount;
    c->collectedFX->group = "collectVeg";
    c->soundData->asset = "pickup_carrot";
    return c;
}

struct PickupCase : support::NamedCase {
    std::vector<std::string> types;
    std::vector<double> values;
    bool enabled;
    std::optional<double> amount;  // none: the other body is no collectable
    const char* type;
    std::vector<double> totals;
    ContactVerdict verdict;
    bool collected;
};

class Pickup : public CombatTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(Pickup, CollectsMatchingTypesOnceAndLetsTheBodiesPass) {
    const PickupCase& c = GetParam();
    const auto receiver = receiverOf(c.types, c.values);
    receiver->bEnabled = c.enabled;
    const EntityPtr r = body("dynamic", 0, 0, {receiver, collisions("a", {})});
    std::vector<ObjectPtr> parts;
    if (c.amount) parts.push_back(collectableOf(c.type, *c.amount));
    // The item has no Collisions, so only the receiver's side can report the touch. It stands
    // apart from the receiver at (0, 0), so an effect at (40, 50) proves that the item's position
    // is used.
    const EntityPtr item = entity(40, 50, parts);
    std::vector<double> received;
    receiver->receivedSignal.add(this, [&](const EntityPtr& who, const std::string& type, double amount) {
        EXPECT_EQ(who, r);
        EXPECT_EQ(type, c.type);
        received.push_back(amount);
    });

    const auto own = r->get<Collisions>();
    // Starting from accept makes a change visible: a match turns it into ignore, even for an item
    // whose amount is 0, while an unlisted type or a disabled receiver leaves it as it was.
    own->preFlag = ContactVerdict::accept;
    own->touchSignal.dispatch(r, item);

    EXPECT_EQ(receiver->types->values, c.totals);
    EXPECT_EQ(own->preFlag, c.verdict);
    if (c.collected) {
        EXPECT_EQ(received, std::vector<double>{*c.amount});
        // The amount drops to 0 within the dispatch, before a frame has run. A further touch would
        // then be the EmptyOnePassesThrough case, which adds nothing and plays nothing.
        EXPECT_EQ(item->get<Collectable>()->amount, 0);
        EXPECT_EQ(effects, (std::vector<Effect>{{"collectVeg", 40, 50}}));
        EXPECT_EQ(sounds(), std::vector<std::string>{"pickup_carrot"});
    } else {
        EXPECT_TRUE(received.empty());
        EXPECT_TRUE(effects.empty());
        EXPECT_TRUE(sounds().empty());
    }
    frames();
    EXPECT_EQ(inEngine(item), !c.collected);
}

// When a type is listed twice only the first entry grows: {1, 1} plus 3 gives {4, 1}. With two
// types and no totals the list is filled up, giving {0, 3}.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pickup,
    ::testing::Values(
        PickupCase{"Collected", {"catfood"}, {1}, true, 3, "catfood", {4}, ContactVerdict::ignore, true},
        PickupCase{"EmptyOnePassesThrough",
                   {"catfood"},
                   {1},
                   true,
                   0,
                   "catfood",
                   {1},
                   ContactVerdict::ignore,
                   false},
        PickupCase{"UnlistedType", {"catfood"}, {1}, true, 3, "yummy", {1}, ContactVerdict::accept, false},
        PickupCase{
            "DisabledReceiver", {"catfood"}, {1}, false, 3, "catfood", {1}, ContactVerdict::accept, false},
        PickupCase{"FirstOfTwoEqualNames",
                   {"catfood", "catfood"},
                   {1, 1},
                   true,
                   3,
                   "catfood",
                   {4, 1},
                   ContactVerdict::ignore,
                   true},
        PickupCase{"MissingTotalsStartAtZero",
                   {"badfood", "catfood"},
                   {},
                   true,
                   3,
                   "catfood",
                   {0, 3},
                   ContactVerdict::ignore,
                   true},
        PickupCase{
            "NoCollectable", {"catfood"}, {1}, true, std::nullopt, "", {1}, ContactVerdict::accept, false}),
    support::caseName);

TEST_F(CombatTest, CollectableThatIsAlsoAReceiverIsCollectedByTheOther) {
    const auto ownReceiver = receiverOf({"catfood"}, {0});
    const EntityPtr both =
        body("dynamic", 0, 0, {collectableOf("catfood", 2), ownReceiver, collisions("a", {})});
    const auto otherReceiver = receiverOf({"catfood"}, {0});
    const EntityPtr other = body("dynamic", 0, 0, {otherReceiver, collisions("a", {})});

    // This time the collectable's own side reports the touch, and still the other entity must gain
    // the 2.
    both->get<Collisions>()->touchSignal.dispatch(both, other);

    EXPECT_EQ(otherReceiver->types->values, std::vector<double>{2});
    EXPECT_EQ(ownReceiver->types->values, std::vector<double>{0});
    frames();
    EXPECT_FALSE(inEngine(both));
}

TEST_F(CombatTest, ReceiverMovesThroughTheCollectableItPicksUp) {
    const auto receiver = receiverOf({"catfood"}, {0});
    const EntityPtr r = body("dynamic", 100, 100, {circle(10), collisions("thing", {"thing"}), receiver});
    const EntityPtr item =
        body("static", 125, 100, {circle(10), collisions("thing", {"thing"}), collectableOf("catfood", 3)});
    ASSERT_TRUE(world().setVelocity(bodyOf(r), {300, 0}));

    frames();

    EXPECT_EQ(receiver->types->values, std::vector<double>{3});
    // The gap between the circles is 25 - 20 = 5 and a step covers 10, so they met in this frame.
    // The unchanged speed shows that the static item did not stop the receiver.
    EXPECT_EQ(world().velocity(bodyOf(r)).x, 300);
    EXPECT_FALSE(inEngine(item));
}

}  // namespace
}  // namespace combat_test
