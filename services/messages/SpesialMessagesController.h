#pragma once
// Shows the received-item banner for each item SpesialMessagesModel announces: the rare
// banner for a rare item, else the regular one. MessageDisplayed is set while a banner is
// up; when a banner's timeline ends it is taken off the screen, and the flag clears once no
// banner is left. A banner already up when the controller is switched off still closes.
#include <vector>

#include "core/controllers/IController.h"
#include "core/views/ViewsSystem.h"
#include "services/messages/SpesialMessagesModel.h"

namespace game {

class SpesialMessagesController : public IController {
public:
    Inject<SpesialMessagesModel> spesialMessagesModel{this};
    Inject<ViewsSystem> viewsSystem{this};

    ~SpesialMessagesController() override;

    void Enable() override;
    void Start() override {}
    void Disable() override { _subscriptions.Clear(); }

private:
    void OnRecivedItem(const SpesialMessagesModel::DataPtr& data, bool isRare);
    void OnBannerHidden(IView& view);

    struct Banner {
        IView* view = nullptr;
        Handle<Component> component;  // tells a destroyed banner from a live one
        EventToken hideToken;
    };
    std::vector<Banner> _banners;
    Subscriptions _subscriptions;
};

}  // namespace game
