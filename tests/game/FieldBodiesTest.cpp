// The bodies on the day's field, as the prefab document builds them: the player's shots meet the
// attackers only, and only attackers and walls pass the day's attacker test.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <regex>
#include <set>
#include <string>

#include "platform/host/EmbeddedFiles.h"

namespace {

using platform::host::EmbeddedFiles;

struct Body {
    std::string prefab, type, group, script;
    std::set<std::string> collideWith;
    bool collisions = false, health = false;
};

std::set<std::string> quotedNames(const std::string& list) {
    std::set<std::string> names;
    const std::regex quoted("'([^']*)'");
    for (auto it = std::sregex_iterator(list.begin(), list.end(), quoted); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str());
    return names;
}

// Every prefab that has a physics body.
std::vector<Body> bodies() {
    EmbeddedFiles::install(embeddedGameFiles());
    const auto text = EmbeddedFiles::find("config/prefabs.xml");
    EXPECT_TRUE(text);
    pugi::xml_document doc;
    if (!text || !doc.load_buffer(text->data(), text->size())) return {};
    std::vector<Body> out;
    for (const pugi::xml_node prefab : doc.document_element().children("prefab")) {
        Body body;
        bool hasBody = false;
        for (const pugi::xml_node c : prefab.children("component")) {
            const std::string cls = c.attribute("cclass").value();
            if (cls == "brenvale.components::Prefab") body.prefab = c.attribute("name").value();
            if (cls == "brenvale.components::RigidBody") {
                hasBody = true;
                body.type = c.attribute("type").value();
            }
            if (cls == "brenvale.components::Collisions") {
                body.collisions = true;
                body.group = c.attribute("collisionGroup").value();
                body.collideWith = quotedNames(c.attribute("collideWith").value());
            }
            if (cls == "components::Health") body.health = true;
            if (cls == "brenvale.components::Behaviour") body.script = c.attribute("script").value();
        }
        if (hasBody) out.push_back(body);
    }
    return out;
}

TEST(FieldBodies, ThePlayersShotsPassEveryBodyButTheAttackers) {
    const auto all = bodies();
    std::set<std::string> shotsMeet;
    for (const char* shot : {"bullet_pistol", "bullet_uzi", "bullet_shotgun", "bullet_cannon"})
        for (const Body& b : all)
            if (b.prefab == shot) shotsMeet.insert(b.collideWith.begin(), b.collideWith.end());
    EXPECT_EQ(shotsMeet, std::set<std::string>{"enemy"});

    for (const Body& b : all) {
        SCOPED_TRACE(b.prefab);
        const bool attacker = b.prefab.rfind("enemy_", 0) == 0;
        const bool shot = b.script == "scripts::Bullet";
        // A body without Collisions would meet every shot.
        EXPECT_TRUE(b.collisions);
        EXPECT_EQ(shotsMeet.contains(b.group), attacker);
        if (attacker) {
            EXPECT_TRUE(b.collideWith.contains("bullet"));
        }
        // A kinematic body with Health is taken for an attacker by every region query of the day.
        const bool takenForAnAttacker = b.type == "kinematic" && b.health;
        if (!shot) {
            EXPECT_EQ(takenForAnAttacker, attacker || b.script == "scripts::Wall");
        }
    }
}

}  // namespace
