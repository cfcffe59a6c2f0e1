// The game's embedded data holds everything its documents name: drawables, labels with their
// frames, sounds and the font; and every atlas frame lies inside its page.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <regex>
#include <set>
#include <string>

#include "brenvale/objects/AnimController.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "game/GameAssets.h"
#include "platform/host/EmbeddedFiles.h"
#include "platform/text/FontLibrary.h"
#include "support/HeadlessHost.h"

namespace {

using brenvale::utils::AssetManager;
using platform::host::EmbeddedFiles;

// The files, the host and the asset manager are set up once and shared, as the tests only look
// things up in them.
class EmbeddedData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Keep this order: the files are installed before anything looks for them, and the host
        // exists before the assets are registered. The teardown goes the other way, the assets
        // before the host.
        EmbeddedFiles::install(embeddedGameFiles());
        host = support::headlessHost().release();
        assets = new AssetManager();
        game::registerGameAssets(*assets);
    }
    static void TearDownTestSuite() {
        delete assets;
        delete host;
    }

    // Uses expectations because a gtest assertion can only stand in a function that returns void.
    // After a failure the caller gets an empty document, over which its loops run zero times, so a
    // caller that needs content must check for it.
    static pugi::xml_document parse(const std::string& path) {
        pugi::xml_document doc;
        const auto text = EmbeddedFiles::find(path);
        EXPECT_TRUE(text) << path;
        if (text) {
            EXPECT_TRUE(doc.load_buffer(text->data(), text->size())) << path;
        }
        return doc;
    }

    // Tries the kinds in turn and stops at the first that knows the name. The word none and the
    // font's key pass without a search, since documents may write them where an asset is named.
    static bool isDrawableOrSound(const std::string& name) {
        if (name == "none" || name == game::kGameFontKey) return true;
        if (assets->findRenderData(name) || assets->findAnimController(name)) return true;
        if (assets->clips().has(name)) return true;  // drawn on first request
        const auto sound = assets->getSoundData(name);
        // The key is compared as well, so a sound that answers under another key does not count as
        // the one named.
        return sound && sound->key() == name;
    }

    static inline platform::host::Host* host = nullptr;
    static inline AssetManager* assets = nullptr;
};

// Asset names, labels and frame counts that the game's code and screens rely on.
struct Expected {
    const char* asset;
    const char* label;
    int frames;  // at least
};

// One asset may have several rows, one for each label that matters. The counts are lower limits,
// so longer animations pass without a change here.
const Expected kExpected[] = {
    {"butPartner", "progress", 33},
    {"butPartner", "on", 1},
    {"butGun", "on", 1},
    {"butGun", "off", 1},
    {"the_wall", "level", 6},
    {"ico_gardens", "level", 7},
    {"ico_walls", "level", 7},
    {"garden_place", "carrot", 1},
    {"garden_place", "ready", 1},
    {"garden_object", "berry", 1},
    {"bg", "dawn", 1},
    {"bg", "dusk", 1},
    {"bg", "midnight", 1},
    {"bullet_bfg", "anim", 1},
    {"bullet_deathray", "go", 1},
    {"ui_mouse", "click", 1},
    {"ui_trophee", "best", 1},
    {"ui_trophee", "good", 1},
    {"main_rabbit", "walk", 4},
    {"main_rabbit", "cry", 2},
    {"gun_shotgun", "reload", 3},
    {"gun_bfg", "shoot", 2},
    {"partner_fox", "shoot", 2},
    {"partner_medved", "attack", 2},
    {"enemy_goblin1", "walk", 4},
    {"enemy_goblin1", "dead", 3},
    {"enemy_rider", "ko", 2},
    {"enemy_deathKnight", "shield", 2},
    {"enemy_boss", "idle", 1},
    {"enemy_boss", "laugh", 2},
    {"particles", "explosion", 8},
    {"particles", "snowflake", 1},
    {"ui_desc_ingame_types", "wifu", 1},
    // The gadgets' labels: a spring is ready while "idle", recharges for the length of "activate".
    {"gadget_spring", "idle", 1},
    {"gadget_spring", "activate", 2},
    {"gadget_spring", "off", 1},
    {"gadget_fan", "on", 2},
    {"gadget_fan", "off", 1},
    {"gadget_airflow", "on", 2},
    {"gadget_airflow", "off", 1},
    {"gadget_teleporter", "on", 2},
    {"gadget_teleporter", "off", 1},
    {"gadget_teleporterOut", "on", 2},
    {"gadget_teleporterOut", "off", 1},
    {"gadget_switch", "idle", 1},
    {"gadget_switch", "off", 1},
};

TEST_F(EmbeddedData, TheNamedAssetsHaveTheirLabelsAndFrames) {
    for (const auto& e : kExpected) {
        const auto controller = assets->findAnimController(e.asset);
        // Ends the test at the first missing controller, because the next line reads through it.
        // The same holds for the label below.
        ASSERT_TRUE(controller) << e.asset;
        const auto* label = controller->label(e.label);
        ASSERT_TRUE(label) << e.asset << "/" << e.label;
        // lastFrame counts from zero: the 33 frames of butPartner's progress need a lastFrame of
        // at least 32.
        EXPECT_GE(label->lastFrame + 1, e.frames) << e.asset << "/" << e.label;
        // Runs to the label's own last frame and not to the expected count, so a gap in the frames
        // beyond the required ones is found too.
        for (int f = 0; f <= label->lastFrame; ++f)
            EXPECT_TRUE(label->drawables.at(f)) << e.asset << "/" << e.label << " frame " << f;
    }
    // These are looked up as single drawables, by asset name alone, without a controller or label.
    for (const char* single : {"uiTitle", "ui_credits", "butNext", "butNextBig", "butExit", "butReplay",
                               "butLevels", "ui_screenChanger", "ui_coin", "healthBar_bg", "healthBar_fg",
                               "bullet_pistol", "bullet_shotgun", "bullet_cannonball", "the_wall2"})
        EXPECT_TRUE(assets->findRenderData(single)) << single;
}

TEST_F(EmbeddedData, EverySoundKeyAndTheFontAreRegistered) {
    for (const char* key : game::gameSoundKeys()) {
        const auto sound = assets->getSoundData(key);
        ASSERT_TRUE(sound) << key;
        EXPECT_EQ(sound->key(), key);
        EXPECT_FALSE(sound->bytes().empty()) << key;
    }
    EXPECT_TRUE(assets->fonts().has(game::kGameFontKey));
}

TEST_F(EmbeddedData, EveryDescriptorFrameLiesInsideItsPage) {
    for (const char* sheet : game::gameSpriteSheets()) {
        const std::string base = std::string("data/atlases/") + sheet;
        const auto png = EmbeddedFiles::find(base + ".png");
        // The header is read up to byte 23, four bytes from 16 and four from 20, so a shorter file
        // must stop here.
        ASSERT_TRUE(png && png->size() > 24) << sheet;
        // A PNG's first chunk, IHDR, holds the width and height as big-endian numbers at 16 and 20.
        auto be32 = [&](size_t at) {
            uint32_t v = 0;
            // The cast keeps a byte of 0x80 or more from being sign-extended where char is signed,
            // which would set the higher bits. The bytes 00 00 08 00 give 8 shifted by 8, which is
            // 2048.
            for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>((*png)[at + i]);
            return static_cast<long>(v);
        };
        const long width = be32(16), height = be32(20);
        EXPECT_LE(width, 2048) << sheet;
        EXPECT_LE(height, 2048) << sheet;
        const auto doc = parse(base + ".xml");
        int frames = 0;
        for (const auto& frame : doc.document_element().children()) {
            ++frames;
            // as_int gives 0 for an attribute that is absent. A frame without x or y thus counts
            // as lying at the edge, while one without w or h fails the check for a positive size.
            const long x = frame.attribute("x").as_int(), y = frame.attribute("y").as_int();
            const long w = frame.attribute("w").as_int(), h = frame.attribute("h").as_int();
            // The far edge may touch the page's edge: on a page 2048 wide, x 2000 with w 48 fits
            // and w 49 does not.
            EXPECT_TRUE(x >= 0 && y >= 0 && w > 0 && h > 0 && x + w <= width && y + h <= height)
                << sheet << ": " << frame.attribute("n").value();
        }
        // Catches a descriptor that could not be read or is empty, for which the loop above checks
        // nothing.
        EXPECT_GT(frames, 0) << sheet;
    }
}

TEST_F(EmbeddedData, EveryKeyTheDocumentsNameExists) {
    // Clip documents name drawables by key and the font by key.
    for (const auto& path : EmbeddedFiles::list("data/clips/")) {
        const auto doc = parse(path);
        // The XPath takes elements at any depth. A clip's key must be a plain drawable; an
        // animation or a sound of that name is not enough.
        for (const auto& node : doc.select_nodes("//*[@key]"))
            EXPECT_TRUE(assets->findRenderData(node.node().attribute("key").value()))
                << path << ": " << node.node().attribute("key").value();
        for (const auto& node : doc.select_nodes("//*[@font]"))
            EXPECT_TRUE(assets->fonts().has(node.node().attribute("font").value())) << path;
    }
    // Configuration, prefab and scene documents name drawables, animations, sounds and fonts as
    // {asset:'...'}.
    const std::regex asset(R"(\{asset:'([^']*)'\})");
    // A set, so a name used many times in one document is reported once, and the failures come
    // sorted by path.
    std::set<std::string> missing;
    for (const auto& path : EmbeddedFiles::list()) {
        if (!path.ends_with(".xml") || path.starts_with("data/atlases/") || path.starts_with("data/clips/"))
            continue;
        const auto text = EmbeddedFiles::find(path);
        // The regex iterators point into this string, so it needs a name and must live as long as
        // the loop.
        const std::string s(*text);
        for (auto it = std::sregex_iterator(s.begin(), s.end(), asset); it != std::sregex_iterator(); ++it)
            if (!isDrawableOrSound((*it)[1])) missing.insert(path + ": " + (*it)[1].str());
        // In this document the element names are the clip names: an element foo needs
        // data/clips/foo.xml.
        if (path == "config/libraryClips.xml") {
            const auto clips = parse(path);
            for (const auto& clip : clips.document_element().children())
                EXPECT_TRUE(EmbeddedFiles::find(std::string("data/clips/") + clip.name() + ".xml"))
                    << clip.name();
        }
    }
    // Reported after all documents have been read, so one run lists everything that is missing
    // instead of stopping at the first name.
    for (const auto& name : missing) ADD_FAILURE() << "no drawable, animation, sound or font: " << name;
}

}  // namespace
