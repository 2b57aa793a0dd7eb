#pragma once
// The saved graphics preset (an immortal record) and the settings it drives: the engine's
// general quality values, the resolution, the frame-rate choice and the water's level of
// detail. Applying them to the engine and the water is the graphics controller's work, which
// hears OnQualityPresetChanged and each sub-model's change.
// Scene data: { "type": "GraphicsQualityModel", "_data": {"_uuid": "..."},
//               "settings": {"ref": "/Systems", "component": "QualitySettingsWraper"},
//               "waterQualityModel": {"ref": "/Systems", "component": "WaterQualityModel"} }
#include "core/frameloop/InitableModel.h"
#include "core/graphics/FrameRateModel.h"
#include "core/graphics/GraphicsQualityPreset.h"
#include "core/graphics/QualitySettingsWraper.h"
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

    QualitySettingsWraper* GetSettings() const { return settings.Get(); }
    WaterQualityModel* GetWaterQualityModel() const { return waterQualityModel.Get(); }
    void SetWaterQualityModel(WaterQualityModel* model) { waterQualityModel.Reset(model); }
    ScreenModel* GetScreenModel() const { return screenModel.Get(); }
    FrameRateModel* GetFrameRateModel() const { return frameRateModel.Get(); }

    // Takes the engine's general quality values and measures the screen, once.
    void OnInited() override;

    Event<> OnQualityPresetChanged;

    FIELDS(GraphicsQualityModel, _data, settings, waterQualityModel, screenModel, frameRateModel)

private:
    Data _data;
    Handle<QualitySettingsWraper> settings;
    Handle<WaterQualityModel> waterQualityModel;
    Handle<ScreenModel> screenModel;
    Handle<FrameRateModel> frameRateModel;
};

}  // namespace game
