#pragma once
// The hard currency. Every change is written at once, names its reason and raises its
// typed event, then OnChange. Nothing goes below 0 through this model.
#include <cstdint>

#include "core/storage/DataBase.h"
#include "inventory/currency/CurrencyReasons.h"

namespace game {

class PearlsModel : public Behaviour {
public:
    struct Data : DataBase, IImmortal {
        std::int32_t Pearls = 0;
        bool IsFirstStart = true;
        SaveTime TimeSave() const override { return SaveTime::Instantly; }
        void SetPearls(int pearls) {
            Pearls = pearls;
            ChangeData();
        }
        void SetIsFirstStart(bool value) {
            IsFirstStart = value;
            ChangeData();
        }
        void CheckLoaded(std::vector<std::string>& problems) override;
        RECORD_FIELDS(Data, Pearls, IsFirstStart)
    };

    void OnEnable() override;

    int Pearls() const { return _data.Pearls; }
    void SetPearls(int pearls) { _data.SetPearls(pearls); }
    bool IsFirstStart() const { return _data.IsFirstStart; }
    void SetIsFirstStart(bool value) { _data.SetIsFirstStart(value); }

    bool CanSpendPearls(int value) const { return value > 0 && _data.Pearls >= value; }
    static bool CanAddPearls(int value) { return value > 0; }
    // Ignored for 0 or less.
    void AddPearls(int pearls, AddPearlsType type);
    // Ignored for 0 or less or more than owned.
    void RemvoePearls(int pearls, RemovePearlsType type);
    void RemoveAll();
    void Change() { OnChange.Invoke(); }
    Data& GetData() { return _data; }

    Event<> OnChange;
    Event<int, AddPearlsType> OnPearlsAdded;
    Event<int, RemovePearlsType> OnPearlsRemoved;

    FIELDS(PearlsModel, _data)

private:
    Data _data;
    bool _loaded = false;
};

}  // namespace game
