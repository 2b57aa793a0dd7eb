#pragma once
// How many baits of each kind ever entered the bait inventory.
#include <vector>

#include "core/storage/DataBase.h"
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

class BaitsStatisticModel : public Behaviour {
public:
    struct Data : DataBase {
        std::vector<BaitTypeSavableData> baitsDatas;  // in order of first addition
        RECORD_FIELDS(Data, baitsDatas)
    };

    void OnEnable() override { Init(); }
    // Loads the record once; later calls do nothing.
    void Init();

    void RegisterBaitAddedToInventory(BaitID bait, int count);
    // The sum over all baits.
    long long AddedToInventoryCount() const;

    Data& GetData() { return _data; }

    FIELDS(BaitsStatisticModel, _data)

private:
    Data _data;
    bool _inited = false;
};

}  // namespace game
