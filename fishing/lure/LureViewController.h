#pragma once
// Wires the lure's panel to the lure model while the panel is shown: the buy press asks the
// model to buy, the panel follows the lure's state, and while a lure is active the time
// left is shown every frame as "Time: " and minutes:seconds.
#include <string>

#include "core/views/ViewControllerBase.h"
#include "fishing/lure/LureModel.h"
#include "fishing/lure/LureView.h"

namespace game {

class LureViewController : public ViewControllerBase<LureView> {
public:
    Inject<LureModel> lureModel{this};

    void Update() override;

    // "Time: " then the whole minutes and seconds of the time left, two digits each.
    static std::string TimerText(float seconds);

protected:
    void Show() override;
    void Hide() override;

private:
    void Refresh();
    void RefreshTimer();

    Subscriptions _subscriptions;
    bool _shown = false;
};

}  // namespace game
