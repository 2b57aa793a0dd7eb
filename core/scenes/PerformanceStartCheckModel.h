#pragma once
// Whether the first-start frame-rate probe has run (an immortal saved record), and its
// settings. The start scene stays loaded until the probe is done.
#include "core/frameloop/InitableModel.h"

namespace game {

class PerformanceStartCheckModel : public InitableModel<PerformanceStartCheckModel> {
public:
    struct Data : DataBase, IImmortal {
        Data() : DataBase("b7e41c0a-2d95-4f3e-8a61-0c9d5e7f2b48") {}
        bool performanceChecked = false;
        RECORD_FIELDS(Data, performanceChecked)
    };

    game::DataBase* GetDataBase() override { return &_data; }

    bool PerformanceChecked() {
        Init();
        return _data.performanceChecked;
    }
    // Stores and saves the flag; raises OnPerformanceChecked when it becomes or stays true.
    void SetPerformanceChecked(bool checked);

    // At most this many frames per second counts as a low sample.
    int LowFPS() const { return lowFPS; }
    // Seconds before the first sample.
    float StartDelay() const { return startDelay; }
    void SetStartDelay(float seconds) { startDelay = seconds; }

    Event<> OnPerformanceChecked;

    FIELDS(PerformanceStartCheckModel, _data, lowFPS, startDelay)

private:
    Data _data;
    int lowFPS = 20;
    float startDelay = 1;
};

}  // namespace game
