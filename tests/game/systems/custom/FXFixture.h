/*
 * Starts a headless application with the effect and particle systems and gives a test one small
 * particle prefab to work with. SetUp builds the harness, registers component classes and copying
 * codecs, loads the prefab text, enters the state and seeds the random generator, in that order. A
 * test then steps time with frames(), places plain sprites with addSprite() and reads the outcome
 * through particles(). These helpers work on the running application and the engine that BrenApp
 * exposes, so they belong between SetUp and TearDown.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "brenvale/BrenApp.h"
#include "brenvale/components/Animation.h"
#include "brenvale/components/EditorProperties.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/objects/AnimControllerState.h"
#include "brenvale/objects/RenderLayer.h"
#include "brenvale/utils/DataOperations.h"
#include "brenvale/utils/PrefabManager.h"
#include "brenvale/utils/Random.h"
#include "game/components/Particle.h"
#include "game/systems/custom/KillOnTimerSystem.h"
#include "game/systems/custom/ParticleEmitterSystem.h"
#include "game/systems/custom/SpecialFXSystem.h"
#include "platform/reflect/ClassInfo.h"
#include "platform/reflect/ClassTable.h"
#include "support/AppHarness.h"
#include "support/GameApp.h"
#include "support/RunState.h"

namespace fx_test {

using brenvale::BrenApp;
using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using game::components::Particle;
using EntityPtr = std::shared_ptr<platform::ecs::Entity>;

// The effect and particle systems in every state, as the game adds them.
using FXApp =
    support::GameSystemsApp<game::systems::custom::KillOnTimerSystem, game::systems::custom::SpecialFXSystem,
                            game::systems::custom::ParticleEmitterSystem>;

// The smallest particle prefab: the components an effect needs, without pictures.
inline constexpr const char* kParticlePrefab = R"(<prefabs>
  <prefab>
    <component cclass="brenvale.components::Prefab" name="genericFXSource" precache="4"/>
    <component cclass="brenvale.components::Transform"/>
    <component cclass="brenvale.components::SpriteRenderer" alpha="1"/>
    <component cclass="brenvale.components::EditorProperties"/>
    <component cclass="brenvale.components::Animation"/>
    <component cclass="components.custom::Particle"/>
  </prefab>
</prefabs>)";

// Pooled instances must not share their layer or animation state with the template; where the
// engine has no codec for those types yet, a copying one stands in.
template <class T>
void copyingCodecFor(void (*assign)(T&, const T&)) {
    using brenvale::utils::DataOperations;
    // The class name is the key for both the lookup and the registration below, so a type that
    // already has an editor keeps it and a repeated call changes nothing.
    const std::string key = T::staticClass().name();
    if (DataOperations::variableEditor(key)) return;
    // The function static lets the lambdas below reach assign without capturing it. There is one
    // per T, set on the first pass through this line, so a later call with another function would
    // still use the first.
    static void (*assignHeld)(T&, const T&) = assign;
    brenvale::views::valueEditors::ValueCodec codec{};
    codec.serialize = [](const std::string&, const platform::reflect::Value&) { return std::string(); };
    codec.deserialize = [](const std::string&) { return platform::reflect::Value(); };
    // The new T starts with its defaults and receives just the fields the held function assigns. A
    // value that holds no T gives an empty value.
    codec.copy = [](const platform::reflect::Value& v) {
        const auto from = v.objectAs<T>();
        if (!from) return platform::reflect::Value();
        auto to = std::make_shared<T>();
        assignHeld(*to, *from);
        return platform::reflect::Value(to);
    };
    // Two values never count as equal here, even when their contents match.
    codec.compare = [](const platform::reflect::Value&, const platform::reflect::Value&) { return false; };
    // Stores a fresh copy instead of v's own object, so a later change to the target's field
    // leaves the source alone. A value without a T leaves the field as it was.
    codec.setTo = [](platform::reflect::Object& target, const std::string& field,
                     const platform::reflect::Value& v) {
        const auto from = v.objectAs<T>();
        if (!from) return;
        auto to = std::make_shared<T>();
        assignHeld(*to, *from);
        platform::reflect::setField(target, field, to);
    };
    DataOperations::addVariableEditor(key, codec);
}

// A running application on a headless host, in the state "test", whose particle prefab is the one above.
class FXTest : public ::testing::Test {
protected:
    // Declared first, so it is built before the harness and destroyed after it.
    support::RunStateScope runState_;

    void SetUp() override {
        harness = std::make_unique<support::AppHarness<FXApp>>();
        app = harness->app.get();
        host = harness->host.get();
        // A fatal failure here ends SetUp; the framework then skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(app->started());

        using platform::reflect::ClassTable;
        // Registered ahead of loadPrefabs because the prefab text refers to its components by
        // class name.
        for (const auto* cls : {&SpriteRenderer::staticClass(),
                                &brenvale::components::Animation::staticClass(), &Particle::staticClass()})
            ClassTable::add(*cls);
        copyingCodecFor<brenvale::objects::RenderLayer>(
            [](brenvale::objects::RenderLayer& to, const brenvale::objects::RenderLayer& from) {
                to.setValue(from.value());
            });
        copyingCodecFor<brenvale::objects::AnimControllerState>(
            [](brenvale::objects::AnimControllerState& to,
               const brenvale::objects::AnimControllerState& from) {
                to.label = from.label;
                to.frame = from.frame;
            });
        loadPrefabs(kParticlePrefab);
        app->changeState("test");
        // Seeded last, so random numbers drawn while loading or changing state do not shift the
        // sequence a test sees.
        brenvale::utils::Random::seed(7);
    }
    // The raw pointers app and host lead into the harness and dangle after this.
    void TearDown() override { harness.reset(); }

    void loadPrefabs(const char* text) {
        // Loading is driven by this local signal, by hand, without running host frames. The
        // callback writes to done by reference, so it has to arrive before the method returns.
        platform::ecs::Signal<> frame;
        bool done = false;
        BrenApp::prefabManager->init(text, frame, {}, [&] { done = true; });
        // Ends once the callback has fired, with no dispatch if init called it at once, and gives
        // up after 100 so that a stuck load fails instead of hanging.
        for (int i = 0; i < 100 && !done; ++i) frame.dispatch();
        ASSERT_TRUE(done);
    }

    void frames(int n) { host->runFrames(n); }

    // The particles in the engine, in engine order.
    std::vector<EntityPtr> particles() const {
        std::vector<EntityPtr> out;
        for (const auto& e : BrenApp::engine->entities())
            if (e->has<Particle>()) out.push_back(e);
        return out;
    }

    // The entity carries no Particle, so particles() leaves it out.
    EntityPtr addSprite(double x = 100, double y = 100) {
        auto e = std::make_shared<platform::ecs::Entity>();
        auto t = std::make_shared<Transform>();
        t->x = x;
        t->y = y;
        e->add(t);
        e->add(std::make_shared<SpriteRenderer>());
        e->add(std::make_shared<brenvale::components::EditorProperties>());
        BrenApp::engine->addEntity(e);
        return e;
    }

    std::unique_ptr<support::AppHarness<FXApp>> harness;
    FXApp* app = nullptr;
    platform::host::Host* host = nullptr;
};

}  // namespace fx_test
