#include "brenvale/systems/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/GameConfig.h"
#include "platform/reflect/Record.h"

namespace brenvale::systems {

namespace {

double number(const platform::reflect::Record& record, const char* key, double fallback) {
    const platform::reflect::Value* v = record.find(key);
    const double n = v ? v->toNumber() : fallback;
    return std::isfinite(n) ? n : fallback;
}

}  // namespace

RenderSettings RenderSettings::current() {
    RenderSettings s;
    const auto& config = BrenApp::config;
    if (!config) return s;
    if (config->gameConfig) {
        const auto& record = *config->gameConfig;
        // A layer count below one would leave no layer to clamp into.
        s.renderLayers = static_cast<int>(std::clamp(number(record, "renderLayers", 10), 1.0, 100.0));
        s.renderWidth = number(record, "renderWidth", s.renderWidth);
        s.renderHeight = number(record, "renderHeight", s.renderHeight);
    }
    if (config->viewScale > 0 && config->realWidth > 0 && config->realHeight > 0) {
        s.realWidth = config->realWidth;
        s.realHeight = config->realHeight;
        s.viewScale = config->viewScale;
    }
    // renderWidth 0 stands for the stage size, which the fit then maps at scale 1.
    if (s.renderWidth <= 0 || s.renderHeight <= 0) {
        s.renderWidth = s.realWidth / s.viewScale;
        s.renderHeight = s.realHeight / s.viewScale;
    }
    return s;
}

}  // namespace brenvale::systems
