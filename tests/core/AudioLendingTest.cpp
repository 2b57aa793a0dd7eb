// Sounds lent out by the audio system and handed back: set up from the sound table, pooled,
// and reset when lent again.
#include <gtest/gtest.h>

#include "core/audio/AudioSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/time/Time.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {

// Puts one AudioSystem into a scene of its own, set up from the real sound table, and returns the
// instance that loading the scene creates. A TestEngine must already exist, and the reference is
// good only while that scene lives.
AudioSystem& LoadAudio() {
    SceneManager::RegisterScene("AudioScene", Json::parse(R"({ "objects": [
        { "name": "Audio", "components": [ { "type": "AudioSystem", "_table": "assets/Audios.json" } ] } ] })"));
    SceneManager::LoadScene("AudioScene");
    return *AudioSystem::Instance();
}

// The container a source hangs under tells its state: "Playing" while it is in use, "Pool" while
// it is idle. It works only for a sound still lent, since a released one has no source.
std::string ParentName(const AudioObjectPtr& audio) {
    return audio->AudioSource()->GetTransform().Parent()->GetGameObject().Name();
}

}  // namespace

TEST(AudioLending, ALentSoundIsReadyNotPlayingAndLoopsAsItsTemplateSays) {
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
    // 120 frames are two seconds at 60 frames a second.
    engine.Step(120);
    EXPECT_TRUE(spin->AudioSource()->IsPlaying()) << "a loop plays on past its clip";
    // Releasing clears the source from the lent object, so the pointer is kept beforehand to check
    // what became of the source itself.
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
    // The first repeat passes an object that has already lost its source, the second no object at
    // all. Were either counted, the lent count would fall below 0 or the idle count would rise to
    // 2.
    audio.Release(nullptr);
    EXPECT_EQ(audio.LentCount(), 0);
    EXPECT_EQ(audio.IdleSourceCount(), 1);
}

TEST(AudioLending, APooledSourceIsLentAgainWithItsTemplatesSettingsWhateverItsLastUserChanged) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    // Expected values come from the loaded table instead of being written out here, so retuning
    // the UI template does not break the comparisons below.
    const AudioSourceTemplate& ui = *audio.Table().SourceOf(AudioSourceID::UI);
    ASSERT_LT(ui.volume, 1.0f) << "the check below needs a template volume apart from a new source's";
    const AudioObjectPtr first = audio.CreateAudio(AudioID::Click);
    engine::AudioSource* source = first->AudioSource();
    EXPECT_FLOAT_EQ(source->Volume(), ui.volume);
    // Every setting compared after the second loan is disturbed here, along with the position. A
    // setting that the system forgot to restore would carry over into the next sound.
    source->SetVolume(0.2f);
    source->SetPitch(2);
    source->SetMute(true);
    source->SetLoop(true);
    source->SetSpatialBlend(1);
    source->GetTransform().SetPosition({50, 0, 50});
    audio.Release(first);
    EXPECT_EQ(audio.IdleSourceCount(AudioSourceID::UI), 1);

    // OpenZone is a different sound from Click but uses the same UI template, so it must get the
    // same source with only the clip exchanged.
    const AudioObjectPtr again = audio.CreateAudio(AudioID::OpenZone);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->AudioSource(), source) << "taken from the UI pool, not made anew";
    EXPECT_EQ(audio.IdleSourceCount(), 0);
    EXPECT_EQ(ParentName(again), "Playing");
    EXPECT_EQ(again->AudioSource()->Clip(), "open_zone");
    EXPECT_FLOAT_EQ(again->AudioSource()->Volume(), ui.volume);
    EXPECT_FLOAT_EQ(again->AudioSource()->Pitch(), ui.pitch);
    EXPECT_EQ(again->AudioSource()->Mute(), ui.mute);
    EXPECT_EQ(again->AudioSource()->Loop(), ui.loop);
    EXPECT_FLOAT_EQ(again->AudioSource()->SpatialBlend(), ui.spatialBlend);
    // The local position is measured from the container, so a length of 0 shows that the move to
    // (50, 0, 50) was undone.
    EXPECT_FLOAT_EQ(glm::length(again->AudioSource()->GetTransform().LocalPosition()), 0) << "back at the container";
}

TEST(AudioLending, EachTemplateKeepsItsOwnPool) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    const AudioObjectPtr spin = audio.CreateAudio(AudioID::Spining);
    engine::AudioSource* loopSource = spin->AudioSource();
    audio.Release(spin);
    EXPECT_EQ(audio.IdleSourceCount(AudioSourceID::UILoop), 1);
    // An idle source is waiting at this point, but it belongs to UILoop. Click uses UI and must
    // get another one, leaving the idle count of UILoop at 1.
    const AudioObjectPtr click = audio.CreateAudio(AudioID::Click);
    EXPECT_NE(click->AudioSource(), loopSource) << "a UI sound does not take the loop template's source";
    EXPECT_EQ(audio.IdleSourceCount(AudioSourceID::UILoop), 1);
    const AudioObjectPtr spinAgain = audio.CreateAudio(AudioID::Spining);
    EXPECT_EQ(spinAgain->AudioSource(), loopSource);
}

TEST(AudioLending, TwoQuickClicksPlayOverlappingFromTwoSourcesThatBothReturnToThePool) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    audio.PlayOnce(AudioID::Click);
    // One frame passes between the clicks, so the second starts while the first is already under
    // way rather than in the same frame.
    engine.Step(1);
    audio.PlayOnce(AudioID::Click);
    EXPECT_EQ(audio.PlayingOnceCount(), 2) << "the first click still plays";
    // Sounds played once are counted apart from lent ones: the system takes them back itself when
    // they end, and the caller gets nothing to release.
    EXPECT_EQ(audio.LentCount(), 0) << "nothing for a caller to hand back";
    EXPECT_EQ(engine::AudioMixer::Current().VoiceCount(), 2u);
    ASSERT_TRUE(engine.StepUntil([&] { return audio.PlayingOnceCount() == 0; }, 120)) << "both taken back once played";
    EXPECT_EQ(audio.IdleSourceCount(AudioSourceID::UI), 2);
    // Played again, they come from the pool: nothing new is made.
    const auto sources = [&] {
        return audio.GetTransform().Find("Playing")->ChildCount() + audio.GetTransform().Find("Pool")->ChildCount();
    };
    ASSERT_EQ(sources(), 2);
    audio.PlayOnce(AudioID::Click);
    audio.PlayOnce(AudioID::Click);
    EXPECT_EQ(audio.IdleSourceCount(AudioSourceID::UI), 0);
    EXPECT_EQ(sources(), 2);
}

TEST(AudioLending, AOneShotPlaysToItsEndEvenWhenTheGameRunsFast) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    // At four times the speed, game time runs ahead of the sound. If the end were judged by game
    // time, a clip of 2 seconds would be cut after 30 frames instead of 120.
    Time::SetTimeScale(4);
    audio.PlayOnce(AudioID::LootBoxOpen);
    const float length = engine::AudioMixer::Current().Clip("lootbox_open")->Length();
    // Stops three frames short of the end, to leave room for rounding. A clip of 1.5 seconds gives
    // 90 - 3 = 87 frames, and the wait below then allows up to 10 more for the source to be taken
    // back.
    const int frames = static_cast<int>(length * 60) - 3;
    engine.Step(frames);
    EXPECT_EQ(audio.PlayingOnceCount(), 1) << "not taken back, and so not stopped, before its clip has played";
    EXPECT_TRUE(engine.StepUntil([&] { return audio.PlayingOnceCount() == 0; }, 10));
}

TEST(AudioLending, APlacedSoundSitsAtItsPointAndAnUnplacedOneIsHeardEverywhereAlike) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    audio.PlayOnce(AudioID::WoodHit, Vector3{3, 1, 4});
    audio.PlayOnce(AudioID::WoodHit);
    const Transform& playing = *audio.GetTransform().Find("Playing");
    // Both sources are new and stand in the order they were played, so child 0 is the placed sound
    // and child 1 the unplaced one.
    ASSERT_EQ(playing.ChildCount(), 2);
    const auto* placed = playing.GetChild(0)->GetGameObject().GetComponent<engine::AudioSource>();
    const auto* everywhere = playing.GetChild(1)->GetGameObject().GetComponent<engine::AudioSource>();
    EXPECT_FLOAT_EQ(glm::length(placed->GetTransform().Position() - Vector3{3, 1, 4}), 0);
    EXPECT_FLOAT_EQ(placed->SpatialBlend(), audio.Table().SourceOf(AudioSourceID::Surface)->spatialBlend);
    // Guards the comparison with the next line: if the Surface template had a blend of 0, the
    // placed and the unplaced sound could not be told apart.
    EXPECT_GT(placed->SpatialBlend(), 0);
    // The same sound without a point gets a blend of 0 in place of its template's value, so its
    // volume does not depend on where the listener stands.
    EXPECT_FLOAT_EQ(everywhere->SpatialBlend(), 0);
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
    // Either object may come back, as the order of the pool is not part of the promise. The test
    // still holds both old pointers, so one of them now refers to the new loan: a caller must not
    // go on using an object after releasing it.
    EXPECT_TRUE(three == one || three == two);
}

TEST(AudioLending, AnIdWithoutASoundLendsNothing) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    // A sound that cannot be lent gives a null pointer, so callers have to check the result before
    // using it.
    EXPECT_EQ(audio.CreateAudio(AudioID::None), nullptr);
    EXPECT_EQ(audio.LentCount(), 0);
}

TEST(AudioLending, EverySoundHasItsClipAndItsTemplate) {
    TestEngine engine;
    AudioSystem& audio = LoadAudio();
    struct Case {
        AudioID id;
        int value;
        AudioSourceID source;
    };
    // The numbers are written out beside the names on purpose. Inserting or reordering an id
    // shifts the values after it and fails here, even though a table that finds its ids by name
    // would still load.
    const Case cases[] = {
        {AudioID::PlayerFootstep01, 1, AudioSourceID::Surface},  {AudioID::PlayerFootstep02, 2, AudioSourceID::Surface},
        {AudioID::PlayerFootstep03, 3, AudioSourceID::Surface},  {AudioID::EnvironmentIsland, 4, AudioSourceID::Environment},
        {AudioID::EnvironmentOcean, 5, AudioSourceID::Environment}, {AudioID::BushHit, 6, AudioSourceID::Surface},
        {AudioID::GroundHit, 7, AudioSourceID::Surface},         {AudioID::WoodHit, 8, AudioSourceID::Surface},
        {AudioID::SeagullHit, 9, AudioSourceID::Surface},        {AudioID::Draw, 10, AudioSourceID::Surface},
        {AudioID::Whoosh, 11, AudioSourceID::Surface},           {AudioID::WaterSplash, 12, AudioSourceID::Surface},
        {AudioID::PickUp, 13, AudioSourceID::Surface},           {AudioID::Click, 14, AudioSourceID::UI},
        {AudioID::LootBoxDown, 15, AudioSourceID::UI},           {AudioID::LootBoxOpen, 16, AudioSourceID::UI},
        {AudioID::StopSpin, 17, AudioSourceID::UI},              {AudioID::Spining, 18, AudioSourceID::UILoop},
        {AudioID::OpenZone, 19, AudioSourceID::UI},
    };
    for (const Case& c : cases) {
        const AudioClipEntry* entry = audio.Table().EntryOf(c.id);
        ASSERT_NE(entry, nullptr) << EnumToString(c.id);
        EXPECT_EQ(static_cast<int>(c.id), c.value) << EnumToString(c.id);
        EXPECT_EQ(entry->source, c.source) << EnumToString(c.id);
        // The table only names a clip; this checks that the mixer really has one under that name,
        // so a misspelt or absent clip is found here and not when the sound is first played.
        EXPECT_NE(engine::AudioMixer::Current().Clip(entry->clip), nullptr) << entry->clip;
    }
    EXPECT_TRUE(audio.Table().SourceOf(AudioSourceID::Environment)->loop) << "ambience loops";
    EXPECT_TRUE(audio.Table().SourceOf(AudioSourceID::UILoop)->loop);
    EXPECT_FALSE(audio.Table().SourceOf(AudioSourceID::UI)->loop);
}

TEST(AudioLending, ABrokenSoundTableNamesWhatIsWrong) {
    TestEngine engine;
    struct Case {
        const char* name;
        const char* table;
        const char* error;
    };
    // Each table breaks one rule, so the expected text can only come from that rule. A clip
    // without a source is reported with the template None, in the same way as one naming a
    // template that is not listed.
    const Case cases[] = {
        {"a clip whose template is missing",
         R"({ "_sources": [ { "id": "UI" } ], "_clips": [ { "id": "Click", "clip": "click", "source": "Surface" } ] })",
         "the template Surface of Click is not in _sources"},
        {"a clip with no template", R"({ "_sources": [ { "id": "UI" } ], "_clips": [ { "id": "Click", "clip": "click" } ] })",
         "the template None of Click"},
        {"a template twice", R"({ "_sources": [ { "id": "UI" }, { "id": "UI" } ], "_clips": [] })", "UI is listed twice"},
        {"a volume out of range", R"({ "_sources": [ { "id": "UI", "volume": 1.5 } ], "_clips": [] })",
         "volume must lie in 0..1"},
        {"no fading distance", R"({ "_sources": [ { "id": "Surface", "maxDistance": 0 } ], "_clips": [] })",
         "maxDistance must be above 0"},
    };
    for (const Case& c : cases) {
        // Every case reads into a new table, so nothing left by a failed read can affect the next.
        AudiosTable table;
        ReadContext context("assets/Broken.json");
        try {
            ReadJson(table, Json::parse(c.table), context);
            // Reached only when the read did not throw. The failure is recorded without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": read without complaint";
        } catch (const DataError& error) {
            // Looks for the expected words anywhere in the message, which leaves the error free to
            // add the file and the place within it.
            EXPECT_NE(std::string(error.what()).find(c.error), std::string::npos) << c.name << ": " << error.what();
        }
    }
}
