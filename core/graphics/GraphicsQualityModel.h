#pragma once
// The saved graphics preset (an immortal record) and the settings it drives. Here it holds the
// water's level of detail; applying a preset to the engine and the water is the graphics
// controller's work, which hears OnQualityPresetChanged.
// Scene data: { "type": "GraphicsQualityModel", "_data": {"_uuid": "..."},
//               "waterQualityModel": {"ref": "/Systems", "component": "WaterQualityModel"} }
#include "core/frameloop/InitableModel.h"
#include "core/graphics/FrameRateModel.h"
#include "core/graphics/GraphicsQualityPreset.h"
#include "core/graphics/ScreenModel.h"
#include "core/graphics/WaterQualityModel.h"

namespace game {

class GraphicsQualityModel : public InitableModel<GraphicsQualityModel> {
public:
    struct Data : DataBase, IImmortal {
        Data() : DataBase("3f9a6c21-7d4e-4b85-a0c3-5e1b8d2f6a97") {}
        GraphicsQualityPreset QualityPreset = GraphicsQualityPreset::Mid;
        RECORD_FIELDS(Data, QualityPreset)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    GraphicsQualityPreset QualityPreset() {
        Init();
        return _data.QualityPreset;
    }
    // Stores the preset quietly (marked changed, no event).
    void SetQualityPresetQuietly(GraphicsQualityPreset preset);
    // Stores the preset, marks it changed and raises OnQualityPresetChanged, also when the
    // preset is the one already set: choosing it again re-applies everything.
    void SetQualityPreset(GraphicsQualityPreset preset);

    WaterQualityModel* GetWaterQualityModel() const { return waterQualityModel.Get(); }
    void SetWaterQualityModel(WaterQualityModel* model) { waterQualityModel.Reset(model); }
    ScreenModel* GetScreenModel() const { return screenModel.Get(); }
    FrameRateModel* GetFrameRateModel() const { return frameRateModel.Get(); }

    // Measures the screen once, for the presets' resolutions.
    void OnInited() override;

    Event<> OnQualityPresetChanged;

    FIELDS(GraphicsQualityModel, _data, waterQualityModel, screenModel, frameRateModel)

private:
    Data _data;
    Handle<WaterQualityModel> waterQualityModel;
    Handle<ScreenModel> screenModel;
    Handle<FrameRateModel> frameRateModel;
};

}  // namespace game
