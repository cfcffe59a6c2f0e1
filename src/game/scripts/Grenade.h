#pragma once

#include "brenvale/objects/RenderData.h"
#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts {

// The wife's grenade: flies straight at the point it was thrown at, then explodes, dealing its
// damage to every attacker in a square around it straight through their Health, so shields and
// flight do not stop it; walls inside the square take it too.
class Grenade : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Grenade)
public:
    double speed = 30;  // not read by the flight, which takes the throw's
    double area = 100;  // half the side of the blast square
    double damage = 12;

    static Grenade* of(const platform::ecs::Entity& entity);

    // Thrown at the point at `throwSpeed` px per frame; it explodes on reaching it.
    void launch(const brenvale::objects::Point& at, double throwSpeed, double blastArea, double blastDamage);

    void init(const EntityPtr& joined) override;
    void update() override;

private:
    void explode();

    brenvale::objects::Point velocity_;
    double life_ = 0;
    bool exploded_ = false;
};

}  // namespace game::scripts
