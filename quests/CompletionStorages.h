#pragma once
// How many quests of each kind the player has completed: per fish or bait id, or one plain
// count. Later quests of a kind get their targets from these counts. Each storage loads its
// own record once (its UUID is scene data); counts rise only when a reward is taken.
//
// Scene data: { "type": "FishQuestsCompletionStorage", "_data": { "_uuid": "..." } }
#include <cstdint>
#include <vector>

#include "core/frameloop/InitableModel.h"

namespace game {

class IDRelatedCompletionStorage : public InitableModel<IDRelatedCompletionStorage> {
public:
    static constexpr int k_defaultProgress = 0;
    struct Data : DataBase {
        std::vector<std::int32_t> ids;            // in the order first seen
        std::vector<std::int32_t> progressByIds;  // parallel to ids
        // Reading an id not seen yet records it with 0.
        int GetProgress(int id);
        void IncrementProgress(int id);
        void CreateNewIdEntry(int id);
        // Lists of different lengths keep the pairs both hold; a count below 0 reads 0.
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, ids, progressByIds)

    private:
        std::size_t IndexOf(int id);
    };
    game::DataBase* GetDataBase() override { return &_data; }

    int GetCompleatedQuestsCount(int id) {
        Init();
        return _data.GetProgress(id);
    }
    void IncrementCompleatedQuestsCount(int id) {
        Init();
        _data.IncrementProgress(id);
    }
    Data& GetData() { return _data; }

    FIELDS(IDRelatedCompletionStorage, _data)

private:
    Data _data;
};

class SimpleCompleationStorage : public InitableModel<SimpleCompleationStorage> {
public:
    static constexpr int k_defaultProgressCount = 0;
    struct Data : DataBase {
        std::int32_t progress = k_defaultProgressCount;
        int Progress() const { return progress; }
        void SetProgress(int value) {
            progress = value;
            ChangeData();
        }
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, progress)
    };
    game::DataBase* GetDataBase() override { return &_data; }

    int GetProgress() {
        Init();
        return _data.Progress();
    }
    void IncrementProgress();
    Data& GetData() { return _data; }

    FIELDS(SimpleCompleationStorage, _data)

private:
    Data _data;
};

class FishQuestsCompletionStorage : public IDRelatedCompletionStorage {};
class ReceiveBaitCompletionStorage : public IDRelatedCompletionStorage {};
class CollectGoldCompletionStorage : public SimpleCompleationStorage {};
class ReceiveRodCardsCompletionStorage : public SimpleCompleationStorage {};
class OpenLocationCompletionStorage : public SimpleCompleationStorage {};

}  // namespace game
