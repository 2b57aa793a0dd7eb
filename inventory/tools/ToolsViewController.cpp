/*
 * Pairs the tools in the inventory with the panel's fixed cell views and handles their taps. Show
 * runs Reset, which picks the cells to list, gives their items to the views, draws them and
 * subscribes. After that, inventory changes lead to UpdateAllCellViews, which redraws the listed
 * cells without choosing them anew. A purchase adds the tool and takes the pearls inside one save
 * group.
 */
#include "inventory/tools/ToolsViewController.h"

#include <string>

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/ToolItemData.h"
#include "inventory/items/ToolSavableData.h"

namespace game {

namespace {

StorageModel* Storage() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<StorageModel>() : nullptr;
}

std::shared_ptr<const ToolItemData> ToolDataOf(const InventoryItemPtr& item) {
    return item ? item->GetItemData<ToolItemData>() : nullptr;
}

}  // namespace

void ToolsViewController::Show() {
    Reset();
    // Kept apart from _subscriptions because Reset empties that one; the language subscription
    // lives from Show to Hide.
    _language.Clear();
    if (localizationModel) _language.Add(localizationModel->OnChangeLanguage, [this] { UpdateButtonsText(); });
    UpdateButtonsText();
}

void ToolsViewController::Hide() {
    Unsubscribe();
    _language.Clear();
}

void ToolsViewController::Unsubscribe() {
    engine::Log::Info("Unsubscribe");
    _subscriptions.Clear();
}

// A view counts as shown when it is active and holds an item. OnShowUlockTool dereferences the
// item on the strength of this.
std::vector<ToolsCellView*> ToolsViewController::ShownCellViews() const {
    std::vector<ToolsCellView*> shown;
    if (ToolsView* view = View())
        for (ToolsCellView* cell : view->Cells())
            if (cell->GetGameObject().ActiveSelf() && cell->Item()) shown.push_back(cell);
    return shown;
}

void ToolsViewController::Reset() {
    Unsubscribe();
    // Emptied before the early return, so a missing view or inventory leaves no stale indices
    // behind.
    cellModels.clear();
    ToolsView* view = View();
    if (!view || !inventoryToolsModel) return;
    const auto& cells = inventoryToolsModel->ItemsContainer().Cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellModel& cell = *cells[i];
        // HasItem has to be tested first, as the item is dereferenced to find its tool.
        if (cell.HasItem() && !InventoryToolsModel::IsDefaultTool(InventoryToolsModel::ToolOf(*cell.Item())))
            cellModels.push_back(static_cast<int>(i));
    }

    const std::vector<ToolsCellView*> views = view->Cells();
    // All views are emptied and hidden first; otherwise a showing with fewer tools than the last
    // would leave old cells standing.
    for (ToolsCellView* cell : views) {
        cell->SetItem(nullptr);
        cell->GetGameObject().SetActive(false);
    }
    if (cellModels.size() > views.size())
        engine::Log::Error("The tools panel has " + std::to_string(views.size()) + " cell views for " +
                 std::to_string(cellModels.size()) + " tools; the rest are not shown");
    for (std::size_t i = 0; i < cellModels.size() && i < views.size(); ++i) {
        ToolsCellView& cell = *views[i];
        // The order matters: UpdateCellView reads the item from the view, and the cell is
        // activated only once it is drawn.
        cell.SetItem(cells[static_cast<std::size_t>(cellModels[i])]->Item());
        _subscriptions.Add(cell.OnAddClick, [this](InventoryItemPtr item) { OnAddClick(item); });
        _subscriptions.Add(cell.OnToolClick, [this](ToolsCellView* clicked) { OnToolClick(clicked); });
        UpdateCellView(cell);
        cell.GetGameObject().SetActive(true);
    }
    // Has to follow the loop, since ShownCellViews passes over views that are still hidden or
    // empty.
    UpdateButtonsText();

    engine::Log::Info("Subscribe");
    _subscriptions.Add(inventoryToolsModel->ItemsContainer().OnChanged, [this] { UpdateAllCellViews(); });
    if (toolsViewModel) {
        _subscriptions.Add(toolsViewModel->OnClick, [this] { UpdateAllCellViews(); });
        _subscriptions.Add(toolsViewModel->OnShowUlockTool, [this](bool show) { OnShowUlockTool(show); });
    }
}

void ToolsViewController::UpdateCellView(ToolsCellView& view) {
    const InventoryItemPtr& item = view.Item();
    const auto definition = ToolDataOf(item);
    // With no item or definition the cell keeps whatever it showed before.
    if (!item || !definition) return;
    // Broken means that no piece is left in the stack; the durability value plays no part.
    const bool broken = item->Count() <= 0;
    view.SetIcon(definition->Icon());
    view.SetIconColor(broken ? view.BrokenIconColor() : view.NormalIconColor());
    view.SetBroken(broken);
    view.SetDurabilityActive(!broken);
    // Each redraw closes the add button, so one opened by a tap does not outlast the next change
    // of the tools.
    view.SetAddButtonActive(false);
    // A durability of 30 with a full value of 40 fills the bar to 0.75.
    const float full = definition->FullDurability();
    const float durability = item->GetPropertyValue<float>(ToolSavableData::DurabilityProperty);
    // A definition without a full durability shows an empty bar rather than dividing by 0.
    view.SetDurabilityfill(full > 0 ? durability / full : 0);
    view.SetCountText(std::to_string(item->Count()));
    view.SetCountTextColor(broken ? view.BrokenTextColor() : view.NormalTextColor());
}

void ToolsViewController::UpdateButtonsText() {
    const std::string add = localizationModel ? localizationModel->GetString(LocalizationKeyID::add) : std::string();
    for (ToolsCellView* cell : ShownCellViews()) {
        const auto definition = ToolDataOf(cell->Item());
        cell->SetAddButtonText(RichTextExtensions::AddPearlsIcon(add, true) +
                               std::to_string(definition ? definition->AddCost() : 0));
    }
}

void ToolsViewController::UpdateAllCellViews() {
    if (!inventoryToolsModel || !View()) return;
    const auto& container = inventoryToolsModel->ItemsContainer();
    const std::vector<ToolsCellView*> views = View()->Cells();
    for (const int index : cellModels) {
        const CellModel* cell = container.FindCellAt(index);
        if (!cell || !cell->Item()) continue;
        // Matched by item and not by position, because the indices skip empty cells and the
        // default tool: with that tool in cell 0, the first view may show cell 1.
        for (ToolsCellView* view : views)
            if (view->Item() == cell->Item()) UpdateCellView(*view);
    }
    UpdateButtonsText();
}

void ToolsViewController::OnToolClick(ToolsCellView* cell) {
    // Other cells are left alone, so several add buttons can be open at once.
    if (cell) cell->SetAddButtonActive(!cell->IsAddButtonsActive());
}

void ToolsViewController::OnAddClick(const InventoryItemPtr& item) {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    const auto definition = ToolDataOf(item);
    if (!definition || !pearlsModel || !inventoryToolsModel) return;
    const int cost = definition->AddCost();
    // Checked before anything is added, so the tool is never handed over when the pearls are
    // short.
    if (!pearlsModel->CanSpendPearls(cost)) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    {
        // The inner block ends the save group before Click below, so it covers just the added tool
        // and the charge; the early return ends it as well.
        StorageModel::SaveGroup action(Storage());
        // A tool that finds no room is not bought: nothing is charged.
        if (inventoryToolsModel->AddTool(InventoryItem(definition, 1)) <= 0) return;
        pearlsModel->RemvoePearls(cost, RemovePearlsType::BuyTool);
    }
    // Reached only after a completed purchase; a refusal for want of pearls or room returns
    // earlier.
    if (toolsViewModel) toolsViewModel->Click();
}

void ToolsViewController::OnShowUlockTool(bool show) {
    // While monetization is blocked this is false even for show = true, so an offer then closes
    // the add buttons it applies to.
    const bool visible = show && !(monetizationModel && monetizationModel->IsBlocked());
    const std::vector<ToolsCellView*> shown = ShownCellViews();
    if (toolsViewModel && toolsViewModel->HasTargetTool()) {
        const ToolID target = *toolsViewModel->TargetToolID();
        // No break at the first match: several stacks of the target tool all get the button, and
        // cells of other tools keep their state.
        for (ToolsCellView* cell : shown)
            if (InventoryToolsModel::ToolOf(*cell->Item()) == target) cell->SetAddButtonActive(visible);
        return;
    }
    // Without a target the offer applies to every shown cell.
    for (ToolsCellView* cell : shown) cell->SetAddButtonActive(visible);
}

}  // namespace game

REGISTER_COMPONENT(game::ToolsViewController)
