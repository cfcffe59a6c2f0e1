/*
 * Keeps drawables, animation controllers, sounds and fonts in maps under text keys and makes those
 * of library clips on first request. A lookup that finds nothing goes through parseClassData,
 * which creates the clip and has makeCustomDataFromMC store its frames and controller, and then
 * looks again. init has to run before a request without a key can pick a clip, as it fills the
 * name list. It also drops the drawables and controllers held so far, while sounds and fonts stay.
 */
#include "brenvale/utils/AssetManager.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "brenvale/BrenApp.h"
#include "brenvale/utils/Random.h"
#include "brenvale/utils/clips/ClipError.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "platform/gpu/Context.h"
#include "platform/gpu/Texture.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/text/FontLibrary.h"

namespace brenvale::utils {

namespace {

constexpr const char* kClipListPath = "config/libraryClips.xml";

template <class Map>
LabelDataList<std::string> keysInTextOrder(const Map& map) {
    LabelDataList<std::string> list;
    for (const auto& [key, value] : map) list.push_back({key, key});
    return list;
}

}  // namespace

AssetManager::AssetManager()
    : renderData_(std::make_shared<Drawables>()), fonts_(std::make_shared<platform::text::FontLibrary>()) {
    auto resources = std::make_shared<clips::ClipResources>();
    // Holds the map weakly, so this function does not keep it alive; once the map is gone the
    // lookup gives null. It only reads what is stored and never starts rasterising.
    resources->picture = [drawables = std::weak_ptr<const Drawables>(renderData_)](const std::string& key) {
        std::shared_ptr<const objects::RenderData> found;
        if (const auto map = drawables.lock()) {
            const auto it = map->find(key);
            if (it != map->end()) found = it->second;
        }
        return found;
    };
    resources->fonts = fonts_;
    clips_ = std::make_unique<clips::ClipLibrary>(std::move(resources));
    // Has to be the first sound registered, because pickSound leaves out index 0.
    addSoundData("none");
}

// Defined here, where ClipLibrary is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
AssetManager::~AssetManager() = default;

void AssetManager::init(const std::function<void()>& embedAssets, const std::function<void()>& onDone) {
    swfClasses_.clear();
    if (const auto text = platform::host::EmbeddedFiles::find(kClipListPath)) {
        auto document = std::make_shared<pugi::xml_document>();
        if (!document->load_buffer(text->data(), text->size()))
            throw std::runtime_error(std::string(kClipListPath) + " does not parse");
        for (const auto& element : document->document_element().children())
            if (element.type() == pugi::node_element) swfClasses_.emplace_back(element.name());
        BrenApp::xmls["assets"] = std::move(document);
    }
    std::sort(swfClasses_.begin(), swfClasses_.end());

    // Emptied in place, not replaced by a new map: the picture lookup set up in the constructor
    // points at this very object.
    renderData_->clear();
    animControllers_.clear();
    renderDataLDS.clear();
    animControllersLDS.clear();
    // A null entry marks a clip that is known but not yet drawn. The find methods return null for
    // it just as for an absent key, so the first request rasterises it.
    for (const auto& name : swfClasses_) {
        (*renderData_)[name] = nullptr;
        animControllers_[name] = nullptr;
        renderDataLDS.push_back({name, name});
        animControllersLDS.push_back({name, name});
    }

    // Runs after the maps are emptied, so that what it registers is kept.
    if (embedAssets) embedAssets();
    if (onDone) onDone();
}

AssetManager::RenderDataPtr AssetManager::getRenderData() {
    if (swfClasses_.empty()) return nullptr;
    return getRenderData(swfClasses_[Random::below(swfClasses_.size())]);
}

AssetManager::RenderDataPtr AssetManager::getRenderData(const std::string& key) {
    if (!findRenderData(key)) parseClassData(key);
    return findRenderData(key);
}

AssetManager::AnimControllerPtr AssetManager::getAnimControllers() {
    if (animControllers_.empty()) return nullptr;
    return getAnimControllers(animControllers_.begin()->first);
}

AssetManager::AnimControllerPtr AssetManager::getAnimControllers(const std::string& asset) {
    if (!findAnimController(asset)) parseClassData(asset);
    return findAnimController(asset);
}

AssetManager::RenderDataPtr AssetManager::findRenderData(const std::string& key) const {
    const auto it = renderData_->find(key);
    return it == renderData_->end() ? nullptr : it->second;
}

AssetManager::AnimControllerPtr AssetManager::findAnimController(const std::string& asset) const {
    const auto it = animControllers_.find(asset);
    return it == animControllers_.end() ? nullptr : it->second;
}

AssetManager::SoundDataPtr AssetManager::getSoundData() {
    return pickSound();
}

AssetManager::SoundDataPtr AssetManager::getSoundData(const std::string& key) {
    const auto it = soundData_.find(key);
    if (key == "none" || it == soundData_.end() || !it->second) return pickSound();
    return it->second;
}

AssetManager::SoundDataPtr AssetManager::pickSound() {
    // The first registration is "none", which is never picked.
    if (soundClasses_.size() < 2) return nullptr;
    // Skips index 0: with "none" and two more registrations, the random part is 0 or 1 and the
    // index 1 or 2.
    const std::string& key = soundClasses_[1 + Random::below(soundClasses_.size() - 1)];
    return soundData_[key];
}

void AssetManager::addSoundData(const std::string& key, std::optional<std::string_view> bytes) {
    soundData_[key] = bytes ? std::make_shared<objects::EmbeddedSound>(key, *bytes) : nullptr;
    soundDataLDS = keysInTextOrder(soundData_);
    soundClasses_.push_back(key);
}

void AssetManager::addFontData(const std::string& key, std::string_view bytes) {
    // Comes first because it throws for bytes that are no font; the key then reaches neither
    // fontData_ nor the chooser list.
    fonts_->add(key, bytes);
    fontData_[key] = key;
    fontDataLDS = keysInTextOrder(fontData_);
}

std::shared_ptr<clips::Clip> AssetManager::getAsset(const std::string& name) {
    return clips_->getAsset(name);
}

void AssetManager::parseClassData(const std::string& asset) {
    if (!clips_->has(asset)) return;
    std::shared_ptr<clips::Clip> clip;
    try {
        clip = clips_->getAsset(asset);
    } catch (const clips::ClipError& error) {
        // A clip that cannot be made is skipped like a missing one; the line says why it is missing.
        std::cerr << error.what() << '\n';
        return;
    }
    // Outside the try block, so the error for a frame above 4096 pixels reaches the caller. After
    // a ClipError nothing is stored, and the next request for the asset tries again.
    makeCustomDataFromMC(*clip, asset, false);
}

int AssetManager::textureSide(double v) {
    const double whole = std::trunc(v);
    // 100.9 is cut to 100 and gives 128, 64 gives 64, and 0 gives 2. For 5000 the loop runs out
    // and 2 comes back, which makeClipFrame recognises as too small for the frame and throws.
    for (int side = 2; side <= 4096; side *= 2)
        if (side >= whole) return side;
    return 2;
}

std::shared_ptr<platform::gpu::Texture> AssetManager::makeTexture(const platform::gpu::Image& image,
                                                                  bool powerOfTwo) {
    if (!platform::gpu::Context::current()) return nullptr;
    return std::make_shared<platform::gpu::Texture>(image.view(), powerOfTwo
                                                                      ? platform::gpu::TextureSize::PowerOfTwo
                                                                      : platform::gpu::TextureSize::Exact);
}

std::string AssetManager::drawableKey(const std::string& asset, const std::string& label, int frame) {
    // Gives "hero#run#0" for frame 0 of label "run"; a clip without labels uses the empty label,
    // hence "hero##0".
    return asset + "#" + label + "#" + std::to_string(frame);
}

}  // namespace brenvale::utils
