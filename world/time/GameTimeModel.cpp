/*
 * Keeps game time as a saved tick count and also steers the engine's time scale. Awake loads the
 * record and takes the first real-time reading; each UpdateProcess then turns the real time since
 * the last reading into game ticks, reports a change of day and advances a running fade. Scale
 * changes go through ScaleTo, with a stack that lets callers save a scale and return to it. Sums
 * of ticks saturate instead of wrapping.
 */
#include "world/time/GameTimeModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace game {

namespace {
constexpr std::uint64_t MaxTicks = std::numeric_limits<std::uint64_t>::max();

// A float tick count as a whole, non-negative count; NaN and negatives are 0, huge values saturate.
std::uint64_t NonNegativeTicks(float value) {
    if (!(value > 0.0f)) return 0;
    // Converting a float too large for the integer type is undefined, so the limit is applied
    // first.
    if (value >= 9.2e18f) return static_cast<std::uint64_t>(9.2e18);
    return static_cast<std::uint64_t>(value);
}
}  // namespace

void GameTimeModel::Awake() {
    _ticksRealLast = RealTimeNowTick();
    _ticksRealNow = RealTimeNowTick();
    if (_dayDuration == 0) Log::Error("GameTimeModel: the day lasts 0 ticks; using " + std::to_string(DefaultDayDuration));
    StorageModel* storage = _storageModel.Get();
    if (!storage) storage = SceneManager::FindObjectOfType<StorageModel>();
    if (storage)
        storage->TryProcessing(_data);
    else
        Log::Warning("GameTimeModel: no storage model, the clock is not saved");
    // Taken after the record is loaded; otherwise the first step would report a day change for
    // days already played.
    _dayLast = Ticks() / DayDuration();
}

std::uint64_t GameTimeModel::Ticks() const {
    // Compares against the room left, since adding first could wrap. SetTicks below the offset
    // stores 0, so with an offset of 100, setting 40 reads back as 100.
    return _data.Ticks > MaxTicks - _startTicks ? MaxTicks : _data.Ticks + _startTicks;
}

void GameTimeModel::SetTicks(std::uint64_t ticks) { _data.SetTicks(ticks >= _startTicks ? ticks - _startTicks : 0); }

float GameTimeModel::GetTimeOfDay(std::uint64_t ticks) const {
    // For a day of 18,000,000,000 ticks, 4,500,000,000 ticks are a quarter, which is hour 6. The
    // division is done in double to keep precision on large counts.
    const auto fraction = static_cast<float>(static_cast<double>(ticks % DayDuration()) /
                                             static_cast<double>(DayDuration()));
    // In single precision the last ticks of a day round up to 24: keep the answer below 24.
    const float hours = fraction * 24.0f;
    return hours < 24.0f ? hours : std::nextafter(24.0f, 0.0f);
}

float GameTimeModel::GetSecondsTotal(std::int64_t ticks) { return static_cast<float>(static_cast<double>(ticks) * 1e-7); }

std::uint64_t GameTimeModel::GetHourTicks(float hours) const {
    return NonNegativeTicks(hours / 24.0f * static_cast<float>(DayDuration()));
}

// 1.5 seconds become 1500 milliseconds and then 15,000,000 ticks; NaN and infinities give 0.
std::int64_t GameTimeModel::GetTicks(float seconds) {
    if (!std::isfinite(seconds)) return 0;
    const double milliseconds = std::round(static_cast<double>(seconds) * 1000.0);
    constexpr double limit = 9.2e14;  // keeps the product inside 64 bits
    return static_cast<std::int64_t>(std::clamp(milliseconds, -limit, limit)) * 10'000;
}

std::int64_t GameTimeModel::RealTimeNowTick() { return Clock::UtcNow(); }

float GameTimeModel::Scale() const { return Time::TimeScale(); }
void GameTimeModel::SetScale(float scale) { Time::SetTimeScale(scale); }

void GameTimeModel::InGame() {
    // Moves the reference to now, so the real time since the last step is not added to the game.
    _ticksRealLast = RealTimeNowTick();
    ScaleRestore(0);
    _isInGame = true;
}

void GameTimeModel::OutGame() {
    // Has to come before the stop, or the saved scale would be 0 and InGame would restore a
    // stopped game.
    ScaleSave();
    ScaleTo(0, 0);
    _isInGame = false;
}

void GameTimeModel::UnpauseTime() {
    _isTimePaused = false;
    _ticksRealLast = RealTimeNowTick();
}

void GameTimeModel::ScaleSave() { _stackScales.push(Scale()); }

void GameTimeModel::ScaleRestore(float time) {
    if (_stackScales.empty()) {
        // With nothing saved, the scale returns to normal at once and the requested fade time is
        // ignored.
        ScaleTo(SCALE_NORMAL, 0);
        return;
    }
    const float scale = _stackScales.top();
    _stackScales.pop();
    ScaleTo(scale, time);
}

void GameTimeModel::ScaleReset() {
    while (!_stackScales.empty()) _stackScales.pop();
    ScaleTo(SCALE_NORMAL, 0);
}

void GameTimeModel::ScaleTo(float to, float time) {
    // The negated test also rejects NaN, which a plain "less than 0" would let through.
    if (!(to >= 0.0f)) throw std::out_of_range("to");
    if (!(time >= 0.0f)) throw std::out_of_range("time");
    if (time == 0.0f) {
        // An immediate change also cancels a running fade, which would otherwise overwrite it on
        // the next step.
        _fadeTime = 0;
        _remainingFadeTime = 0;
        _fadeScaleFrom = _fadeScaleTo = to;
        SetScale(to);
        return;
    }
    _fadeTime = _remainingFadeTime = time;
    // Starts from the scale in force, so a fade begun during another continues without a jump.
    _fadeScaleFrom = Scale();
    _fadeScaleTo = to;
}

void GameTimeModel::UpdateProcess(float deltaTime) {
    _ticksLast = Ticks();
    _ticksRealNow = RealTimeNowTick();
    // A step of 160,000 real ticks (16 ms) at scale 0.5 adds 80,000 game ticks.
    const auto realStep = static_cast<float>(_ticksRealNow - _ticksRealLast);
    // A negative step (the device clock was set back) adds nothing.
    const std::uint64_t gameStep = NonNegativeTicks(realStep * Time::TimeScale());
    const std::uint64_t ticks = Ticks();
    SetTicks(ticks > MaxTicks - gameStep ? MaxTicks : ticks + gameStep);
    // Raised once even if the step crosses several days. DayLast still holds the earlier day while
    // listeners run, because it is updated afterwards.
    if (Ticks() / DayDuration() != _dayLast) OnChangeDay.Invoke();
    _ticksRealLast = RealTimeNowTick();
    _dayLast = Ticks() / DayDuration();

    if (_remainingFadeTime > 0) {
        const float step = std::isfinite(deltaTime) && deltaTime > 0 ? deltaTime : 0.0f;
        _remainingFadeTime = std::max(0.0f, _remainingFadeTime - step);
        // Fading from 1 to 0 over 2 seconds with 0.5 left gives a fraction of 0.75 and a scale of
        // 0.25.
        const float fraction = std::clamp(1.0f - _remainingFadeTime / _fadeTime, 0.0f, 1.0f);
        // The last step sets the target itself, so no rounding error remains.
        SetScale(_remainingFadeTime == 0 ? _fadeScaleTo : _fadeScaleFrom + (_fadeScaleTo - _fadeScaleFrom) * fraction);
    }
}

REGISTER_COMPONENT(GameTimeModel)

}  // namespace game
