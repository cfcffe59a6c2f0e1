/*
 * Checks how sprites are filed in the layer lists of SpriteRendererSystem, without drawing a
 * frame. Adding an entity to the engine files its node at the end of its layer's list, assigning
 * the layer files it anew, and removing the entity or the system takes it out. The lists are
 * static and outlast a system, so a system that leaves has to empty them for the next one.
 * RenderLayer keeps a link to the node, and while that link is alive an assignment also moves the
 * sprite.
 */
#include "brenvale/systems/SpriteRendererSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SpriteRendererTestScene.h"
#include "brenvale/node/SpriteRendererNode.h"
#include "brenvale/objects/RenderLayer.h"
#include "platform/reflect/ClassInfo.h"

namespace render_test {
namespace {

using brenvale::node::SpriteRendererNode;
using brenvale::objects::RenderLayer;
using platform::reflect::Value;

class SpriteRendererTest : public RenderScene {
protected:
    // The entities listed in the layer, in draw order.
    static std::vector<std::string> layerNames(int layer) {
        std::vector<std::string> names;
        // Only the entries below spriteListLength are in use; a vacated one has a null node and
        // must not be followed.
        for (int i = 0; i < SpriteRendererSystem::spriteListLength[layer]; ++i)
            names.push_back(SpriteRendererSystem::spriteList[layer][i].node->entity->name);
        return names;
    }
    static SpriteRenderer& rendererOf(const EntityPtr& e) { return *e->get<SpriteRenderer>(); }
};

using Names = std::vector<std::string>;

TEST_F(SpriteRendererTest, LayerValuesAreClampedAndConverted) {
    struct Case {
        Value value;
        int expected;
    };
    // Fractions are cut towards zero (2.7 gives 2, -0.5 gives 0), and text that is no number and
    // an empty Value give 0. 1e12 is larger than an int can hold and must still end at 9.
    const Case cases[] = {{Value(-3.0), 0}, {Value(25.0), 9},  {Value(2.7), 2},
                          {Value("3"), 3},  {Value("abc"), 0}, {Value(int32_t{9}), 9},
                          {Value(1e12), 9}, {Value(-0.5), 0},  {Value(), 0}};
    for (const auto& c : cases) {
        // No case expects 5, so a setValue that did nothing would be noticed.
        RenderLayer layer(5);
        layer.setValue(c.value);
        EXPECT_EQ(layer.value(), c.expected) << c.value.toText();
        // Setting the field by name must convert and clamp just as the direct call does.
        EXPECT_TRUE(platform::reflect::setField(layer, "value", c.value));
        EXPECT_EQ(platform::reflect::getField(layer, "value").asInt(), c.expected);
    }
    EXPECT_EQ(RenderLayer(12).value(), 9);
    EXPECT_EQ(SpriteRenderer().layer->value(), 1);
}

TEST_F(SpriteRendererTest, FilingKeepsOrderAndAssigningALayerMovesTheSpriteOnTop) {
    // The y values 30, 10, 20 are out of order on purpose: filing goes by arrival and does not
    // sort.
    const auto a = sprite("A", Cell::Blue, 0, 30, 3);
    const auto b = sprite("B", Cell::Blue, 0, 10, 3);
    sprite("C", Cell::Blue, 0, 20, 3);
    EXPECT_EQ(layerNames(3), (Names{"A", "B", "C"}));
    // Each entry carries its own y, here the 10 of B, taken from the sprite's transform.
    EXPECT_EQ(SpriteRendererSystem::spriteList[3][1].y, 10);

    rendererOf(a).layer->setValue(3);  // the same layer again: on top of the others
    EXPECT_EQ(layerNames(3), (Names{"B", "C", "A"}));
    rendererOf(b).layer->setValue(6);
    EXPECT_EQ(layerNames(3), (Names{"C", "A"}));
    EXPECT_EQ(layerNames(6), (Names{"B"}));
    EXPECT_EQ(SpriteRendererSystem::spriteList[3][2].node, nullptr);  // the vacated place is emptied

    // Not in that layer: nothing changes.
    SpriteRendererSystem::removeNodeFromSpriteList(SpriteRendererSystem::spriteList[6][0].node);
    EXPECT_EQ(layerNames(6), Names{});
    // C leaves the front and A moves up to index 0; the null node after it must change nothing.
    SpriteRendererSystem::removeNodeFromSpriteList(SpriteRendererSystem::spriteList[3][0].node);
    SpriteRendererSystem::removeNodeFromSpriteList(nullptr);
    EXPECT_EQ(layerNames(3), (Names{"A"}));
}

TEST_F(SpriteRendererTest, RemovingAnEntityUnfilesItAndDropsItsRenderListeners) {
    sprite("A", Cell::Blue, 0, 0, 2);
    const auto b = sprite("B", Cell::Blue, 0, 0, 2);
    sprite("C", Cell::Blue, 0, 0, 2);
    rendererOf(b).renderSignal().add(this, [](EntityPtr, EntityPtr) {});
    // The test still holds B, so its renderer and layer can be examined after the engine has let
    // go of it. B was the middle entry, so C has to close the gap.
    engine().removeEntity(b);
    EXPECT_EQ(layerNames(2), (Names{"A", "C"}));
    EXPECT_EQ(rendererOf(b).renderSignal().numListeners(), 0u);
    EXPECT_TRUE(rendererOf(b).layer->node.expired());
    rendererOf(b).layer->setValue(2);  // unfiled: only the value changes
    EXPECT_EQ(layerNames(2), (Names{"A", "C"}));
}

TEST_F(SpriteRendererTest, OnlyEntitiesWithADrawableAndEditorPropertiesAreFiled) {
    // Built without being added, so that the component is gone before the engine first sees the
    // entity.
    const auto noProps = sprite("noProps", Cell::Blue, 0, 0, 2, false);
    noProps->remove<EditorProperties>();
    engine().addEntity(noProps);
    const auto noDrawable = spriteOf("noDrawable", nullptr, 0, 0, 2);
    EXPECT_EQ(layerNames(2), Names{});
    // Filed again once it has a drawable and its layer is assigned.
    rendererOf(noDrawable).drawable = drawableOf(atlas, Cell::Blue);
    // The layer is 2 already, so it is the assignment that files the sprite, not a change of
    // value.
    rendererOf(noDrawable).layer->setValue(2);
    EXPECT_EQ(layerNames(2), (Names{"noDrawable"}));
}

TEST_F(SpriteRendererTest, FilingResetsTheCentreOfMassAndARemovedSystemEmptiesEveryLayer) {
    const auto a = sprite("A", Cell::Blue, 0, 0, 1, false);
    // Set before the entity is added, so the zeros below can only come from filing.
    rendererOf(a).localCOM() = {3, 4};
    engine().addEntity(a);
    EXPECT_EQ(rendererOf(a).localCOM().x, 0);
    EXPECT_EQ(rendererOf(a).localCOM().y, 0);

    engine().removeSystem(sprites);
    EXPECT_EQ(SpriteRendererSystem::spriteListLength[1], 0);
    EXPECT_EQ(SpriteRendererSystem::spriteList[1][0].node, nullptr);
    // An emptied entry gets this y in place of the 0 that A was filed with.
    EXPECT_EQ(SpriteRendererSystem::spriteList[1][0].y, 999999);
    EXPECT_TRUE(rendererOf(a).layer->node.expired());

    // The next state's system files the entities then in the engine.
    sprites = std::make_shared<SpriteRendererSystem>();
    engine().addSystem(sprites, brenvale::systems::SystemPriorities::render);
    EXPECT_EQ(layerNames(1), (Names{"A"}));
}

}  // namespace
}  // namespace render_test
