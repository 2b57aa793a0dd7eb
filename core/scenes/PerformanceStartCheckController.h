#pragma once
// The first-start frame-rate probe: after a delay it takes 8 samples of the smoothed frame
// rate, 0.2 s apart, then marks the check done (which lets the start scene go). A slow device
// (at least 4 of the 8 samples at or below LowFPS) drops the graphics preset to Low. A probe
// stopped by a disable runs again at the next enable.
#include "core/controllers/IController.h"
#include "core/frameloop/CoroutineModel.h"
#include "core/graphics/GraphicsQualityModel.h"
#include "core/scenes/PerformanceStartCheckModel.h"

namespace game {

class IPerformanceStartCheckController {
public:
    virtual ~IPerformanceStartCheckController() = default;
};

class PerformanceStartCheckController : public IController, public IPerformanceStartCheckController {
public:
    static constexpr int SampleCount = 8;
    static constexpr float SampleInterval = 0.2f;

    void Enable() override;
    void Start() override {}
    void Disable() override;

    // The last probe's verdict: true when the device counted as slow.
    bool LowPerformance() const { return _lowPerformance; }
    // Samples the running probe has taken, and the last one's frames per second.
    int SamplesTaken() const { return _samplesTaken; }
    int LastSample() const { return _lastSample; }

    Inject<PerformanceStartCheckModel> performanceStartCheckModel{this};
    Inject<CoroutineModel> coroutineModel{this};
    Inject<GraphicsQualityModel> graphicsQualityModel{this};

private:
    Routine Probe();
    int _routineId = -1;
    bool _lowPerformance = false;
    int _samplesTaken = 0;
    int _lastSample = 0;
};

}  // namespace game
