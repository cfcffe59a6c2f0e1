/*
 * Checks how an entity with a Parent component is tied to the entity whose editor id it names, and
 * how it then follows that entity. The first frame after a child joins searches for the parent and
 * stores the link; later frames derive the child's position, scale and opacity from the parent and
 * from the offset and factors the child started with. Most tests therefore run one frame to link,
 * change the parent and run another to see the effect. The search happens once per stay in the
 * engine, and removing the child resets it. A parent whose script collects children is also handed
 * each linked child that has an editor id.
 */
#include "game/systems/gui/ParentSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/systems/SystemPriorities.h"
#include "game/components/Parent.h"
#include "game/systems/gui/ChildCollector.h"
#include "platform/ecs/Engine.h"

namespace game::systems::gui {
namespace {

using brenvale::components::EditorProperties;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using components::Parent;
using platform::ecs::Entity;
using EntityPtr = std::shared_ptr<Entity>;

// A shop button's script as far as the parent system sees it.
class CollectingScript : public brenvale::scripts::MonoBehaviour, public ChildCollector {
public:
    // Assigning through the index lets a later child replace an earlier one of the same id, which
    // the shop button test relies on.
    void addChild(const std::string& id, const EntityPtr& child) override { children[id] = child; }
    std::map<std::string, EntityPtr> children;
};

class ParentSystemTest : public ::testing::Test {
protected:
    void SetUp() override { engine.addSystem(system, brenvale::systems::SystemPriorities::move); }
    void TearDown() override {
        engine.removeAllSystems();
        engine.removeAllEntities();
    }

    // A drawn entity with an editor id, in the engine.
    EntityPtr sprite(const std::string& id, double x, double y, double scale = 1, bool add = true) {
        auto e = std::make_shared<Entity>(id);
        auto t = std::make_shared<Transform>();
        t->x = x;
        t->y = y;
        t->scale_x = t->scale_y = scale;
        e->add(t);
        e->add(std::make_shared<SpriteRenderer>());
        auto props = std::make_shared<EditorProperties>();
        props->id = id;
        e->add(props);
        // Passing add = false lets child() attach its Parent before the entity enters the engine,
        // so the system meets it complete.
        if (add) engine.addEntity(e);
        return e;
    }
    EntityPtr child(const std::string& id, const std::string& parentId, double x, double y,
                    bool inherit = true) {
        auto e = sprite(id, x, y, 1, false);
        // The link is left empty here; the system fills it on the first frame after the child is
        // added.
        auto link = std::make_shared<Parent>();
        link->parent_id = parentId;
        link->bInheritScale = inherit;
        e->add(link);
        engine.addEntity(e);
        return e;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) engine.update(1.0 / 30);
    }
    static Transform& at(const EntityPtr& e) { return *e->get<Transform>(); }
    static SpriteRenderer& look(const EntityPtr& e) { return *e->get<SpriteRenderer>(); }
    static Parent& linkOf(const EntityPtr& e) { return *e->get<Parent>(); }

    platform::ecs::Engine engine;
    std::shared_ptr<ParentSystem> system = std::make_shared<ParentSystem>();
};

TEST_F(ParentSystemTest, AChildFollowsItsParentsPositionScaleAndOpacityFromTheNextFrame) {
    // The child starts at an offset of (30, -10). With the scale inherited it lands at 200 + 30 *
    // 2 = 260 and 50 - 10 * 3 = 20; without it, at 230 and 40 with its own scale of 1.
    struct Case {
        bool inherit;
        double x, y, scaleX, scaleY;
    };
    // Parent at (100, 100) moved to (200, 50) with scale (2, 3); the child started at (130, 90).
    for (const Case c : {Case{true, 260, 20, 2, 3}, Case{false, 230, 40, 1, 1}}) {
        engine.removeAllEntities();
        const auto button = sprite("button", 100, 100);
        const auto icon = child("icon", "button", 130, 90, c.inherit);
        look(icon).alpha = 0.5;  // taken as the child's own factor when it joins
        engine.removeEntity(icon);
        engine.addEntity(icon);
        // This frame links while the parent is still at its starting place, so the offset is
        // measured before the parent moves.
        frame();
        EXPECT_EQ(linkOf(icon).link, button);
        at(button).x = 200;
        at(button).y = 50;
        at(button).scale_x = 2;
        at(button).scale_y = 3;
        look(button).alpha = 0.4;
        frame();
        EXPECT_DOUBLE_EQ(at(icon).x, c.x) << c.inherit;
        EXPECT_DOUBLE_EQ(at(icon).y, c.y) << c.inherit;
        EXPECT_DOUBLE_EQ(at(icon).scale_x, c.scaleX) << c.inherit;
        EXPECT_DOUBLE_EQ(at(icon).scale_y, c.scaleY) << c.inherit;
        // The child's factor 0.5 times the parent's 0.4. The opacity is passed on even when the
        // scale is not inherited.
        EXPECT_DOUBLE_EQ(look(icon).alpha, 0.2) << c.inherit;
    }
}

TEST_F(ParentSystemTest, TheChildsOpacityFactorLastsWhereItsOwnAlphaIsOverwritten) {
    const auto button = sprite("button", 100, 100);
    const auto coin = child("coin", "button", 120, 100);
    frame();
    // Overwritten by the next frame, which computes the alpha from the stored factor, still 1 from
    // joining. To fade a linked child, change dAlpha as below.
    look(coin).alpha = 0.3;
    frame();
    EXPECT_DOUBLE_EQ(look(coin).alpha, 1);
    linkOf(coin).dAlpha = 0.5;
    frame();
    EXPECT_DOUBLE_EQ(look(coin).alpha, 0.5);
}

TEST_F(ParentSystemTest, AParentScaledAtLinkingMovesItsChildOnTheFirstLinkedFrame) {
    sprite("button", 100, 100, 2);
    const auto icon = child("icon", "button", 110, 100);
    frame();
    // The linking frame leaves the child in place. From the next frame its offset of 10 is
    // multiplied by the parent's scale of 2, which gives 100 + 20 = 120.
    EXPECT_DOUBLE_EQ(at(icon).x, 110);
    frame();
    EXPECT_DOUBLE_EQ(at(icon).x, 120);
    EXPECT_DOUBLE_EQ(at(icon).scale_x, 2);
}

TEST_F(ParentSystemTest, TheFirstEntityWithTheIdIsTheParent) {
    const auto first = sprite("button", 100, 100);
    sprite("button", 500, 500);
    const auto icon = child("icon", "button", 100, 100);
    frame();
    EXPECT_EQ(linkOf(icon).link, first);
}

TEST_F(ParentSystemTest, AParentAddedAfterTheSearchIsNotFoundUntilTheChildComesBack) {
    const auto icon = child("icon", "button", 130, 90);
    frame();
    // Set although no parent was found, which is why the search is not repeated when one turns up
    // later.
    EXPECT_TRUE(linkOf(icon).inited);
    const auto button = sprite("button", 100, 100);
    at(button).x = 300;
    // Two frames, since a search would link on the first and move the child on the second.
    frame(2);
    EXPECT_EQ(linkOf(icon).link, nullptr);
    EXPECT_DOUBLE_EQ(at(icon).x, 130);

    engine.removeEntity(icon);
    // Leaving clears the flag, so coming back starts a new search, and that one finds the button.
    EXPECT_FALSE(linkOf(icon).inited);
    engine.addEntity(icon);
    frame();
    EXPECT_EQ(linkOf(icon).link, button);
}

TEST_F(ParentSystemTest, LeavingDropsTheLinkButAParentLeavingIsStillFollowed) {
    const auto button = sprite("button", 100, 100);
    const auto icon = child("icon", "button", 130, 90);
    frame();
    engine.removeEntity(button);
    at(button).x = 50;
    frame();
    // The link still points at the removed button, so the child keeps its offset of 30 from the
    // new x: 50 + 30 = 80.
    EXPECT_DOUBLE_EQ(at(icon).x, 80);
    engine.removeEntity(icon);
    EXPECT_EQ(linkOf(icon).link, nullptr);
}

TEST_F(ParentSystemTest, OnlyAnotherDrawnEntityCanBeAParent) {
    struct Case {
        const char* what;
        const char* parentId;
        const char* expected;  // the name of the entity linked, or "none"
    };
    const Case cases[] = {
        // The child carries the id it names: the next entity of that id is its parent.
        {"itself", "twin", "twin-later"},
        {"without a Transform", "ghost", "ghost-drawn"},
        // The input entity carries the empty id; so do many entities that name nobody.
        {"the empty id", "", "none"},
    };
    for (const auto& c : cases) {
        engine.removeAllEntities();
        // Carries the id ghost but has neither Transform nor SpriteRenderer. It is added before
        // the drawn ghost, so a search by id alone would stop here.
        auto ghost = std::make_shared<Entity>("ghost-bare");
        auto props = std::make_shared<EditorProperties>();
        props->id = "ghost";
        ghost->add(props);
        engine.addEntity(ghost);
        auto input = std::make_shared<Entity>("input");
        input->add(std::make_shared<EditorProperties>());
        engine.addEntity(input);
        // The id stays empty while the name changes. Names differ from ids in this test so that
        // the check can tell entities of one id apart.
        sprite("", 0, 0)->name = "unnamed";

        const auto self = child(std::string(c.parentId) == "twin" ? "twin" : "kid", c.parentId, 10, 10);
        self->get<Transform>()->scale_x = 2;
        sprite("twin", 50, 50)->name = "twin-later";
        sprite("ghost", 60, 60)->name = "ghost-drawn";
        // Its parents come after it in the engine's list: it is searched for on the first frame.
        frame(3);
        const auto& link = linkOf(self).link;
        EXPECT_EQ(link ? link->name : "none", c.expected) << c.what;
        // All the possible parents have scale 1, so the child must keep its 2. Following itself
        // would multiply the scale by itself frame after frame, which three frames would show.
        EXPECT_DOUBLE_EQ(at(self).scale_x, 2) << c.what << ": a scale never compounds";
    }
}

TEST_F(ParentSystemTest, AShopButtonKeepsItsChildrenByIdAndTheLaterOfOneId) {
    const auto button = sprite("shop", 100, 100);
    auto behaviour = std::make_shared<brenvale::components::Behaviour>();
    const auto script = std::make_shared<CollectingScript>();
    behaviour->setScriptClass(script);
    button->add(behaviour);
    const auto coin = child("coin", "shop", 90, 100);
    const auto price = child("coins", "shop", 110, 100);
    const auto secondCoin = child("coin", "shop", 95, 100);
    // Built by hand because sprite() would give it an EditorProperties, and this child must have
    // no id to be listed under.
    auto anonymous = std::make_shared<Entity>("anonymous");
    anonymous->add(std::make_shared<Transform>());
    anonymous->add(std::make_shared<SpriteRenderer>());
    auto link = std::make_shared<Parent>();
    link->parent_id = "shop";
    anonymous->add(link);
    engine.addEntity(anonymous);
    frame();
    // Four children are linked but two are listed: the second coin takes the place of the first,
    // and the anonymous one has no key.
    EXPECT_EQ(script->children.size(), 2u);
    EXPECT_EQ(script->children["coin"], secondCoin);
    EXPECT_EQ(script->children["coins"], price);
    EXPECT_EQ(link->link, button) << "a child without editor id follows, unlisted";
    // Losing its place in the script's list does not unlink the first coin; it still follows the
    // button.
    EXPECT_EQ(linkOf(coin).link, button);
}

}  // namespace
}  // namespace game::systems::gui
