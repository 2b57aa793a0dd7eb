#pragma once
// Fills the received-item banner from its data: the icon, the upper text in capitals (in the current language's rules) and the
// bottom text. The banner's own timeline decides when it closes.
#include "core/views/ViewControllerBase.h"
#include "services/localization/LocalizationModel.h"
#include "services/messages/RecivedItemMessageData.h"
#include "services/messages/SpecialMessageView.h"

namespace game {

class SpecialMessageViewController : public ViewControllerBase<SpecialMessageView, RecivedItemMessageData> {
public:
    Inject<LocalizationModel> localizationModel{this};

protected:
    void Show() override;
    void Hide() override {}
};

}  // namespace game
