#pragma once
// The trusted time: the date and time a time address answered, moved on by the device's
// local time elapsed since the answer, so setting the device clock moves it by just as much
// and no more. Before an answer, after DropTime and after an error Now() is 0 (the smallest
// date-time, year 1), which callers read as "no trusted time".
// Times are ticks on the local calendar (Clock::LocalNow's scale).
//
// Scene data: { "type": "RealTimeModel", "_addresses": "assets/NetworkAddresses.json" }
#include <string>

#include "core/Game.h"
#include "core/helpers/Enum.h"
#include "engine/time/Clock.h"
#include "services/network/NetworkAddresses.h"
#include "services/time/TrustedTime.h"

namespace game {

#define FG_REAL_TIME_STATUS(X) X(disconnected, 0) X(connecting, 1) X(ready, 2)
// RealTimeModel::Status; connecting is never set.
GAME_ENUM(RealTimeStatus, int, FG_REAL_TIME_STATUS)

class RealTimeModel : public Behaviour {
public:
    using Status = RealTimeStatus;

    // The answer's record: one text field.
    struct TimeJSON {
        std::string UTC;
    };

    // While enabled it is the game's trusted time (the store's free video waits on it).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    const std::string& URL() const { return _addresses.kURL; }
    Status status() const { return _status; }
    bool isReady() const { return _status == Status::ready; }
    Ticks Now() const;

    void SetInternetTime(Ticks online, Ticks localAtSync);
    void DropTime();
    void UpdateTimeError(const std::string& text);

    Event<> OnTimeReady;
    Event<> OnTimeReset;
    Event<const std::string&> OnTimeError;

    NetworkAddresses _addresses;
    FIELDS(RealTimeModel, _addresses)

private:
    // The model seen as the store's trusted time.
    class Source final : public ITrustedTime {
    public:
        explicit Source(RealTimeModel& model) : _model(model) {}
        bool IsReady() const override { return _model.isReady(); }
        Ticks Now() const override { return _model.Now(); }
        void DropTime() override { _model.DropTime(); }
        Event<>& OnTimeReady() override { return _model.OnTimeReady; }

    private:
        RealTimeModel& _model;
    };

    Source _source{*this};
    Status _status = Status::disconnected;
    Ticks _onlineDateTime = 0;
    Ticks _onSyncLocalTime = 0;
};

}  // namespace game
