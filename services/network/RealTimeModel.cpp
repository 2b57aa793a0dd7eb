/*
 * Keeps the online time paired with the local time at which it was stored, and derives Now() from
 * the two. Each change sets the status before raising its event, so listeners read the new state.
 */
#include "services/network/RealTimeModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

void RealTimeModel::OnEnable() {
    _addresses.ApplyRequestLimits();
    TrustedTime::Set(&_source);
}

void RealTimeModel::OnDisable() {
    // Withdraws only its own source; one registered later by another object stays.
    if (&TrustedTime::Get() == &_source) TrustedTime::Set(nullptr);
}

Ticks RealTimeModel::Now() const {
    if (!isReady()) return 0;
    // An answer of 1000 stored at local 400 reads as 1050 at local 450.
    return _onlineDateTime + (Clock::LocalNow() - _onSyncLocalTime);
}

void RealTimeModel::SetInternetTime(Ticks online, Ticks localAtSync) {
    _onlineDateTime = online;
    _onSyncLocalTime = localAtSync;
    _status = Status::ready;
    OnTimeReady.Invoke();
}

void RealTimeModel::DropTime() {
    _status = Status::disconnected;
    OnTimeReset.Invoke();
}

void RealTimeModel::UpdateTimeError(const std::string& text) {
    Log::Error(text);
    _status = Status::disconnected;
    OnTimeError.Invoke(text);
}

}  // namespace game

REGISTER_COMPONENT(game::RealTimeModel)
