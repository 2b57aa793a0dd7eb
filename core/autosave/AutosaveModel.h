#pragma once
// The autosave's settings and the time of its last write of the changed records.
// Scene data: { "type": "AutosaveModel", "_saveOnEvents": true, "_saveHours": [6, 18], "_saveInterval": 60 }
#include <vector>

#include "core/Game.h"
#include "engine/time/Clock.h"

namespace game {

class AutosaveModel : public Behaviour {
public:
    // Whether the per-frame saves (interval and hours) run at all.
    bool SaveOnEvents() const { return _saveOnEvents; }
    float InitSaveDelay() const { return _initSaveDelay; }
    // Hours of the game day (0 to 23) at which the changed records are written.
    const std::vector<int>& SaveHours() const { return _saveHours; }
    // Seconds of frame time between two interval saves.
    float SaveInterval() const { return _saveInterval; }
    // Local time of the last write of the changed records (0 before the first).
    Ticks LastSaveTime() const { return _lastSaveTime; }

    void SetSaveOnEvents(bool value) { _saveOnEvents = value; }
    void SetSaveHours(std::vector<int> hours) { _saveHours = std::move(hours); }
    void SetSaveInterval(float seconds) { _saveInterval = seconds; }

    // Records the time of a write, then raises OnSave.
    void Save();
    Event<> OnSave;

    FIELDS(AutosaveModel, _saveOnEvents, _initSaveDelay, _saveHours, _saveInterval)

private:
    bool _saveOnEvents = true;
    float _initSaveDelay = 0;
    std::vector<int> _saveHours;
    float _saveInterval = 60;
    Ticks _lastSaveTime = 0;
};

}  // namespace game
