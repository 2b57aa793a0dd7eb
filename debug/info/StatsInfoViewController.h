#pragma once
// Writes "Version:1.0.3  58fps" every frame while shown, once its first 0.6 s (of real time)
// have passed. The rate is 1 over a running average of the real frame time that starts from
// zero, so it begins far too high and settles within a hundred frames. The delay runs once per
// controller: shown again, it writes at once and goes on with its average.
#include <string>

#include "core/frameloop/GameUpdateModel.h"
#include "core/views/ViewControllerBase.h"
#include "debug/info/StatsInfoView.h"

namespace game {

class StatsInfoViewController : public ViewControllerBase<StatsInfoView> {
public:
    Inject<GameUpdateModel> gameUpdateModel{this};

    // The line for a smoothed frame time; none (empty) while the average is not above zero,
    // where the rate would be infinite.
    static std::string StatsText(const std::string& version, float deltaSample);

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void OnUpdate();

    float timeDelay = 0.6f;
    float deltaSample = 0;
    Subscriptions _subscriptions;
};

}  // namespace game
