#pragma once

#include <limits>
#include <memory>

#include "brenvale/objects/RenderData.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/Signal.h"
#include "platform/reflect/Object.h"

namespace game::components::ui {

// A foreground picture stretched by a value over a background picture.
class SimpleBar : public platform::reflect::Object {
    BV_REFLECT(SimpleBar)
public:
    using EntityPtr = std::shared_ptr<platform::ecs::Entity>;
    // (the bar's entity, value, maximum)
    using UpdateSignal = platform::ecs::Signal<EntityPtr, double, double>;

    // The bar grows along y when true, along x when false.
    bool bAlignByY = true;

    // Run-time: the transform's scale when the bar entered the system.
    double initialScaleX = 1;
    double initialScaleY = 1;
    // The foreground's scale; no number until the first update, and no foreground drawn till then.
    double barScaleX = std::numeric_limits<double>::quiet_NaN();
    double barScaleY = std::numeric_limits<double>::quiet_NaN();
    std::shared_ptr<brenvale::objects::RenderData> barDrawableBG;
    std::shared_ptr<brenvale::objects::RenderData> barDrawableFG;
    // Sent by game code to set the fill.
    UpdateSignal updateSignal;
};

}  // namespace game::components::ui
