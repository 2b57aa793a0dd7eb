#pragma once
// Banners on three screens: the settings window at the bottom, the fish card and the quests
// window at the top left; each is asked for when its screen begins to show and hidden once
// the screen has ended hiding.
#include "core/controllers/IController.h"
#include "core/injection/Inject.h"
#include "core/views/ViewsSystem.h"
#include "services/adverts/AdvertisementsModel.h"

namespace game {

class AdvertisementBannersController : public IController {
public:
    Inject<AdvertisementsModel> advertisementsModel{this};
    Inject<ViewsSystem> viewsSystem{this};

    void Enable() override;
    void Start() override {}
    void Disable() override;

private:
    void ShowBottom() { Show(AdPosition::Bottom); }
    void ShowTopLeft() { Show(AdPosition::TopLeft); }
    void Show(AdPosition position);
    void Hide();
    Handle<ViewsSystem> _listened;
};

}  // namespace game
