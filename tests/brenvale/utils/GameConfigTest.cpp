/*
 * Checks how GameConfig turns its XML documents into one flat record of typed values, and what it
 * derives from them: the fit of the picture into the stage, data tables, game statistics and
 * material presets. Most tests use either a small inline document or the project's real files,
 * which are installed as embedded files and read by the init overload that takes just a handler.
 * Configs keep their saves in a temporary folder, so a test starts from the document and not from
 * earlier progress.
 */
#include "brenvale/utils/GameConfig.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "brenvale/utils/ScreenFit.h"
#include "brenvale/utils/XMLOperations.h"
#include "platform/host/EmbeddedFiles.h"
#include "support/TempFolder.h"
#include "support/ValueMatchers.h"

using brenvale::utils::fitScreen;
using brenvale::utils::GameConfig;
using brenvale::utils::ScreenFit;
using brenvale::utils::XMLOperations;
using platform::reflect::List;
using platform::reflect::Record;
using platform::reflect::Value;

namespace {

// Finds the file from this source's own path: three steps up from tests/brenvale/utils is the
// folder that contains tests. A file that cannot be opened gives an empty string, which the caller
// has to check for.
std::string sourceFile(const std::string& relative) {
    const auto root = std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "..";
    std::ifstream in(root / relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The real configuration and materials, installed as the embedded files.
void installRealDocuments() {
    // The texts and the table are static so they stay valid after this function returns, when a
    // later init reads the installed files.
    static const std::string config = sourceFile("config/gameConfig.xml");
    static const std::string materials = sourceFile("config/physMaterials.xml");
    static const platform::host::EmbeddedFile files[] = {{"config/gameConfig.xml", config},
                                                         {"config/physMaterials.xml", materials}};
    // A failed ASSERT leaves this function before anything is installed, but the calling test goes
    // on, so its own checks will fail as well.
    ASSERT_FALSE(config.empty());
    ASSERT_FALSE(materials.empty());
    platform::host::EmbeddedFiles::install(files);
}

// Each odd element serves a case below: "dup" appears twice to show replacement, "kinds" holds one
// attribute per notation, and "retyped" repeats keys that already hold a value of another look.
// The last three elements supply the start records that the statistics tests change.
constexpr const char* kSmallConfig = R"(<game_config>
  <!-- comments are not elements -->
  <global gameVersion="0.01" resetSaves="false" releaseStart="{state:'menu', scene:'title_menu'}"/>
  <renderer renderWidth="800" renderHeight="500" renderMethod="default" renderLayers="10"/>
  <dup first="1" second="2"/>
  <kinds names="['default', 'finger','camera']" ints="[1,2,3]" mask="0xff" ratio="1.5" quoted="'hi'" on="true"/>
  <dup first="3"/>
  <retyped width="12" resetSaves="yes true"/>
  <levels_stats levelsStats="[]" numLevels="1"/>
  <level_stats levelStats="{rating:-1, num:0, score:0}"/>
  <player_stats playerStats="{intro:0, coins:0, gardens:[0,0,2,0,0]}"/>
</game_config>)";

// A config that has already run init on the given document. dir must stay declared before config,
// because config's save path is taken from it during construction.
struct Initialised {
    support::TempFolder dir;
    GameConfig config;
    Initialised(const char* document, double width = 800, double height = 500)
        : config(width, height, {}, dir.path() / "saves.db") {
        config.init(document, "<materials/>", {});
    }
};

// An attribute's type comes from its notation unless the key already holds a value, in which case
// the held kind decides. "width" shows both sides: the stage size 800 is a Number from the
// constructor, so the text "12" is stored as the Number 12.0 and not as an int.
TEST(GameConfigFlattening, TypesEveryAttributeByTheNotationAndWhatIsHeld) {
    Initialised fixture(kSmallConfig);
    const Record& c = *fixture.config.gameConfig;
    struct Case {
        const char* key;
        Value expected;
    };
    // "yes true" gives true because resetSaves already holds a Boolean by then, so the text is
    // read as one; without the earlier "false" it would not be.
    const Case cases[] = {
        {"gameVersion", Value(0.01)},
        {"renderWidth", Value(800)},
        {"renderMethod", Value(0)},  // a plain word reads as an int
        {"mask", Value(255u)},
        {"ratio", Value(1.5)},
        {"quoted", Value("hi")},
        {"on", Value(true)},
        {"names", Value::newList({Value("default"), Value("finger"), Value("camera")})},
        {"ints", Value::newList({Value(1), Value(2), Value(3)})},
        // A later element of the same name replaces the earlier one whole.
        {"first", Value(3)},
        // Held kinds win over the text's look: a number stays a Number, a Boolean a Boolean.
        {"width", Value(12.0)},
        {"height", Value(500.0)},
        {"resetSaves", Value(true)},
    };
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(c.has(key));
        EXPECT_THAT(c.get(key), support::DeepEquals(expected)) << c.get(key).toText();
    }
    // The second "dup" element has no such attribute, and since it replaces the first one whole,
    // nothing of the first may remain.
    EXPECT_FALSE(c.has("second"));
    const Value start = c.get("releaseStart");
    ASSERT_TRUE(start.isRecord());
    EXPECT_EQ(start.record().get("scene").toText(), "title_menu");

    // Enumeration follows the document, after the stage size.
    std::vector<std::string> keys;
    for (const auto& [key, value] : c) keys.push_back(key);
    // Guards the iterator arithmetic below, which would run past the end if there were fewer than
    // four keys. "width" is still first although "retyped" wrote to it later, so setting a held
    // key keeps its place.
    ASSERT_GE(keys.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"width", "height", "gameVersion", "resetSaves"}));
}

TEST(GameConfigFlattening, EmbeddedDocumentGivesTheEngineKeys) {
    installRealDocuments();
    support::TempFolder dir;
    std::vector<std::string> calls;
    // The handler captures config while config is still being constructed, so it may not run
    // before the constructor is done. It runs during init, and the preset counts it records show
    // the order of the steps.
    GameConfig config(
        800, 500, [&] { calls.push_back("configInited:" + std::to_string(config.materialPrefabs->size())); },
        dir.path() / "saves.db");
    config.init([&] { calls.push_back("done:" + std::to_string(config.materialPrefabs->size())); });

    // The presets are read after the handler, before the completion.
    EXPECT_EQ(calls, (std::vector<std::string>{"configInited:0", "done:18"}));
    const Record& c = *config.gameConfig;
    EXPECT_THAT(c.get("renderWidth"), support::DeepEquals(Value(800)));
    EXPECT_THAT(c.get("renderHeight"), support::DeepEquals(Value(500)));
    EXPECT_THAT(c.get("gameVersion"), support::DeepEquals(Value(0.01)));
    EXPECT_THAT(c.get("resetSaves"), support::DeepEquals(Value(false)));
    EXPECT_THAT(c.get("numLevels"), support::DeepEquals(Value(2)));
    EXPECT_THAT(c.get("damage_types"),
                support::DeepEquals(Value::newList({Value("default"), Value("finger"), Value("outofscreen"),
                                                    Value("contact"), Value("spook"), Value("camera")})));
    EXPECT_EQ(c.get("collision_groups").list().size(), 19u);
    const List& levels = config.levelsStats();
    ASSERT_EQ(levels.size(), 2u);
    // The levels are separate copies of one template: each carries its own index as num and starts
    // with the template's rating of -1.
    for (size_t i = 0; i < levels.size(); ++i) {
        EXPECT_THAT(levels[i].record().get("num"), support::DeepEquals(Value(static_cast<int32_t>(i))));
        EXPECT_THAT(levels[i].record().get("rating"), support::DeepEquals(Value(-1)));
    }
    EXPECT_EQ(config.playerStats().get("gardens").list().size(), 5u);
    ASSERT_EQ(config.mAchievements.size(), 1u);
    EXPECT_EQ(config.mAchievements[0]->get("name").toText(), "buyer");
    EXPECT_TRUE(config.documents().contains("config"));
    EXPECT_TRUE(config.documents().contains("physMaterials"));
}

TEST(GameConfigFlattening, TheApplicationsDocumentTableHoldsTheDocuments) {
    support::TempFolder dir;
    // Declared before config, which receives a pointer to it, so the table outlives the object
    // that fills it.
    GameConfig::Documents xmls;
    GameConfig config(800, 500, {}, dir.path() / "saves.db", &xmls);
    config.init(kSmallConfig, "<materials><ice density='0.05'/></materials>", {});
    ASSERT_TRUE(xmls.contains("config"));
    EXPECT_STREQ(xmls.at("config")->document_element().name(), "game_config");
    // Material values stay texts, unlike the flattened configuration, where the same notation
    // would give a number.
    EXPECT_EQ(config.materialPrefabs->get("ice").record().get("density").toText(), "0.05");
}

TEST(GameConfigScreenFit, LetterboxesTheRenderAreaIntoTheStage) {
    struct Case {
        double stageW, stageH, renderW, renderH;
        double realW, realH, scale, offsetX;
    };
    // The scale is the smaller of the two side ratios, and what is left of the width is split
    // evenly. For 1024x600 and 800x500 the ratios are 1.28 and 1.2, so the scale is 1.2, the
    // picture 960x600 and the offset (1024 - 960) / 2 = 32. With a render height of 0 the stage's
    // 600 is used, the scale becomes 1 and the offset (1024 - 800) / 2 = 112.
    const Case cases[] = {
        {800, 500, 800, 500, 800, 500, 1, 0},
        {1024, 600, 800, 500, 960, 600, 1.2, 32},
        {1024, 768, 800, 500, 1024, 640, 1.28, 0},  // taller screen: picture at the top
        {400, 500, 800, 500, 400, 250, 0.5, 0},
        {1024, 600, 800, 0, 800, 600, 1, 112},  // a render side of 0 takes the stage's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stageW << "x" << c.stageH);
        const ScreenFit fit = fitScreen(c.stageW, c.stageH, c.renderW, c.renderH);
        EXPECT_EQ(fit.realWidth, c.realW);
        EXPECT_EQ(fit.realHeight, c.realH);
        EXPECT_EQ(fit.viewScale, c.scale);
        EXPECT_EQ(fit.stageOffsetX, c.offsetX);
    }
}

// Zero, negative and NaN sizes must still give a finite, positive scale and positive sizes, so
// code that divides by them needs no check of its own.
TEST(GameConfigScreenFit, ADegenerateStageStillGivesAPositiveScale) {
    const double sizes[][2] = {{0, 0}, {0, 500}, {1024, 0}, {NAN, 300}, {-5, -5}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(testing::Message() << size[0] << "x" << size[1]);
        const ScreenFit fit = fitScreen(size[0], size[1], 800, 500);
        EXPECT_TRUE(std::isfinite(fit.viewScale));
        EXPECT_GT(fit.viewScale, 0);
        EXPECT_GT(fit.realWidth, 0);
        EXPECT_GT(fit.realHeight, 0);
        EXPECT_GE(fit.stageOffsetX, 0);
    }
}

TEST(GameConfigScreenFit, ZeroRenderWidthMeansTheStageAndAReloadKeepsTheFirstFit) {
    Initialised zeroStage(R"(<c><r renderWidth="0" renderHeight="500"/></c>)", 0, 0);
    // A render width of 0 is replaced by the stage's width, which is 0 here too. The Number 0.0 in
    // place of the int 0 shows that the value came from the stage.
    EXPECT_THAT(zeroStage.config.gameConfig->get("renderWidth"), support::DeepEquals(Value(0.0)));
    EXPECT_GT(zeroStage.config.viewScale, 0);

    Initialised fixture(kSmallConfig, 1024, 600);
    EXPECT_EQ(fixture.config.viewScale, 1.2);
    // Fitting again would give the same scale, as 1024/400 = 2.56 and 600/500 = 1.2, but an offset
    // of (1024 - 480) / 2 = 272. It is the unchanged offset of 32 below that proves the first fit
    // was kept.
    fixture.config.init(R"(<c><r renderWidth="400" renderHeight="500"/></c>)", "", {});
    EXPECT_EQ(fixture.config.viewScale, 1.2);
    EXPECT_EQ(fixture.config.stageOffsetX, 32);
    EXPECT_EQ(fixture.config.textureScale, 1);
}

TEST(GameConfigRegularData, ReadsARealTable) {
    installRealDocuments();
    support::TempFolder dir;
    GameConfig config(800, 500, {}, dir.path() / "saves.db");
    config.init({});
    // The table is stored as one flat list next to a list of keys. Every run of as many values as
    // there are keys becomes a record, filed under the run's first value.
    const auto table = GameConfig::parseRegularData(config.gameConfig->get("pistol_data"),
                                                    config.gameConfig->get("pistol_data_key"));
    const List& names = table->get("__numberToName").list();
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0].toText(), "vanilla");
    EXPECT_EQ(names[5].toText(), "up4");
    const Record& vanilla = table->get("vanilla").record();
    // "__number" is the record's position in the table, counted from 0, and matches its index in
    // "__numberToName". It lets callers go from name to number and back.
    EXPECT_THAT(vanilla.get("__number"), support::DeepEquals(Value(0)));
    EXPECT_THAT(vanilla.get("clip_size"), support::DeepEquals(Value(5)));
    EXPECT_THAT(vanilla.get("crit"), support::DeepEquals(Value(0.05)));
    EXPECT_FALSE(vanilla.has("upgrade"));  // the first key names the record, not a field
    const Record& up4 = table->get("up4").record();
    EXPECT_THAT(up4.get("__number"), support::DeepEquals(Value(5)));
    EXPECT_THAT(up4.get("bullet_vel"), support::DeepEquals(Value(400)));
    EXPECT_THAT(up4.get("crit"), support::DeepEquals(Value(0.2)));
}

// Covers tables whose length does not divide evenly, that have no keys, or that are not lists at
// all. Each must give a table that can still be used, with "__numberToName" present.
TEST(GameConfigRegularData, IllShapedTablesStayInBounds) {
    const List keys{Value("id"), Value("cost"), Value("profit")};
    // Five values for three keys: "carrot" gets a full run, while "cabbage" gets its cost of 20
    // and then the values run out, so it has no "profit" field at all.
    const List shortRun{Value("carrot"), Value(10), Value(11), Value("cabbage"), Value(20)};

    // Without keys a run would have length zero and the values could not be divided up, so the
    // result holds nothing but the empty name list.
    const auto noKeys = GameConfig::parseRegularData(shortRun, List{});
    EXPECT_EQ(noKeys->size(), 1u);
    EXPECT_TRUE(noKeys->get("__numberToName").list().empty());

    const auto partial = GameConfig::parseRegularData(shortRun, keys);
    EXPECT_THAT(partial->get("carrot").record().get("profit"), support::DeepEquals(Value(11)));
    const Record& cabbage = partial->get("cabbage").record();
    EXPECT_THAT(cabbage.get("__number"), support::DeepEquals(Value(1)));
    EXPECT_THAT(cabbage.get("cost"), support::DeepEquals(Value(20)));
    EXPECT_FALSE(cabbage.has("profit"));

    const auto notLists = GameConfig::parseRegularData(Value(3), Value("id"));
    EXPECT_TRUE(notLists->get("__numberToName").list().empty());
}

TEST(GameConfigStats, UpdatesApplyTheirMethodAndSignal) {
    struct Case {
        const char* key;
        int32_t method;
        Value value;
        Value coinsAfter;
        int signals;
    };
    // Every row starts from 10 coins, so adding 5 gives 15 and dividing by 4 gives 2.5. Division
    // by zero, an unknown method and a list as target leave the value as it was but still signal,
    // because the key exists. The unknown key "lives" neither signals nor gets created.
    const Case cases[] = {
        {"coins", GameConfig::STATS_METHOD_SET, Value(7), Value(7), 1},
        {"coins", GameConfig::STATS_METHOD_ADD, Value(5), Value(15), 1},
        {"coins", GameConfig::STATS_METHOD_DEC, Value(3), Value(7), 1},
        {"coins", GameConfig::STATS_METHOD_MULT, Value(2), Value(20), 1},
        {"coins", GameConfig::STATS_METHOD_DIV, Value(4), Value(2.5), 1},
        {"coins", GameConfig::STATS_METHOD_DIV, Value(0), Value(10), 1},  // no infinity
        {"coins", 9, Value(1), Value(10), 1},
        {"gardens", GameConfig::STATS_METHOD_ADD, Value(1), Value(10), 1},  // not a number: unchanged
        {"lives", GameConfig::STATS_METHOD_SET, Value(3), Value(10), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " method " << c.method);
        // A new config for each row, so neither the coins nor the listener carries over.
        Initialised fixture(kSmallConfig);
        GameConfig& config = fixture.config;
        config.playerStats().set("coins", Value(10));
        int signals = 0;
        config.playerStatsUpdatedSignal.add(&signals, [&](std::string key, int32_t method, Value value) {
            ++signals;
            EXPECT_EQ(key, c.key);
            EXPECT_EQ(method, c.method);
        });
        config.updatePlayerStats(c.key, c.method, c.value);
        EXPECT_THAT(config.playerStats().get("coins"), support::DeepEquals(c.coinsAfter))
            << config.playerStats().get("coins").toText();
        EXPECT_EQ(signals, c.signals);
        EXPECT_FALSE(config.playerStats().has("lives"));
        // Adding a number to the list must not overwrite it with a number.
        EXPECT_EQ(config.playerStats().get("gardens").list().size(), 5u);
    }
}

TEST(GameConfigStats, LevelUpdatesChangeTheSingleLevelRecord) {
    Initialised fixture(kSmallConfig);
    GameConfig& config = fixture.config;
    int signals = 0;
    config.levelStatsUpdatedSignal.add(&signals, [&](std::string, int32_t, Value) { ++signals; });
    // This works on the single levelStats record, whose score goes from 0 to 30. The entries of
    // levelsStats are separate records, so the first one must still read 0.
    config.updateLevelStats("score", GameConfig::STATS_METHOD_ADD, Value(30));
    EXPECT_THAT(config.levelStats().get("score"), support::DeepEquals(Value(30)));
    EXPECT_THAT(config.levelsStats()[0].record().get("score"), support::DeepEquals(Value(0)));
    EXPECT_EQ(signals, 1);

    // A reload makes the signals anew: old listeners are not called.
    config.init(kSmallConfig, "", {});
    config.updateLevelStats("score", GameConfig::STATS_METHOD_ADD, Value(1));
    EXPECT_EQ(signals, 1);
}

TEST(GameConfigMaterials, PresetsAndTheirDocument) {
    installRealDocuments();
    support::TempFolder dir;
    GameConfig config(800, 500, {}, dir.path() / "saves.db");
    config.init({});
    ASSERT_EQ(config.materialPrefabs->size(), 18u);
    // The text "0.0" comes back as written, trailing zero included, which it would not if the
    // presets were turned into numbers on reading.
    EXPECT_EQ(config.materialPrefabs->get("ice").record().get("dynamicFriction").toText(), "0.0");
    ASSERT_EQ(config.materialPrefabsLDS.size(), 18u);
    EXPECT_EQ(config.materialPrefabsLDS.front().label, "bamboo");
    EXPECT_EQ(config.materialPrefabsLDS.back().label, "wood2");

    // The editor adds presets with numbers; the document writes texts, names in text order.
    auto added = std::make_shared<Record>();
    for (const char* field :
         {"rollingFriction", "density", "staticFriction", "dynamicFriction", "elasticity"})
        added->set(field, Value(0.5));
    // Goes straight into the live record, as an editor would do it. The fields were set in another
    // order than the document uses, so the check below also shows that the writer has a fixed
    // attribute order.
    config.materialPrefabs->set("aaa", added);
    const auto doc = config.serializeMaterials();
    std::ostringstream text;
    doc->save(text, "", pugi::format_raw | pugi::format_no_declaration);
    // Searching backwards from position 0 can match at the very start alone, so this is a prefix
    // test. The expected text breaks off inside "bamboo", leaving the other materials unchecked
    // here. The raw format matters, since line breaks or indentation would spoil the match.
    EXPECT_EQ(
        text.str().rfind("<materials><aaa elasticity=\"0.5\" dynamicFriction=\"0.5\" staticFriction=\"0.5\" "
                         "density=\"0.5\" rollingFriction=\"0.5\"/><bamboo elasticity=\"0\" ",
                         0),
        0u)
        << text.str();
    // Reading the document back gives the 18 presets plus the added one, with their values as
    // texts again.
    const Value back = XMLOperations::xmlTagsToObject(*doc);
    EXPECT_EQ(back.record().size(), 19u);
    EXPECT_EQ(back.record().get("wood2").record().get("density").toText(), "2");
}

}  // namespace
