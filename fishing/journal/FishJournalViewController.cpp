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

}  // namespace

std::string FishJournalViewController::CatchedLable() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::catched) : std::string();
}

std::string FishJournalViewController::NewFishLabel() const {
    return localizationModel ? localizationModel->GetString(LocalizationKeyID::newFish) : std::string();
}

void FishJournalViewController::Show() {
    _subscriptions.Clear();
    if (FishJournalView* view = View()) {
        _subscriptions.Add(view->OnClose, [this] { Close(); });
        _subscriptions.Add(view->OnResetData, [this] { ResetData(); });
    }
    if (ViewModel) _subscriptions.Add(ViewModel->OnSelectedFishChanged, [this] { UpdateDetails(); });
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] {
        SetTexts();
        UpdateDetails();
    });
    SetTexts();
    ResetData();
}

void FishJournalViewController::ResetData() {
    Click();
    UpdateDetails();
}

void FishJournalViewController::Hide() {
    _subscriptions.Clear();
    if (fishingStatisticModel)
        for (const std::string& fishId : _shownNewFish) fishingStatisticModel->SetPresented(fishId);
    _shownNewFish.clear();
    if (ViewModel) ViewModel->SetNewUnlockedBait(nullptr);
}

void FishJournalViewController::Close() {
    Click();
    if (ViewModel) ViewModel->SetShow(false);
}

void FishJournalViewController::SetTexts() {
    FishJournalView* view = View();
    if (!view) return;
    view->SetHeaderText(std::string(FishJournalHeaderText));
    view->SetNewFishText(NewFishLabel());
}

std::shared_ptr<const FishItemData> FishJournalViewController::SelectedFish() const {
    if (!itemDbModel) return nullptr;
    const auto& fishes = itemDbModel->GetFishDataBase().Datas();
    if (fishes.empty()) return nullptr;
    const std::string& selected = ViewModel ? ViewModel->SelectedFishId() : std::string();
    const auto found = std::find_if(fishes.begin(), fishes.end(), [&](const auto& fish) { return fish->ID() == selected; });
    return found != fishes.end() ? *found : fishes.front();
}

const FishTypeStatistic* FishJournalViewController::Statistic(std::string_view fishId) {
    if (!fishingStatisticModel) return nullptr;
    const auto& entries = fishingStatisticModel->StatisticData();
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.fishId == fishId; });
    return found != entries.end() ? &*found : nullptr;
}

void FishJournalViewController::UpdateDetails() {
    FishJournalView* view = View();
    FishDetailsView* details = view ? view->GetFishDetailsView() : nullptr;
    const auto fish = SelectedFish();
    if (!details || !fish) return;
    const FishTypeStatistic* entry = Statistic(fish->ID());
    const bool unlocked = entry != nullptr;
    // Item icons are authored ahead of their pictures; the sheet's generic one stands in.
    details->SetFishIcon(fish->Icon().empty() ? "Icons/fish" : fish->Icon());
    details->SetFishIconColor(unlocked ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1});
    details->SetFishNameField(unlocked ? fish->Name() : std::string());
    details->SetLocationField(LocalizedName(EnumName(fish->fishBaitData().locationID)));
    details->SetFishCatchCountField(entry && entry->recivedCount > 0
                                        ? fmt::format("{0}: {1}", CatchedLable(), entry->recivedCount)
                                        : std::string());
    const bool newFish = entry && !entry->presented;
    details->ActivateNewFishLabel(newFish);
    if (newFish && std::find(_shownNewFish.begin(), _shownNewFish.end(), fish->ID()) == _shownNewFish.end())
        _shownNewFish.push_back(fish->ID());
}

}  // namespace game

REGISTER_COMPONENT(game::FishJournalViewController)
