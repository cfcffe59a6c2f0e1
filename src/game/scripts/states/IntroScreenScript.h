#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::states {

// A picture story (the intro before the first day, the outro after the boss day): the pictures
// "part0", "part1", ... pop in one after another, and the Next button "butNext" shows the next at
// once, and once all are shown leaves for the scene the story leads to.
class IntroScreenScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(IntroScreenScript)
public:
    IntroScreenScript() { enableStateMachine(); }

    // Seconds each picture's pop-in is given, and of pause before the next.
    double presentTime = 1;
    double delayTime = 1;
    // Where the story leads.
    std::string toState;
    std::string toFile;

    void init(const EntityPtr& joined) override;
    void destruct() override;

    void FSM_I_idle();
    void FSM_I_presentPart();
    void FSM_U_presentPart();
    void FSM_I_delayPart();
    void FSM_U_delayPart();

    int32_t numParts() const { return numParts_; }
    int32_t curPart() const { return curPart_; }

private:
    void loadingHandler(const std::string& scene);
    void nextHandler(const EntityPtr& button);

    double tweenTimer_ = 0;
    std::map<std::string, EntityPtr> parts_;
    int32_t numParts_ = 0;
    int32_t curPart_ = 0;
};

}  // namespace game::scripts::states
