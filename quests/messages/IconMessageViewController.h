#pragma once
// Fills one icon message from its data and keeps it on the data: a merge pulses it and
// rewrites the count; the end of its hide animation takes it off the screen.
#include "core/views/ViewControllerBase.h"
#include "core/views/ViewsSystem.h"
#include "quests/messages/IconMessageView.h"
#include "quests/messages/IconMessageViewData.h"

namespace game {

class IconMessageViewController : public ViewControllerBase<IconMessageView, IconMessageViewData> {
public:
    Inject<ViewsSystem> viewsSystem{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void OnDataUpdate();
    Subscriptions _subscriptions;
};

}  // namespace game
