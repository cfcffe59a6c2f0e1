#pragma once

#include <cstdint>
#include <string>

#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// What the four partners share: the point their launcher aims them at, their level from the
// player record, and walking on and off at the left edge. A partner has no body: nothing on the
// field meets it, and it moves by its Transform.
class Partner : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Partner)
public:
    static constexpr double kWalkSpeed = 300;  // px/s

    // Set by the launcher before the partner joins the engine.
    brenvale::objects::Point target;

    // The partner's level in the player record: 0 not owned, 1 to 6.
    static int32_t levelOf(const std::string& partner);
    virtual const char* partnerName() const = 0;
    int32_t level() const { return levelOf(partnerName()); }

    // The wife's and the fox's: "pre_shoot" once, then "shoot" once "walk" follows it.
    void FSM_I_preShoot();
    void FSM_U_preShoot();
    // Mirrored, walking back out of the field to the left; removed once out of sight.
    void FSM_I_walkOut();
    void FSM_U_walkOut();

protected:
    double x() const;
    double y() const;
    double width() const;
    // The label the animation plays; empty without one.
    const std::string& label() const;
    void moveTo(double x, double y);
    void moveBy(double dx, double dy);
    void mirror(bool mirrored);
    // Just out of sight at the left edge at height y, walking.
    void enterFromLeft(double y);
    // One step of the walk in; true once past x.
    bool walkedIn(double x);
    // Any one-shot label but "walk" that ends is followed by "walk" looping.
    void walkAfter(const std::string& label);
};

}  // namespace game::scripts
