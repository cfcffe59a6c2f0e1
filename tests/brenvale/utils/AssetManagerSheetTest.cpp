/*
 * Feeds sprite sheets and tilesets to AssetManager as raw bytes and checks the drawables and
 * animation controllers that come out. Most tests build a small descriptor and a generated PNG in
 * memory, register them, and then look the results up by key; the last suite does the same with
 * the game's embedded atlases. A full key reads asset#label#frame, and the bare asset name leads
 * to one of that asset's entries. The fixture supplies a new manager for each test, so
 * registrations do not carry over.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AssetManagerTestFixture.h"
#include "platform/gpu/Texture.h"

namespace brenvale::utils::testing {
namespace {

std::string descriptor(const std::string& entries) {
    return "<TextureAtlas>" + entries + "</TextureAtlas>";
}

// Both offsets are zero and oW and oH repeat w and h, which describes an entry with nothing
// trimmed off. The text in extra is pasted in as raw attributes, such as r="y" for a turned entry.
std::string entry(const std::string& n, int x = 0, int y = 0, int w = 4, int h = 4,
                  const std::string& extra = "") {
    return "<e n=\"" + n + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" w=\"" +
           std::to_string(w) + "\" h=\"" + std::to_string(h) + "\" oX=\"0\" oY=\"0\" oW=\"" +
           std::to_string(w) + "\" oH=\"" + std::to_string(h) + "\" " + extra + "/>";
}

// One entry name, with the full key, the asset and the label it has to be split into.
struct NameCase {
    std::string n;
    std::string key;
    std::string asset;
    std::string label;  // "" adds no controller label
};

class EntryNames : public AssetManagerTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EntryNames, AreStoredUnderAssetLabelAndFrame) {
    const NameCase& c = GetParam();
    assets->makeCustomDataFromSpritesheet(opaquePng(16, 16), descriptor(entry(c.n)));
    const auto drawable = assets->findRenderData(c.key);
    ASSERT_TRUE(drawable) << c.key;
    EXPECT_EQ(drawable->asset, c.asset);
    EXPECT_EQ(assets->findRenderData(c.asset), drawable) << "the asset's first entry is also its drawable";
    const auto controller = assets->findAnimController(c.asset);
    ASSERT_TRUE(controller);
    if (c.label.empty()) {
        EXPECT_TRUE(controller->labels.empty());
    } else {
        ASSERT_TRUE(controller->label(c.label));
        // The label's list ends at its highest frame, so back() finds the one registered entry
        // whatever its frame number is.
        EXPECT_EQ(controller->label(c.label)->drawables.back(), drawable);
    }
}

// The asset ends at the first slash, and the label runs from there to the last underscore, so
// explosion_part keeps its inner underscore. Digits lose their leading zeros: 0003 becomes 3. An
// underscore before the slash (a_b/c), an empty label (icon/_0003) or a second slash (a/b/c_1)
// gives an entry without a label, stored as frame 0.
INSTANTIATE_TEST_SUITE_P(AssetManager, EntryNames,
                         ::testing::Values(NameCase{"goblin/walk_0003", "goblin#walk#3", "goblin", "walk"},
                                           NameCase{"icon/plain", "icon##0", "icon", ""},
                                           NameCase{"a_b/c", "a_b##0", "a_b", ""},
                                           NameCase{"icon/_0003", "icon##0", "icon", ""},
                                           NameCase{"particles/explosion_part_0002",
                                                    "particles#explosion_part#2", "particles",
                                                    "explosion_part"},
                                           NameCase{"a/b/c_1", "a##0", "a", ""}));

TEST_F(AssetManagerTest, AnAssetMetAgainTakesTheFirstEntryOfItsLastRun) {
    // The entries run a, b, a, so asset a is left and then met again.
    assets->makeCustomDataFromSpritesheet(
        opaquePng(16, 16), descriptor(entry("a/x_0000", 0) + entry("b/x_0000", 4) + entry("a/x_0001", 8)));
    EXPECT_EQ(assets->findRenderData("a"), assets->findRenderData("a#x#1"));
    int listed = 0;
    for (const auto& item : assets->renderDataLDS) listed += item.label == "a";
    // Each run of a adds its own item to the drawable list, and the bare name finds the later one.
    // The controller is reused, so it is listed once.
    EXPECT_EQ(listed, 2);
    int controllers = 0;
    for (const auto& item : assets->animControllersLDS) controllers += item.label == "a";
    EXPECT_EQ(controllers, 1);
}

TEST_F(AssetManagerTest, MissingFramesLeaveGapsInTheLabel) {
    assets->makeCustomDataFromSpritesheet(
        opaquePng(16, 16), descriptor(entry("g/walk_0000") + entry("g/walk_0001") + entry("g/walk_0003")));
    const auto* walk = assets->findAnimController("g")->label("walk");
    ASSERT_TRUE(walk);
    // lastFrame is the highest frame index and not a count: frames 0, 1 and 3 give 3 and a list of
    // four slots.
    EXPECT_EQ(walk->lastFrame, 3);
    ASSERT_EQ(walk->drawables.size(), 4u);
    // The slot of the absent frame 2 holds an empty pointer, so code that walks the list has to
    // test each drawable before using it.
    EXPECT_FALSE(walk->drawables[2]);
    EXPECT_FALSE(assets->findRenderData("g#walk#2"));
    EXPECT_EQ(walk->drawables[3], assets->findRenderData("g#walk#3"));
}

TEST_F(AssetManagerTest, AnEntryKeepsItsTrimOffsetCornersAndSharedTexture) {
    assets->makeCustomDataFromSpritesheet(opaquePng(64, 32),
                                          descriptor("<e n=\"p/idle_0000\" x=\"8\" y=\"16\" w=\"20\" "
                                                     "h=\"10\" oX=\"2\" oY=\"3\" oW=\"30\" oH=\"16\"/>" +
                                                     entry("p/idle_0001", 40, 0)));
    const auto d = assets->findRenderData("p#idle#0");
    ASSERT_TRUE(d);
    // The offset is measured from the middle of the untrimmed picture: oX - oW / 2 = 2 - 15 = -13,
    // and oY - oH / 2 = 3 - 8 = -5.
    EXPECT_DOUBLE_EQ(d->offset.x, 2 - 15);
    EXPECT_DOUBLE_EQ(d->offset.y, 3 - 8);
    EXPECT_DOUBLE_EQ(d->rect.x, 8);
    EXPECT_DOUBLE_EQ(d->rect.width, 20);
    // The corners are centred on the packed size of 20 × 10, in the order bottom left, top left,
    // top right, bottom right, with y growing downwards.
    const std::array<float, 12> corners{-10, 5, 0, -10, -5, 0, 10, -5, 0, 10, 5, 0};
    EXPECT_EQ(d->verteces, corners);
    // The same corner order in shares of the 64 × 32 sheet: x runs from 8 to 8 + 20 = 28 and y
    // from 16 to 16 + 10 = 26.
    const std::array<float, 12> uvs{8 / 64.f,  26 / 32.f, 1, 8 / 64.f,  16 / 32.f, 1,
                                    28 / 64.f, 16 / 32.f, 1, 28 / 64.f, 26 / 32.f, 1};
    EXPECT_EQ(d->uvs, uvs);
    EXPECT_EQ(d->fragConsts, (std::array<float, 4>{1, 1, 1, 0}));
    // The entries of one sheet point to the same texture object, and data describes the whole
    // sheet, hence 64 and not 20.
    EXPECT_EQ(d->texture, assets->findRenderData("p#idle#1")->texture);
    EXPECT_EQ(d->data->width(), 64);
}

TEST_F(AssetManagerTest, ARegisteredSheetKeepsNoDecodedPixels) {
    assets->makeCustomDataFromSpritesheet(opaquePng(64, 32), descriptor(entry("p/idle_0000")));
    const auto d = assets->findRenderData("p#idle#0");
    ASSERT_TRUE(d && d->data);
    // The pointer returned by pixels() is a temporary that ends with this statement. The weak
    // pointer would stay alive only if something else still held the decoded picture, yet the next
    // call must deliver it again.
    const std::weak_ptr<const platform::gpu::Image> pixels = d->data->pixels();
    EXPECT_TRUE(pixels.expired());
    EXPECT_EQ(d->data->pixels()->width, 64);
}

TEST_F(AssetManagerTest, ATurnedEntryShowsItsTurnedSize) {
    assets->makeCustomDataFromSpritesheet(opaquePng(128, 128),
                                          descriptor(entry("t/spin_0000", 10, 20, 40, 100, "r=\"y\"")));
    const auto d = assets->findRenderData("t#spin#0");
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->turned);
    // The atlas holds 40 × 100 pixels, but rect and the corners use the displayed 100 × 40, so the
    // half sizes are 50 and 20.
    EXPECT_DOUBLE_EQ(d->rect.width, 100);
    EXPECT_DOUBLE_EQ(d->rect.height, 40);
    const std::array<float, 12> corners{-50, 20, 0, -50, -20, 0, 50, -20, 0, 50, 20, 0};
    EXPECT_EQ(d->verteces, corners);
    // The displayed top-left corner (the second corner) samples the atlas rectangle's top-right.
    EXPECT_FLOAT_EQ(d->uvs[3], 50 / 128.f);
    EXPECT_FLOAT_EQ(d->uvs[4], 20 / 128.f);
    // The displayed bottom-left corner samples the atlas rectangle's top-left, (10, 20).
    EXPECT_FLOAT_EQ(d->uvs[0], 10 / 128.f);
    EXPECT_FLOAT_EQ(d->uvs[1], 20 / 128.f);
}

TEST_F(AssetManagerTest, ATilesetStoresItsTilesRowByRow) {
    assets->makeCustomDataFromTileset("ground", opaquePng(64, 64), 32);
    const auto* idle = assets->findAnimController("ground")->label("idle");
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->lastFrame, 3);
    const auto tile = assets->findRenderData("ground#idle#3");
    ASSERT_TRUE(tile);
    // A 64 × 64 picture has two columns and two rows of 32, so tile 3 is the second in the second
    // row, at (32, 32).
    EXPECT_DOUBLE_EQ(tile->rect.x, 32);
    EXPECT_DOUBLE_EQ(tile->rect.y, 32);
    // Tiles have a zero offset, unlike sheet entries, whose offset subtracts half the untrimmed
    // size.
    EXPECT_DOUBLE_EQ(tile->offset.x, 0);
    EXPECT_EQ(assets->findRenderData("ground"), assets->findRenderData("ground#idle#0"));
}

TEST_F(AssetManagerTest, UnreadableSheetsAreErrors) {
    EXPECT_THROW(assets->makeCustomDataFromSpritesheet("not a png", descriptor("")), std::runtime_error);
    EXPECT_THROW(assets->makeCustomDataFromSpritesheet(opaquePng(4, 4), "<unclosed"), std::runtime_error);
    // 4097 is one pixel past 4096, the largest side textureSide gives.
    EXPECT_THROW(assets->makeCustomDataFromSpritesheet(opaquePng(4097, 1), descriptor("")),
                 std::runtime_error);
}

class GameAtlases : public AssetManagerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(GameAtlases, EveryEntryLiesInsideItsPage) {
    const std::string sheet = GetParam();
    registerAtlas(*assets, sheet);
    pugi::xml_document doc;
    const std::string xml = embedded("data/atlases/" + sheet + ".xml");
    ASSERT_TRUE(doc.load_string(xml.c_str()));
    int entries = 0;
    for (const auto& e : doc.document_element().children()) {
        const std::string n = e.attribute("n").as_string();
        const size_t slash = n.find('/'), underscore = n.rfind('_');
        // The key is rebuilt here from the entry's name, so the page's contents need no separate
        // list. For example, x/walk_0003 becomes x#walk#3, with stoi dropping the zeros.
        const bool labelled = underscore != std::string::npos && underscore > slash;
        const std::string key = labelled
                                    ? n.substr(0, slash) + "#" + n.substr(slash + 1, underscore - slash - 1) +
                                          "#" + std::to_string(std::stoi(n.substr(underscore + 1)))
                                    : n.substr(0, slash) + "##0";
        const auto d = assets->findRenderData(key);
        ASSERT_TRUE(d) << key;
        // rect holds the displayed size, so a turned entry needs its sides swapped back to get the
        // area it covers on the page.
        const double w = d->turned ? d->rect.height : d->rect.width;
        const double h = d->turned ? d->rect.width : d->rect.height;
        EXPECT_GE(d->rect.x, 0) << key;
        EXPECT_GE(d->rect.y, 0) << key;
        EXPECT_LE(d->rect.x + w, d->data->width()) << key;
        EXPECT_LE(d->rect.y + h, d->data->height()) << key;
        EXPECT_GT(w * h, 0) << key;
        ++entries;
    }
    // Without this check a descriptor with no entries would pass, since the loop would have
    // nothing to test.
    EXPECT_GT(entries, 0);
    const auto texture = assets->findRenderData(assets->renderDataLDS.back().label)->texture;
    EXPECT_EQ(texture->textureWidth(), texture->width()) << "atlas pages have power-of-two sides";
    EXPECT_EQ(texture->textureHeight(), texture->height());
}

INSTANTIATE_TEST_SUITE_P(AssetManager, GameAtlases,
                         ::testing::Values("ui", "partners", "enemies1", "enemies2", "misc1", "misc2"));

}  // namespace
}  // namespace brenvale::utils::testing
