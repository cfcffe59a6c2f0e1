/*
 * Checks how SoundSystem places a sound between left and right and how its mute flags act on
 * voices. The pan comes from the entity's x as seen by the last camera that receives sound,
 * measured from the middle of the view in halves of the render width, and is clamped only when
 * applied to the voice. Muting likewise leaves the requested volume alone and brings the applied
 * one to 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "SoundSystemFixture.h"
#include "brenvale/components/SpriteRenderer.h"
#include "brenvale/components/Transform.h"
#include "brenvale/components/Viewport.h"

namespace sound_test {
namespace {

using brenvale::components::SpriteRenderer;
using brenvale::components::Transform;
using brenvale::components::Viewport;
using platform::ecs::Entity;

class SoundPanTest : public SoundSystemTest {
protected:
    // Cameras go into the engine, and the order of the calls matters, since the last one receiving
    // sound decides.
    std::shared_ptr<Entity> camera(double x, double width, bool receivesSound = true) {
        auto entity = std::make_shared<Entity>();
        auto transform = std::make_shared<Transform>();
        transform->x = x;
        auto viewport = std::make_shared<Viewport>();
        viewport->width = width;
        viewport->bReceivesSound = receivesSound;
        entity->add(transform);
        entity->add(viewport);
        engine_.addEntity(entity);
        return entity;
    }

    // The entity stays out of the engine, since the pan is worked out from the entity handed over.
    // An empty viewportSpace leaves out the SpriteRenderer altogether.
    static std::shared_ptr<Entity> source(double x, std::optional<bool> viewportSpace) {
        auto entity = std::make_shared<Entity>();
        auto transform = std::make_shared<Transform>();
        transform->x = x;
        entity->add(transform);
        if (viewportSpace) {
            auto sprite = std::make_shared<SpriteRenderer>();
            sprite->viewportSpace = *viewportSpace;
            entity->add(sprite);
        }
        return entity;
    }
};

TEST_F(SoundPanTest, PanFollowsTheEntityInTheListeningCamera) {
    camera(100, 800);
    struct Case {
        double x;
        std::optional<bool> viewportSpace;  // none: no SpriteRenderer
        double pan;
        double applied;
    };
    // The view starts at 100 and its centre is 400 further on. A world x of 700 gives (700 - 100 -
    // 400) / 400 = 0.5, while in viewport space the camera's place drops out and (700 - 400) / 400
    // = 0.75. Without a SpriteRenderer x counts as a world position: (300 - 500) / 400 = -0.5.
    const std::vector<Case> cases{
        {700, false, 0.5, 0.5}, {700, true, 0.75, 0.75}, {100, false, -1, -1},
        {500, false, 0, 0},     {900, false, 1, 1},      {0, true, -1, -1},
        {1300, false, 2, 1},    {-300, false, -2, -1},   {300, std::nullopt, -0.5, -0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "x " << c.x << " viewportSpace " << c.viewportSpace.value_or(false));
        const WavePtr voice = SoundSystem::playSound(source(c.x, c.viewportSpace), "long", true);
        EXPECT_DOUBLE_EQ(voice->pan(), c.pan) << "the pan asked for is not clamped";
        EXPECT_DOUBLE_EQ(voice->appliedPan(), c.applied);
        voice->setPan(0.25);
        EXPECT_DOUBLE_EQ(voice->appliedPan(), 0.25);
    }
}

TEST_F(SoundPanTest, TheLastCameraReceivingSoundDecides) {
    const auto entity = source(700, false);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(entity), 0) << "no camera";
    camera(100, 800);
    // If this camera counted, the pan would be (700 + 5000 - 400) / 400 = 13.25, so 0.5 shows that
    // the first one still decides.
    camera(-5000, 800, false);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(entity), 0.5);
    camera(300, 800);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(entity), 0);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(nullptr), 0);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(std::make_shared<Entity>()), 0) << "no Transform";
    EXPECT_DOUBLE_EQ(SoundSystem::playSound(nullptr, "blip")->pan(), 0);
}

// A narrower view is still drawn across the whole render width around its centre.
TEST_F(SoundPanTest, EdgesOfThePictureAreFullLeftAndRightWhateverTheViewWidth) {
    camera(100, 400);  // centre 300, picture from -100 to 700
    // Half the render width is the divisor: (700 - 300) / 400 = 1. Half the view's own width would
    // give 2.
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(source(700, false)), 1);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(source(-100, false)), -1);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(source(200, true)), 0);
}

TEST_F(SoundPanTest, WithoutASystemInTheEngineEverySoundIsCentred) {
    camera(100, 800);
    engine_.removeSystem(system_);
    // The camera entity is still in the engine, so once the system is back the pan returns to 0.5
    // without a new camera.
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(source(700, false)), 0);
    engine_.addSystem(system_, brenvale::systems::SystemPriorities::updateEnd);
    EXPECT_DOUBLE_EQ(SoundSystem::panOf(source(700, false)), 0.5);
}

TEST_F(SoundSystemTest, ToggleStepsThroughMusicOffAllOffAllOn) {
    const WavePtr music = SoundSystem::playMusic("long", true, 0.8);
    const WavePtr effect = SoundSystem::playSound(nullptr, "long", true, 0.6);
    struct Step {
        int32_t state;
        bool musicMuted;
        bool soundsMuted;
    };
    // The state is the number of flags set, and the last step repeats the first to show that the
    // cycle closes.
    const std::vector<Step> steps{{1, true, false}, {2, true, true}, {0, false, false}, {1, true, false}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        EXPECT_EQ(SoundSystem::toggle(), step.state);
        EXPECT_EQ(SoundSystem::state(), step.state);
        EXPECT_EQ(SoundSystem::musicMuted(), step.musicMuted);
        EXPECT_EQ(SoundSystem::soundsMuted(), step.soundsMuted);
        EXPECT_EQ(music->muted(), step.musicMuted);
        EXPECT_EQ(effect->muted(), step.soundsMuted);
        EXPECT_DOUBLE_EQ(music->appliedVolume(), step.musicMuted ? 0 : 0.8);
        EXPECT_DOUBLE_EQ(effect->appliedVolume(), step.soundsMuted ? 0 : 0.6);
        EXPECT_TRUE(music->playing() && effect->playing()) << "muted sounds keep running";
    }
}

TEST_F(SoundSystemTest, StateCountsTheFlagsWhicheverIsSet) {
    SoundSystem::setSoundsMuted(true);
    EXPECT_EQ(SoundSystem::state(), 1);
    // With one flag set, toggle mutes the other kind as well, here the music, before it clears
    // both.
    EXPECT_EQ(SoundSystem::toggle(), 2);
    EXPECT_EQ(SoundSystem::toggle(), 0);
}

TEST_F(SoundSystemTest, AnEffectStartedWhileMutedIsHeardAtItsVolumeOnceUnmuted) {
    SoundSystem::setSoundsMuted(true);
    const WavePtr effect = SoundSystem::playSound(nullptr, "long", true, 0.6);
    EXPECT_TRUE(effect->muted());
    EXPECT_DOUBLE_EQ(effect->volume(), 0.6);
    EXPECT_DOUBLE_EQ(effect->appliedVolume(), 0);
    // A volume set while muted is kept, and it is what the voice applies once the flag is cleared.
    effect->setVolume(0.4);
    EXPECT_DOUBLE_EQ(effect->appliedVolume(), 0) << "still muted";
    SoundSystem::setSoundsMuted(false);
    EXPECT_DOUBLE_EQ(effect->appliedVolume(), 0.4);
    effect->setMuted(true);
    EXPECT_DOUBLE_EQ(effect->appliedVolume(), 0);
    EXPECT_FALSE(SoundSystem::soundsMuted()) << "a voice's own mute leaves the flag";
}

}  // namespace
}  // namespace sound_test
