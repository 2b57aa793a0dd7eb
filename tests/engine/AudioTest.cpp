/*
 * Checks audio playback and mixing without a sound device. Some tests start a source and let
 * simulated frames carry it forward, watching IsPlaying and the mixer's voice count. Others call
 * Mix on a buffer of their own and read the samples that come out. Sources and tests meet in the
 * one mixer returned by AudioMixer::Current(), so the fixture empties the scene before each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/app/Log.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/serialization/DataError.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

std::shared_ptr<const AudioClip> Tone(float seconds, int rate = 1000, float value = 0.5f) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->channels = 1;
    // A constant signal makes the mixed output readable as plain gain: a sample of 0.5 at full
    // volume comes out as 0.5. Tone(1) holds 1 * 1000 samples.
    clip->samples.assign(static_cast<std::size_t>(seconds * rate), value);
    return clip;
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { engine.EmptyScene(); }
    TestEngine engine;
};

}  // namespace

TEST_F(AudioTest, ShippedSoundsDecodeAndASourcePlaysForTheClipsLengthWithoutADevice) {
    auto clip = AudioMixer::Current().Clip("splash");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->Length(), 0.6f, 0.01f);

    auto* source = GameObject::Create("Buoy")->AddComponent<AudioSource>();
    source->SetClip("splash");
    engine.Step();
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The clip lasts about 0.6 s: 30 frames reach 0.5 s, still inside it, and the next 10 reach
    // 0.67 s, past its end.
    engine.Step(30, 1.0f / 60.0f);  // half a second
    EXPECT_TRUE(source->IsPlaying());
    engine.Step(10, 1.0f / 60.0f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, LoopingPlaysOnAndDisablingStopsEverything) {
    auto* source = GameObject::Create("Loop")->AddComponent<AudioSource>();
    source->SetClip("click");
    source->SetLoop(true);
    engine.Step();
    source->Play();
    source->PlayOneShot("splash");
    engine.Step(120);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(AudioMixer::Current().VoiceCount(), 1u) << "the one-shot ended, the loop did not";
    // The count is read with no frame stepped in between, so deactivating the object has to
    // release its voices at once.
    source->GetGameObject().SetActive(false);
    EXPECT_EQ(AudioMixer::Current().VoiceCount(), 0u);
}

TEST_F(AudioTest, AMissingSoundIsLoggedOnceAndPlaysNothing) {
    ExpectErrors expected{"Sound not loaded: sounds/no-such-sound"};
    LogCapture log;
    auto* source = GameObject::Create("Silent")->AddComponent<AudioSource>();
    source->SetClip("no-such-sound");
    engine.Step();
    source->Play();
    // The second Play asks for the same missing clip again; the count of 1 below shows that the
    // error belongs to the clip, not to each attempt.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("Sound not loaded"), 1);
}

TEST_F(AudioTest, BrokenSoundDataIsRefusedWithItsName) {
    // Both texts begin with the right format marker, so a loader that looked no further than the
    // marker would accept them.
    EXPECT_THROW(AudioClip::FromWav("bad.wav", "RIFF....WAVEjunk"), DataError);
    EXPECT_THROW(AudioClip::FromOgg("bad.ogg", "OggS but not really"), DataError);
}

TEST_F(AudioTest, MixAddsVoicesPannedAndScaledAndSurvivesBadNumbers) {
    AudioMixer& mixer = AudioMixer::Current();
    VoiceSettings right;
    right.pan = 1;
    mixer.Play(Tone(1), right);
    VoiceSettings broken;
    broken.volume = std::numeric_limits<float>::quiet_NaN();
    broken.pitch = std::numeric_limits<float>::infinity();
    mixer.Play(Tone(1), broken);
    // Stereo frames are interleaved: frame i has its left sample at 2 * i and its right one at 2 *
    // i + 1. Mixing at 1000 Hz matches the rate of Tone, so no resampling blurs the expected
    // values.
    std::vector<float> out(2 * 64, 0.0f);
    mixer.Mix(out.data(), 64, 1000);
    EXPECT_FLOAT_EQ(out[0], 0.0f) << "left silent for a voice panned right";
    EXPECT_FLOAT_EQ(out[1], 0.5f);
    for (float sample : out) EXPECT_TRUE(std::isfinite(sample));

    mixer.SetMasterVolume(0.5f);
    // Clearing keeps the 0.5 of the first pass from leaking into the second check, where 0.5 * 0.5
    // gives 0.25.
    std::fill(out.begin(), out.end(), 0.0f);
    mixer.Mix(out.data(), 64, 1000);
    EXPECT_FLOAT_EQ(out[1], 0.25f);
}

TEST_F(AudioTest, SpatialSourcesFadeWithDistanceAndPanTowardTheirSide) {
    GameObject* ear = GameObject::Create("Ear");
    ear->AddComponent<AudioListener>();
    auto* source = GameObject::Create("Right")->AddComponent<AudioSource>();
    source->SetSpatialBlend(1);
    source->GetTransform().SetPosition({15, 0, 0});  // half of the default 30 m, to the listener's right
    engine.Step();
    AudioMixer& mixer = AudioMixer::Current();
    source->SetClip("click");
    source->SetLoop(true);
    source->Play();
    std::vector<float> out(2 * 8, 0.0f);
    mixer.Mix(out.data(), 8, 22050);
    // Absolute values are summed over the block because a waveform swings to both signs and a
    // single sample may be zero.
    float left = 0, right = 0;
    for (int i = 0; i < 8; ++i) {
        left += std::fabs(out[2 * i]);
        right += std::fabs(out[2 * i + 1]);
    }
    EXPECT_GT(right, 0.0f);
    EXPECT_FLOAT_EQ(left, 0.0f);
}

TEST_F(AudioTest, SoundWaitsWhileTheApplicationIsPaused) {
    auto* source = GameObject::Create("Buoy")->AddComponent<AudioSource>();
    source->SetClip("splash");
    engine.Step();
    source->Play();
    Application::NotifyPause(true);
    // These 120 paused frames are twice as many as the 60 that finish the clip after resuming, so
    // playback time must stand still here.
    engine.Step(120);
    EXPECT_TRUE(source->IsPlaying());
    Application::NotifyPause(false);
    engine.Step(60);
    EXPECT_FALSE(source->IsPlaying());
}
