#pragma once
// A screen or widget. It only displays and reports input; it raises OnShow when it has
// finished showing and OnHide when it has finished hiding (at once for a plain view,
// at the end of an animation for an animated one). Views are always scene components.
#include "core/Game.h"

namespace game {

class IView {
public:
    virtual ~IView() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual Event<IView&>& OnShow() = 0;
    virtual Event<IView&>& OnHide() = 0;
};

}  // namespace game
