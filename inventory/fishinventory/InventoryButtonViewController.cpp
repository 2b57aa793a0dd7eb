/*
 * Connects the fish button's view with its model and the fish inventory. Show subscribes to all
 * three and then fills the view once; later container changes recount the cells, and model events
 * drive the highlights. A click travels the other way, from the view to the model.
 */
#include "inventory/fishinventory/InventoryButtonViewController.h"

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "core/helpers/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

void InventoryButtonViewController::Show() {
    // Show may run again, and old subscriptions would then make each event act twice.
    _subscriptions.Clear();
    if (InventoryButtonViewModel* model = inventoryButtonViewModel.Get()) {
        _subscriptions.Add(model->OnSetTutorialHilightChanged, [this] { UpdateTutorialHilight(); });
        _subscriptions.Add(model->OnHilight, [this] {
            if (InventoryButtonView* view = View()) view->PlayHilightAnimation();
        });
    }
    if (InventoryButtonView* view = View()) _subscriptions.Add(view->OnClick, [this] { OnClick(); });
    if (InventoryModel* fish = inventoryModel.Get())
        _subscriptions.Add(fish->ItemsContainer().OnChanged, [this] { UpdateFillAmaount(); });
    // The events report later changes only, so the present state is drawn here.
    UpdateFillAmaount();
    UpdateTutorialHilight();
}

void InventoryButtonViewController::UpdateFillAmaount() {
    InventoryButtonView* view = View();
    InventoryModel* fish = inventoryModel.Get();
    if (!view || !fish) return;
    // Recounted from the cells each time, so no running count can drift.
    int used = 0;
    for (const auto& cell : fish->ItemsContainer().Cells())
        if (cell->HasItem()) ++used;
    const int total = fish->ItemsContainer().CellsCount();
    // With 3 of 12 cells holding an item the text is "3/12" and the bar is filled to 0.25.
    view->SetTextField(Format("{0}/{1}", used, total));
    // An inventory without cells is empty, not a division by zero.
    if (Image* fill = view->FillImage()) fill->SetFillAmount(total > 0 ? static_cast<float>(used) / total : 0.0f);
}

void InventoryButtonViewController::UpdateTutorialHilight() {
    InventoryButtonView* view = View();
    if (!view) return;
    // A missing model also ends here and switches the highlight off.
    if (inventoryButtonViewModel && inventoryButtonViewModel->TutorialHilight())
        Extensions::SafeActivateComponent<TutorialHilight>(*view);
    else
        Extensions::SafeDeactivateComponent<TutorialHilight>(view);
}

void InventoryButtonViewController::OnClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    if (inventoryButtonViewModel) inventoryButtonViewModel->Click();
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryButtonViewController)
