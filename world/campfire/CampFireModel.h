#pragma once
// The camp fire's fuel and cooking boost. It burns `_fuelPerSeconds` of fuel a second while lit
// and goes out when the fuel runs out; a boost lasts `_boostTime` seconds, during which cooking
// runs `_boostMultiplier` times faster. Nothing in the game lights, feeds or boosts it yet: its
// operations are there for scene bindings, and its record is handed to no storage, so it is
// neither loaded nor saved (a fresh fire every start).
//
// Scene data: { "type": "CampFireModel", "_data": { "_uuid": "...", "FuelAmount": 10 },
//               "_fuelPerSeconds": 0.1, "_boostTime": 30, "_boostMultiplier": 2, "_countCellsStart": 4 }
#include "world/campfire/IData.h"

namespace game {

class CampFireModel : public Behaviour, public IData {
public:
    // A container of the fire's items; it has nothing in it yet.
    struct FireItemsContainer {
        void OnLoad() {}
        bool operator==(const FireItemsContainer&) const = default;
    };

    struct Data : DataBase {
        float FuelAmount = 0;
        float BoostRemainingTime = 0;
        bool IsFire = false;
        FireItemsContainer ItemsContainer;
        void SetFuelAmount(float value) {
            FuelAmount = value;
            ChangeData();
        }
        void SetBoostRemainingTime(float value) {
            BoostRemainingTime = value;
            ChangeData();
        }
        void SetIsFire(bool value) {
            IsFire = value;
            ChangeData();
        }
        void Initialize() {}
        RECORD_FIELDS(Data, FuelAmount, BoostRemainingTime, IsFire)
    };

    void Start() override { _data.ItemsContainer.OnLoad(); }

    int CountCellsStart() const { return _countCellsStart; }
    float BoostTime() const { return _boostTime; }
    float BoostMultiplier() const { return _boostMultiplier; }
    float FuelPerSeconds() const { return _fuelPerSeconds; }
    FireItemsContainer& ItemsContainer() { return _data.ItemsContainer; }

    float FuelAmount() const { return _data.FuelAmount; }
    void SetFuelAmount(float value) { _data.SetFuelAmount(value); }
    float BoostRemainingTime() const { return _data.BoostRemainingTime; }
    void SetBoostRemainingTime(float value) { _data.SetBoostRemainingTime(value); }
    bool IsFire() const { return _data.IsFire; }
    void SetIsFire(bool value) { _data.SetIsFire(value); }
    bool IsBoost() const { return _data.BoostRemainingTime > 0; }
    // The share of the boost still to run, 0..1; 0 when a boost has no length.
    float BoostRemainingTimeNormalized() const;

    // Starts a boost of the full length.
    void Boost();
    void SetFire(bool on);
    // Burns fuel and runs the boost down by the frame's time d.
    void OnUpdate(float d);
    // The fire takes no fuel items yet.
    bool TryAddFuel() { return false; }
    // The cooking time this frame's d is worth.
    float GetDeltaTimeCook(float d, bool canBeBoosted) const;

    std::vector<IUnique*> Uniques() override { return {&_data}; }
    void UUIDInitialize() override { _onDataInitialize.Invoke(); }
    Event<>& OnDataInitialize() override { return _onDataInitialize; }

    const Data& GetData() const { return _data; }

    Event<> OnChangeFireState;
    Event<> OnStartBoost;
    Event<> OnUpdateBoostRemainingTime;
    Event<> OnEndBoost;

    void ValidateFields(ReadContext& context) const;

    FIELDS(CampFireModel, _data, _fuelPerSeconds, _boostTime, _boostMultiplier, _countCellsStart)

private:
    Data _data;
    float _fuelPerSeconds = 0;
    float _boostTime = 0;
    float _boostMultiplier = 1;
    int _countCellsStart = 0;
    Event<> _onDataInitialize;
};

}  // namespace game
