#pragma once

#include <memory>
#include <string>

#include "brenvale/objects/TextAlign.h"
#include "platform/reflect/Object.h"

namespace game::components::gui {

// A row of maxValue icons drawn in place of the sprite: the first curValue show their "on"
// picture, the others their "off" picture.
class IconBar : public platform::reflect::Object {
    BV_REFLECT(IconBar)
public:
    int32_t maxValue = 1;
    int32_t curValue = 0;
    // "right" or "center"; any other word, or none, places the row like "left".
    std::shared_ptr<brenvale::objects::TextAlign> align = std::make_shared<brenvale::objects::TextAlign>();
    // How much neighbouring icons overlap.
    double interval = 0;

    // Run-time: the asset of the sprite's drawable when the bar entered the system; its
    // frames labelled "on" and "off" are the icons.
    std::string asset;
};

}  // namespace game::components::gui
