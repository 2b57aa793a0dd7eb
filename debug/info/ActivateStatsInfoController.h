#pragma once
// Opens the stats line when it starts and closes it when switched off. The view is let go
// when it reports hidden, however that came about, so the next start opens a new one.
#include "core/controllers/IController.h"
#include "core/injection/Inject.h"
#include "core/views/HeldView.h"
#include "debug/info/StatsInfoView.h"

namespace game {

class ActivateStatsInfoController : public IController {
public:
    Inject<ViewsSystem> viewsSystem{this};

    void Enable() override {}
    void Start() override;
    void Disable() override;

    StatsInfoView* View() const { return _view.Get(); }

private:
    HeldView<StatsInfoView> _view;
};

}  // namespace game
