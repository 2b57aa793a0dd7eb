// One voice per object: a new sound cuts in while the one before fades out over what is left
// of its clip, at most the thread's fade time, and every sound is handed back in the end.
#include <gtest/gtest.h>

#include "core/audio/OnceAudioThread.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/serialization/Json.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// One sixteenth of a second is exact in binary, so steps add up without rounding: the 0.25 s fade
// set in the scene below takes exactly 4 frames.
constexpr float Frame = 0.0625f;  // so the fade time is a whole number of frames

struct Voice {
    AudioSystem* audio = nullptr;
    OnceAudioThread* thread = nullptr;
    // The full volume of a UI source as the audio table gives it; the fades below are measured as
    // shares of it.
    float uiVolume = 0;
};

// Needs a running TestEngine, so the tests create one first. The speaker stands away from the
// origin, so a sound left at the default position would be noticed.
Voice LoadVoice() {
    SceneManager::RegisterScene("VoiceScene", Json::parse(R"({ "objects": [
        { "name": "Audio", "components": [ { "type": "AudioSystem", "_table": "assets/Audios.json" } ] },
        { "name": "Speaker", "transform": { "position": [5, 1, 2] },
          "components": [ { "type": "OnceAudioThread", "_durationFade": 0.25 } ] } ] })"));
    SceneManager::LoadScene("VoiceScene");
    Voice voice;
    voice.audio = AudioSystem::Instance();
    voice.thread = SceneManager::FindObjectOfType<OnceAudioThread>();
    voice.uiVolume = voice.audio->Table().SourceOf(AudioSourceID::UI)->volume;
    return voice;
}

}  // namespace

TEST(OnceAudioThread, ASoundPlaysAtTheObjectToItsEndAndIsHandedBack) {
    TestEngine engine;
    Voice voice = LoadVoice();
    voice.thread->PlayOnce(AudioID::OpenZone);
    ASSERT_TRUE(voice.thread->IsHasAudio());
    engine::AudioSource* source = voice.thread->Audio()->AudioSource();
    EXPECT_TRUE(source->IsPlaying());
    // The source is a child of the speaker and sits at its position, so it moves along with the
    // object.
    EXPECT_EQ(source->GetTransform().Parent(), &voice.thread->GetTransform());
    EXPECT_FLOAT_EQ(glm::length(source->GetTransform().Position() - Vector3{5, 1, 2}), 0);
    EXPECT_FLOAT_EQ(source->Volume(), voice.uiVolume);

    // Stops two frames short of the end: a 0.9 s clip spans 14 whole frames, so 12 are stepped,
    // which is 0.75 s. The next wait allows 4 more, up to 1.0 s.
    engine.Step(static_cast<int>(source->ClipLength() / Frame) - 2, Frame);
    EXPECT_TRUE(voice.thread->IsHasAudio()) << "kept to the end of its clip";
    ASSERT_TRUE(engine.StepUntil([&] { return !voice.thread->IsHasAudio(); }, 4, Frame));
    EXPECT_EQ(voice.audio->LentCount(), 0);
    // The source is not destroyed but goes back to the idle ones of its kind, ready to be lent
    // again.
    EXPECT_EQ(voice.audio->IdleSourceCount(AudioSourceID::UI), 1);
}

TEST(OnceAudioThread, ANewSoundCutsInAndTheOldFadesOutLinearlyOverTheFadeTime) {
    TestEngine engine;
    Voice voice = LoadVoice();
    voice.thread->PlayOnce(AudioID::OpenZone);  // 0.9 s
    engine.Step(4, Frame);
    // Kept because the thread's Audio call returns the new sound after the next PlayOnce, and the
    // old one must still be watched while it fades.
    const AudioObjectPtr first = voice.thread->Audio();
    engine::AudioSource* old = first->AudioSource();
    ASSERT_GT(old->ClipLength() - old->PlaybackTime(), 0.5f) << "far from its end: the whole fade time applies";

    voice.thread->PlayOnce(AudioID::LootBoxOpen);
    ASSERT_TRUE(voice.thread->IsHasAudio());
    EXPECT_EQ(voice.thread->Audio()->ID(), AudioID::LootBoxOpen);
    EXPECT_FLOAT_EQ(voice.thread->Audio()->AudioSource()->Volume(), voice.uiVolume) << "the new one starts full";
    EXPECT_TRUE(voice.thread->Audio()->AudioSource()->IsPlaying());
    EXPECT_EQ(voice.thread->FadeCount(), 1u);
    // The fading sound counts as lent until its fade is over, so there are two for now.
    EXPECT_EQ(voice.audio->LentCount(), 2);

    // Shares of full volume after 1, 2 and 3 of the 4 fade frames: 1 - 0.0625 / 0.25 = 0.75, and
    // so on down.
    const float expected[] = {0.75f, 0.5f, 0.25f};
    for (float share : expected) {
        engine.Step(1, Frame);
        EXPECT_NEAR(old->Volume(), voice.uiVolume * share, 1e-4f);
        EXPECT_EQ(first->ID(), AudioID::OpenZone) << "still fading";
    }
    engine.Step(1, Frame);
    // An id of None marks an audio object that has been handed back, which the kept pointer still
    // allows the test to see.
    EXPECT_EQ(first->ID(), AudioID::None) << "handed back once the 0.25 s are over";
    EXPECT_FALSE(old->IsPlaying());
    EXPECT_EQ(voice.thread->FadeCount(), 0u);
    EXPECT_EQ(voice.audio->LentCount(), 1) << "the new sound alone";
    EXPECT_FLOAT_EQ(voice.thread->Audio()->AudioSource()->Volume(), voice.uiVolume) << "the fade touched only the old";
}

TEST(OnceAudioThread, ASoundNearItsEndFadesOverWhatIsLeftOfItsClipOnly) {
    TestEngine engine;
    Voice voice = LoadVoice();
    voice.thread->PlayOnce(AudioID::OpenZone);
    engine::AudioSource* old = voice.thread->Audio()->AudioSource();
    // Smaller steps than Frame are used to land close to the end. A hundred of them make 1.0 s,
    // enough to get there in a 0.9 s clip.
    ASSERT_TRUE(engine.StepUntil([&] { return old->ClipLength() - old->PlaybackTime() < 0.1f; }, 100, 0.01f));
    // Measured before the next PlayOnce, because the length of the fade is settled by what is left
    // at that moment.
    const float left = old->ClipLength() - old->PlaybackTime();
    const AudioObjectPtr first = voice.thread->Audio();

    voice.thread->PlayOnce(AudioID::Click);
    engine.Step(1, 0.01f);
    // With 0.09 s left, for example, one step of 0.01 s gives 0.08 / 0.09, about 0.89 of full
    // volume. A fade over the whole 0.25 s would give 0.96, well outside the tolerance.
    EXPECT_NEAR(old->Volume(), voice.uiVolume * (left - 0.01f) / left, 1e-3f) << "a fade of " << left << " s, not 0.25";
    ASSERT_TRUE(engine.StepUntil([&] { return first->ID() == AudioID::None; }, 20, 0.01f));
}

TEST(OnceAudioThread, PutAwayItHandsBackEverySoundItHeld) {
    TestEngine engine;
    Voice voice = LoadVoice();
    voice.thread->PlayOnce(AudioID::OpenZone);
    engine.Step(2, Frame);
    voice.thread->PlayOnce(AudioID::LootBoxOpen);
    ASSERT_EQ(voice.audio->LentCount(), 2);
    // No frame is stepped after this: switching the object off must return both the playing and
    // the fading sound at once, since a fade could not go on without updates.
    voice.thread->GetGameObject().SetActive(false);
    EXPECT_EQ(voice.audio->LentCount(), 0);
    EXPECT_FALSE(voice.thread->IsHasAudio());
    EXPECT_EQ(voice.thread->FadeCount(), 0u);
}
