// Scenes of the physics gadgets with arbitrary field texts, loaded into the running game and
// played for a few frames with presses on the switch: no text may crash the game, hang a frame
// or trip a sanitizer. Each line of the input is the text of the next field, in the order of the
// gadgets below and of each class's field table; fields past the last line keep their defaults.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "RunningGame.h"
#include "brenvale/BrenApp.h"
#include "brenvale/utils/XMLOperations.h"
#include "game/App.h"
#include "game/components/ConstantMover.h"
#include "game/components/Fan.h"
#include "game/components/ImpulseGainer.h"
#include "game/components/ImpulseGiver.h"
#include "game/components/Magnet.h"
#include "game/components/PathFollower.h"
#include "game/components/PrefabSwitcher.h"
#include "game/components/RopeMarker.h"
#include "game/components/Spring.h"
#include "game/components/SpringHead.h"
#include "game/components/Switcher.h"
#include "game/components/Teleporter.h"

namespace {

namespace c = game::components;
using brenvale::utils::XMLOperations;
using platform::reflect::ClassInfo;

// A gadget component on a prefab that holds what its system needs beside it.
struct Gadget {
    const char* prefab;
    const char* key;
    const ClassInfo& cls;
};

const Gadget kGadgets[] = {
    {"spring_pad", "components::Spring", c::Spring::staticClass()},
    {"spring_head_pad", "components::Spring", c::Spring::staticClass()},
    {"spring_head", "components::SpringHead", c::SpringHead::staticClass()},
    {"fan1", "components::Fan", c::Fan::staticClass()},
    {"impulser1", "components::ImpulseGiver", c::ImpulseGiver::staticClass()},
    {"ball1", "components::ImpulseGainer", c::ImpulseGainer::staticClass()},
    {"block1", "components::ConstantMover", c::ConstantMover::staticClass()},
    {"magnet1", "components::Magnet", c::Magnet::staticClass()},
    {"teleport1", "components::Teleporter", c::Teleporter::staticClass()},
    {"teleport1_out", "components::Teleporter", c::Teleporter::staticClass()},
    {"rope_segment", "components::RopeMarker", c::RopeMarker::staticClass()},
    {"crate1", "components::PrefabSwitcher", c::PrefabSwitcher::staticClass()},
    {"platform1", "components::PathFollower", c::PathFollower::staticClass()},
    {"switch1", "components::Switcher", c::Switcher::staticClass()},
};

// Where gadget k stands: five a row, a ball falling on each.
double columnX(size_t k) {
    return 80.0 + 160.0 * static_cast<double>(k % 5);
}
double rowY(size_t k) {
    return 140.0 + 150.0 * static_cast<double>(k / 5);
}

std::string entity(const std::string& components) {
    return "<entity>" + components + "</entity>";
}
std::string placed(const char* prefab, double x, double y) {
    return R"(<component cclass="brenvale.components::Prefab" name=")" + std::string(prefab) +
           R"("/><component cclass="brenvale.components::Transform" x=")" + std::to_string(x) + R"(" y=")" +
           std::to_string(y) + R"("/><component cclass="brenvale.components::EditorProperties" id="g"/>)";
}

std::string scene(std::string_view input) {
    std::vector<std::string_view> texts;
    for (size_t from = 0; from <= input.size();) {
        const size_t end = std::min(input.find('\n', from), input.size());
        texts.push_back(input.substr(from, end - from));
        from = end + 1;
    }
    size_t next = 0;
    std::string out = "<level>";
    for (size_t k = 0; k < std::size(kGadgets); ++k) {
        const Gadget& g = kGadgets[k];
        std::string fields;
        for (const auto& f : g.cls.fields()) {
            if (next == texts.size()) break;
            fields += " " + f.name + "=\"" + XMLOperations::escapeAttribute(texts[next++]) + "\"";
        }
        out += entity(placed(g.prefab, columnX(k), rowY(k)) + "<component cclass=\"" + g.key + "\"" + fields +
                      "/>");
        out += entity(placed("ball1", columnX(k) + 5, rowY(k) - 60));
    }
    return out + "</level>";
}

fuzz::RunningGame& running() {
    return fuzz::runningGame(game::App::Start{"level", "level9"});
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    running();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pugi::xml_document doc;
    // A text that XML cannot carry (a NUL character) makes no document: not an input of the game.
    if (!XMLOperations::parse(scene({reinterpret_cast<const char*>(data), size}), doc)) return -1;
    running().app->changeState("level");
    try {
        running().app->loadSceneFile(doc);
    } catch (const std::exception&) {
        // A document the tables cannot read is refused whole, as the host refuses it.
        return 0;
    }
    // The switch is the last gadget; it is pressed twice, so each command goes and comes back.
    const size_t sw = std::size(kGadgets) - 1;
    for (int press = 0; press < 2; ++press) {
        running().host->injectTouchDown(0, columnX(sw), rowY(sw));
        running().host->runFrames(2);
        running().host->injectTouchUp(0);
        running().host->runFrames(3);
    }
    return 0;
}
