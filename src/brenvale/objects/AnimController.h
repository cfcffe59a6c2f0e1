#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "brenvale/objects/RenderData.h"
#include "platform/reflect/Object.h"

namespace brenvale::objects {

// One label of an asset's animation: its drawables indexed by frame number.
struct AnimLabel {
    std::string label;
    int lastFrame = 0;
    // A frame number the descriptor skipped holds no drawable.
    std::vector<std::shared_ptr<RenderData>> drawables;
};

// The animation of one asset, shared by every sprite animating that asset.
class AnimController : public platform::reflect::Object {
    BV_REFLECT(AnimController)
public:
    std::string asset;
    std::map<std::string, AnimLabel> labels;
    // The labels in the order they were met.
    std::vector<std::string> labelsLDS;

    const AnimLabel* label(const std::string& name) const {
        auto it = labels.find(name);
        return it == labels.end() ? nullptr : &it->second;
    }
};

}  // namespace brenvale::objects
