#pragma once
// The shipped core with its quests, switched on as the game switches them on, and the events a
// player's play raises, one call each.
#include <fstream>
#include <functional>
#include <string>

#include "fishing/FishingModel.h"
#include "fishing/GivingFishModel.h"
#include "inventory/currency/CoinsModel.h"
#include "inventory/currency/PearlsModel.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/islands/AvaliableBaitsModel.h"
#include "inventory/items/InventoryItem.h"
#include "inventory/models/InventoryBitesModel.h"
#include "inventory/rewards/RewardsModel.h"
#include "inventory/rods/FishingRodsModel.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/Quest.h"
#include "quests/QuestModel.h"
#include "quests/QuestsCompletionModel.h"
#include "quests/RerollModel.h"
#include "quests/TasksPoolModel.h"
#include "services/tutorial/TutorialModel.h"
#include "tests/fishing/FishingScene.h"

namespace quests_test {

using namespace game;
using fishing_test::Model;

// Loads the core and steps until the default controllers (the quests among them) are on.
// The quests follow the tutorial: these games are a newcomer's, the tutorial running.
inline void LoadQuestsScene(TestEngine& engine, const std::string& name = "QuestsScene") {
    fishing_test::LoadFishingScene(Json::array(), name, false);
    engine.Step(2);
}

// Only these baits are obtainable, whatever zones are open (the core alone has no islands);
// set once the quests are on, as the baits' controller installs its own answer when it starts.
inline void ObtainableBaits(std::vector<BaitID> baits) {
    Model<AvaliableBaitsModel>().OnGetAvaliableBaitsByZone = [baits](std::span<const ZoneID>) { return baits; };
}

inline QuestModel& Quests() { return Model<QuestModel>(); }

// The live quest of the type, or null.
inline IQuest* QuestOf(QuestType type) {
    for (const auto& quest : Quests().Quests())
        if (quest->Type() == type) return quest.get();
    return nullptr;
}

inline std::vector<QuestType> SavedTypes() {
    std::vector<QuestType> types;
    for (const auto& entry : Quests().GetData().activeQuests) types.push_back(entry->GetQuestType());
    return types;
}

// A won catch of the fish: handed over, then the success event.
inline void Catch(FishID fish) {
    const auto data = Model<ItemDbModel>().GetFishData(fish);
    Model<GivingFishModel>().SetFishToGive(std::make_shared<InventoryItem>(data), data);
    Model<FishingModel>().OnFisingSuccessful.Invoke();
}

inline void AddBaits(BaitID bait, int count) {
    int left = 0;
    Model<InventoryBitesModel>().TryAddBite(bait, count, left);
}

// Makes the quest takeable by counting the rest of its target into it.
inline void Complete(IQuest& quest) {
    if (auto* base = dynamic_cast<Quest*>(&quest)) base->Progress(quest.requiaredProgress() - quest.progress());
}

// The record's file as it is on disk once the queued saves are written (null without a file).
inline Json Saved(const TestEngine& engine, const std::string& uuid) {
    engine.WaitForSaves();
    std::ifstream in(engine.DataDir() / uuid);
    if (!in) return Json();
    return Json::parse(in, nullptr, false);
}

}  // namespace quests_test
