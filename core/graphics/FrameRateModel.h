#pragma once
// The player's frame-rate choice, saved as a vertical-sync count, stepped along the chain of
// choices by the settings window.
//
// Scene data: { "type": "FrameRateModel", "_data": { "_uuid": "..." },
//               "_frameRateProvider": "assets/FrameRateChain.json" }
#include "core/frameloop/InitableModel.h"
#include "core/graphics/FrameRateChainDataProvider.h"

namespace game {

class FrameRateModel : public InitableModel<FrameRateModel> {
public:
    struct Data : DataBase {
        int VSyncCount = 0;
        RECORD_FIELDS(Data, VSyncCount)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    int VSyncCount() {
        Init();
        return _data.VSyncCount;
    }
    // The chain entry of the saved count; none (logged) when the count is not on the chain.
    const FrameRateData* TargetFrameRateData() { return _frameRateProvider.GetData(VSyncCount()); }
    // The entry the saved count shows as: its own, or the nearest one when it is not on the
    // chain (a count saved by another version), so a window always has a line to show.
    const FrameRateData* ShownFrameRateData();
    void IncreaseFrameRate();
    void DecreaseFrameRate();
    // Stores and marks the record changed; OnChangeFrameRate only when the count changed.
    void SetVSyncCount(int count);

    const FrameRateChainDataProvider& Provider() const { return _frameRateProvider; }

    Event<> OnChangeFrameRate;

    FIELDS(FrameRateModel, _data, _frameRateProvider)

private:
    Data _data;
    FrameRateChainDataProvider _frameRateProvider;
};

}  // namespace game
