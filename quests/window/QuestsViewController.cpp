/*
 * Draws the quests window from its data object and turns button presses into requests on that
 * object's userInput. Show subscribes to data updates before it fetches, so a fetch that ends in
 * SetData arrives at UpdateQuestViews, which refills the window. viewDataByView records what each
 * filled entry shows, and the press handlers look there to learn which quest was meant. Click
 * listeners are added once per entry and last across refills until Hide.
 */
#include "quests/window/QuestsViewController.h"

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

namespace {

void PlayClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}

GameObject* TakeButtonObject(QuestEntryView& entry) {
    Button* button = entry.CompleteButton();
    return button ? &button->GetGameObject() : nullptr;
}

// The two highlights sit on different objects, one on the take button and one on the entry itself,
// so both have to be switched off.
void SwitchOffHighlights(QuestEntryView& entry) {
    Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(TakeButtonObject(entry));
    Extensions::SafeDeactivateComponent<TutorialHilight>(&entry.GetGameObject());
}

}  // namespace

void QuestsViewController::Show() {
    _subscriptions.Clear();
    QuestsView* view = View();
    QuestViewControllerData* data = Data();
    if (!view || !data) return;
    _subscriptions.Add(data->OnViewDataUpdated, [this] { UpdateQuestViews(); });
    // With no fetch command, nothing would raise the update event here, so the data already held
    // is drawn directly.
    if (data->fetchViewDataCommand)
        data->fetchViewDataCommand();
    else
        UpdateQuestViews();
    _subscriptions.Add(view->OnClose, [this] { OnClose(); });
    view->ShowContentAnimation();
}

void QuestsViewController::Hide() {
    _subscriptions.Clear();
    // Must be emptied together with _boundEntries: clearing only the listeners would leave entries
    // deaf after the next Show, and clearing only the set would bind them twice.
    _entrySubscriptions.Clear();
    _boundEntries.clear();
    viewDataByView.clear();
}

QuestViewDataPtr QuestsViewController::DataOf(const QuestEntryView& entry) const {
    const auto found = viewDataByView.find(&entry);
    return found == viewDataByView.end() ? nullptr : found->second;
}

void QuestsViewController::UpdateQuestViews() {
    QuestsView* view = View();
    QuestViewControllerData* data = Data();
    if (!view || !data) return;
    const ViewsData& views = data->viewsData();
    // An entry not filled below is then absent from the map, so a press on it finds no data and
    // sends no request.
    viewDataByView.clear();
    view->SetHeaderText(views.headerLable);
    QuestEntryView* main = view->MainQuestEntry();
    if (main) main->GetGameObject().SetActive(false);

    const auto& entries = view->QuestEntryViews();
    // The template holds an entry for every quest slot; any quest beyond them is not shown.
    const std::size_t shown = std::min(views.quests.size(), entries.size());
    // With 4 quests and 6 entries, shown is 4: entries 0 to 3 are filled here and the last loop
    // switches off 4 and 5.
    for (std::size_t k = 0; k < shown; ++k) {
        QuestEntryView* entry = entries[k].Get();
        if (!entry || !views.quests[k]) continue;
        entry->GetGameObject().SetActive(true);
        SetQuestView(*entry, *views.quests[k]);
        viewDataByView[entry] = views.quests[k];
    }
    // Comes after the list on purpose: takeable entries move themselves to first sibling as they
    // are filled, and the main quest has to do so last to stay above them.
    if (main && views.mainQuestData) {
        main->GetGameObject().SetActive(true);
        main->GetTransform().SetAsFirstSibling();
        view->SetMainQuestLabelText(views.mainQuestLable);
        SetQuestView(*main, *views.mainQuestData);
        viewDataByView[main] = views.mainQuestData;
    }
    for (std::size_t k = shown; k < entries.size(); ++k)
        if (QuestEntryView* entry = entries[k].Get()) entry->GetGameObject().SetActive(false);
}

// Needs Data() to be present; UpdateQuestViews checks it before calling. The labels shared by all
// entries come from there, the rest from this entry's own data.
void QuestsViewController::SetQuestView(QuestEntryView& entry, const QuestViewData& data) {
    const ViewsData& views = Data()->viewsData();
    entry.SetQuestNameText(data.description);
    entry.SetQuestTextColor(data.canTakeReward ? entry.CompleteTextColor() : entry.NormalTextColor());
    entry.SetIcon(data.icon);
    entry.SetLootBoxIcon(data.lootboxIcon);
    entry.SetTakeButtonLable(views.takeRewardLable);
    entry.SetRerollButtonLable(views.rerollLable);
    entry.SetQuestProgressText(data.progressText);
    entry.SetProgressSlider(data.progress);
    entry.SetCompleteButtonInteractable(data.canTakeReward);
    // A takeable quest hides its reroll button even when canReroll is true.
    if (data.canTakeReward) {
        entry.SetRerollButtonVisiable(false);
        // Each takeable entry goes in front of those moved before it: if quests 1 and 3 are
        // takeable, 3 ends up above 1.
        entry.GetTransform().SetAsFirstSibling();
    } else {
        entry.SetRerollButtonVisiable(data.canReroll);
    }
    if (data.tutorialHilight) {
        if (GameObject* take = TakeButtonObject(entry)) Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*take);
        Extensions::SafeActivateComponent<TutorialHilight>(entry.GetGameObject());
    } else {
        // Entries are reused between refills, so a light left from earlier data has to be taken
        // off explicitly.
        SwitchOffHighlights(entry);
    }
    // insert reports true only for an entry not yet in the set, so a refill adds no second
    // listener and one click stays one request.
    if (_boundEntries.insert(&entry).second) {
        _entrySubscriptions.Add(entry.OnCompleteClick, [this](QuestEntryView& clicked) { OnComplete(clicked); });
        _entrySubscriptions.Add(entry.OnRerollClick, [this](QuestEntryView& clicked) { OnReroll(clicked); });
    }
}

void QuestsViewController::OnComplete(QuestEntryView& entry) {
    PlayClick();
    QuestViewControllerData* data = Data();
    // Held here: taking the reward rebuilds the data, and the entry's old data with it.
    const QuestViewDataPtr shown = DataOf(entry);
    if (!data || !shown || !data->userInput.compleateQuestRequest) return;
    // A refused request leaves the highlights as they were.
    if (data->userInput.compleateQuestRequest(*shown)) SwitchOffHighlights(entry);
}

void QuestsViewController::OnReroll(QuestEntryView& entry) {
    PlayClick();
    QuestViewControllerData* data = Data();
    // The shared pointer keeps this data alive through the request, even if the map is rebuilt
    // meanwhile.
    const QuestViewDataPtr shown = DataOf(entry);
    if (!data || !shown || !data->userInput.rerollQuestRequest) return;
    // Only an accepted reroll asks for a rebuild; after a refusal the window keeps what it shows.
    if (data->userInput.rerollQuestRequest(*shown) && data->fetchViewDataCommand) data->fetchViewDataCommand();
}

void QuestsViewController::OnClose() {
    PlayClick();
    // Closing is only requested here; the window does not hide itself.
    if (QuestViewControllerData* data = Data(); data && data->userInput.hideViewRequest) data->userInput.hideViewRequest();
}

}  // namespace game

REGISTER_COMPONENT(game::QuestsViewController)
