/*
 * Puts together the description and icon of each quest type from the localization model and the
 * item database. The helpers take models that may be null and give back an empty string when the
 * model or the looked-up item is missing, so a description loses one part but is still returned.
 * Types about a particular fish or bait look it up by the id in the quest's data; the others use a
 * title and a fixed icon.
 */
#include "quests/types/QuestTypes.h"

#include "core/injection/ModelsSystem.h"
#include "inventory/data/ItemDbModel.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"

namespace game {

namespace {

std::string Text(LocalizationModel* localization, LocalizationKeyID key) {
    return localization ? localization->GetString(key) : std::string();
}

// For types with no item of their own. Both the database and the icon entry may be missing.
std::string FixedIcon(ItemDbModel* itemDb, IconID id) {
    if (!itemDb) return {};
    const auto icon = itemDb->GetIcon(id);
    return icon ? icon->Icon() : std::string();
}

// The id comes as a plain number from the quest's data and is cast unchecked; one the database
// does not know ends as an empty name.
std::string FishName(ItemDbModel* itemDb, int id) {
    const auto fish = itemDb ? itemDb->GetFishData(static_cast<FishID>(id)) : nullptr;
    return fish ? fish->Name() : std::string();
}

std::string FishIcon(ItemDbModel* itemDb, int id) {
    const auto fish = itemDb ? itemDb->GetFishData(static_cast<FishID>(id)) : nullptr;
    return fish ? fish->Icon() : std::string();
}

}  // namespace

// With the label "Catch" and a fish named "Carp" this reads "Catch: Carp"; if the fish is not
// found, "Catch: " remains.
std::string CatchFishQuest::Description() const {
    return Text(localization(), LocalizationKeyID::quest_catch) + ": " + FishName(itemDb(), Data()->ID());
}
std::string CatchFishQuest::Icon() const { return FishIcon(itemDb(), Data()->ID()); }

// Joined by a space alone, unlike the catch quests with their colon.
std::string ReceiveBaitQuest::Description() const {
    const auto bait = itemDb() ? itemDb()->GetBaitData(baitID()) : nullptr;
    return Text(localization(), LocalizationKeyID::quest_receive) + " " + (bait ? bait->Name() : std::string());
}
std::string ReceiveBaitQuest::Icon() const {
    const auto bait = itemDb() ? itemDb()->GetBaitData(baitID()) : nullptr;
    return bait ? bait->Icon() : std::string();
}

// The title names no amount; the window shows that apart, in the entry's progress text.
std::string ReceiveRodCardsQuest::Description() const {
    return Text(localization(), LocalizationKeyID::quest_receiveRodCards_title);
}
std::string ReceiveRodCardsQuest::Icon() const { return FixedIcon(itemDb(), IconID::rodCard); }

std::string CollectGoldQuest::Description() const { return Text(localization(), LocalizationKeyID::quest_collectGold_title); }
std::string CollectGoldQuest::Icon() const { return FixedIcon(itemDb(), IconID::coin); }

std::string OpenLocationQuest::Description() const {
    return Text(localization(), LocalizationKeyID::quest_openLocation_title);
}
std::string OpenLocationQuest::Icon() const { return FixedIcon(itemDb(), IconID::open_location); }

// The panel is looked up at each call, so the quest follows the tutorial from step to step. Only
// the message is tested, not whether the panel is shown: a panel hidden with its text kept still
// supplies the description, and emptying the text brings back the reward line.
std::string CompleateTutorialQuest::Description() const {
    ModelsSystem* models = ModelsSystem::Instance();
    if (auto* panel = models ? models->Get<TaskMessageViewModel>() : nullptr)
        if (!panel->Message().empty()) return panel->Message();
    return Text(localization(), LocalizationKeyID::tutorial_tutorialCompletionReward);
}
std::string CompleateTutorialQuest::Icon() const { return FixedIcon(itemDb(), IconID::coin); }

std::string CatchSecretFishQuest::Description() const {
    return Text(localization(), LocalizationKeyID::quest_catchSecretFish) + ": " + FishName(itemDb(), Data()->ID());
}
std::string CatchSecretFishQuest::Icon() const { return FishIcon(itemDb(), Data()->ID()); }

}  // namespace game
