/*
 * Keeps the fish window in step with its models and turns its button presses into sales and
 * purchases. Show subscribes to the models and the view, then runs the updates once; later each
 * event reruns just the updates it affects. Sales go through TrySellFishInCell, which changes the
 * inventory and the coins, while the callers play the coin animation. The window's cells are
 * redrawn from the container's change event, not by the selling code. Most models are checked
 * before use, so a missing one switches off its own part.
 */
#include "inventory/fishinventory/InventoryViewController.h"

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "inventory/data/FishItemData.h"
#include "inventory/items/FishSavableData.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {
namespace {

void Play(AudioID id) {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(id);
}

}  // namespace

// Without a localization model the key's own name is shown, so a label is not left blank for that
// reason.
std::string InventoryViewController::Text(LocalizationKeyID key) const {
    return localizationModel ? localizationModel->GetString(key) : std::string(EnumName(key));
}

// Takes the middle of the world rectangle: x 100 with width 60 gives 130. An element without a
// RectTransform gives the origin.
Vector2 InventoryViewController::ScreenPositionOf(Component& element) {
    auto* rect = dynamic_cast<RectTransform*>(&element.GetTransform());
    if (!rect) return {0, 0};
    const Rect world = rect->WorldRect();
    return {world.x + world.width * 0.5f, world.y + world.height * 0.5f};
}

// The updates at the end bring the window up to date with whatever changed while nothing was
// subscribed. Clearing first keeps a repeated Show from handling each event twice.
void InventoryViewController::Show() {
    _subscriptions.Clear();
    watchRewardedFishCellPurchase.Reset(
        purchasesModel ? purchasesModel->GetInfo<ReadyPurchaserBase>(PurchaseID::WatchRewardedFishCellPurchase) : nullptr);
    // The video may become ready while the window is open, and the pearl button then has to give
    // way to the video button.
    if (ReadyPurchaserBase* video = watchRewardedFishCellPurchase.Get())
        _subscriptions.Add(video->OnReady, [this] { UpdateAddCellButtons(); });
    if (InventoryViewModel* model = inventoryViewModel.Get()) {
        _subscriptions.Add(model->OnSetCollapsedChanged, [this] { StateAnimation(); });
        // The prices follow trading at once: a window already open when the player reaches
        // the trader would otherwise show no prices until the inventory next changes.
        _subscriptions.Add(model->OnCanTradeChanged, [this] {
            UpdateSellButton();
            UpdateInventoryView();
        });
        _subscriptions.Add(model->OnShowTutorialHilightForSellButtonChanged, [this] { UpdateSellButtonTutorialHilight(); });
    }
    if (LocalizationModel* localization = localizationModel.Get())
        _subscriptions.Add(localization->OnChangeLanguage, [this] { UpdateText(); });
    if (InventoryModel* fish = inventoryModel.Get())
        _subscriptions.Add(fish->ItemsContainer().OnChanged, [this] {
            // A new or emptied cell can alter the icons, the choice of add-cell button and the
            // price of the next cell, so all three are refreshed.
            UpdateInventoryView();
            UpdateAddCellButtons();
            UpdateAddButtonText();
        });
    if (InventoryView* view = View()) {
        _subscriptions.Add(view->OnSellButtonClick, [this] { OnSellAll(); });
        _subscriptions.Add(view->OnAddCellButtonClick, [this] { OnAddCellButton(); });
        _subscriptions.Add(view->OnAddCellVideoButtonClick, [this] { OnAddCellVideoButton(); });
    }
    UpdateInventoryView();
    UpdateText();
    StateAnimation();
    UpdateSellButton();
    UpdateAddCellButtons();
    UpdateSellButtonTutorialHilight();
}

void InventoryViewController::Hide() {
    _subscriptions.Clear();
    watchRewardedFishCellPurchase.Reset();
    // The highlight sits on the button itself and would outlast the subscriptions that control it,
    // so it is switched off here.
    if (InventoryView* view = View())
        Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(view->SellButton());
}

// Pairs cells and cell views by index. With 5 cells and 3 views, two views are cloned at n = 3 and
// n = 4; with 3 cells and 5 views, views 3 and 4 are switched off and kept for later.
void InventoryViewController::UpdateInventoryView() {
    InventoryView* view = View();
    InventoryModel* fish = inventoryModel.Get();
    if (!view || !fish) return;
    const bool trading = inventoryViewModel && inventoryViewModel->CanTrade();
    const auto& cells = fish->ItemsContainer().Cells();
    std::vector<CellView*> cellViews = view->CellViews();
    for (std::size_t n = 0; n < cells.size(); ++n) {
        // Each pass adds at most one view, so n can reach the size of the list but never pass it.
        // The local list has to grow along with the window's own.
        if (n == cellViews.size()) {
            CellView* added = view->AddCellView();
            if (!added) break;  // a window authored without a cell view shows nothing
            cellViews.push_back(added);
        }
        CellView& cellView = *cellViews[n];
        // The view may have been switched off by an earlier pass with fewer cells.
        cellView.GetGameObject().SetActive(true);
        const CellModel& cell = *cells[n];
        if (cell.HasItem()) {
            const auto data = cell.Item()->GetItemData<FishItemData>();
            // Items whose data is not FishItemData fall back to the ordinary icon.
            cellView.SetIcon(data ? data->ExtraIcon() : cell.Item()->itemData()->Icon());
            cellView.ActivatePrice(trading);
            cellView.SetPrice(std::to_string(FishSavableData::RewardOf(*cell.Item())));
        } else {
            cellView.SetIcon(view->DefaultIcon());
            cellView.SetIconColor(view->DefaultIconColor());
            cellView.ActivatePrice(false);
        }
    }
    for (std::size_t n = cells.size(); n < cellViews.size(); ++n) cellViews[n]->GetGameObject().SetActive(false);
}

void InventoryViewController::UpdateText() {
    InventoryView* view = View();
    if (!view) return;
    view->SetSellButtonLable(Text(LocalizationKeyID::sellAll));
    view->SetAddCellVideoButtonLable(Text(LocalizationKeyID::addCell));
    UpdateAddButtonText();
}

// Once all cells are open there is no next cell to price, so the old label stays;
// UpdateAddCellButtons hides that button in the same case.
void InventoryViewController::UpdateAddButtonText() {
    InventoryView* view = View();
    InventoryModel* fish = inventoryModel.Get();
    if (!view || !fish || fish->IsAllCellsOpened()) return;
    view->SetAddCellButtonLable(RichTextExtensions::AddPearlsIcon(Text(LocalizationKeyID::addCell), true) +
                                std::to_string(fish->GetOpenCellCost()));
}

// Shows at most one of the two buttons. The video comes first when it can be bought, pearls are
// the fallback, and neither shows when monetization is unavailable or all cells are open.
void InventoryViewController::UpdateAddCellButtons() {
    InventoryView* view = View();
    if (!view) return;
    const auto show = [](Button* button, bool shown) {
        if (button) button->GetGameObject().SetActive(shown);
    };
    const bool offered = monetizationModel && monetizationModel->IsAvaliable() && inventoryModel &&
                         !inventoryModel->IsAllCellsOpened();
    const bool video = offered && purchasesModel && purchasesModel->IsCanPurchase(PurchaseID::WatchRewardedFishCellPurchase);
    show(view->AddCellVideoButton(), video);
    show(view->AddCellButton(), offered && !video);
}

void InventoryViewController::UpdateSellButton() {
    InventoryView* view = View();
    if (!view || !view->SellButton()) return;
    view->SellButton()->GetGameObject().SetActive(inventoryViewModel && inventoryViewModel->CanTrade());
}

void InventoryViewController::UpdateSellButtonTutorialHilight() {
    InventoryView* view = View();
    if (!view || !view->SellButton()) return;
    if (inventoryViewModel && inventoryViewModel->IsTutrialHililghtForSellButton())
        Extensions::SafeActivateComponent<TutorialHilightAndAnimation>(*view->SellButton());
    else
        Extensions::SafeDeactivateComponent<TutorialHilightAndAnimation>(view->SellButton());
}

// Anything but a collapsed model unfolds the window, including a missing model, so Show also
// slides it in.
void InventoryViewController::StateAnimation() {
    InventoryView* view = View();
    if (!view) return;
    if (inventoryViewModel && inventoryViewModel->Collapsed())
        view->PlayCollapseAnimation();
    else
        view->PlayUnfoldAnimation();
}

// The reward is cleared first, so every early return leaves it at 0. The ID and the price are read
// before the removal, and coins are added only after the removal succeeded.
bool InventoryViewController::TrySellFishInCell(int cellIndex, int& reward) {
    reward = 0;
    InventoryModel* fish = inventoryModel.Get();
    if (!fish) return false;
    CellModel* cell = fish->ItemsContainer().FindCellAt(cellIndex);
    if (!cell || !cell->HasItem()) return false;
    // Keep the fish: taking the last unit empties the cell.
    const InventoryItemPtr item = cell->Item();
    const std::string fishID = item->ID();
    const int price = FishSavableData::RewardOf(*item);
    {
        // The group lasts until the closing brace and covers both the removal and the coins.
        // Moving either one out would let them be saved apart.
        StorageModel::SaveGroup sale(storageModel.Get());
        int left = 0;
        if (!fish->ItemsContainer().TryRemoveItemInCell(cellIndex, 1, left)) return false;
        reward = price;
        if (coinsModel) coinsModel->AddCoins(reward, AddCoinsType::SellFish);
    }
    // Announced after the group has closed, so whatever the trade model does in response is not
    // part of the sale's own save.
    if (tradeModel) tradeModel->FishSold(fishID);
    return true;
}

// Cells holding 3 fish worth 10 each and 1 fish worth 25 bring 10 + 25 = 35, and the first cell
// keeps 2. Empty cells add nothing, and a total of 0 plays no coins.
void InventoryViewController::OnSellAll() {
    Play(AudioID::Click);
    InventoryModel* fish = inventoryModel.Get();
    if (!fish) return;
    int total = 0;
    for (int i = 0; i < fish->ItemsContainer().CellsCount(); ++i) {
        int reward = 0;
        if (TrySellFishInCell(i, reward)) total += reward;
    }
    InventoryView* view = View();
    if (total > 0 && animatedCoinsModel)
        animatedCoinsModel->PlayCoinsAnimation(total, view && view->SellButton() ? ScreenPositionOf(*view->SellButton())
                                                                                 : Vector2{0, 0});
}

void InventoryViewController::OnCellSwipe(CellView& cellView) {
    int reward = 0;
    TrySellFishInCell(cellView.Id, reward);
    // The result of the sale is not needed: a failed one leaves the reward at 0, which already
    // stops the animation.
    if (reward > 0 && animatedCoinsModel) animatedCoinsModel->PlayCoinsAnimation(reward, ScreenPositionOf(cellView));
}

// Nothing changes until the pearls are known to suffice; otherwise the store opens and the method
// ends. The cost is read once, before the cell is added, so the amount checked is also the amount
// charged.
void InventoryViewController::OnAddCellButton() {
    InventoryModel* fish = inventoryModel.Get();
    if (!fish || fish->IsAllCellsOpened()) return;
    Play(AudioID::Click);
    const int cost = fish->GetOpenCellCost();
    if (!pearlsModel || !pearlsModel->CanSpendPearls(cost)) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    {
        StorageModel::SaveGroup purchase(storageModel.Get());
        fish->ItemsContainer().AddCell();
        pearlsModel->RemvoePearls(cost, RemovePearlsType::BuyFishSlot);
    }
    // Asks for the price again now that the cell and the pearls have both changed.
    UpdateAddButtonText();
}

// Only starts the purchase; no cell is added here. Readiness is asked again because it may have
// changed since the button was shown.
void InventoryViewController::OnAddCellVideoButton() {
    InventoryModel* fish = inventoryModel.Get();
    if (!fish || fish->IsAllCellsOpened()) return;
    Play(AudioID::Click);
    if (purchasesModel && purchasesModel->IsCanPurchase(PurchaseID::WatchRewardedFishCellPurchase))
        purchasesModel->Purchase(PurchaseID::WatchRewardedFishCellPurchase);
}

}  // namespace game

REGISTER_COMPONENT(game::InventoryViewController)
