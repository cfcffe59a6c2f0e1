/*
 * Follows prefab loading from an XML document to templates and pools of ready entities. Starting a
 * load only registers on a frame signal; each dispatch then handles one prefab element, and one
 * further dispatch reports completion and removes the listener. Templates and pools are therefore
 * complete only after the final callback. Later tests use a fixture helper that runs a load to its
 * end, then check restarting, pool contents, broken elements and repeated names.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "SceneFixture.h"

namespace scene_test {
namespace {

class PrefabLoading : public SceneTest {};

TEST_F(PrefabLoading, OneTemplatePerFrameThenTheCallback) {
    platform::ecs::Signal<> frame;
    std::vector<std::pair<std::size_t, std::size_t>> progress;
    int doneAt = -1, frames = 0;
    prefabs().init(
        kPrefabs, frame, [&](std::size_t built, std::size_t total) { progress.emplace_back(built, total); },
        [&] { doneAt = frames; });
    EXPECT_TRUE(prefabs().loading());
    EXPECT_TRUE(prefabs().gamePrefabs().empty());
    // The limit of 10 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    while (doneAt < 0 && frames < 10) {
        ++frames;
        frame.dispatch();
        if (frames == 1) {
            EXPECT_EQ(prefabs().gamePrefabs().size(), 1u);
        }
    }
    EXPECT_EQ(doneAt, 4);  // three elements: four frames
    EXPECT_EQ(progress, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_FALSE(prefabs().loading());
    EXPECT_EQ(frame.numListeners(), 0u);
}

// A second load must drop the earlier templates and pools, even for a name that appears again:
// crate gets a new template and an empty pool.
TEST_F(PrefabLoading, InitStartsOverFromNothing) {
    loadPrefabs();
    const auto oldCrate = prefabs().templateOf("crate");
    EXPECT_EQ(loadPrefabs(R"(<prefabs><prefab><component cclass="brenvale.components::Prefab" name="crate"/>
        </prefab></prefabs>)"),
              2);
    EXPECT_EQ(prefabs().gamePrefabs().size(), 1u);
    EXPECT_NE(prefabs().templateOf("crate"), oldCrate);
    EXPECT_EQ(prefabs().pool().at("crate").lastID, -1);
    // The empty document still needs one frame to finish, just as one element needed two and three
    // needed four.
    EXPECT_EQ(loadPrefabs(""), 1);
    EXPECT_TRUE(prefabs().gamePrefabs().empty());
}

TEST_F(PrefabLoading, NegativePrecacheCountsAsNone) {
    loadPrefabs(R"(<prefabs><prefab>
        <component cclass="brenvale.components::Prefab" name="neg" precache="-6"/>
        <component cclass="test.scene::Sprite"/>
      </prefab></prefabs>)");
    // This is a reference, so the checks further down see the pool as it is after the entity
    // returns. lastID is the index of the last pooled entity, and -1 means the pool is empty.
    const auto& pool = prefabs().pool().at("neg");
    EXPECT_EQ(pool.lastID, -1);
    EXPECT_TRUE(pool.entities.empty());
    // An empty pool still hands out an entity. Returning it puts that same object into the pool at
    // index 0.
    const EntityPtr e = prefabs().getFromPool("neg");
    ASSERT_TRUE(e);
    engine().addEntity(e);
    prefabs().backToPool(e);
    EXPECT_EQ(pool.lastID, 0);
    ASSERT_EQ(pool.entities.size(), 1u);
    EXPECT_EQ(pool.entities[0], e);
}

TEST_F(PrefabLoading, BrokenPrefabElementIsSkipped) {
    // In order: an unknown component class, an unknown script, no Prefab component, an empty name
    // and no content at all.
    const char* broken[] = {
        R"(<component cclass="brenvale.components::Prefab" name="bad"/><component cclass="test.scene::Nope"/>)",
        R"(<component cclass="brenvale.components::Prefab" name="bad"/>
           <component cclass="brenvale.components::Behaviour" script="scripts::Nope"/>)",
        R"(<component cclass="test.scene::Sprite"/>)",
        R"(<component cclass="brenvale.components::Prefab" name=""/>)",
        "",
    };
    for (const char* element : broken) {
        SCOPED_TRACE(element);
        const std::string doc =
            std::string("<prefabs><prefab>") + element +
            R"(</prefab><prefab><component cclass="brenvale.components::Prefab" name="good"
                                   precache="1"/></prefab></prefabs>)";
        // The broken element still uses up its frame, so two elements take three frames, and the
        // good one after it loads normally.
        EXPECT_EQ(loadPrefabs(doc.c_str()), 3);
        EXPECT_EQ(prefabs().gamePrefabs().size(), 1u);
        EXPECT_TRUE(prefabs().templateOf("good"));
        EXPECT_FALSE(prefabs().templateOf("bad"));
        EXPECT_EQ(prefabs().pool().at("good").lastID, 0);
    }
}

// The pool must hold 1 entity, not the 3 from the first definition or 4 from both. Inside one
// prefab the second Sprite also replaces the first, so layer 6 wins over 2.
TEST_F(PrefabLoading, LaterPrefabOfTheSameNameReplacesTheFirst) {
    loadPrefabs(R"(<prefabs>
        <prefab><component cclass="brenvale.components::Prefab" name="p" precache="3"/></prefab>
        <prefab><component cclass="brenvale.components::Prefab" name="p" precache="1"/>
                <component cclass="test.scene::Sprite" layer="2"/><component cclass="test.scene::Sprite" layer="6"/></prefab>
      </prefabs>)");
    EXPECT_EQ(prefabs().pool().at("p").entities.size(), 1u);
    EXPECT_EQ(prefabs().templateOf("p")->get<Sprite>()->layer, 6);
}

}  // namespace
}  // namespace scene_test
