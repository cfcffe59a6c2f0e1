/*
 * Runs a finger press against a single static receiver and compares the health left after one
 * frame. Each case sets the pointer, the press timer, the receiver's damage entries and whether
 * the system is active. A hit costs 100 health per finger entry, and nothing is lost when one of
 * the conditions fails.
 */
#include <vector>

#include "brenvale/components/InputHandler.h"
#include "game/components/DamageReceiver.h"
#include "game/systems/custom/CombatFixture.h"
#include "support/CaseNames.h"

namespace combat_test {
namespace {

using brenvale::components::InputHandler;
using game::components::DamageReceiver;

struct FingerCase : support::NamedCase {
    std::vector<Entry> entries;
    bool down;
    // 1 is the first frame of a press; 2 is a press still held, which must not hurt again.
    double timer;
    // World x of the pointer; its y stays at the receiver's 300. The box covers x 295 to 325, so
    // 340 is 15 away and misses.
    double x;
    bool active;
    double health;
};

class FingerPress : public CombatTest, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(FingerPress, HitsReceiversUnderTheFingerOnTheFirstFrameOfAPress) {
    const FingerCase& c = GetParam();
    auto input = std::make_shared<InputHandler>();
    input->mouseIsDown = c.down;
    input->mouseDownTimer = c.timer;
    input->mouseWorldX = c.x;
    input->mouseWorldY = 300;
    entity(0, 0, {input});
    auto receiver = std::make_shared<DamageReceiver>();
    receiver->damageTypes = damageTypes(c.entries);
    const auto h = health(1000);
    // Its edge is 5 units from the pointer at x 330: inside the finger's reach of 10.
    body("static", 310, 300, {box(30, 30), collisions("a", {}), receiver, h});
    finger()->bActive = c.active;

    frames();

    // The receiver starts at 1000 and loses 100 for each finger entry: two entries leave 800, and
    // the factor 7 in an entry changes nothing.
    EXPECT_EQ(h->curHealth, c.health);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FingerPress,
    ::testing::Values(FingerCase{"OneFingerEntry", {{"finger"}}, true, 1, 310, true, 900},
                      FingerCase{"ReachesPastThePointer", {{"finger"}}, true, 1, 330, true, 900},
                      FingerCase{
                          "FactorIsTheFingers", {{"finger", "none", "none", 7}}, true, 1, 310, true, 900},
                      FingerCase{"TwoFingerEntries", {{"finger"}, {"finger"}}, true, 1, 310, true, 800},
                      FingerCase{"NoFingerEntry", {{"default"}}, true, 1, 310, true, 1000},
                      FingerCase{"HeldPress", {{"finger"}}, true, 2, 310, true, 1000},
                      FingerCase{"NotPressed", {{"finger"}}, false, 1, 310, true, 1000},
                      FingerCase{"OutOfReach", {{"finger"}}, true, 1, 340, true, 1000},
                      FingerCase{"Inactive", {{"finger"}}, true, 1, 310, false, 1000}),
    support::caseName);

}  // namespace
}  // namespace combat_test
