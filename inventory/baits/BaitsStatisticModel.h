#pragma once
// How many baits of each kind ever entered the bait inventory; the record loads once, when
// the model is first enabled or first counts.
#include <vector>

#include "core/frameloop/InitableModel.h"
#include "inventory/data/ItemEnums.h"

namespace game {

struct BaitTypeSavableData {
    BaitID id = BaitID::worms_1;
    int collected = 0;
    BaitID Id() const { return id; }
    int Collected() const { return collected; }
    void SetCollected(int value) { collected = value; }
    FIELDS(BaitTypeSavableData, id, collected)
};

class BaitsStatisticModel : public InitableModel<BaitsStatisticModel> {
public:
    struct Data : DataBase {
        std::vector<BaitTypeSavableData> baitsDatas;  // in order of first addition
        RECORD_FIELDS(Data, baitsDatas)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    void RegisterBaitAddedToInventory(BaitID bait, int count);
    // The sum over all baits.
    long long AddedToInventoryCount() const;

    Data& GetData() { return _data; }

    FIELDS(BaitsStatisticModel, _data)

private:
    Data _data;
};

}  // namespace game
