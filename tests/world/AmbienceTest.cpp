// Ambient sound zones: the player walking into a zone fades its loop in, walking out fades it
// out and hands it back; a second entry cross-fades.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Scene.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"
#include "world/audio/EnvironmentAudioController.h"
#include "world/audio/EnvironmentOnceAudioThread.h"

using namespace game;

namespace {

constexpr float FadeSeconds = 0.5f;
// 0.5 s at 60 frames a second. The scene below sets the same length in _durationFade; change both
// together, or the half-way checks miss their moment.
constexpr int FadeFrames = 30;  // at 60 frames a second

// The pointers lead into the loaded scene and its audio system, so they serve only while the
// test's engine and scene live.
struct Ambience {
    AudioSystem* audio = nullptr;
    EnvironmentOnceAudioThread* thread = nullptr;
    GameObject* player = nullptr;
    GameObject* gull = nullptr;
    float templateVolume = 0;
};

// Player and gull start 20 units out on opposite sides of the zone, so nothing is inside until a
// test moves one there. The tests create their TestEngine before calling this.
Ambience LoadAmbience() {
    SceneManager::RegisterScene("AmbienceScene", Json::parse(R"({ "objects": [
        { "name": "Audio", "components": [ { "type": "AudioSystem", "_table": "assets/Audios.json" } ] },
        { "name": "Zone", "layer": "Ignore Raycast", "transform": { "scale": [8, 8, 8] },
          "components": [ { "type": "BoxCollider", "_isTrigger": true }, { "type": "ColliderTriggerModel" },
                          { "type": "EnvironmentOnceAudioThread", "_durationFade": 0.5 },
                          { "type": "EnvironmentAudioController", "_playerLayer": ["Player"], "sound": "EnvironmentIsland" } ] },
        { "name": "Player", "layer": "Player", "transform": { "position": [20, 0, 0] },
          "components": [ { "type": "CharacterController" } ] },
        { "name": "Gull", "layer": "Default", "transform": { "position": [-20, 0, 0] },
          "components": [ { "type": "CharacterController" } ] } ] })"));
    SceneManager::LoadScene("AmbienceScene");
    Ambience a;
    a.audio = AudioSystem::Instance();
    a.thread = SceneManager::FindObjectOfType<EnvironmentOnceAudioThread>();
    a.player = SceneManager::GetActiveScene()->Find("Player");
    a.gull = SceneManager::GetActiveScene()->Find("Gull");
    // Expected volumes are fractions of this one, so the tests hold whatever level the audio table
    // gives the template.
    a.templateVolume = a.audio->Table().SourceOf(AudioSourceID::Environment)->volume;
    return a;
}

// Needs a sound that still has its source; a sound handed back may have none.
float VolumeOf(const AudioObjectPtr& audio) { return audio->AudioSource()->Volume(); }

}  // namespace

TEST(Ambience, ThePlayerEnteringFadesTheLoopInAndLeavingFadesItOutAndHandsItBack) {
    TestEngine engine;
    Ambience a = LoadAmbience();
    // Two frames with the player outside show that loading the scene starts no sound.
    engine.Step(2);
    EXPECT_FALSE(a.thread->IsHasAudio());
    a.player->GetTransform().SetPosition({0, 0, 0});
    ASSERT_TRUE(engine.StepUntil([&] { return a.thread->IsHasAudio(); }, 10));
    const AudioObjectPtr sound = a.thread->Audio();
    EXPECT_EQ(sound->ID(), AudioID::EnvironmentIsland);
    EXPECT_TRUE(sound->AudioSource()->IsPlaying());
    EXPECT_TRUE(sound->AudioSource()->Loop());
    // StepUntil looks before each frame, so it stops right after the sound has appeared. A frame
    // adds about 1/30 of the volume, far below the 20% allowed.
    EXPECT_LT(VolumeOf(sound), a.templateVolume * 0.2f) << "it starts from silence";
    engine.Step(FadeFrames / 2);
    // 15 of 30 frames make half the volume; the tolerance of a tenth is worth about three frames.
    EXPECT_NEAR(VolumeOf(sound), a.templateVolume * 0.5f, a.templateVolume * 0.1f) << "a straight line up";
    // 45 frames since the start is longer than the fade, so this also shows that the volume stops
    // at the template's and does not climb past it.
    engine.Step(FadeFrames);
    EXPECT_FLOAT_EQ(VolumeOf(sound), a.templateVolume) << "up to its template's volume";
    EXPECT_EQ(a.thread->FadeCount(), 0u);

    a.player->GetTransform().SetPosition({20, 0, 0});
    // The stop flag is up while the fade-out runs; the sound stays current until that has ended.
    ASSERT_TRUE(engine.StepUntil([&] { return a.thread->IsStopProcess(); }, 10));
    engine.Step(FadeFrames / 2);
    EXPECT_NEAR(VolumeOf(sound), a.templateVolume * 0.5f, a.templateVolume * 0.1f);
    ASSERT_TRUE(engine.StepUntil([&] { return !a.thread->IsHasAudio(); }, FadeFrames));
    EXPECT_FALSE(a.thread->IsStopProcess());
    EXPECT_EQ(a.audio->LentCount(), 0) << "handed back";
    // The source waits in the pool for the next sound.
    EXPECT_EQ(a.audio->IdleSourceCount(AudioSourceID::Environment), 1);
}

// The gull enters the same zone on the Default layer, which _playerLayer does not list. It gets
// ten frames, the same limit within which the player must be heard.
TEST(Ambience, OtherLayersComingAndGoingPlayNothing) {
    TestEngine engine;
    Ambience a = LoadAmbience();
    a.gull->GetTransform().SetPosition({0, 0, 0});
    engine.Step(10);
    EXPECT_FALSE(a.thread->IsHasAudio());
    EXPECT_EQ(a.audio->LentCount(), 0);
}

TEST(Ambience, ASecondEntryCrossFadesFromTheVolumeTheOldSoundHad) {
    TestEngine engine;
    Ambience a = LoadAmbience();
    a.player->GetTransform().SetPosition({0, 0, 0});
    ASSERT_TRUE(engine.StepUntil([&] { return a.thread->IsHasAudio(); }, 10));
    const AudioObjectPtr first = a.thread->Audio();
    engine.Step(FadeFrames / 2);  // half way in
    // Taken before the second sound starts: the old one has to fall from this level.
    const float reached = VolumeOf(first);
    ASSERT_GT(reached, 0.0f);

    a.thread->PlayOnce(AudioID::EnvironmentIsland);  // another collider of the player coming in
    const AudioObjectPtr second = a.thread->Audio();
    ASSERT_NE(second, first);
    // During the cross-fade both sounds are on loan from the audio system.
    EXPECT_EQ(a.audio->LentCount(), 2);
    engine.Step(1);
    EXPECT_LE(VolumeOf(first), reached) << "the old one goes down from where it stood, not from full";
    // One frame takes about 1/30 off the old sound. A drop below 80% would mean it was cut, and a
    // rise above the reached level that its fade-in ran on.
    EXPECT_GT(VolumeOf(first), reached * 0.8f);
    // Two frames more than a fade, to leave room for rounding at its end.
    engine.Step(FadeFrames + 2);
    EXPECT_EQ(a.audio->LentCount(), 1) << "the old sound is handed back";
    EXPECT_FLOAT_EQ(VolumeOf(second), a.templateVolume);
    EXPECT_EQ(a.thread->Audio(), second);
}

// The sounds are started and stopped directly on the thread, with the player left outside, so the
// calls fall on exact frames.
TEST(Ambience, LeavingAndComingBackWithinTheFadeKeepsTheNewSoundForTheNextExit) {
    TestEngine engine;
    Ambience a = LoadAmbience();
    a.thread->PlayOnce(AudioID::EnvironmentOcean);
    engine.Step(FadeFrames + 2);
    const AudioObjectPtr first = a.thread->Audio();
    a.thread->StopAudio();
    // A third of the fade: the first sound is still going down when the second starts.
    engine.Step(FadeFrames / 3);
    a.thread->PlayOnce(AudioID::EnvironmentOcean);
    const AudioObjectPtr second = a.thread->Audio();
    ASSERT_NE(second, first);
    ASSERT_TRUE(engine.StepUntil([&] { return a.audio->LentCount() == 1; }, FadeFrames + 5))
        << "the first finishes its fade-out and is handed back";
    // The end of the first fade-out must clear neither the current sound nor leave the stop flag
    // up, or the next exit would have nothing to stop.
    EXPECT_EQ(a.thread->Audio(), second) << "the sound started meanwhile stays current";
    EXPECT_FALSE(a.thread->IsStopProcess());
    engine.Step(FadeFrames);
    EXPECT_FLOAT_EQ(VolumeOf(second), a.templateVolume);
    a.thread->StopAudio();
    ASSERT_TRUE(engine.StepUntil([&] { return !a.thread->IsHasAudio(); }, FadeFrames + 5));
    EXPECT_EQ(a.audio->LentCount(), 0);
}

TEST(Ambience, LeavingWhileStillFadingInGoesDownFromWhereItStoodWithoutClimbingBack) {
    TestEngine engine;
    Ambience a = LoadAmbience();
    a.thread->PlayOnce(AudioID::EnvironmentIsland);
    engine.Step(FadeFrames / 3);
    const AudioObjectPtr sound = a.thread->Audio();
    const float reached = VolumeOf(sound);
    a.thread->StopAudio();
    float highest = 0;
    // The frame limit ends the loop if the sound is not let go; the check after it then fails
    // where the test would otherwise hang.
    while (a.thread->IsHasAudio() && engine.Get().GetTime().frameCount < 200) {
        engine.Step(1);
        // The step may have handed the sound back and taken its source, so the source is checked
        // before its volume is read.
        if (sound->AudioSource()) highest = std::max(highest, VolumeOf(sound));
    }
    EXPECT_FALSE(a.thread->IsHasAudio());
    EXPECT_LE(highest, reached + 1e-4f) << "the fade-in stopped when the fade-out began";
}
