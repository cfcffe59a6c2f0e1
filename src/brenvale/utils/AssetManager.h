#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brenvale/objects/AnimController.h"
#include "brenvale/objects/EmbeddedSound.h"
#include "brenvale/objects/RenderData.h"
#include "brenvale/objects/SheetPixels.h"
#include "brenvale/utils/LabelData.h"

namespace platform::text {
class FontLibrary;
}
namespace platform::gpu {
struct Image;
class Texture;
}  // namespace platform::gpu

namespace brenvale::utils {

namespace clips {
class Clip;
class ClipLibrary;
}  // namespace clips

// Drawables, animation controllers, sounds and fonts under text keys. Every user of a key shares
// one drawable and one controller. Drawables come from sprite-sheet atlases, registered at
// start-up, and from library clips, drawn on the CPU the first time they are asked for.
// Keys: "asset" (the asset's first drawable) and "asset#label#frame" (frames from 0).
// Making a drawable creates its GPU texture in the current GL context; without one (tools,
// tests of components that never draw) drawables are made without textures.
class AssetManager {
public:
    using RenderDataPtr = std::shared_ptr<objects::RenderData>;
    using AnimControllerPtr = std::shared_ptr<objects::AnimController>;
    using SoundDataPtr = std::shared_ptr<objects::EmbeddedSound>;

    // Registers the sound key "none", which has no sound.
    AssetManager();
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // Reads the library-clip list (stored in BrenApp::xmls under "assets"), empties the
    // drawables and controllers, lists the clip names, then calls embedAssets, then onDone.
    void init(const std::function<void()>& embedAssets, const std::function<void()>& onDone);

    // No key: a library clip picked at random. A key without drawable is rasterised when it names
    // a library clip; otherwise null.
    RenderDataPtr getRenderData();
    RenderDataPtr getRenderData(const std::string& key);
    // No asset: the controller of the first asset in key order.
    AnimControllerPtr getAnimControllers();
    AnimControllerPtr getAnimControllers(const std::string& asset);
    // No key, "none", or a key without sound: a random registered sound other than "none";
    // null when "none" is all there is.
    SoundDataPtr getSoundData();
    SoundDataPtr getSoundData(const std::string& key);

    // Without bytes the key is registered without sound. Registering a key twice raises its
    // chance in random picks.
    void addSoundData(const std::string& key, std::optional<std::string_view> bytes = std::nullopt);
    // Registers the font bytes under the key with the text layer. Throws platform::text::TextError
    // for bytes that are no font.
    void addFontData(const std::string& key, std::string_view bytes);

    // Rasterises the library clip of that name, if there is one and its document reads.
    void parseClassData(const std::string& asset);
    // Draws every frame of every label of the clip under key#label#frame, the first also under
    // the key, and its controller under the key. An existing key is kept unless forced.
    void makeCustomDataFromMC(clips::Clip& clip, const std::string& key, bool force = false);
    // One drawable of a text clip, stored nowhere; the previous one gives up its texture.
    RenderDataPtr makeCustomDataFromTextField(clips::Clip& clip, const RenderDataPtr& previous = nullptr);
    // PNG bytes and their descriptor (one element per entry: n, x, y, w, h, oX, oY, oW, oH, r).
    // Throws std::runtime_error when either does not read or a side exceeds 4096 pixels.
    void makeCustomDataFromSpritesheet(std::string_view image, std::string_view descriptor);
    // A sheet of tileSize squares, stored under asset#idle#n, row by row.
    void makeCustomDataFromTileset(const std::string& asset, std::string_view image, int tileSize);

    // A new instance of the library clip; throws clips::ClipError for an unknown name.
    std::shared_ptr<clips::Clip> getAsset(const std::string& name);
    clips::ClipLibrary& clips() { return *clips_; }
    // The run's one font registry.
    platform::text::FontLibrary& fonts() { return *fonts_; }

    // The sheet pixels decoded for painting clips, shared by every paint until released: a sheet is
    // decoded once for all the clips painted between two releases.
    objects::SheetHold& sheetHold() { return sheetHold_; }
    void releaseSheets() { sheetHold_.clear(); }

    // The stored drawable or controller, never rasterising; null when none.
    RenderDataPtr findRenderData(const std::string& key) const;
    AnimControllerPtr findAnimController(const std::string& asset) const;

    const std::vector<std::string>& swfClasses() const { return swfClasses_; }
    const std::vector<std::string>& soundClasses() const { return soundClasses_; }

    // For the editor's choosers: library clips then atlas assets in the order met; sound and
    // font keys in text order.
    LabelDataList<std::string> renderDataLDS;
    LabelDataList<std::string> animControllersLDS;
    LabelDataList<std::string> soundDataLDS;
    LabelDataList<std::string> fontDataLDS;

    // The smallest power of two from 2 to 4096 not below v (cut to a whole number); 2 above 4096.
    static int textureSide(double v);
    // A texture of the picture in the current GL context, or null without one.
    static std::shared_ptr<platform::gpu::Texture> makeTexture(const platform::gpu::Image& image,
                                                               bool powerOfTwo);
    static std::string drawableKey(const std::string& asset, const std::string& label, int frame);

private:
    using Drawables = std::map<std::string, RenderDataPtr, std::less<>>;

    RenderDataPtr makeClipFrame(const std::string& asset, const std::shared_ptr<platform::gpu::Image>& image,
                                double offsetX, double offsetY);
    SoundDataPtr pickSound();

    // Shared with the clips, which look pictures up for as long as either lives.
    std::shared_ptr<Drawables> renderData_;
    std::map<std::string, AnimControllerPtr, std::less<>> animControllers_;
    std::vector<std::string> swfClasses_;
    std::map<std::string, SoundDataPtr, std::less<>> soundData_;
    std::vector<std::string> soundClasses_;
    std::map<std::string, std::string, std::less<>> fontData_;
    std::shared_ptr<platform::text::FontLibrary> fonts_;
    std::unique_ptr<clips::ClipLibrary> clips_;
    objects::SheetHold sheetHold_;
};

}  // namespace brenvale::utils
