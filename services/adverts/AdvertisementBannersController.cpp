/*
 * Ties banners to the showing and hiding of a few screens listed in one table. For each row,
 * Enable adds one listener that asks AdvertisementsModel for a banner and one that hides it, and
 * Disable walks the same table to remove them. Between the two, _listened holds the ViewsSystem
 * that carries the listeners.
 */
#include "services/adverts/AdvertisementBannersController.h"

#include "core/controllers/ControllerTable.h"

namespace game {

namespace {
struct BannerScreen {
    ViewConfigID view;
    AdPosition position;
};
// Enable and Disable pick ShowBottom for Bottom and ShowTopLeft for anything else, so a row with
// Center, say, would still show its banner at the top left. A new position needs its own method
// and a case in both.
constexpr BannerScreen Screens[] = {{ViewConfigID::SettingsConfig, AdPosition::Bottom},
                                    {ViewConfigID::FishInfoConfig, AdPosition::TopLeft},
                                    {ViewConfigID::QuestsConfig, AdPosition::TopLeft}};
}  // namespace

void AdvertisementBannersController::Enable() {
    ViewsSystem* views = viewsSystem.Get();
    if (!views) return;
    for (const BannerScreen& screen : Screens) {
        views->OnBeginShow().AddListener(
            screen.view, UniqueCallback<>::Bind(this, screen.position == AdPosition::Bottom
                                                          ? &AdvertisementBannersController::ShowBottom
                                                          : &AdvertisementBannersController::ShowTopLeft));
        views->OnEndHide().AddListener(screen.view, UniqueCallback<>::Bind(this, &AdvertisementBannersController::Hide));
    }
    // Remembered so that Disable turns to the system that was given the listeners, whatever
    // viewsSystem yields by then.
    _listened = views;
}

void AdvertisementBannersController::Disable() {
    ViewsSystem* views = _listened.Get();
    // Emptied before the check, so a second Disable in a row finds no system and does nothing.
    _listened = {};
    if (!views) return;
    for (const BannerScreen& screen : Screens) {
        // Bound from the same object and by the same choice of method as in Enable; the two places
        // have to change together.
        views->OnBeginShow().RemoveListener(
            screen.view, UniqueCallback<>::Bind(this, screen.position == AdPosition::Bottom
                                                          ? &AdvertisementBannersController::ShowBottom
                                                          : &AdvertisementBannersController::ShowTopLeft));
        views->OnEndHide().RemoveListener(screen.view, UniqueCallback<>::Bind(this, &AdvertisementBannersController::Hide));
    }
}

void AdvertisementBannersController::Show(AdPosition position) {
    if (AdvertisementsModel* ads = advertisementsModel.Get()) ads->ShowBanner(position);
}

void AdvertisementBannersController::Hide() {
    if (AdvertisementsModel* ads = advertisementsModel.Get()) ads->HideBanner();
}

REGISTER_CONTROLLER(ControllerID::AdvertisementBannersController, AdvertisementBannersController)

}  // namespace game
