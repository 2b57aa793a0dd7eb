#pragma once
// Shows the quests window while QuestsViewModel.Show holds, builds what it lists and answers
// its requests. Each entry it builds is mapped to its quest object, and the data is rebuilt
// whenever the list of quests or their progress changes, so a press acts on the quest its
// entry shows, never on whichever quest took that entry's place in the list.
//
// The tutorial's quest, or without it the zone quest, is listed apart as the main quest.
#include <memory>
#include <unordered_map>

#include "core/views/ViewEnableController.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "quests/QuestModel.h"
#include "quests/RerollModel.h"
#include "quests/window/QuestViewControllerData.h"
#include "quests/window/QuestsView.h"
#include "quests/window/QuestsViewModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/store/StoreViewModel.h"

namespace game {

class ActivateQuestsViewController : public ViewEnableController<QuestsView> {
public:
    Inject<QuestsViewModel> questsViewModel{this};
    Inject<QuestModel> questModel{this};
    Inject<ItemDbModel> itemDbModel{this};
    Inject<LocalizationModel> localizationModel{this};
    Inject<RerollModel> rerollModel{this};
    Inject<StoreViewModel> storeViewModel{this};
    Inject<RewardsModel> rewardsModel{this};
    // Pearls bought in the store opened from a reroll show the reroll buttons at once.
    Inject<PearlsModel> pearlsModel{this};

    // The rod cards the tutorial's quest pays instead of a lootbox draw.
    static constexpr int TutorialRewardRodCards = 3;

    void Enable() override;
    void Disable() override;

    ViewsData BuildViewsData();
    // SetData with freshly built data: a shown window refills.
    void Rebuild();
    const std::shared_ptr<QuestViewControllerData>& ViewData() const { return _viewData; }
    // The live quest an entry's data was built from, or none when that quest is gone.
    IQuest* QuestOf(const QuestViewData& data) const;

    bool CompleateRequestHandler(const QuestViewData& data);
    bool RerollRequestHandler(const QuestViewData& data);
    bool HideViewRequestHandler();

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::QuestsConfig; }
    bool IsCanShow() const override { return questsViewModel && questsViewModel->Show(); }
    std::shared_ptr<IDataViewController> Data() const override { return _viewData; }

private:
    QuestViewDataPtr BuildQuestViewData(const IQuest& quest) const;
    std::string Text(LocalizationKeyID key) const;
    std::string RerollLable() const;

    std::shared_ptr<QuestViewControllerData> _viewData;
    std::unordered_map<const QuestViewData*, std::weak_ptr<IQuest>> questByViewData;
    Subscriptions _subscriptions;
};

}  // namespace game
