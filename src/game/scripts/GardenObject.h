#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

class BasicAttacker;

// A vegetable away from its plot: in an attacker's hands ("taken"), flying ("thrown",
// "thrownFar", "backToGarden"), lying in the field ("idle", "attract"), where it offers itself to
// the attackers around it every 0.3 s, or pulled along by the hedgehog ("sonicSteal"). It plays
// once the label of the vegetable it is. Its body is moved by hand.
class GardenObject : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(GardenObject)
public:
    using EntityPtr = brenvale::scripts::MonoBehaviour::EntityPtr;

    static constexpr double kFlightTime = 0.5;
    static constexpr double kOfferEvery = 0.3;
    // The box around a lying vegetable in which attackers are offered it.
    static constexpr double kOfferHalfWidth = 200;
    static constexpr double kOfferHalfHeight = 500;
    // Where a far throw lands.
    static constexpr double kFarX = 200;

    GardenObject() { enableStateMachine(); }

    // The plot it came from, 0 to 4; kept through every change of hands.
    int32_t gardenNum = 0;

    // Let go by its carrier: a near throw, or a far one towards the plots.
    void release(bool far = false);
    // Taken into an attacker's hands; by names the carrier, which a hedgehog's catch makes let go.
    void pickup(const EntityPtr& by = nullptr);
    // Caught by the hedgehog, which pulls it along; its carrier lets go.
    void sonicSteal();
    // Thrown home by the hedgehog: it flies to its plot and is planted again.
    void backToGarden();

    // In the field, waiting to be picked up.
    bool isLying() const;
    // The attacker holding it; null when none does.
    BasicAttacker* carrier() const;

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_U_taken();
    void FSM_I_thrown();
    void FSM_U_thrown();
    void FSM_I_thrownFar();
    void FSM_U_thrownFar();
    void FSM_I_idle();
    void FSM_U_idle();
    void FSM_I_attract();
    void FSM_I_backToGarden();
    void FSM_U_backToGarden();

private:
    void fly(double toX, double toY);
    // One step of the flight; true on the tick it ends.
    bool flightStep();
    // The carrier lets go of it, without a throw.
    void leaveCarrier();

    std::weak_ptr<platform::ecs::Entity> carrier_;
    double stepX_ = 0;
    double stepY_ = 0;
    double toX_ = 0;
    double toY_ = 0;
    double flightLeft_ = 0;
    double offerTimer_ = 0;
};

}  // namespace game::scripts
