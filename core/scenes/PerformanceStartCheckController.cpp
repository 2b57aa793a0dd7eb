/*
 * Runs the probe as a coroutine that Disable can break off, and lets each sample vote for or
 * against a slow device. The checked flag is set last, after the preset is chosen, so an
 * interrupted probe leaves it unset and the next Enable starts over with a new count.
 */
#include "core/scenes/PerformanceStartCheckController.h"

#include <cmath>

#include "core/controllers/ControllerTable.h"
#include "engine/time/Time.h"

namespace game {

void PerformanceStartCheckController::Enable() {
    if (!performanceStartCheckModel || performanceStartCheckModel->PerformanceChecked()) return;
    if (!coroutineModel) {
        Log::Error("PerformanceStartCheckController: no CoroutineModel, the start check cannot run");
        return;
    }
    _routineId = coroutineModel->InitCoroutine(Probe());
}

void PerformanceStartCheckController::Disable() {
    if (coroutineModel) coroutineModel->BreakeCoroutine(_routineId);
    _routineId = -1;
}

Routine PerformanceStartCheckController::Probe() {
    _samplesTaken = 0;
    co_await Wait::Seconds(performanceStartCheckModel->StartDelay());
    int counter = 0;
    for (int i = 0; i < SampleCount; ++i) {
        const float smooth = Time::SmoothDeltaTime();
        const float rate = smooth > 0 ? 1.0f / smooth : 1e6f;
        // The cap keeps the conversion within int when the delta is zero or so small that the
        // division overflows to infinity.
        const int fps = std::isfinite(rate) ? static_cast<int>(std::fmin(rate, 1e6f)) : 1'000'000;
        counter += fps <= performanceStartCheckModel->LowFPS() ? 1 : -1;
        _lastSample = fps;
        ++_samplesTaken;
        co_await Wait::Seconds(SampleInterval);
    }
    // Four low samples of eight give 4 - 4 = 0, which counts as slow; three give 3 - 5 = -2, which
    // does not.
    _lowPerformance = counter >= 0;
    if (_lowPerformance) {
        Log::Info("PerformanceStartCheckController: low frame rate at first start");
        if (graphicsQualityModel)
            graphicsQualityModel->SetQualityPreset(GraphicsQualityPreset::Low);
        else
            Log::Error("PerformanceStartCheckController: no GraphicsQualityModel, the preset stays");
    }
    // Cleared before the flag is set, because that raises OnPerformanceChecked: a listener that
    // leads to Disable then does not break the routine still running here.
    _routineId = -1;
    performanceStartCheckModel->SetPerformanceChecked(true);
}

REGISTER_CONTROLLER(ControllerID::PerformanceStartCheckController, PerformanceStartCheckController)

}  // namespace game
