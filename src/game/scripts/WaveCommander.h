#pragma once

#include <cstdint>
#include <memory>

#include "brenvale/scripts/MonoBehaviour.h"
#include "game/objects/WaveList.h"

namespace game::scripts {

// Releases the attackers of one day one at a time, each after its delay from the release before
// it, in the band the attackers walk in from the right; then hands the day over to its win check.
class WaveCommander : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(WaveCommander)
public:
    // The top of the band in which attackers appear.
    static constexpr double kBandTop = 95;
    static constexpr double kBandHeight = 350;

    WaveCommander() { enableStateMachine(); }

    std::shared_ptr<objects::WaveList> waveList = std::make_shared<objects::WaveList>();
    // The pair to begin with; from init on, the pair most recently started.
    int32_t index = 0;

    void changeState(const std::string& state) { setState(state); }
    // An attacker of the type placed in the band beyond the right edge and added to the engine,
    // where it starts walking in; null when no prefab "enemy_" + type exists. The boss summons
    // its enemies the same way.
    static EntityPtr release(const std::string& type);

    void init(const EntityPtr& joined) override;
    void FSM_I_spawn();
    void FSM_U_spawn();
    void FSM_I_end();

    double countdown() const { return countdown_; }

private:
    double countdown_ = 0;
};

}  // namespace game::scripts
