#pragma once
// The plain view: Show raises OnShow at once, Hide raises OnHide at once.
#include "core/views/IView.h"

namespace game {

class ViewBase : public Behaviour, public IView {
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
