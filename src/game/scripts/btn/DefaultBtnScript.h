#pragma once

#include <memory>

#include "brenvale/objects/SoundData.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "platform/ecs/Signal.h"

namespace game::components::gui {
class Button;
}
namespace game::components::ui {
class Clickable;
}

namespace game::scripts::btn {

// Base of every button: a press plays a sound and squeezes the button; when the squeeze
// ends, callbackSignal goes out and the button can be pressed again. Buttons stay enabled
// while a paused day disables the other scripts.
class DefaultBtnScript : public brenvale::scripts::MonoBehaviour {
    BV_REFLECT(DefaultBtnScript)
public:
    using EntityPtr = brenvale::scripts::MonoBehaviour::EntityPtr;

    // From the touch to the action: the squeeze in and out.
    static constexpr double kPressTime = 0.3;

    std::shared_ptr<brenvale::objects::SoundData> overSound =
        std::make_shared<brenvale::objects::SoundData>();
    std::shared_ptr<brenvale::objects::SoundData> downSound =
        std::make_shared<brenvale::objects::SoundData>();
    std::shared_ptr<brenvale::objects::SoundData> outSound = std::make_shared<brenvale::objects::SoundData>();

    // Sent once per completed press, with the button's entity.
    platform::ecs::Signal<EntityPtr>& callbackSignal() { return callbackSignal_; }

    bool bEnabled() const override { return true; }
    void setBEnabled(bool) override { _bEnabled = true; }

    void init(const EntityPtr& joined) override;
    void destruct() override;

    virtual void downHandler(const EntityPtr& pressed);
    virtual void downCallback();
    virtual void overHandler(const EntityPtr& hovered);
    virtual void outHandler(const EntityPtr& left);

protected:
    std::shared_ptr<components::gui::Button> button;
    std::shared_ptr<components::ui::Clickable> clickable;
    double scale_x = 1;
    double scale_y = 1;

private:
    // Tweens the scale to factor × the rest scale, then, when asked, back to it over 0.2 s.
    void squeeze(double factor, double time, bool comeBack);

    platform::ecs::Signal<EntityPtr> callbackSignal_;
};

}  // namespace game::scripts::btn
