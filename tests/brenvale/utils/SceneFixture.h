/*
 * Supplies small reflected components and scripts, a prefab document, and a test base that builds
 * a new engine and prefab manager for each test. SetUp registers the classes, codecs and script
 * keys first, since documents name classes by string and reading them depends on those tables.
 * Tests then call loadPrefabs to fill the pools and loadScene to read entities into the engine.
 * The engine and manager are held by BrenApp, so the accessors reach the same objects as code that
 * goes through BrenApp.
 */
#pragma once

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Behaviour.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/Prefab.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/Script.h"
#include "brenvale/scripts/MonoBehaviour.h"
#include "brenvale/utils/AssetManager.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Registration.h"
#include "brenvale/utils/XMLOperations.h"
#include "brenvale/views/valueEditors/BooleanValueEditor.h"
#include "brenvale/views/valueEditors/IntValueEditor.h"
#include "brenvale/views/valueEditors/NumberValueEditor.h"
#include "brenvale/views/valueEditors/ScriptValueEditor.h"
#include "brenvale/views/valueEditors/StringValueEditor.h"
#include "platform/ecs/Engine.h"
#include "platform/reflect/ClassBuilder.h"
#include "platform/reflect/ClassTable.h"
#include "support/RunState.h"

// Tiny components and scripts, and an engine with its prefab manager, for the scene
// reader, the scene writer and the pools.
namespace scene_test {

using brenvale::BrenApp;
using brenvale::components::Behaviour;
using brenvale::components::EditorProperties;
using brenvale::components::Prefab;
using brenvale::components::Transform;
using brenvale::utils::DataOperations;
using brenvale::utils::PrefabManager;
using platform::ecs::Engine;
using platform::ecs::Entity;
using platform::reflect::ClassBuilder;
using platform::reflect::ClassInfo;
using platform::reflect::Object;
using platform::reflect::Value;
using EntityPtr = std::shared_ptr<Entity>;

// The defaults differ from the values in the test documents, so a test can tell a field that was
// read from one that was left alone.
struct Sprite : Object {
    BV_REFLECT(Sprite)
    int32_t layer = 0;
    std::string drawable = "none";
    bool visible = true;
};
struct Label : Object {
    BV_REFLECT(Label)
    std::string text;
};
struct Extra : Object {
    BV_REFLECT(Extra)
    double amount = 0;
};
// Stands for a component whose entities are never written.
struct Guard : Object {
    BV_REFLECT(Guard)
};

// A script, not a component: it hangs on a Behaviour, and its fields come from the attributes of
// the Behaviour element.
struct Walker : brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Walker)
    double speed = 1;
    // The walker prefab does not set this field, so "hi" is also what a returned instance goes
    // back to.
    std::string say = "hi";
};
struct Jumper : brenvale::scripts::MonoBehaviour {
    BV_REFLECT(Jumper)
    double height = 2;
};

// The static local is built on the first call and has one address for the whole program, which
// lets tests compare classes by address. A field is known to documents by the string given here,
// not by its C++ name.
inline const ClassInfo& Sprite::staticClass() {
    static const ClassInfo info = ClassBuilder<Sprite>("test.scene::Sprite")
                                      .field("layer", &Sprite::layer)
                                      .field("drawable", &Sprite::drawable)
                                      .field("visible", &Sprite::visible)
                                      .build();
    return info;
}
inline const ClassInfo& Label::staticClass() {
    static const ClassInfo info =
        ClassBuilder<Label>("test.scene::Label").field("text", &Label::text).build();
    return info;
}
inline const ClassInfo& Extra::staticClass() {
    static const ClassInfo info =
        ClassBuilder<Extra>("test.scene::Extra").field("amount", &Extra::amount).build();
    return info;
}
inline const ClassInfo& Guard::staticClass() {
    static const ClassInfo info = ClassBuilder<Guard>("test.scene::Guard").build();
    return info;
}
inline const ClassInfo& Walker::staticClass() {
    static const ClassInfo info = ClassBuilder<Walker>("test.scene::Walker")
                                      .field("speed", &Walker::speed)
                                      .field("say", &Walker::say)
                                      .build();
    return info;
}
inline const ClassInfo& Jumper::staticClass() {
    static const ClassInfo info =
        ClassBuilder<Jumper>("test.scene::Jumper").field("height", &Jumper::height).build();
    return info;
}

// Runs at every SetUp, so it is repeated for each test and again by tests that call SetUp
// themselves.
inline void registerClasses() {
    namespace ve = brenvale::views::valueEditors;
    using platform::reflect::ClassTable;
    // Codecs are registered under the type name of a field; the one for scripts takes its key from
    // the Script class itself.
    brenvale::utils::addCodec<ve::BooleanValueEditor>("Boolean");
    brenvale::utils::addCodec<ve::NumberValueEditor>("Number");
    brenvale::utils::addCodec<ve::StringValueEditor>("String");
    brenvale::utils::addCodec<ve::IntValueEditor>("int");
    brenvale::utils::addCodec<ve::ScriptValueEditor>(brenvale::objects::Script::staticClass().name());
    for (const ClassInfo* c :
         {&Transform::staticClass(), &EditorProperties::staticClass(), &Prefab::staticClass(),
          &Behaviour::staticClass(), &Sprite::staticClass(), &Label::staticClass(), &Extra::staticClass(),
          &Guard::staticClass(), &Walker::staticClass(), &Jumper::staticClass()})
        ClassTable::add(*c);
    // The key a document uses, scripts::Walker, is separate from the class name
    // test.scene::Walker.
    DataOperations::addScript("scripts::Walker", Walker::staticClass());
    DataOperations::addScript("scripts::Jumper", Jumper::staticClass());
    DataOperations::excludeComponent(Guard::staticClass());
}

// Prefabs used across the suites: "crate" (sprite, no script, two ready), "walker"
// (sprite and script, one ready), "rock" (none ready).
inline constexpr const char* kPrefabs = R"(<prefabs>
  <prefab>
    <component cclass="brenvale.components::Prefab" name="crate" precache="2"/>
    <component cclass="brenvale.components::Transform" x="1" y="2"/>
    <component cclass="test.scene::Sprite" layer="3" drawable="box"/>
  </prefab>
  <prefab>
    <component cclass="brenvale.components::Prefab" name="walker" precache="1"/>
    <component cclass="brenvale.components::Transform"/>
    <component cclass="test.scene::Sprite" layer="4"/>
    <component cclass="brenvale.components::Behaviour" script="scripts::Walker" speed="5"/>
  </prefab>
  <prefab>
    <component cclass="brenvale.components::Prefab" name="rock"/>
    <component cclass="test.scene::Sprite" layer="1"/>
  </prefab>
</prefabs>)";

// Base for the scene suites. It loads no prefabs itself, so a test can also run with empty pools.
class SceneTest : public ::testing::Test {
protected:
    support::RunStateScope runState_;

    void SetUp() override {
        registerClasses();
        // Reset by hand because some tests call SetUp again on the same fixture object, where the
        // member initialisers do not run a second time.
        entitiesSeen = finished = 0;
        BrenApp::engine = std::make_shared<Engine>();
        // A new manager starts without pools or templates, so nothing taken or changed earlier
        // carries over.
        BrenApp::prefabManager = std::make_shared<PrefabManager>();
    }

    // Looks the engine up on each call, so it follows the replacement made by a repeated SetUp. A
    // reference kept across that call would be stale.
    Engine& engine() { return *BrenApp::engine; }
    PrefabManager& prefabs() { return *BrenApp::prefabManager; }

    // Runs the loading frames to the end; the number of frames it took.
    int loadPrefabs(const char* text = kPrefabs) {
        platform::ecs::Signal<> frame;
        bool done = false;
        // The callback sets the local flag that ends the loop below; loading advances as frame is
        // dispatched.
        prefabs().init(text, frame, {}, [&] { done = true; });
        int frames = 0;
        // The limit of 100 turns a load that does not finish into a failed check instead of an
        // endless loop.
        while (!done && frames < 100) {
            frame.dispatch();
            ++frames;
        }
        EXPECT_TRUE(done);
        return frames;
    }

    std::shared_ptr<pugi::xml_document> parse(const std::string& text) {
        auto doc = std::make_shared<pugi::xml_document>();
        // Not fatal: bad XML is reported with its text, and the document is still returned.
        EXPECT_TRUE(brenvale::utils::XMLOperations::parse(text, *doc)) << text;
        return doc;
    }

    // Reads the scene on top of the engine's entities; counts onEntity and onFinished.
    void loadScene(const std::string& text, bool setCurrent = true) {
        // The document lives until this method returns; a test that looks at the current document
        // afterwards has to own it itself.
        const auto doc = parse(text);
        DataOperations::XMLtoEngine(
            doc.get(), engine(), prefabs(), assets, setCurrent, [&](const EntityPtr&) { ++entitiesSeen; },
            [&](const std::string&) { ++finished; });
    }

    // Index 0 is the entity that entered first. An index past the end throws, which fails the test
    // without a bad read.
    EntityPtr entityAt(std::size_t i) { return engine().entities().at(i); }

    brenvale::utils::AssetManager assets;
    int entitiesSeen = 0;
    int finished = 0;
};

}  // namespace scene_test
