#pragma once
// The game clock, in 100-nanosecond ticks, saved so the time of day carries over between runs.
// Each step (GameTimeController, every frame while switched on) adds the real UTC time that
// passed since the previous step times the engine's time scale, so a return from the
// background adds the time spent away. It answers the day, hour, minute, second and
// millisecond of the game day, the time of day in hours, and real UTC time for respawn timers.
//
// A device clock set back makes a real step negative: the step then adds nothing (the saved
// ticks never go backwards or wrap), and the next step measures from the new reading.
//
// Scene data: { "type": "GameTimeModel", "_data": {"_uuid": "..."}, "_dayDuration": 18000000000,
//               "_startTicks": 0, "_storageModel": {"ref": "/Core", "component": "StorageModel"} }
#include <cstdint>
#include <stack>

#include "core/storage/DataBase.h"
#include "core/storage/StorageModel.h"

namespace game {

class GameTimeModel : public Behaviour {
public:
    static constexpr float SCALE_STOP = 0.0f;
    static constexpr float SCALE_NORMAL = 1.0f;
    // Ticks per game day when the scene sets none (30 real minutes at time scale 1).
    static constexpr std::uint64_t DefaultDayDuration = 30ull * 60ull * 10'000'000ull;

    struct Data : DataBase {
        Data() : DataBase("5d0c2b7e-8f3a-4c61-9b2e-7a4f1d6e3c90") {}
        // Game ticks since the clock began, not counting the start offset.
        std::uint64_t Ticks = 0;
        void SetTicks(std::uint64_t ticks) {
            Ticks = ticks;
            ChangeData();
        }
        RECORD_FIELDS(Data, Ticks)
    };
    // Has no fields of its own; kept for scene data that names it.
    struct ResetData : DataBase {
        RECORD_FIELDS(ResetData)
    };

    void Awake() override;

    // The clock: saved ticks plus the start offset. Setting stores the value minus the offset
    // (never below zero) and marks the record changed.
    std::uint64_t Ticks() const;
    void SetTicks(std::uint64_t ticks);
    std::uint64_t GameDurationTicks() const { return _data.Ticks; }
    std::uint64_t DayDurationTicks() const { return DayDuration(); }
    std::uint64_t StartTicks() const { return _startTicks; }

    std::uint64_t Days() const { return GetDays(Ticks()); }
    std::uint64_t Hours() const { return GetHours(Ticks()); }
    std::uint64_t Minutes() const { return GetMinutes(Ticks()); }
    std::uint64_t Seconds() const { return GetSeconds(Ticks()); }
    std::uint64_t Miliseconds() const { return GetMiliseconds(Ticks()); }
    std::uint64_t TimeOfDayTicks() const { return Ticks() % DayDuration(); }
    float TimeOfDay() const { return GetTimeOfDay(Ticks()); }
    float GameTime() const { return GetSecondsTotal(static_cast<std::int64_t>(Ticks())); }

    std::uint64_t GetDays(std::uint64_t ticks) const { return ticks / DayDuration(); }
    std::uint64_t GetHours(std::uint64_t ticks) const { return ticks / Unit(24) % 24; }
    std::uint64_t GetMinutes(std::uint64_t ticks) const { return ticks / Unit(1'440) % 60; }
    std::uint64_t GetSeconds(std::uint64_t ticks) const { return ticks / Unit(86'400) % 60; }
    std::uint64_t GetMiliseconds(std::uint64_t ticks) const { return ticks / Unit(86'400'000) % 1'000; }
    // The hour of the game day as a fraction, from 0 up to just below 24.
    float GetTimeOfDay(std::uint64_t ticks) const;
    // Total seconds of a tick count.
    static float GetSecondsTotal(std::int64_t ticks);
    // The ticks of that many game hours (0 for a negative or invalid count).
    std::uint64_t GetHourTicks(float hours) const;
    // Seconds rounded to whole milliseconds (halves away from zero), in ticks.
    static std::int64_t GetTicks(float seconds);
    // The device's current UTC time in ticks since 0001-01-01.
    static std::int64_t RealTimeNowTick();

    float Scale() const;
    void SetScale(float scale);

    bool IsInGame() const { return _isInGame; }
    bool IsOutGame() const { return !_isInGame; }
    bool IsTimePaused() const { return _isTimePaused; }
    void StartGame() { _isInGame = true; }
    void StopGame() { _isInGame = false; }
    void InGame();
    void OutGame();
    void PauseTime() { _isTimePaused = true; }
    void UnpauseTime();

    void ScaleSave();
    void ScaleRestore(float time);
    void ScaleReset();
    void ScaleNormal(float time) { ScaleTo(SCALE_NORMAL, time); }
    void ScaleStop(float time) { ScaleTo(SCALE_STOP, time); }
    // Moves the engine time scale to `to` over `time` seconds of real frame time (at once for 0).
    // A negative (or not a number) target or duration throws std::out_of_range naming it.
    void ScaleTo(float to, float time);

    // One step of the clock; deltaTime is the frame's real (unscaled) duration in seconds.
    void UpdateProcess(float deltaTime);

    Event<> OnChangeDay;

    std::uint64_t TicksLast() const { return _ticksLast; }
    std::uint64_t DayLast() const { return _dayLast; }
    std::int64_t TicksRealLast() const { return _ticksRealLast; }
    std::int64_t TicksRealNow() const { return _ticksRealNow; }
    float FadeTime() const { return _fadeTime; }
    float RemainingFadeTime() const { return _remainingFadeTime; }
    Data& GetData() { return _data; }
    void SetDayDuration(std::uint64_t ticks) { _dayDuration = ticks; }
    void SetStartTicks(std::uint64_t ticks) { _startTicks = ticks; }
    void SetStorageModel(StorageModel* storage) { _storageModel.Reset(storage); }

    FIELDS(GameTimeModel, _data, _resetData, _dayDuration, _startTicks, _storageModel)

private:
    std::uint64_t DayDuration() const { return _dayDuration == 0 ? DefaultDayDuration : _dayDuration; }
    // One unit of a day split in `parts`, at least one tick long.
    std::uint64_t Unit(std::uint64_t parts) const {
        const std::uint64_t unit = DayDuration() / parts;
        return unit == 0 ? 1 : unit;
    }

    Data _data;
    ResetData _resetData;
    std::uint64_t _dayDuration = DefaultDayDuration;
    std::uint64_t _startTicks = 0;
    Handle<StorageModel> _storageModel;

    std::uint64_t _ticksLast = 0;
    std::uint64_t _dayLast = 0;
    std::int64_t _ticksRealLast = 0;
    std::int64_t _ticksRealNow = 0;
    bool _isInGame = true;
    bool _isTimePaused = false;
    std::stack<float> _stackScales;
    float _fadeTime = 0;
    float _remainingFadeTime = 0;
    float _fadeScaleFrom = 0;
    float _fadeScaleTo = 0;
};

}  // namespace game
