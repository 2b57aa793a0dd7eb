#pragma once
// The shipped main scene with its quests, as the window and button tests meet them: the live
// quests by type, the window opened through its view model, and its entries as shown.
#include <stdexcept>
#include <string>

#include "core/controllers/ControllersSystem.h"
#include "core/views/ViewsSystem.h"
#include "quests/QuestModel.h"
#include "quests/window/ActivateQuestsViewController.h"
#include "quests/window/QuestsView.h"
#include "quests/window/QuestsViewController.h"
#include "quests/window/QuestsViewModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/PointerPlay.h"
#include "tests/world/PlayerTestScene.h"

namespace queststest {

using namespace game;
using playertest::Find;

// The steps the game's tutorial plays.
constexpr int TutorialSteps = 8;

// The main scene as playertest::LoadGameScene loads it, its tutorial given its steps before the
// quests are made (so the tutorial's quest waits for the tutorial, as in the game).
inline void LoadGameScene(TestEngine& engine) {
    Json scene = Assets::LoadJson("scenes/GameScene.json");
    for (auto& object : scene["objects"]) {
        playertest::DropUnknownComponents(object);
        testsupport::SkipTheIntro(object);
    }
    SceneManager::RegisterScene("GameScene", scene);
    SceneManager::LoadScene("GameScene");
    std::vector<std::shared_ptr<TutorialModificator>> steps;
    for (int i = 0; i < TutorialSteps; ++i) steps.push_back(std::make_shared<TutorialModificator>());
    Find<TutorialModel>().SetTutorialModificators(std::move(steps));
    engine.Step(3);
}

// The live quest of a type, or none.
inline QuestPtr QuestOfType(QuestType type) {
    for (const QuestPtr& quest : Find<QuestModel>().Quests())
        if (quest && quest->Type() == type) return quest;
    return nullptr;
}

inline IQuest& Quest(QuestType type) {
    QuestPtr quest = QuestOfType(type);
    if (!quest) throw std::runtime_error(std::string("no live quest of type ") + std::string(EnumName(type)));
    return *quest;
}

inline void MakeTakeable(QuestType type) {
    IQuest& quest = Quest(type);
    quest.Data()->SetProgress(quest.requiaredProgress());
}

inline ActivateQuestsViewController& WindowController() {
    auto* controller = dynamic_cast<ActivateQuestsViewController*>(
        Find<ControllersSystem>().ActiveController(ControllerID::ActivateQuestsViewController));
    if (!controller) throw std::runtime_error("the quests window's controller is not switched on");
    return *controller;
}

// The window on the screen now, or none.
inline QuestsView* Window() {
    return Find<ViewsSystem>().IsShow(ViewConfigID::QuestsConfig) ? SceneManager::FindObjectOfType<QuestsView>() : nullptr;
}

inline QuestsView& Open(TestEngine& engine) {
    Find<QuestsViewModel>().SetShow(true);
    engine.Step(1);
    QuestsView* view = Window();
    if (!view) throw std::runtime_error("the quests window did not open");
    return *view;
}

inline QuestsViewController& ViewController(QuestsView& view) {
    auto* controller = dynamic_cast<QuestsViewController*>(Find<ViewsSystem>().GetController(&view));
    if (!controller) throw std::runtime_error("the quests window has no controller");
    return *controller;
}

inline std::string NameOf(const QuestEntryView& entry) {
    return entry.QuestNameText() ? entry.QuestNameText()->GetText() : std::string{};
}

// The shown entry (main or listed) that reads as the quest of this type reads now, or none.
inline QuestEntryView* EntryOf(QuestsView& view, QuestType type) {
    const std::string description = Quest(type).Description();
    std::vector<QuestEntryView*> entries;
    if (view.MainQuestEntry()) entries.push_back(view.MainQuestEntry());
    for (const auto& entry : view.QuestEntryViews()) entries.push_back(entry.Get());
    for (QuestEntryView* entry : entries)
        if (entry && entry->GetGameObject().ActiveInHierarchy() && NameOf(*entry) == description) return entry;
    return nullptr;
}

inline bool Active(const Component* component) { return component && component->GetGameObject().ActiveInHierarchy(); }

}  // namespace queststest
