#pragma once
// Fills the store window from its data at every show and data update: "x{0}" rewards, the
// packs' prices (or empty prices and the no-connection marks while the store is unreachable),
// the video entry's free label, button state and countdown ("hh:mm:ss", whole days left out);
// the window's presses go to the data.
#include <string>

#include "core/views/ViewControllerBase.h"
#include "services/store/StoreView.h"
#include "services/store/StoreViewData.h"

namespace game {

class StoreViewController : public ViewControllerBase<StoreView, StoreViewData> {
public:
    // The countdown's text: two-digit hours (days left out), minutes and seconds.
    static std::string FormatTimer(Ticks remaining);

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void Fill();
    Subscriptions _subscriptions;
};

}  // namespace game
