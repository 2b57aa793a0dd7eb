#pragma once
// Runs the shown task panel: a new task text slides the old one out and the new one in, the
// header follows the language, and the progress bar follows the model.
#include "core/views/ViewControllerBase.h"
#include "quests/tutorial/TaskMessageView.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TaskMessageViewModel.h"

namespace game {

class TaskMessageViewController : public ViewControllerBase<TaskMessageView> {
public:
    Inject<TaskMessageViewModel> ViewModel{this};
    Inject<LocalizationModel> localizationModel{this};

protected:
    void Show() override;
    void Hide() override { _subscriptions.Clear(); }

private:
    void UpdateMessage();
    void UpdateView();
    void UpdateText();
    void UpdateFill();
    void UpdateShowFill();

    Subscriptions _subscriptions;
};

}  // namespace game
