#pragma once
// The player's saved secret-fish points: every ordinary catch adds its fish's points, and a
// secret fish costs its price in points. The record loads once, on the first enabling or
// the first Init.
#include "core/frameloop/InitableModel.h"
#include "inventory/data/FishItemData.h"

namespace game {

class SecretFishModel : public InitableModel<SecretFishModel> {
public:
    struct Data : DataBase {
        std::int32_t points = 0;
        RECORD_FIELDS(Data, points)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    int Points() const { return _data.points; }
    void SetPoints(int points);
    void AddPoints(int points);
    // Adds the fish's SecretPointsForFish (also when that is 0).
    void AddPointsForFish(const FishItemData& fish) { AddPoints(fish.SecretPointsForFish()); }
    // The fish's price is strictly below the points held.
    bool CanCatch(const FishItemData& fish) const { return fish.SecretPointsPrice() < _data.points; }
    // Pays the price when CanCatch; otherwise changes nothing.
    bool TrySpendPointsOnFish(const FishItemData& fish);

    Data& GetData() { return _data; }

    FIELDS(SecretFishModel, _data)

private:
    Data _data;
};

}  // namespace game
