/*
 * Builds the quests window's data from the live quests and carries its presses back to them.
 * Enable wires the callbacks, fills the data once and subscribes to the models, whose events lead
 * to Rebuild. Each rebuild makes new entries and refills questByViewData, which knows only the
 * latest build. A press arrives with its entry's data, QuestOf turns that into a quest still in
 * the list, and the handler acts on it.
 */
#include "quests/window/ActivateQuestsViewController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"
#include "core/helpers/Extensions.h"
#include "core/helpers/Format.h"

namespace game {

void ActivateQuestsViewController::Enable() {
    // Without this, a second Enable would leave every event handled twice.
    _subscriptions.Clear();
    _viewData = std::make_shared<QuestViewControllerData>();
    _viewData->userInput.rerollQuestRequest = [this](const QuestViewData& data) { return RerollRequestHandler(data); };
    _viewData->userInput.compleateQuestRequest = [this](const QuestViewData& data) {
        return CompleateRequestHandler(data);
    };
    _viewData->userInput.hideViewRequest = [this] { return HideViewRequestHandler(); };
    _viewData->fetchViewDataCommand = [this] { Rebuild(); };
    // Filled before UpdateViewVisible at the end may show the window, so the first showing already
    // has its entries.
    Rebuild();
    // Unlike follow below, this runs for a hidden window too.
    const auto rebuild = [this] { Rebuild(); };
    if (questsViewModel) {
        _subscriptions.Add(questsViewModel->OnSetShowChanged, [this] { UpdateViewVisible(); });
        _subscriptions.Add(questsViewModel->OnTutorialCompleatedQuetsHilightChange, rebuild);
    }
    if (questModel) {
        _subscriptions.Add(questModel->OnQuestAdded, rebuild);
        _subscriptions.Add(questModel->OnQuestRemoved, rebuild);
        // A reward or a reroll replaces a quest, which moves the others up the list; progress
        // changes what an entry reads and whether it can be taken. A hidden window fetches
        // afresh when it shows, so only a shown one follows these at once.
        const auto follow = [this] {
            if (View()) Rebuild();
        };
        _subscriptions.Add(questModel->OnTasksChange, follow);
        _subscriptions.Add(questModel->GetData().OnQuestDataChanged, follow);
        if (pearlsModel) _subscriptions.Add(pearlsModel->OnChange, follow);
    }
    UpdateViewVisible();
}

// Subscriptions go first, so no model event can start a rebuild while the window is being hidden.
void ActivateQuestsViewController::Disable() {
    _subscriptions.Clear();
    Hide();
}

void ActivateQuestsViewController::Rebuild() {
    if (_viewData) _viewData->SetData(BuildViewsData());
}

std::string ActivateQuestsViewController::Text(LocalizationKeyID key) const {
    return localizationModel ? localizationModel->GetString(key) : std::string{};
}

std::string ActivateQuestsViewController::RerollLable() const {
    std::string lable = RichTextExtensions::AddPearlsIcon(Text(LocalizationKeyID::reroll), true);
    // A price of 1 reads as the icon alone.
    const int price = rerollModel ? rerollModel->RerollPearlsPrice() : 0;
    // A price of 3 puts "3" after the icon; 0, which also stands for a missing reroll model, adds
    // nothing.
    if (price >= 2) lable += std::to_string(price);
    return lable;
}

QuestViewDataPtr ActivateQuestsViewController::BuildQuestViewData(const IQuest& quest) const {
    auto data = std::make_shared<QuestViewData>();
    const int progress = quest.progress();
    const int target = quest.requiaredProgress();
    data->description = quest.Description();
    data->canTakeReward = quest.canTakeReward();
    data->icon = quest.Icon();
    if (itemDbModel)
        if (const auto icon = itemDbModel->GetLootBoxIcon(quest.tier())) data->lootboxIcon = icon->Icon();
    // Progress 2 of 5 reads "2/5" and fills the bar to 0.4.
    data->progressText = Format("{0}/{1}", progress, target);
    // A quest with nothing to do reads as done rather than dividing by zero.
    data->progress = target > 0 ? static_cast<float>(progress) / static_cast<float>(target) : 1.0f;
    // Two separate conditions: canReroll is asked of the quest itself, rerollSupported is fixed by
    // its type.
    data->canReroll = quest.canReroll() && quest.rerollSupported();
    data->tutorialHilight =
        data->canTakeReward && questsViewModel && questsViewModel->TutorialCompleatedQuetsHilight();
    return data;
}

ViewsData ActivateQuestsViewController::BuildViewsData() {
    // The keys are bare addresses of the previous build's entries. Once those are freed a new
    // entry may get the same address, so old keys must not linger.
    questByViewData.clear();
    ViewsData views;
    views.headerLable = Text(LocalizationKeyID::quest_title);
    views.takeRewardLable = Text(LocalizationKeyID::take);
    views.rerollLable = RerollLable();
    views.mainQuestLable = Text(LocalizationKeyID::task);
    if (!questModel) return views;

    const std::vector<QuestPtr>& quests = questModel->Quests();
    views.quests.reserve(quests.size());
    // Runs parallel to views.quests, not to the model's list: a null quest is added to neither.
    // For a catch quest, a null and a zone quest, the zone quest is at 2 in the model but at 1 in
    // both of these, so an index found here fits views.quests.
    std::vector<QuestType> types;
    types.reserve(quests.size());
    for (const QuestPtr& quest : quests) {
        if (!quest) continue;
        QuestViewDataPtr data = BuildQuestViewData(*quest);
        questByViewData[data.get()] = quest;
        views.quests.push_back(std::move(data));
        types.push_back(quest->Type());
    }
    // The tutorial's quest wins wherever it stands; the zone quest is looked for only when there
    // is none.
    auto main = std::find(types.begin(), types.end(), QuestType::CompleateTutorial);
    if (main == types.end()) main = std::find(types.begin(), types.end(), QuestType::OpenLocation);
    if (main != types.end()) {
        const auto at = views.quests.begin() + (main - types.begin());
        // The copy has a new address, so it needs its own key in the map, or presses on the main
        // quest would find nothing. The old key is removed before the entry leaves the list,
        // because at is still needed to read it.
        auto copy = std::make_shared<QuestViewData>(**at);
        questByViewData[copy.get()] = questByViewData[at->get()];
        questByViewData.erase(at->get());
        views.mainQuestData = std::move(copy);
        views.quests.erase(at);
    }
    return views;
}

// Gives a quest only if the entry is in the map, the quest is still alive and the model still
// lists it. Being alive is not enough, as something else may hold a removed quest. The returned
// pointer owns nothing: it is kept valid by the model's list, so use it at once and do not store
// it.
IQuest* ActivateQuestsViewController::QuestOf(const QuestViewData& data) const {
    const auto found = questByViewData.find(&data);
    if (found == questByViewData.end() || !questModel) return nullptr;
    const QuestPtr quest = found->second.lock();
    if (!quest) return nullptr;
    const auto& live = questModel->Quests();
    return std::find(live.begin(), live.end(), quest) != live.end() ? quest.get() : nullptr;
}

bool ActivateQuestsViewController::CompleateRequestHandler(const QuestViewData& data) {
    IQuest* quest = QuestOf(data);
    // Checked first for every type: the tutorial's rod cards, set up for a reward that is not
    // taken, would replace the next lootbox's draw.
    if (!quest || !quest->canTakeReward()) return false;
    if (quest->Type() == QuestType::CompleateTutorial && rewardsModel) {
        RewardFactory& factory = rewardsModel->GetRewardFactory();
        // Has to precede TryReciveReward, the call this reward is meant for. Without a rewards
        // model the step is skipped and the reward is still requested.
        rewardsModel->SetPredefinedReward({factory.Get(RewardType::RodCards, TutorialRewardRodCards, 0)});
    }
    return quest->TryReciveReward();
}

bool ActivateQuestsViewController::RerollRequestHandler(const QuestViewData& data) {
    IQuest* quest = QuestOf(data);
    if (!quest || !quest->rerollSupported()) return false;
    if (quest->TryReroll()) return true;
    // Only pearls the player can buy help: a blocked reroll or one with nothing to exchange for
    // opens nothing.
    const bool shortOfPearls = rerollModel && !rerollModel->BlockReroll() && !rerollModel->CanPurchaseReroll();
    if (shortOfPearls && quest->HasRerollCandidate() && storeViewModel) storeViewModel->SetShow(true);
    // Opening the store also answers false, since the quest is unchanged. After buying pearls the
    // player has to press reroll again.
    return false;
}

// Only the flag changes here; its change event reaches UpdateViewVisible, which does the hiding.
bool ActivateQuestsViewController::HideViewRequestHandler() {
    if (questsViewModel) questsViewModel->SetShow(false);
    return true;
}

}  // namespace game

REGISTER_CONTROLLER(game::ControllerID::ActivateQuestsViewController, game::ActivateQuestsViewController)
