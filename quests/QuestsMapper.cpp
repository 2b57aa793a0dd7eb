/*
 * Fills the table from quest type to controller maker. Each maker casts the general quest pointer
 * down to the class its controller needs, then hands that typed pointer over to the new
 * controller.
 */
#include "quests/QuestsMapper.h"

#include "quests/types/QuestControllers.h"

namespace game {

namespace {

template <class QuestClass, class ControllerClass>
QuestControllerMaker Maker() {
    return [](const std::shared_ptr<IQuest>& quest) -> std::unique_ptr<IQuestController> {
        auto typed = std::dynamic_pointer_cast<QuestClass>(quest);
        // A quest whose class does not match the row, or a null quest, ends here, so callers must
        // be ready for null.
        if (!typed) return nullptr;
        return std::make_unique<ControllerClass>(std::move(typed));
    };
}

}  // namespace

QuestsMapper::QuestsMapper() {
    Map(QuestType::CatchFish, Maker<CatchFishQuest, CatchFishQuestController>());
    Map(QuestType::ReceiveBait, Maker<ReceiveBaitQuest, ReceiveBaitQuestController>());
    Map(QuestType::ReceiveRodCards, Maker<ReceiveRodCardsQuest, ReceiveRodCardsQuestController>());
    Map(QuestType::CollectGold, Maker<CollectGoldQuest, CollectGoldQuestController>());
    Map(QuestType::OpenLocation, Maker<OpenLocationQuest, OpenLocationQuestController>());
    Map(QuestType::CompleateTutorial, Maker<CompleateTutorialQuest, CompleateTutorialQuestController>());
}

}  // namespace game
