/*
 * Takes the window from falling chest to handed-over prizes. Show subscribes to the buttons, fills
 * the slots and starts the drop; the chest's click opens it and spins the slots; each slot's stop
 * event leads to OnSlotStoped, which brings up the take-all button after the last one. The slots
 * in use are the first ones in the view's list, and SlotsWithReward gives their count to every
 * loop that spins, stops or checks them.
 */
#include "inventory/lootbox/LootBoxViewController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/time/Random.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

void PlayOnce(AudioID id) {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(id);
}

void SetActive(Button* button, bool value) {
    if (button) button->GetGameObject().SetActive(value);
}

}  // namespace

// Example: A, B, C, D with C won becomes A, B, D; the place is 0, 1 or 2, so 2 gives A, B, C, D.
// With a single other prize X the result is W, X and then W again to reach three; with an empty
// strip it is W three times.
RewardList LootBoxViewController::BuildStrip(RewardList strip, const RewardPtr& won) {
    if (won) {
        const auto same = std::find_if(strip.begin(), strip.end(),
                                       [&](const RewardPtr& reward) { return reward && reward->Name() == won->Name(); });
        // The decorative twin goes out so that the won object itself stands in the strip, not a
        // second entry of the same name beside it.
        if (same != strip.end()) strip.erase(same);
    }
    // From 0 to the last index, so the won prize never goes after the strip's last entry.
    const int last = std::max(0, static_cast<int>(strip.size()) - 1);
    const int at = Random::Range(0, last + 1);
    strip.insert(strip.begin() + std::min<int>(at, static_cast<int>(strip.size())), won);
    while (strip.size() <= 2) strip.push_back(strip.front());
    return strip;
}

void LootBoxViewController::Show() {
    _subscriptions.Clear();
    _slotSubscriptions.Clear();
    LootBoxView* view = View();
    if (!view) return;
    const TierType tier = Data() ? Data()->tierType : TierType::tier1;
    if (const ItemDbModel* items = ItemDbModel::Find())
        if (const auto icon = items->GetLootBoxIcon(tier)) view->ChestIcon(icon->Icon());
    if (Button* stop = view->StopButton()) _subscriptions.Add(stop->OnClick(), [this] { OnStop(); });
    if (Button* take = view->TakeAllButton()) _subscriptions.Add(take->OnClick(), [this] { TakeRewardHandler(); });
    if (Button* chest = view->ChestButton()) _subscriptions.Add(chest->OnClick(), [this] { OnChestClick(); });
    SetupSlots();
    view->PlayChestApearAnimation();
    // Both buttons start hidden: stop appears when the chest has opened, take-all when no slot is
    // moving.
    SetActive(view->StopButton(), false);
    SetActive(view->TakeAllButton(), false);
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { UpdateTexts(); });
    UpdateTexts();
}

void LootBoxViewController::Hide() {
    _subscriptions.Clear();
    _slotSubscriptions.Clear();
    StopSpinSound();
}

void LootBoxViewController::UpdateTexts() {
    LootBoxView* view = View();
    if (!view || !localizationModel) return;
    view->StopButtonText(localizationModel->GetString(LocalizationKeyID::stop));
    view->TakeAllButtonText(localizationModel->GetString(LocalizationKeyID::collect));
}

// Slots from an earlier showing are reused before new ones are cloned: three prizes with one slot
// present add two, and one prize with three slots hides the last two. Show has already checked the
// view, so it is not checked again here.
void LootBoxViewController::SetupSlots() {
    LootBoxView* view = View();
    const RewardList rewards = Data() ? Data()->Rewards : RewardList{};
    const TierType tier = Data() ? Data()->tierType : TierType::tier1;
    std::size_t used = 0;
    for (const RewardPtr& won : rewards) {
        // A null prize takes no slot, and used does not advance, so the filled slots stay
        // contiguous from index 0.
        if (!won) continue;
        RouletteSlotView* slot = used < view->Slots().size() ? view->Slots()[used].Get() : view->AddSlot();
        // Without a slot the filling ends; the prizes left over are simply not rolled.
        if (!slot) break;
        ++used;
        slot->SetIsVisible(true);
        RewardList rolling = rewardsModel ? rewardsModel->GetRollingRewards(tier) : RewardList{};
        slot->SetItems(BuildStrip(std::move(rolling), won), won);
        _slotSubscriptions.Add(slot->OnStop, [this] { OnSlotStoped(); });
    }
    for (std::size_t i = used; i < view->Slots().size(); ++i)
        if (RouletteSlotView* slot = view->Slots()[i].Get()) slot->SetIsVisible(false);
}

// Counts as SetupSlots does, without null prizes, and is capped by the slots that exist: three
// prizes with two slots give 2, which keeps the callers' indexing in range.
int LootBoxViewController::SlotsWithReward() const {
    const LootBoxView* view = View();
    if (!view || !Data()) return 0;
    int rewards = 0;
    for (const RewardPtr& reward : Data()->Rewards) rewards += reward ? 1 : 0;
    return std::min(rewards, static_cast<int>(view->Slots().size()));
}

// With no view the count is 0, so the loop never touches the null pointer.
bool LootBoxViewController::AnySlotMoving() const {
    const LootBoxView* view = View();
    for (int i = 0; i < SlotsWithReward(); ++i)
        if (const RouletteSlotView* slot = view->Slots()[static_cast<std::size_t>(i)].Get();
            slot && slot->State() != RollState::NOT_MOVING)
            return true;
    return false;
}

void LootBoxViewController::OnChestClick() {
    LootBoxView* view = View();
    if (!view) return;
    PlayOnce(AudioID::LootBoxOpen);
    view->PlayChestOpenAnimation([this] {
        // The view is fetched again because the opening animation takes time and the window may
        // have lost it meanwhile.
        if (LootBoxView* shown = View()) {
            shown->ShowSlots();
            SpinAll();
            SetActive(shown->StopButton(), true);
            // Nothing to spin (no prize, or a strip that would not start): nothing will stop
            // either, so the take-all button shows now.
            if (!AnySlotMoving()) OnSlotStoped();
        }
    });
}

void LootBoxViewController::SpinAll() {
    StartSpinSound();
    LootBoxView* view = View();
    for (int i = 0; i < SlotsWithReward(); ++i)
        if (RouletteSlotView* slot = view->Slots()[static_cast<std::size_t>(i)].Get())
            slot->StartSpin(0.5f + 0.3f * static_cast<float>(i));
}

void LootBoxViewController::OnStop() {
    PlayOnce(AudioID::Click);
    LootBoxView* view = View();
    if (!view) return;
    for (int i = 0; i < SlotsWithReward(); ++i)
        if (RouletteSlotView* slot = view->Slots()[static_cast<std::size_t>(i)].Get();
            slot && slot->State() != RollState::NOT_MOVING)
            slot->Stop();
}

// Runs for each slot that stops, but only the last gets past the check: with three slots the first
// two calls return. A slot must therefore report NOT_MOVING by the time it raises OnStop. The
// direct call after an opening where nothing spins also ends the sound SpinAll started.
void LootBoxViewController::OnSlotStoped() {
    if (AnySlotMoving()) return;
    StopSpinSound();
    ShowTakeAll();
}

void LootBoxViewController::ShowTakeAll() {
    if (LootBoxView* view = View()) {
        SetActive(view->StopButton(), false);
        SetActive(view->TakeAllButton(), true);
    }
}

// Nothing is granted here: the request goes through the view model, and LootBoxController applies
// the prizes and lowers the show flag.
void LootBoxViewController::TakeRewardHandler() {
    PlayOnce(AudioID::Click);
    if (lootBoxViewModel) lootBoxViewModel->TakeRewardButtonClick();
}

void LootBoxViewController::StartSpinSound() {
    // Releases a sound still held before its pointer is overwritten.
    StopSpinSound();
    AudioSystem* audio = AudioSystem::Instance();
    spiningAudio = audio ? audio->CreateAudio(AudioID::Spining) : nullptr;
    if (spiningAudio && spiningAudio->AudioSource()) spiningAudio->AudioSource()->Play();
}

// Reached both from the last slot's stop and from Hide; the pointer is emptied at the end, so the
// second call returns at once.
void LootBoxViewController::StopSpinSound() {
    if (!spiningAudio) return;
    if (engine::AudioSource* source = spiningAudio->AudioSource()) source->Stop();
    if (AudioSystem* audio = AudioSystem::Instance()) audio->Release(spiningAudio);
    spiningAudio.reset();
}

}  // namespace game

REGISTER_COMPONENT(game::LootBoxViewController)
