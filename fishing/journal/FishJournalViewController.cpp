/*
 * Fills the journal window and reacts to it. Opening subscribes to the view, the view model and
 * the language, then builds the cards and asks the carousel to scroll to the view model's fish;
 * the carousel later reports the card it has selected, and that event fills the details. One index
 * ties this together: a card's CardID, its place in the carousel and its fish's place in both data
 * lists are the same number.
 */
#include "fishing/journal/FishJournalViewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/audio/AudioSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/LocalizedName.h"

namespace game {

namespace {

void Click() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}

// Item icons are authored ahead of their pictures; the sheet's generic one stands in.
std::string FishSprite(const FishItemData& fish) { return fish.Icon().empty() ? "Icons/fish" : fish.Icon(); }

}  // namespace

std::string FishJournalViewController::CatchedLable() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::catched) : std::string();
}

std::string FishJournalViewController::NewFishLabel() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::newFish) : std::string();
}

std::string FishJournalViewController::RecordFishLabel() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::recordFish) : std::string();
}

void FishJournalViewController::Show() {
    _subscriptions.Clear();
    // Subscriptions come before ResetData because a single card is selected inside the carousel's
    // Init, which can raise OnSelectedCardChanged at once.
    if (FishJournalView* view = View()) {
        _subscriptions.Add(view->OnClose, [this] { Close(); });
        _subscriptions.Add(view->OnResetData, [this] { ResetData(); });
        if (FishSwipeView* swipe = view->GetFishSwipeView())
            _subscriptions.Add(swipe->OnSelectedCardChanged, [this] { ApplySelectedCard(); });
    }
    if (ViewModel) {
        _subscriptions.Add(ViewModel->OnSelectedFishChanged, [this] { SelectViewModelFish(); });
        _subscriptions.Add(ViewModel->OnUnlockedFishesChanged, [this] { SelectViewModelFish(); });
    }
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { SetTexts(); });
    ResetData();
    // The carousel raises no event when the selected card stays the same, so on reopening the
    // details are filled here directly.
    ApplySelectedCard();
    SetTexts();
}

void FishJournalViewController::Hide() {
    _subscriptions.Clear();
    // Passing null also lowers ShowNewUnlockedBait, so the next opening neither reveals nor
    // highlights this bait unless it is set again.
    if (ViewModel) ViewModel->SetNewUnlockedBait(nullptr);
}

void FishJournalViewController::Close() {
    Click();
    // Only the flag changes here; FishJournalController hears it and takes the window down.
    if (ViewModel) ViewModel->SetShow(false);
}

// SetupCards must run first: it ends in Init, which lays out the positions, and MoveScrollToCard
// ignores an index that has none.
void FishJournalViewController::ResetData() {
    Click();
    SetupCards();
    SelectViewModelFish();
}

bool FishJournalViewController::Unlocked(const FishItemData& fish) const {
    return ViewModel && ViewModel->IsUnlocked(fish.ID());
}

// Reuses the carousel's cards by position. With 12 cards and 10 fish, cards 0 to 9 are filled and
// 10 and 11 switched off, so the active ones stay at the front of the list. Init counts the active
// cards and therefore has to come last.
void FishJournalViewController::SetupCards() {
    FishJournalView* view = View();
    FishSwipeView* swipe = view ? view->GetFishSwipeView() : nullptr;
    const FishJournalViewControllerData* data = Data();
    if (!swipe || !data) return;
    swipe->CreateNeededCards(static_cast<int>(data->fishes.size()));
    const auto& cards = swipe->FishCards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        FishCardView* card = cards[i].Get();
        if (!card) continue;
        if (i >= data->fishes.size()) {
            card->GetGameObject().SetActive(false);  // a card left from a longer list
            continue;
        }
        const FishItemData& fish = *data->fishes[i];
        const bool unlocked = Unlocked(fish);
        card->CardID = static_cast<int>(i);
        card->SetIcon(FishSprite(fish), unlocked);
        card->SetName(unlocked, fish.Name());
        card->SetOutlineSelected(false);
        card->SetTier(fish.Tier());
        card->GetGameObject().SetActive(true);
    }
    swipe->Init();
}

// Only starts the glide; the details change when the carousel selects the card. An unknown fish id
// falls back to card 0, and with an empty list the carousel ignores the request.
void FishJournalViewController::SelectViewModelFish() {
    FishJournalView* view = View();
    FishSwipeView* swipe = view ? view->GetFishSwipeView() : nullptr;
    const FishJournalViewControllerData* data = Data();
    if (!swipe || !data || !ViewModel) return;
    const auto found = std::find_if(data->fishes.begin(), data->fishes.end(),
                                    [&](const auto& fish) { return fish->ID() == ViewModel->SelectedFishId(); });
    swipe->MoveScrollToCard(found == data->fishes.end() ? 0 : static_cast<int>(found - data->fishes.begin()));
}

void FishJournalViewController::ApplySelectedCard() {
    FishJournalView* view = View();
    FishSwipeView* swipe = view ? view->GetFishSwipeView() : nullptr;
    const FishJournalViewControllerData* data = Data();
    if (!swipe || !data) return;
    // This is -1 until a card has been selected and after a list without cards, and UpdateDetails
    // does not check its index.
    const int selected = swipe->SelectedCardID();
    if (selected >= 0 && selected < static_cast<int>(data->fishes.size())) UpdateDetails(selected);
}

// Returns a pointer into the model's own list, or null for a fish without an entry. Use it at
// once, since a change to the list may invalidate it.
const FishTypeStatistic* FishJournalViewController::Statistic(std::string_view fishId) const {
    if (!fishingStatisticModel) return nullptr;
    const auto& entries = fishingStatisticModel->StatisticData();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.fishId == fishId; });
    return found != entries.end() ? &*found : nullptr;
}

// The index must be a valid position in data->fishes. A fish not yet caught keeps its own picture,
// painted black, and gets an empty name.
void FishJournalViewController::UpdateDetails(int index) {
    FishJournalView* view = View();
    FishDetailsView* details = view ? view->GetFishDetailsView() : nullptr;
    const FishJournalViewControllerData* data = Data();
    if (!details || !data) return;
    const FishItemData& fish = *data->fishes[index];
    const bool unlocked = Unlocked(fish);
    details->SetFishIcon(FishSprite(fish));
    details->SetFishIconColor(unlocked ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    details->SetFishNameField(unlocked ? fish.Name() : std::string());
    details->SetRewardField(std::string(RewardText));
    details->SetLocationField(LocalizedName(EnumName(fish.fishBaitData().locationID)));
    const std::int32_t count = index < static_cast<int>(data->catchedFishes.size()) ? data->catchedFishes[index] : 0;
    // A count of 3 gives the label, a colon and 3; a count of 0 leaves the line blank.
    details->SetFishCatchCountField(count > 0 ? fmt::format("{0}: {1}", CatchedLable(), count) : std::string());

    UpdateBaitCells(*details, fish);
    const FishTypeStatistic* entry = Statistic(fish.ID());
    details->SetStars(entry ? entry->recordStars : 0);
    if (FishSizeView* size = details->GetFishSizeView()) size->SetSuccessFishSize(entry ? entry->recordWeight : 0, fish.MaxWeight());
    details->SetTier(view->TierColor(fish.Tier()), TierCaption(fish.Tier()));
    UpdateLabels(*details, fish.ID());
    details->FadeIn();
}

// Hides both labels first because the details are reused from fish to fish. When both are due, the
// new-fish label goes first, and the record label gets its turn at a later filling, once the entry
// is marked presented.
void FishJournalViewController::UpdateLabels(FishDetailsView& details, const std::string& fishId) {
    details.ShowNewFishLabel(false);
    details.ShowRecordFishLabel(false);
    const FishTypeStatistic* entry = Statistic(fishId);
    if (!entry) return;
    // The callbacks run later, so they hold a handle they can test and a copy of the id, not this
    // controller or the entry pointer.
    Handle<FishingStatisticModel> statistics(fishingStatisticModel.Get());
    if (!entry->presented) {
        details.ShowNewFishLabel(true, [statistics, fishId] {
            if (statistics) statistics->SetPresented(fishId);
        });
    } else if (entry->hasNewRecordToPresent) {
        details.ShowRecordFishLabel(true, [statistics, fishId] {
            if (statistics) statistics->SetRecordPresented(fishId);
        });
    }
}

void FishJournalViewController::UpdateBaitCells(FishDetailsView& details, const FishItemData& fish) {
    const auto& cells = details.BaitCells();
    const auto& baits = fish.fishBaitData().baits;
    std::size_t used = 0;
    // A fish without baits shows the hook in the first cell; setting used to 1 keeps that cell
    // from being switched off below.
    if (baits.empty()) {
        if (!cells.empty())
            if (CellBaitView* cell = cells[0].Get()) {
                cell->SetDefaultBackgroundColor();
                cell->GetGameObject().SetActive(true);
                cell->StopNewBaitAnimation();
                cell->SetActiveHighlightEffect(false);
                const auto hook = itemDbModel ? itemDbModel->GetIcon(IconID::fishin_hook) : nullptr;
                cell->SetIcon(hook ? hook->Icon() : std::string());
            }
        used = 1;
    } else {
        const std::vector<std::string>* unlockedBaits =
            fishingStatisticModel ? fishingStatisticModel->GetUnlockedBaits(fish.ID()) : nullptr;
        const std::string unknownIcon = baitsModel ? baitsModel->UnknownBiteIcon() : std::string();
        const auto& newBait = ViewModel ? ViewModel->NewUnlockedBait() : nullptr;
        // Baits and cells pair by position, and the shorter list sets the limit: 5 baits on 3
        // cells show the first 3.
        for (; used < baits.size() && used < cells.size(); ++used) {
            CellBaitView* cell = cells[used].Get();
            const auto bait = itemDbModel ? itemDbModel->GetBaitData(baits[used]) : nullptr;
            if (!cell || !bait) continue;  // the item data check at load keeps every named bait
            // The first bait of a PirateCamp fish counts as known without statistics, and so is
            // never presented as new.
            const bool first = fish.fishBaitData().locationID == LocationID::PirateCamp && used == 0;
            const bool known = first || (unlockedBaits && std::find(unlockedBaits->begin(), unlockedBaits->end(),
                                                                    bait->ID()) != unlockedBaits->end());
            cell->GetGameObject().SetActive(true);
            cell->SetIcon(known ? bait->Icon() : unknownIcon);
            if (known)
                cell->SetTierBackgroundColor(bait->Tier());
            else
                cell->SetDefaultBackgroundColor();
            const bool presented = newBait && !first && ViewModel->SelectedFishId() == fish.ID() && newBait->ID() == bait->ID();
            // The reveal flag drops only when the animation completes. Refilling the details
            // before that starts the reveal again; afterwards the bait is just highlighted.
            if (presented && ViewModel->ShowNewUnlockedBait) {
                Handle<FishJournalViewModel> viewModel(ViewModel.Get());
                cell->PlayNewBaitAnimation(unknownIcon, bait->Icon(), bait->Tier(), [viewModel] {
                    if (viewModel) viewModel->ShowNewUnlockedBait = false;
                });
            } else if (presented) {
                cell->SetActiveHighlightEffect(true);
            } else {
                cell->StopNewBaitAnimation();
                cell->SetActiveHighlightEffect(false);
            }
        }
    }
    // Cells keep their state from the previous fish, so the rest are switched off: 2 baits on 5
    // cells turn off cells 2 to 4.
    for (std::size_t i = used; i < cells.size(); ++i)
        if (CellBaitView* cell = cells[i].Get()) cell->GetGameObject().SetActive(false);
}

// Runs on opening and on each language change; the header is a constant and stays the same.
void FishJournalViewController::SetTexts() {
    FishJournalView* view = View();
    if (!view) return;
    view->SetHeaderText(std::string(FishJournalHeaderText));
    view->SetNewFishText(NewFishLabel());
    view->SetRecordFishText(RecordFishLabel());
}

}  // namespace game

REGISTER_COMPONENT(game::FishJournalViewController)
