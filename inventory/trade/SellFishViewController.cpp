/*
 * Fills the bubble's texts, sets its highlight and moves it over the fire. Showing it looks up the
 * camera and root canvas once, subscribes to the language, the inventory and the tutorial flag,
 * then refreshes everything. After that each event redraws only its own part, while the position
 * is worked out anew in every late update.
 */
#include "inventory/trade/SellFishViewController.h"

#include "core/helpers/Extensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "inventory/items/FishSavableData.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

void SellFishViewController::Show() {
    _subscriptions.Clear();
    _shown = true;
    SellFishView* view = View();
    cameraMain = Handle<Camera>(Camera::Main());
    Canvas* canvas = view ? view->GetComponentInParent<Canvas>() : nullptr;
    // The position is computed from the size of the outermost canvas, not of a nested one.
    if (canvas) canvas = canvas->RootCanvas();
    canvasRect = Handle<RectTransform>(canvas ? canvas->GetRectTransform() : nullptr);
    if (LocalizationModel* localization = localizationModel.Get())
        _subscriptions.Add(localization->OnChangeLanguage, [this] { UpdateMessageText(); });
    if (InventoryModel* fish = inventoryModel.Get())
        _subscriptions.Add(fish->ItemsContainer().OnChanged, [this] { UpdateCoinsText(); });
    if (SellFishViewModel* model = sellFishViewModel.Get())
        _subscriptions.Add(model->OnTutorialHilightChanged, [this] { UpdateTutorialHilight(); });
    // The subscriptions report later changes only, so the present values are written here.
    UpdateMessageText();
    UpdateCoinsText();
    UpdateTutorialHilight();
    LateUpdate();  // in place from the first frame it shows
}

void SellFishViewController::Hide() {
    _subscriptions.Clear();
    // Stops LateUpdate from moving a hidden bubble; the cached camera and canvas may stay set.
    _shown = false;
    if (SellFishView* view = View()) Extensions::SafeDeactivateComponent<TutorialHilight>(view);
}

// Without a localization model the key's own name is displayed, so the label is not left blank.
void SellFishViewController::UpdateMessageText() {
    if (SellFishView* view = View())
        view->SetMessageText(localizationModel ? localizationModel->GetString(LocalizationKeyID::allYourFish)
                                               : std::string("allYourFish"));
}

// Adds one reward per occupied cell, whatever amount the cell holds; a missing inventory is worth
// 0.
int SellFishViewController::FishWorth() const {
    const InventoryModel* fish = inventoryModel.Get();
    if (!fish) return 0;
    int worth = 0;
    for (const auto& cell : fish->ItemsContainer().Cells())
        if (cell->HasItem()) worth += FishSavableData::RewardOf(*cell->Item());
    return worth;
}

void SellFishViewController::UpdateCoinsText() {
    if (SellFishView* view = View()) view->SetCoinsText(std::to_string(FishWorth()));
}

void SellFishViewController::UpdateTutorialHilight() {
    SellFishView* view = View();
    if (!view) return;
    if (sellFishViewModel && sellFishViewModel->IsTutorialHilight())
        Extensions::SafeActivateComponent<TutorialHilight>(*view);
    else
        Extensions::SafeDeactivateComponent<TutorialHilight>(view);
}

void SellFishViewController::LateUpdate() {
    SellFishView* view = View();
    const __CampFireObjectView* fire = CampFire();
    Camera* camera = cameraMain.Get();
    RectTransform* canvas = canvasRect.Get();
    // The fire, camera or canvas can be absent; the bubble then keeps its last position.
    if (!_shown || !view || !view->GetRectTransform() || !fire || !camera || !canvas) return;
    const Vector3 viewport = camera->WorldToViewportPoint(fire->ViewPivotWorld());
    const Vector2 size = canvas->Size();
    // Viewport coordinates run from 0 to 1 from a corner, while the anchored position is measured
    // from the centre, hence minus half the size. On a 1920 by 1080 canvas, (0.75, 0.5) gives
    // (1440 - 960, 540 - 540) = (480, 0); (1, 1) gives (960, 540), which the view's default bounds
    // cut to (800, 400).
    view->SetScreenPosition({viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f});
}

}  // namespace game

REGISTER_COMPONENT(game::SellFishViewController)
