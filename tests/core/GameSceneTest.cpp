/*
 * Loads the core objects of the shipped scene into a test engine and checks that the state chain
 * applies Init during loading and Default only after one frame has been stepped. It then has the
 * injection component found in that scene fill a receiver made by the test. A search counter read
 * before and after shows that the core models are reached through links and not by searching the
 * scene.
 */
#include <gtest/gtest.h>

#include "core/controllers/ControllersSystem.h"
#include "core/frameloop/ApplicationCallbacksModel.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/app/Assets.h"
#include "tests/support/TestEngine.h"

using namespace game;

namespace {
// A receiver that is no scene component, so its fields are filled only when the test passes it to
// Inject.
class NeedsCoreModels : public Injectable {
public:
    Inject<StorageModel> storage{this};
    Inject<ControllersModel> controllers{this};
    Inject<GameUpdateModel> update{this};
    Inject<CoroutineModel> routines{this};
    Inject<ApplicationCallbacksModel> callbacks{this};
    Inject<InjectionSystem> injection{this};
};
}  // namespace

TEST(GameScene, HoldsTheCoreAndAppliesInitThenDefaultOneFrameLater) {
    TestEngine engine;
    LogCapture log;
    // The shipped scene's core objects (the executable's own components are not linked into tests).
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    Json core = Json::array();
    // An object without a name reads as a default here instead of throwing. The count of seven
    // then catches both a missing core object and a name that occurs twice.
    for (const auto& object : scene["objects"])
        for (const char* name : {"Core", "Systems", "Views", "ViewsCanvas", "PopupCanvas", "PlayerModels", "Player"})
            if (object.value("name", "") == name) core.push_back(object);
    ASSERT_EQ(core.size(), 7u);
    SceneManager::RegisterScene("GameScene", Json{{"objects", core}});
    SceneManager::LoadScene("GameScene");
    EXPECT_EQ(log.Count("[iLoggeri]<color=orange>Apply: </color>[Init]"), 1);
    // Default must still be absent at this point; otherwise the check after the step could not
    // tell one frame later from during loading.
    EXPECT_EQ(log.Count("Apply: </color>[Default]"), 0);
    engine.Step(1);
    EXPECT_EQ(log.Count("[iLoggeri]<color=orange>Apply: </color>[Default]"), 1);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0);

    auto* injection = SceneManager::FindObjectOfType<InjectionSystem>();
    ASSERT_NE(injection, nullptr);
    ASSERT_NE(SceneManager::FindObjectOfType<ControllersSystem>(), nullptr);
    auto* models = ModelsSystem::Instance();
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->Get<StorageModel>(), SceneManager::FindObjectOfType<StorageModel>());
    EXPECT_NE(models->Get<GameUpdateModel>("_gameUpdateModel"), nullptr);

    NeedsCoreModels receiver;
    // The core models come from links (controllers of the scene may have searched for others).
    const int searchesBefore = injection->SearchCount();
    injection->Inject(receiver);
    EXPECT_NE(receiver.storage.Get(), nullptr);
    EXPECT_EQ(receiver.controllers.Get(), SceneManager::FindObjectOfType<ControllersModel>());
    EXPECT_NE(receiver.update.Get(), nullptr);
    EXPECT_NE(receiver.routines.Get(), nullptr);
    EXPECT_NE(receiver.callbacks.Get(), nullptr);
    EXPECT_EQ(receiver.injection.Get(), injection);
    EXPECT_EQ(log.Count("nothing to inject"), 0);
    // An unchanged counter proves that filling the six fields above cost no search, which non-null
    // pointers alone would not show.
    EXPECT_EQ(injection->SearchCount(), searchesBefore);
}
