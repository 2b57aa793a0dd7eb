#pragma once
// Shows the last warning for four seconds, then fades it out.
#include "services/warnings/MessageBannerViewController.h"
#include "services/warnings/WarningModel.h"
#include "services/warnings/WarningView.h"

namespace game {

class WarningViewController : public MessageBannerViewController<WarningView> {
public:
    Inject<WarningModel> warningModel{this};

protected:
    std::string MessageText() const override { return warningModel ? warningModel->Text() : std::string(); }
};

}  // namespace game
