#pragma once
// The completion counts of the five kinds of quest, each in its own storage (linked in the
// scene). Asking for a fish's or bait's count records that id with 0.
//
// Scene data: { "type": "QuestsCompletionModel" } beside the five storages, or with links to them
//     ("_fishQuestsCompletion": { "ref": "/Core/Quests", "component": "FishQuestsCompletionStorage" }, ...);
// a link left out is the storage of its type on the model's own object.
#include "quests/CompletionStorages.h"

namespace game {

class QuestsCompletionModel : public Behaviour {
public:
    // Finds the storages not linked on its own object.
    void Awake() override;
    // Loads the five storages, in the order listed.
    void OnEnable() override;

    int GetCompleated_CatchFish(int fishID) { return _fishQuestsCompletion ? _fishQuestsCompletion->GetCompleatedQuestsCount(fishID) : 0; }
    void IncrementCompleated_CatchFish(int fishID) {
        if (_fishQuestsCompletion) _fishQuestsCompletion->IncrementCompleatedQuestsCount(fishID);
    }
    int GetCompleated_ReceiveBait(int baitID) { return _receiveBaitCompletion ? _receiveBaitCompletion->GetCompleatedQuestsCount(baitID) : 0; }
    void IncrementCompleated_ReceiveBait(int baitID) {
        if (_receiveBaitCompletion) _receiveBaitCompletion->IncrementCompleatedQuestsCount(baitID);
    }
    int GetCompleated_CollectGold() { return Count(_collectGoldCompletion.Get()); }
    void IncrementCompleated_CollectGold() { Increment(_collectGoldCompletion.Get()); }
    int GetCompleated_ReceiveRodCards() { return Count(_receiveRodCardsCompletion.Get()); }
    void IncrementCompleated_ReceiveRodCards() { Increment(_receiveRodCardsCompletion.Get()); }
    int GetCompleated_OpenLocation() { return Count(_openLocationCompletionStorage.Get()); }
    void IncrementCompleated_OpenLocation() { Increment(_openLocationCompletionStorage.Get()); }

    Handle<FishQuestsCompletionStorage> _fishQuestsCompletion;
    Handle<CollectGoldCompletionStorage> _collectGoldCompletion;
    Handle<ReceiveRodCardsCompletionStorage> _receiveRodCardsCompletion;
    Handle<ReceiveBaitCompletionStorage> _receiveBaitCompletion;
    Handle<OpenLocationCompletionStorage> _openLocationCompletionStorage;
    FIELDS(QuestsCompletionModel, _fishQuestsCompletion, _collectGoldCompletion, _receiveRodCardsCompletion,
           _receiveBaitCompletion, _openLocationCompletionStorage)

private:
    static int Count(SimpleCompleationStorage* storage) { return storage ? storage->GetProgress() : 0; }
    static void Increment(SimpleCompleationStorage* storage) {
        if (storage) storage->IncrementProgress();
    }
};

}  // namespace game
