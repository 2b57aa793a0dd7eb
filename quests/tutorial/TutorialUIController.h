#pragma once
// Shows the tutorial's dark overlay while the overlay's model wants it, with the picture the
// model names at the moment it opens. An overlay already open keeps its picture: a new one
// takes effect the next time the overlay opens.
#include <memory>

#include "core/views/ViewEnableController.h"
#include "quests/tutorial/TutorialDarkView.h"
#include "quests/tutorial/TutorialDarkViewControllerData.h"
#include "services/tutorial/TutorialDarkViewModel.h"

namespace game {

class ITutorialUIController {
public:
    virtual ~ITutorialUIController() = default;
};

class TutorialUIController : public ViewEnableController<TutorialDarkView>, public ITutorialUIController {
public:
    Inject<TutorialDarkViewModel> ViewModel{this};

    void Enable() override;
    void Disable() override;

protected:
    ViewConfigID GetViewConfigID() const override { return ViewConfigID::TutorialDarkConfig; }
    bool IsCanShow() const override { return ViewModel && ViewModel->Show(); }
    std::shared_ptr<IDataViewController> Data() const override;

private:
    Subscriptions _subscriptions;
};

}  // namespace game
