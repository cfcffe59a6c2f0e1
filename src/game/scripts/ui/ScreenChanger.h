#pragma once

#include <functional>

#include "brenvale/scripts/MonoBehaviour.h"

namespace game::scripts::ui {

// The fade of a screen change: a cover over the whole stage that fades in, runs the change at the
// end of the engine update in which it has covered the screen, and fades out over the new screen.
class ScreenChanger : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(ScreenChanger)
public:
    using Callback = std::function<void()>;

    static constexpr const char* kPrefab = "ui_screenChanger";
    static constexpr double kFadeTime = 0.5;

    // Adds a cover that fades in (bIn) and then runs the callback, or one that fades out. Without
    // the prefab there is no fade: the callback runs at the end of the engine update in progress,
    // or of the next one when called between updates.
    static void setup(bool bIn = false, Callback callback = {});

    // The fade's length, and the seconds left of it.
    double timer = kFadeTime;
    double time = kFadeTime;

    void init(const EntityPtr& joined) override;
    void update() override;
    void destruct() override;

private:
    bool bIn_ = false;
    Callback callback_;
};

}  // namespace game::scripts::ui
