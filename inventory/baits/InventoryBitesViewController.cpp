/*
 * Keeps the panel's views in step with the bait container by redrawing from the model instead of
 * patching single cells. Show wires the events and draws everything once; after that each event
 * reruns just the update methods it affects, and Hide drops the wiring. A cell view's Id equals
 * the index of its cell model, and that number links a tap, the stored selection and the outline.
 * Selection id -1 stands for the default cell, meaning no bait. Most methods return early when the
 * view or a model is absent.
 */
#include "inventory/baits/InventoryBitesViewController.h"

#include <string>

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "core/helpers/Logger.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/BaitItemData.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

namespace {

// Null when the models system is not there, so the save group in OnAddCellButtonClick may be built
// from a null storage.
StorageModel* Storage() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<StorageModel>() : nullptr;
}

void PlayClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
}

}  // namespace

// Clearing first lets Show run again without doubling callbacks. With no view or inventory model
// it stops there, leaving nothing subscribed.
void InventoryBitesViewController::Show() {
    _subscriptions.Clear();
    InventoryBitesView* view = View();
    if (!view || !inventoryBitesModel) return;

    // The purchase can become ready while the panel is open, so its OnReady swaps the pearl button
    // for the video one without waiting for another change.
    watchRewardedBaitsCellPurchase.Reset(
        purchasesModel ? purchasesModel->GetInfo<ReadyPurchaserBase>(PurchaseID::WatchRewardedBaitsCellPurchase) : nullptr);
    if (ReadyPurchaserBase* video = watchRewardedBaitsCellPurchase.Get())
        _subscriptions.Add(video->OnReady, [this] { UpdateAddCellButtons(); });

    // Must come before UpdateCells below: this loop subscribes the views that already exist, while
    // UpdateCells subscribes each view it clones. In the other order a fresh clone could be
    // subscribed twice.
    const std::vector<CellView*> cells = view->Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i]->Id = static_cast<int>(i);
        SubscribeCell(*cells[i]);
    }

    // One handler serves both a bought cell and a changed stack, as the container raises the same
    // event for both. A new cell can alter the price and end the offer, hence the button and its
    // text are refreshed too.
    _subscriptions.Add(inventoryBitesModel->ItemsContainer().OnChanged, [this] {
        UpdateCells();
        UpdateAddCellButtons();
        UpdateFillAmount();
        UpdateAddButtonText();
    });
    _subscriptions.Add(view->OnResetBite, [this] { OnResetBiteClick(); });
    _subscriptions.Add(view->OnBaitsButtonClick, [this] { OnBaitsButtonClick(); });
    _subscriptions.Add(view->OnAddCellButtonClick, [this] { OnAddCellButtonClick(); });
    _subscriptions.Add(view->OnAddCellVideoButtonClick, [this] { OnAddCellVideoButtonClick(); });
    if (inventoryBitesViewModel) {
        _subscriptions.Add(inventoryBitesViewModel->OnSetCollapsedChanged, [this] { PlayAnimation(); });
        _subscriptions.Add(inventoryBitesViewModel->OnSetTutorialHilightChanged, [this] { UpdateTutorialHilight(); });
        _subscriptions.Add(inventoryBitesViewModel->OnHilight, [this] { OnHilight(); });
        _subscriptions.Add(inventoryBitesViewModel->OnShowInventoryFull, [this] { OnShowInventoryFull(); });
    }
    if (localizationModel) _subscriptions.Add(localizationModel->OnChangeLanguage, [this] { UpdateText(); });

    // UpdateCells goes first because the outline and the tutorial mark look up views by index, and
    // those may have just been cloned. PlayAnimation also refreshes the add-cell buttons, so they
    // need no call of their own.
    UpdateCells();
    UpdateText();
    PlayAnimation();
    UpdateFillAmount();
    UpdateTutorialHilight();
    HilightSelectedCell();
}

void InventoryBitesViewController::Hide() {
    Logger::Log(std::string("Hide InventoryView"));
    _subscriptions.Clear();
    watchRewardedBaitsCellPurchase.Reset();
}

void InventoryBitesViewController::SubscribeCell(CellView& view) {
    _subscriptions.Add(view.OnClick, [this](CellView& clicked) { OnCellClick(clicked); });
}

// Both parts are needed: with the flag set but no bait chosen, the player can still make a first
// choice, and only then does the block close.
bool InventoryBitesViewController::BlockBaitSelection() const {
    return inventoryBitesViewModel && inventoryBitesViewModel->BlockBaitSelectionWhenBaitIsSelected() &&
           inventoryBitesModel && inventoryBitesModel->SelectedBaitItem();
}

// Walks models and views by the same index. With 5 cells and 3 views, n = 3 finds the list used up
// and clones one, the list grows to 4, and n = 4 does the same.
void InventoryBitesViewController::UpdateCells() {
    InventoryBitesView* view = View();
    if (!view || !inventoryBitesModel) return;
    const auto& cells = inventoryBitesModel->ItemsContainer().Cells();
    std::vector<CellView*> views = view->Cells();
    for (std::size_t n = 0; n < cells.size(); ++n) {
        if (n == views.size()) {
            CellView* added = view->AddCell();
            if (!added) return;  // no cell view to clone from
            added->Id = static_cast<int>(n);
            SubscribeCell(*added);
            views.push_back(added);
        }
        CellView& cellView = *views[n];
        cellView.GetGameObject().SetActive(true);
        const CellModel& cell = *cells[n];
        if (cell.HasItem()) {
            // HasItem also vouches for a non-null definition, so itemData can be dereferenced
            // here.
            const InventoryItemPtr& item = cell.Item();
            // A single bait shows no number: a count of 1 gives an empty text, 2 gives "2".
            cellView.SetCount(item->Count() < 2 ? std::string() : std::to_string(item->Count()));
            cellView.SetIcon(item->itemData()->Icon());
            cellView.SetTierBackgroundColor(item->itemData()->Tier());
        } else {
            cellView.SetCount(std::string());
            cellView.SetEmptyIcon();
            cellView.SetDefaultBackgroundColor();
        }
    }
    // Spare views are switched off, not destroyed; the loop above switches them on again once the
    // container has that many cells.
    for (std::size_t n = cells.size(); n < views.size(); ++n) views[n]->GetGameObject().SetActive(false);
}

// Counts occupied cells, not baits, so a stack of 20 weighs the same as a single one. With 8 cells
// and 3 empty, used is 5, the text is "5/8" and the fill 0.625.
void InventoryBitesViewController::UpdateFillAmount() {
    InventoryBitesView* view = View();
    if (!view || !inventoryBitesModel) return;
    const auto& container = inventoryBitesModel->ItemsContainer();
    const int total = container.CellsCount();
    const int used = total - container.GetEmptyCellsCount();
    view->SetCountText(std::to_string(used) + "/" + std::to_string(total));
    // No cells at all reads as empty, not as a division by zero.
    view->SetFillAmount(total > 0 ? static_cast<float>(used) / static_cast<float>(total) : 0.0f);
}

// Turns a selection id into its view. An id with no matching view gives null, so callers test the
// result before touching the outline.
CellView* InventoryBitesViewController::ViewOfSelection(int id) const {
    InventoryBitesView* view = View();
    if (!view) return nullptr;
    if (id == -1) return view->DefautlCell();
    CellView* found = nullptr;
    return Extensions::TryGetItemInCollection(view->Cells(), id, found) ? found : nullptr;
}

void InventoryBitesViewController::HilightSelectedCell() {
    if (CellView* selected = ViewOfSelection(SelectedCellID())) selected->SetOutlineSelected(true);
}

void InventoryBitesViewController::SelectCellAndUpdateView(CellView* view) {
    // The old outline has to go before the id changes, since the old view is found through the
    // stored id. Moving from cell 2 to cell 4 clears 2, stores 4, then outlines 4.
    if (CellView* old = ViewOfSelection(SelectedCellID())) old->SetOutlineSelected(false);
    // Null and the default cell both mean no bait and are stored as -1, whatever Id the default
    // cell carries.
    const bool none = !view || (View() && view == View()->DefautlCell());
    SetSelectedCellID(none ? -1 : view->Id);
    if (CellView* selected = ViewOfSelection(SelectedCellID())) selected->SetOutlineSelected(true);
}

void InventoryBitesViewController::OnCellClick(CellView& view) {
    if (!inventoryBitesModel) return;
    // A view left over from a larger container can have an Id past the last cell; such a tap is
    // dropped without a sound, as is one made under the tutorial's block.
    if (view.Id >= inventoryBitesModel->ItemsContainer().CellsCount() || BlockBaitSelection()) return;
    PlayClick();
    const CellModel* cell = nullptr;
    std::vector<const CellModel*> cells;
    // The container owns its cells through unique_ptr, so plain pointers are gathered for the
    // lookup. They serve this call only.
    for (const auto& model : inventoryBitesModel->ItemsContainer().Cells()) cells.push_back(model.get());
    if (!Extensions::TryGetItemInCollection(cells, view.Id, cell) || !cell) {
        Logger::Error(std::string("No model with this index"));
        return;
    }
    // A tap on an empty cell clicks but leaves the current selection as it was.
    if (cell->HasItem()) SelectCellAndUpdateView(&view);
}

void InventoryBitesViewController::OnResetBiteClick() {
    if (BlockBaitSelection()) return;
    PlayClick();
    SelectCellAndUpdateView(View() ? View()->DefautlCell() : nullptr);
}

void InventoryBitesViewController::OnBaitsButtonClick() {
    PlayClick();
    // The animation is not started here: SetCollapsed raises its event, and the handler set in
    // Show runs PlayAnimation.
    if (inventoryBitesViewModel) inventoryBitesViewModel->SetCollapsed(!inventoryBitesViewModel->Collapsed());
}

// With no view model the panel is treated as folded. The buttons are refreshed afterwards because
// their visibility depends on the folded state.
void InventoryBitesViewController::PlayAnimation() {
    InventoryBitesView* view = View();
    if (!view) return;
    if (!inventoryBitesViewModel || inventoryBitesViewModel->Collapsed())
        view->PlayCollapseAnimation();
    else
        view->PlayUnfoldAnimation();
    UpdateAddCellButtons();
}

void InventoryBitesViewController::UpdateAddCellButtons() {
    InventoryBitesView* view = View();
    if (!view) return;
    const bool hidden = !(monetizationModel && monetizationModel->IsAvaliable()) ||
                        (inventoryBitesViewModel && inventoryBitesViewModel->Collapsed()) ||
                        (inventoryBitesModel && inventoryBitesModel->IsAllCellsOpened());
    // The video offer wins over the pearl price: the pearl button is shown only when the video
    // cannot be bought, and neither is shown when hidden is true.
    const bool video = !hidden && purchasesModel && purchasesModel->IsCanPurchase(PurchaseID::WatchRewardedBaitsCellPurchase);
    view->SetAddCellVideoButtonActive(video);
    view->SetAddCellButtonActive(!hidden && !video);
}

void InventoryBitesViewController::UpdateText() {
    InventoryBitesView* view = View();
    if (!view) return;
    view->AddCellVideoButtonText(localizationModel ? localizationModel->GetString(LocalizationKeyID::addCell) : std::string());
    UpdateAddButtonText();
}

void InventoryBitesViewController::UpdateAddButtonText() {
    InventoryBitesView* view = View();
    // With every cell open there is no next price to ask for, so the label keeps its last text.
    if (!view || !inventoryBitesModel || inventoryBitesModel->IsAllCellsOpened()) return;
    const std::string add = localizationModel ? localizationModel->GetString(LocalizationKeyID::addCell) : std::string();
    view->AddCellButtonText(RichTextExtensions::AddPearlsIcon(add, true) + std::to_string(inventoryBitesModel->GetOpenCellCost()));
}

void InventoryBitesViewController::OnAddCellButtonClick() {
    if (!inventoryBitesModel || !pearlsModel || inventoryBitesModel->IsAllCellsOpened()) return;
    PlayClick();
    // Read once before AddCell, so the check and the payment use the same amount even if the next
    // cell costs more.
    const int cost = inventoryBitesModel->GetOpenCellCost();
    if (!pearlsModel->CanSpendPearls(cost)) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    {
        // The inner braces set the group's lifetime: it ends only after the cell is added and the
        // pearls are taken. AddCell raises OnChanged inside it, so the panel redraws before the
        // payment.
        StorageModel::SaveGroup action(Storage());
        inventoryBitesModel->ItemsContainer().AddCell();
        pearlsModel->RemvoePearls(cost, RemovePearlsType::BuyBaitSlot);
    }
    if (InventoryBitesView* view = View()) view->SetAddCellButtonActive(!inventoryBitesModel->IsAllCellsOpened());
    UpdateAddButtonText();
}

void InventoryBitesViewController::OnAddCellVideoButtonClick() {
    if (!inventoryBitesModel || inventoryBitesModel->IsAllCellsOpened()) return;
    PlayClick();
    // Readiness may have changed since the button was drawn, so it is asked again. This only
    // starts the purchase; the new cell appears when the container reports a change.
    if (purchasesModel && purchasesModel->IsCanPurchase(PurchaseID::WatchRewardedBaitsCellPurchase))
        purchasesModel->Purchase(PurchaseID::WatchRewardedBaitsCellPurchase);
}

void InventoryBitesViewController::OnHilight() {
    if (InventoryBitesView* view = View()) {
        view->SetHilightAdd();
        view->PlayHilightAnimation();
    }
}

void InventoryBitesViewController::OnShowInventoryFull() {
    // Unfolding comes first so the flash plays on an open panel. The setter raises its event even
    // if the panel is already open, so the unfold animation starts in that case too.
    if (inventoryBitesViewModel) inventoryBitesViewModel->SetCollapsed(false);
    if (InventoryBitesView* view = View()) {
        view->PlayHilightButtonAnimation();
        view->SetHilightFull();
        view->PlayHilightAnimation();
    }
}

// The mark is taken off the remembered view before the search, as the first bait may now sit in
// another cell or be gone.
void InventoryBitesViewController::UpdateTutorialHilight() {
    if (CellView* old = oldHilightedCell.Get()) Extensions::SafeDeactivateComponent<TutorialHilight>(old);
    oldHilightedCell.Reset();
    InventoryBitesView* view = View();
    if (!view || !inventoryBitesModel) return;
    const auto& cells = inventoryBitesModel->ItemsContainer().Cells();
    int first = -1;
    // The loop stops at the first hit: with cells empty, empty, bait, first becomes 2. If it stays
    // -1 there is nothing to mark.
    for (std::size_t i = 0; i < cells.size() && first < 0; ++i)
        if (cells[i]->HasItem()) first = static_cast<int>(i);
    if (first < 0) return;
    CellView* target = nullptr;
    if (!Extensions::TryGetItemInCollection(view->Cells(), first, target) || !target) {
        Logger::Error(std::string("Can`t find view for cell to hilight"));
        return;
    }
    if (inventoryBitesViewModel && inventoryBitesViewModel->TutorialHilight())
        Extensions::SafeActivateComponent<TutorialHilight>(*target);
    else
        Extensions::SafeDeactivateComponent<TutorialHilight>(target);
    // Remembered so that the next call can clear this view even when a different cell comes first
    // by then.
    oldHilightedCell.Reset(target);
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryBitesViewController)
