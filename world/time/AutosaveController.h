#pragma once
// Writes the queued records while switched on: the changed ones every SaveInterval seconds of
// frame time and once when the game clock enters each listed hour; the changed and the late
// ones when the application is paused, loses focus or quits. It lives beside the game clock
// it reads, so the framework below knows no clock.
#include <cstdint>

#include "core/autosave/AutosaveModel.h"
#include "core/controllers/IController.h"
#include "core/frameloop/ApplicationCallbacksModel.h"
#include "core/frameloop/GameUpdateModel.h"
#include "core/storage/StorageModel.h"
#include "core/views/ViewsSystem.h"
#include "world/time/GameTimeModel.h"

namespace game {

class IAutosaveController {
public:
    virtual ~IAutosaveController() = default;
};

class AutosaveController : public IController, public IAutosaveController {
public:
    void Enable() override;
    void Start() override {}
    void Disable() override;

    void SaveChanged();
    void SaveLate();
    bool TryAutosaveChanged();

    float TickChanged() const { return _tickChanged; }
    std::uint64_t LastSavedHour() const { return _lastSavedHour; }
    bool HasSavedTiming() const { return _hasSavedTiming; }

    Inject<GameUpdateModel> gameUpdateModel{this};
    Inject<AutosaveModel> autosaveModel{this};
    Inject<GameTimeModel> gameTimeModel{this};
    Inject<StorageModel> storageModel{this};
    Inject<ViewsSystem> viewsSystem{this};
    Inject<ApplicationCallbacksModel> applicationCallbacksModel{this};

private:
    void IntervalStep();
    void HourStep();
    void OnApplicationPause(bool paused);
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    void SaveChangedAndLate();

    float _tickChanged = 0;
    std::uint64_t _lastSavedHour = 0;
    bool _hasSavedTiming = false;
    Subscriptions _subscriptions;
};

}  // namespace game
