// Scene documents built from the registered classes and their field tables, each loaded into the
// running game in the day's or the menu's state and played a few frames: no input may crash the
// program, hang a frame or trip a sanitizer. An input the loader refuses is as good an end as any.

#include <cstddef>
#include <cstdint>
#include <string>

#include "RunningGame.h"
#include "SceneDocuments.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::runningGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const char* state = in.ConsumeBool() ? "level" : "menu";
    const std::string text = fuzz::sceneDocument(in);
    pugi::xml_document doc;
    if (!brenvale::utils::XMLOperations::parse(text, doc)) return 0;
    fuzz::RunningGame& g = fuzz::runningGame();
    try {
        g.app->changeState(state);
        g.app->loadSceneFile(doc);
    } catch (const std::exception&) {
        // Refused: an unknown class or script, a value past a bound.
    }
    g.host->runFrames(4);
    return 0;
}
