#pragma once
// A view driven by a timeline: Show and Hide report at once, and the timeline's end signal
// calls Hide (an operation scene data can name) to report the view hidden.
#include "core/views/IView.h"

namespace game {

class ViewTimelineBase : public Behaviour, public IView {
public:
    void Show() override { _onShow.Invoke(*this); }
    void Hide() override { _onHide.Invoke(*this); }
    Event<IView&>& OnShow() override { return _onShow; }
    Event<IView&>& OnHide() override { return _onHide; }

private:
    Event<IView&> _onShow;
    Event<IView&> _onHide;
};

}  // namespace game
