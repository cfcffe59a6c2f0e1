/*
 * Checks what AssetManager lists after init and how it answers requests for library clips, sounds
 * and fonts. The find methods see only what is already stored, whereas asking for a clip's
 * controllers, or for a drawable without a key, draws a library clip and stores the result.
 * Requests that match nothing end in one of three ways, depending on the method: an empty pointer,
 * a random substitute or an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetManagerTestFixture.h"
#include "brenvale/BrenApp.h"
#include "brenvale/utils/Random.h"
#include "brenvale/utils/clips/ClipError.h"
#include "brenvale/utils/clips/ClipLibrary.h"
#include "platform/text/FontLibrary.h"
#include "support/RunState.h"

namespace brenvale::utils::testing {
namespace {

// Keeps the list's own order and its repeats, so comparisons check both.
std::vector<std::string> labels(const LabelDataList<std::string>& list) {
    std::vector<std::string> result;
    for (const auto& item : list) result.push_back(item.label);
    return result;
}

TEST_F(AssetManagerTest, InitListsTheLibraryClipsThenRunsTheHooksInOrder) {
    std::vector<std::string> calls;
    // The fixture has already run init once, so the exact lists below also show that a second run
    // does not list the clips twice.
    assets->init([&] { calls.push_back("embedAssets"); }, [&] { calls.push_back("done"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"embedAssets", "done"}));
    const std::vector<std::string> names{"bg1", "butSound", "buttonMain"};
    EXPECT_EQ(assets->swfClasses(), names);
    EXPECT_EQ(labels(assets->renderDataLDS), names);
    EXPECT_EQ(labels(assets->animControllersLDS), names);
    ASSERT_TRUE(BrenApp::xmls.count("assets"));
    EXPECT_STREQ(BrenApp::xmls["assets"]->document_element().name(), "ROOT");
    for (const auto& name : names) EXPECT_FALSE(assets->findRenderData(name)) << "drawn only when asked for";
}

TEST_F(AssetManagerTest, InitForgetsDrawablesButKeepsSoundsAndFonts) {
    assets->makeCustomDataFromSpritesheet(opaquePng(8, 8),
                                          "<a><e n=\"x/plain\" x=\"0\" y=\"0\" w=\"8\" h=\"8\"/></a>");
    assets->addSoundData("beep", std::string_view("RIFF"));
    assets->addFontData("F", embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    // This second init is the step under test: it drops the sheet's drawable and controller but
    // leaves the sound and the font registered.
    assets->init({}, {});
    EXPECT_FALSE(assets->findRenderData("x"));
    EXPECT_FALSE(assets->findAnimController("x"));
    EXPECT_TRUE(assets->getSoundData("beep"));
    EXPECT_EQ(labels(assets->fontDataLDS), std::vector<std::string>{"F"});
}

TEST_F(AssetManagerTest, AFrameKeyOfALibraryClipExistsOnlyOnceTheClipWasAskedFor) {
    // The label starts at the first of three frames and covers them all. Timeline frames count
    // from 1 but key frames from 0, so the keys are probe#go#0 to probe#go#2.
    assets->clips().define(
        "probe", R"(<clip frames="3"><label name="go" frame="1"/><text name="t" text="a"/></clip>)");
    // A full key does not cause the clip to be drawn. Asking for the controllers by the clip's
    // name does, and that stores every frame at once.
    EXPECT_FALSE(assets->getRenderData("probe#go#2"));
    ASSERT_TRUE(assets->getAnimControllers("probe"));
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(assets->findRenderData("probe#go#" + std::to_string(f))) << f;
    EXPECT_EQ(assets->getRenderData("probe"), assets->findRenderData("probe#go#0"));
}

TEST_F(AssetManagerTest, AKeyThatNamesNothingGivesNothing) {
    EXPECT_FALSE(assets->getRenderData("nothing#here#0"));
    EXPECT_FALSE(assets->getAnimControllers("nothing"));
}

TEST_F(AssetManagerTest, NoKeyGivesALibraryClipPickedByTheOneGenerator) {
    const support::RunStateScope runState;
    Random::seed(7);
    const auto picked = assets->getRenderData();
    ASSERT_TRUE(picked);
    EXPECT_NE(std::find(assets->swfClasses().begin(), assets->swfClasses().end(), picked->asset),
              assets->swfClasses().end());
    // Seeding again replays the same draw. Getting the very same pointer also shows that the
    // stored drawable is reused and not drawn a second time.
    Random::seed(7);
    EXPECT_EQ(assets->getRenderData(), picked) << "the same seed picks the same clip";
}

TEST_F(AssetManagerTest, AnUnknownLibraryClipIsAnError) {
    // An unknown name throws here, while getRenderData and getAnimControllers return an empty
    // pointer.
    EXPECT_THROW(assets->getAsset("noSuchClip"), clips::ClipError);
    EXPECT_TRUE(assets->getAsset("butSound"));
}

struct SoundCase {
    std::string key;
    bool random;  // a sound picked among the registered ones other than "none"
};

class SoundLookups : public AssetManagerTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundLookups, FallBackToARandomRegisteredSound) {
    assets->addSoundData("boom", std::string_view("b"));
    assets->addSoundData("zap", std::string_view("z"));
    // The pick is random, so one lookup would prove little. If "none" could be picked evenly among
    // the three sounds, twenty lookups would miss it with a chance of (2/3)^20, about 0.03%.
    for (int i = 0; i < 20; ++i) {
        const auto sound = assets->getSoundData(GetParam().key);
        ASSERT_TRUE(sound);
        if (GetParam().random)
            EXPECT_TRUE(sound->key() == "boom" || sound->key() == "zap") << sound->key();
        else
            EXPECT_EQ(sound->key(), GetParam().key);
    }
}

INSTANTIATE_TEST_SUITE_P(AssetManager, SoundLookups,
                         ::testing::Values(SoundCase{"none", true}, SoundCase{"", true},
                                           SoundCase{"missing", true}, SoundCase{"zap", false}),
                         [](const auto& info) {
                             // A test name cannot be empty, so the empty key gets a word of its
                             // own.
                             return info.param.key.empty() ? std::string("empty") : info.param.key;
                         });

TEST_F(AssetManagerTest, WithOnlyNoneRegisteredThereIsNoSound) {
    // "none" is listed from the start but is never handed out itself, and with no other sound
    // registered there is nothing to fall back to.
    EXPECT_FALSE(assets->getSoundData("none"));
    EXPECT_FALSE(assets->getSoundData());
}

TEST_F(AssetManagerTest, SoundRegistrationsAreListed) {
    assets->addSoundData("zap", std::string_view("z"));
    assets->addSoundData("boom", std::string_view("b"));
    assets->addSoundData("zap", std::string_view("z"));
    // soundClasses keeps the order of registration and its repeats, while soundDataLDS is sorted
    // by label and holds each key once.
    EXPECT_EQ(assets->soundClasses(), (std::vector<std::string>{"none", "zap", "boom", "zap"}));
    EXPECT_EQ(labels(assets->soundDataLDS), (std::vector<std::string>{"boom", "none", "zap"}));
    EXPECT_EQ(assets->getSoundData("boom")->bytes(), "b");
}

TEST_F(AssetManagerTest, FontsAreRegisteredWithTheTextLayer) {
    assets->addFontData("TAVERLIN_SANDOME", embedded("data/fonts/ComicNeue-BoldItalic.otf"));
    EXPECT_TRUE(assets->fonts().has("TAVERLIN_SANDOME"));
    EXPECT_EQ(labels(assets->fontDataLDS), std::vector<std::string>{"TAVERLIN_SANDOME"});
    // Bytes that are not a font throw at registration, before any text is drawn with them.
    EXPECT_THROW(assets->addFontData("bad", "no font"), platform::text::TextError);
}

// textureSide is static, so this test needs neither the fixture nor a GL context. The fraction is
// dropped before rounding up (128.9 gives 128, 129 gives 256), the smallest side is 2, and a size
// past 4096 falls back to 2 instead of stopping at 4096.
TEST(AssetManagerTextureSide, IsTheNextPowerOfTwoUpTo4096) {
    const std::vector<std::pair<double, int>> cases{
        {0, 2}, {1, 2}, {2, 2}, {3, 4}, {100, 128}, {128.9, 128}, {129, 256}, {4096, 4096}, {4097, 2}};
    for (const auto& [v, side] : cases) EXPECT_EQ(AssetManager::textureSide(v), side) << v;
}

}  // namespace
}  // namespace brenvale::utils::testing
