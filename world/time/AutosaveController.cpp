/*
 * Turns application, frame and storage events into save calls on the storage and autosave models.
 * Enable makes the subscriptions and Disable drops them together. The two per-frame steps are
 * subscribed only if SaveOnEvents holds at the moment of enabling, so a later change of that
 * setting takes effect at the next Enable. The interval and hour state outlives a Disable.
 */
#include "world/time/AutosaveController.h"

#include <algorithm>

#include "core/controllers/ControllerTable.h"
#include "engine/time/Time.h"

namespace game {

void AutosaveController::Enable() {
    // The model is tested again inside the callback because it may be gone by the time the event
    // fires.
    if (storageModel && autosaveModel) _subscriptions.Add(storageModel->OnSaveChanged, [this] {
            if (autosaveModel) autosaveModel->Save();
        });
    if (applicationCallbacksModel) {
        _subscriptions.Add(applicationCallbacksModel->ApplicationFocus, [this](bool focused) { OnApplicationFocus(focused); });
        _subscriptions.Add(applicationCallbacksModel->ApplicationPause, [this](bool paused) { OnApplicationPause(paused); });
        _subscriptions.Add(applicationCallbacksModel->ApplicationQuit, [this] { OnApplicationQuit(); });
    }
    if (gameUpdateModel && autosaveModel && autosaveModel->SaveOnEvents()) {
        _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { IntervalStep(); });
        _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { HourStep(); });
    }
}

// Every subscription made by Enable ends, whatever SaveOnEvents says now.
void AutosaveController::Disable() { _subscriptions.Clear(); }

void AutosaveController::IntervalStep() {
    if (!autosaveModel) return;
    _tickChanged += Time::DeltaTime();
    if (_tickChanged >= autosaveModel->SaveInterval()) {
        // Restarts from zero rather than carrying the excess over, so one long frame causes one
        // save, not several.
        _tickChanged = 0;
        SaveChanged();
    }
}

// The flag limits saving to once per listed hour. With hours 6 and 12 listed, the first frame of 6
// saves and sets it, the first frame of 7 clears it, and 12 saves again.
void AutosaveController::HourStep() {
    if (!gameTimeModel || !autosaveModel) return;
    const std::uint64_t hour = gameTimeModel->Hours();
    const auto& hours = autosaveModel->SaveHours();
    const bool listed = std::find(hours.begin(), hours.end(), static_cast<long long>(hour)) != hours.end();
    if (listed && !_hasSavedTiming) {
        _hasSavedTiming = true;
        _lastSavedHour = hour;
        SaveChanged();
    }
    // Runs after the save test, so if 6 and 7 are both listed, the first frame of 7 clears the
    // flag and the second one saves.
    if (_hasSavedTiming && hour != _lastSavedHour) _hasSavedTiming = false;
}

void AutosaveController::OnApplicationPause(bool paused) {
    if (paused) SaveChangedAndLate();
}

void AutosaveController::OnApplicationFocus(bool focused) {
    if (!focused) SaveChangedAndLate();
}

void AutosaveController::OnApplicationQuit() { SaveChangedAndLate(); }

void AutosaveController::SaveChangedAndLate() {
    SaveChanged();
    SaveLate();
}

void AutosaveController::SaveChanged() {
    if (storageModel) storageModel->SaveChanged();
}

void AutosaveController::SaveLate() {
    if (storageModel) storageModel->SaveLateSavable();
}

// The result is true whatever SaveChanged did, so it says nothing about a write.
bool AutosaveController::TryAutosaveChanged() {
    SaveChanged();
    return true;
}

REGISTER_CONTROLLER(ControllerID::AutosaveController, AutosaveController)

}  // namespace game
