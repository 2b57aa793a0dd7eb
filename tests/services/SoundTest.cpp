// The master volume: saved, heard at once, and in force before the first sound of a start.
#include <gtest/gtest.h>

#include <fstream>

#include "core/audio/AudioSystem.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioMixer.h"
#include "services/sound/SoundModel.h"
#include "tests/world/PlayerTestScene.h"

using namespace game;
using playertest::Find;

namespace {
// Names the save file and is repeated inside the saved texts below, so they must change together.
const char* SoundUuid = "0d6f3b2a-8e41-4c7d-9a25-6b1e4f8c3d70";

// Call it after the engine is built and before the scene loads, since the volume is read from the
// file during loading. The temporary stream closes at the end of the statement, so the text is on
// disk on return.
void WriteSave(const std::string& body) {
    std::ofstream(engine::Application::PersistentDataPath() / SoundUuid) << body;
}
}  // namespace

TEST(Sound, TheVolumeSetIsHeardAtOnceAndSaved) {
    TestEngine engine;
    playertest::LoadGameScene(engine);
    SoundModel& sound = Find<SoundModel>();
    EXPECT_FLOAT_EQ(sound.Volume(), 1) << "full volume on a fresh install";
    // No frame is stepped before the mixer is read, so the new volume must be in force when
    // SetVolume returns.
    sound.SetVolume(0);
    EXPECT_FLOAT_EQ(engine::AudioMixer::Current().MasterVolume(), 0) << "silent at once";
    sound.SetVolume(0.4f);
    EXPECT_FLOAT_EQ(engine::AudioMixer::Current().MasterVolume(), 0.4f);
    SceneManager::FindObjectOfType<StorageModel>()->SaveAll();
    engine.WaitForSaves();
    std::ifstream file(engine::Application::PersistentDataPath() / SoundUuid);
    const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Only the start of the number is matched, because a float 0.4 may be written with more
    // digits, as in 0.4000000059604645.
    EXPECT_NE(saved.find("\"volume\":0.4"), std::string::npos) << saved;
}

TEST(Sound, AMutedGameIsSilentFromItsFirstSound) {
    TestEngine engine;
    WriteSave(R"({"_uuid":"0d6f3b2a-8e41-4c7d-9a25-6b1e4f8c3d70","volume":0})");
    // Set to full first, so a 0 read later can only come from the save.
    engine::AudioMixer::Current().SetMasterVolume(1);
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (auto& object : scene["objects"]) playertest::DropUnknownComponents(object);
    SceneManager::RegisterScene("GameScene", scene);
    // Declared before the subscriptions, so it outlives the handlers that write into it.
    std::vector<float> heardAt;
    // The first sound any part of the scene plays, even while it loads.
    Subscriptions bag;
    // Subscribes as soon as the scene reports itself loaded, if an audio system exists by then.
    const auto watch = [&](Scene*, LoadSceneMode) {
        if (AudioSystem* audio = AudioSystem::Instance())
            bag.Add(audio->OnPlayed, [&](AudioID) { heardAt.push_back(engine::AudioMixer::Current().MasterVolume()); });
    };
    bag.Add(SceneManager::SceneLoaded(), watch);
    SceneManager::LoadScene("GameScene");
    EXPECT_FLOAT_EQ(engine::AudioMixer::Current().MasterVolume(), 0) << "set while the scene loads";
    AudioSystem::Instance()->PlayOnce(AudioID::Click);
    engine.Step(3);
    // The click played above guarantees an entry; with an empty list the loop below would pass
    // without checking anything.
    ASSERT_FALSE(heardAt.empty());
    for (float volume : heardAt) EXPECT_FLOAT_EQ(volume, 0);
}

TEST(Sound, ASavedVolumeOutOfRangeIsHeardWithinIt) {
    struct Case {
        const char* saved;
        float heard;
    };
    // The volume is held between 0 and 1: 7 becomes 1, -2 becomes 0 and 0.25 stays. Model and
    // mixer must agree on the result.
    for (const Case& c : {Case{"7", 1}, Case{"-2", 0}, Case{"0.25", 0.25f}}) {
        TestEngine engine;
        WriteSave(std::string(R"({"_uuid":"0d6f3b2a-8e41-4c7d-9a25-6b1e4f8c3d70","volume":)") + c.saved + "}");
        playertest::LoadGameScene(engine);
        EXPECT_FLOAT_EQ(Find<SoundModel>().Volume(), c.heard) << c.saved;
        EXPECT_FLOAT_EQ(engine::AudioMixer::Current().MasterVolume(), c.heard) << c.saved;
    }
}
