#pragma once
// When the store's free pearls video may next be watched, saved as a local date-time in
// ticks (0 on a fresh save: at once). A paid video moves it on by videoDelayTimeSec.
//
// Scene data: { "type": "StoreVideoModel", "videoDelayTimeSec": 10800, "_data": { "_uuid": "..." } }
#include "engine/time/Clock.h"
#include "core/frameloop/InitableModel.h"

namespace game {

class StoreVideoModel : public InitableModel<StoreVideoModel> {
public:
    struct Data : DataBase {
        std::int64_t nexVideoTime = 0;
        void SetNexVideoTimen(std::int64_t ticks) {
            nexVideoTime = ticks;
            ChangeData();
        }
        RECORD_FIELDS(Data, nexVideoTime)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    float VideoDelayTimeSec() const { return videoDelayTimeSec; }
    Ticks NextVideoTime() {
        Init();
        return _data.nexVideoTime;
    }
    void SetNextVideoTime(Ticks ticks) {
        Init();
        _data.SetNexVideoTimen(ticks);
    }
    // True when the next video time is not later than now.
    bool IsTimeFroVideo(Ticks now) { return NextVideoTime() <= now; }

    float videoDelayTimeSec = 10800.0f;
    FIELDS(StoreVideoModel, videoDelayTimeSec, _data)
    void ValidateFields(ReadContext& context) const {
        if (!(videoDelayTimeSec >= 0.0f && videoDelayTimeSec <= 366.0f * 24 * 3600))
            context.Fail("videoDelayTimeSec: between 0 and a year of seconds");
    }

private:
    Data _data;
};

}  // namespace game
