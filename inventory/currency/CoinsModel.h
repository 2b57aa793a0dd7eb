#pragma once
// The soft currency. Every change is written at once, names its reason and raises its
// typed event, then OnChange. The first start grants the default coins.
#include <cstdint>

#include "core/storage/DataBase.h"
#include "inventory/currency/CurrencyReasons.h"

namespace game {

class CoinsModel : public Behaviour {
public:
    static constexpr int k_defaultCoinsCount = 15;

    struct Data : DataBase, IImmortal {
        std::int32_t Coins = 0;  // may go below 0 in play (spenders check first), never from a save
        bool IsFirstStart = true;
        SaveTime TimeSave() const override { return SaveTime::Instantly; }
        void SetCoins(int coins) {
            Coins = coins;
            ChangeData();
        }
        void SetIsFirstStart(bool value) {
            IsFirstStart = value;
            ChangeData();
        }
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, Coins, IsFirstStart)
    };

    void OnEnable() override;

    int Coins() const { return _data.Coins; }
    // Stores and marks changed, without events.
    void SetCoins(int coins) { _data.SetCoins(coins); }
    bool IsFirstStart() const { return _data.IsFirstStart; }
    void SetIsFirstStart(bool value) { _data.SetIsFirstStart(value); }

    // Any amount of 0 or more; a negative amount is refused, as AddPearls refuses it.
    void AddCoins(int coins, AddCoinsType type);
    // No check and no floor.
    void RemvoeCoins(int coins, RemoveCoinsType type);
    void RemoveAll();
    void Change() { OnChange.Invoke(); }
    Data& GetData() { return _data; }

    Event<> OnChange;
    Event<int, AddCoinsType> OnCoinsAdded;
    Event<int, RemoveCoinsType> OnCoinsRemoved;

    FIELDS(CoinsModel, _data, _addDefaultCoinsCountOnStart)

private:
    Data _data;
    bool _addDefaultCoinsCountOnStart = true;
    bool _loaded = false;
};

}  // namespace game
