/*
 * Copies the banner's data into its view, with only the upper text put in capitals. Nothing is
 * changed when the view or the data is absent.
 */
#include "services/messages/SpecialMessageViewController.h"

#include "engine/scene/ComponentRegistry.h"
#include "services/localization/TextCase.h"

namespace game {

void SpecialMessageViewController::Show() {
    SpecialMessageView* view = View();
    const RecivedItemMessageData* data = Data();
    if (!view || !data) return;
    view->SetIcon(data->Icon());
    // Without a model English serves, which simply means the non-Turkish rule for i.
    const LocalizationLanguageID language =
        localizationModel ? localizationModel->LanguageIDCurrent() : LocalizationLanguageID::English;
    view->SetUpperText(ToUpperText(data->UpperText(), language));
    view->SetBottomText(data->BottomText());
}

}  // namespace game

REGISTER_COMPONENT(game::SpecialMessageViewController)
