// Sounds lent out by the audio system and handed back: set up from the sound table, pooled,
// and reset when lent again.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

AudioSystem& LoadAudio() {
    SceneManager::RegisterScene("AudioScene", Json::parse(R"({ "objects": [
        { "name": "Audio", "components": [ { "type": "AudioSystem", "_table": "assets/Audios.json" } ] } ] })"));
    SceneManager::LoadScene("AudioScene");
    return *AudioSystem::Instance();
}

std::string ParentName(const AudioObjectPtr& audio) {
    return audio->AudioSource()->GetTransform().Parent()->GetGameObject().Name();
}

}  // namespace

TEST(AudioLending, ALentSoundIsReadyNotPlayingAndLoopsAsTheTableSays) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    const AudioObjectPtr spin = audio.CreateAudio(AudioID::Spining);
    ASSERT_TRUE(spin && spin->AudioSource());
    EXPECT_EQ(spin->ID(), AudioID::Spining);
    EXPECT_EQ(spin->AudioSource()->Clip(), "spinning");
    EXPECT_TRUE(spin->AudioSource()->Loop());
    EXPECT_FALSE(spin->AudioSource()->IsPlaying());
    EXPECT_EQ(ParentName(spin), "Playing");
    EXPECT_EQ(audio.LentCount(), 1);

    spin->AudioSource()->Play();
    engine.Step(120);
    EXPECT_TRUE(spin->AudioSource()->IsPlaying()) << "a loop plays on past its clip";
    engine::AudioSource* source = spin->AudioSource();
    audio.Release(spin);
    EXPECT_FALSE(source->IsPlaying()) << "a handed-back loop is silenced";
    EXPECT_EQ(source->GetTransform().Parent()->GetGameObject().Name(), "Pool");
    EXPECT_EQ(spin->ID(), AudioID::None);
    EXPECT_EQ(spin->AudioSource(), nullptr);
    EXPECT_EQ(audio.LentCount(), 0);
    EXPECT_EQ(audio.IdleSourceCount(), 1);

    // Handing it back again, or nothing, changes nothing.
    audio.Release(spin);
    audio.Release(nullptr);
    EXPECT_EQ(audio.LentCount(), 0);
    EXPECT_EQ(audio.IdleSourceCount(), 1);
}

TEST(AudioLending, APooledSourceIsLentAgainWithTheTablesSettingsWhateverItsLastUserChanged) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    const AudioObjectPtr first = audio.CreateAudio(AudioID::Spining);
    engine::AudioSource* source = first->AudioSource();
    source->SetVolume(0.2f);
    source->SetPitch(2);
    source->SetMute(true);
    audio.Release(first);

    const AudioObjectPtr again = audio.CreateAudio(AudioID::Click);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->AudioSource(), source) << "taken from the pool, not made anew";
    EXPECT_EQ(audio.IdleSourceCount(), 0);
    EXPECT_EQ(ParentName(again), "Playing");
    EXPECT_EQ(again->AudioSource()->Clip(), "click");
    EXPECT_FLOAT_EQ(again->AudioSource()->Volume(), 1);
    EXPECT_FLOAT_EQ(again->AudioSource()->Pitch(), 1);
    EXPECT_FALSE(again->AudioSource()->Mute());
    EXPECT_FALSE(again->AudioSource()->Loop());
}

TEST(AudioLending, SoundsLentTogetherHaveTheirOwnSourcesAndAllReturnToThePool) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    const AudioObjectPtr one = audio.CreateAudio(AudioID::Click);
    const AudioObjectPtr two = audio.CreateAudio(AudioID::Click);
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_NE(one->AudioSource(), two->AudioSource());
    EXPECT_EQ(audio.LentCount(), 2);
    audio.Release(one);
    audio.Release(two);
    EXPECT_EQ(audio.IdleSourceCount(), 2);
    EXPECT_EQ(audio.LentCount(), 0);
    // The objects are pooled too: the next loan reuses one.
    const AudioObjectPtr three = audio.CreateAudio(AudioID::StopSpin);
    EXPECT_TRUE(three == one || three == two);
}

TEST(AudioLending, AnIdWithoutASoundLendsNothing) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    EXPECT_EQ(audio.CreateAudio(AudioID::None), nullptr);
    EXPECT_EQ(audio.LentCount(), 0);
}

TEST(AudioLending, TheLootboxSoundsAreInTheTable) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    for (AudioID id : {AudioID::LootBoxDown, AudioID::LootBoxOpen, AudioID::StopSpin, AudioID::Spining})
        EXPECT_NE(audio.Table().ClipOf(id), nullptr) << EnumToString(id);
    EXPECT_EQ(static_cast<int>(AudioID::LootBoxDown), 15);
    EXPECT_EQ(static_cast<int>(AudioID::Spining), 18);
}
