#pragma once
// Runs the lootbox window. The chest drops in; a tap opens it and one roulette slot per prize
// spins, each over a strip of the tier's decorative prizes with the won one put in, asked to
// stop 0.5 s, 0.8 s, 1.1 s ... after the spin starts. Stop lands them all at once. When none
// still moves the spinning sound ends and the take-all button shows (at once when no slot
// spins at all); it hands the prizes over.
#include "core/audio/AudioSystem.h"
#include "core/views/ViewControllerBase.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/lootbox/LootBoxControllerData.h"
#include "inventory/lootbox/LootBoxView.h"
#include "inventory/lootbox/LootBoxViewModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "services/localization/LocalizationModel.h"

namespace game {

class LootBoxViewController : public ViewControllerBase<LootBoxView, LootBoxViewControllerData> {
public:
    Inject<LootBoxViewModel> lootBoxViewModel{this};
    Inject<RewardsModel> rewardsModel{this};
    Inject<LocalizationModel> localizationModel{this};

    // The strip a slot rolls for a won prize: the tier's decorative prizes with the first of
    // the same name taken out, the won one put in at a random place before the last entry,
    // and repeated from the front up to three entries.
    static RewardList BuildStrip(RewardList rolling, const RewardPtr& won);

    void OnChestClick();
    void OnStop();
    void TakeRewardHandler();

    const AudioObjectPtr& SpiningAudio() const { return spiningAudio; }

protected:
    void Show() override;
    void Hide() override;

private:
    void SetupSlots();
    void SpinAll();
    void OnSlotStoped();
    bool AnySlotMoving() const;
    void ShowTakeAll();
    void UpdateTexts();
    void StartSpinSound();
    void StopSpinSound();
    int SlotsWithReward() const;

    AudioObjectPtr spiningAudio;
    Subscriptions _subscriptions;
    Subscriptions _slotSubscriptions;
};

}  // namespace game
