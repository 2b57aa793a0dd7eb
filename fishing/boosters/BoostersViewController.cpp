/*
 * Connects the booster button to the models behind it: Show subscribes to clicks, frame updates,
 * fishing state and the booster container, and the handlers push their results back into the view.
 * The first occupied cell of the container is cached in boosterItem, which decides the count, the
 * colours, the highlight and whether a click can fire. A shot writes the fish's health, removes
 * one booster and starts a cooldown that OnUpdate runs down. Icon and price come from the Pistol
 * definition, whatever item is cached.
 */
#include "fishing/boosters/BoostersViewController.h"

#include <cmath>
#include <limits>

#include "core/audio/AudioSystem.h"
#include "core/helpers/Extensions.h"
#include "core/injection/ModelsSystem.h"
#include "core/storage/StorageModel.h"
#include "engine/app/Assets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/time/Time.h"
#include "inventory/data/ItemDbModel.h"
#include "services/tutorial/TutorialHilight.h"

namespace game {

namespace {

// The ceiling of share x full health, for the share as the data file writes it: 0.1 read
// into a float lies a hair above a tenth, and a product that close to a whole number is
// that number, not one more.
int BoosterDamage(float share, int fullHealth) {
    // The product is taken in double, so the error that matters is the one share already carries
    // as a float. With 0.1 and 50 it is about 5.00000007, which the tolerance of about 0.0000024
    // turns into 5, where a bare ceiling would give 6.
    const double product = static_cast<double>(share) * fullHealth;
    const double whole = std::round(product);
    const double floatError = std::abs(product) * 4 * static_cast<double>(std::numeric_limits<float>::epsilon());
    if (std::abs(product - whole) <= floatError) return static_cast<int>(whole);
    // A real fraction goes up: 0.25 of 50 is 12.5, so the damage is 13.
    return static_cast<int>(std::ceil(product));
}

StorageModel* Storage() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<StorageModel>() : nullptr;
}

}  // namespace

std::shared_ptr<const BoosterItemData> BoostersViewController::Pistol() const {
    const ItemDbModel* items = ItemDbModel::Find();
    return items ? items->GetBoosterData(BoosterID::Pistol) : nullptr;
}

void BoostersViewController::Show() {
    // Dropping the old subscriptions first keeps a second Show without a Hide between them from
    // handling every click twice.
    _subscriptions.Clear();
    BoostersView* view = View();
    if (!view) return;
    if (ViewModel) {
        _subscriptions.Add(ViewModel->OnHilight, [this] {
            if (View()) View()->PlayHilightAnimation();
        });
        _subscriptions.Add(ViewModel->OnTutorialHilightChanged, [this] { UpdateTutorialHilight(); });
    }
    _subscriptions.Add(view->OnBoosterClick, [this] { OnBoosterClick(); });
    _subscriptions.Add(view->OnAddClick, [this] { OnAddClick(); });
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { OnUpdate(); });
    if (fishingModel) _subscriptions.Add(fishingModel->OnStateChange, [this] { OnStateChange(); });
    if (boostersModel)
        _subscriptions.Add(boostersModel->ItemsContainer().OnChanged, [this] {
            // The lookup has to come before SetupView, which reads boosterItem for the count and
            // the colours.
            FindBoosterItem();
            SetupView();
        });
    // Hide leaves isCooldown and its start time alone, so a cooldown can still be running here.
    // The fill is emptied for now, and the next OnUpdate paints whatever part remains.
    view->SetCooldownFill(0);
    FindBoosterItem();
    SetupView();
    UpdateTutorialHilight();
}

void BoostersViewController::Hide() {
    _subscriptions.Clear();
    Extensions::SafeDeactivateComponent<TutorialHilight>(View());
}

// The whole booster button, with its count and cooldown, is lifted above the tutorial's overlay.
void BoostersViewController::UpdateTutorialHilight() {
    BoostersView* view = View();
    if (!view) return;
    if (ViewModel && ViewModel->TutorialHilight())
        Extensions::SafeActivateComponent<TutorialHilight>(*view);
    else
        Extensions::SafeDeactivateComponent<TutorialHilight>(view);
}

// Takes the first cell that holds an item, without looking at which booster it is, and leaves
// boosterItem null when there is none.
void BoostersViewController::FindBoosterItem() {
    boosterItem = nullptr;
    if (!boostersModel) return;
    for (const auto& cell : boostersModel->ItemsContainer().Cells())
        if (cell && cell->HasItem()) {
            boosterItem = cell->Item();
            return;
        }
}

bool BoostersViewController::CanUseBooster() const {
    return State() == FishingState::pulling && boosterItem && !isCooldown;
}

void BoostersViewController::UpdateHighlight() {
    if (BoostersView* view = View()) view->SetIsActiveHighlight(CanUseBooster());
}

void BoostersViewController::SetupView() {
    BoostersView* view = View();
    if (!view) return;
    const auto pistol = Pistol();
    // A definition without an icon gets a generic star; with no definition at all the view keeps
    // the icon it has.
    if (pistol) view->SetBoosterIcon(pistol->Icon().empty() ? "Icons/star" : pistol->Icon());
    if (boosterItem) {
        view->SetCountText(std::to_string(boosterItem->Count()));
        view->SetIconColor(view->NormalIconColor());
        view->SetCountTextColor(view->NormalTextColor());
    } else {
        view->SetCountText("0");
        view->SetIconColor(view->ZeroIconColor());
        view->SetCountTextColor(view->ZeroTextColor());
    }
    UpdateHighlight();
    // The view gets its fishing size in every state except none, not just while pulling.
    view->SetFishigViewSize(State() != FishingState::none);
    // Each refresh closes the add button, so a change in the container also closes an open offer.
    view->SetAddButtonActive(false);
    const std::string add = localizationModel ? localizationModel->GetString(LocalizationKeyID::add) : std::string();
    view->SetAddButtonText(RichTextExtensions::AddPearlsIcon(add, true) + std::to_string(pistol ? pistol->AddCost() : 0));
}

// Refreshes just the parts that depend on the fishing state; count, icon and price stay as
// SetupView left them.
void BoostersViewController::OnStateChange() {
    BoostersView* view = View();
    if (!view) return;
    UpdateHighlight();
    view->SetFishigViewSize(State() != FishingState::none);
    view->SetAddButtonActive(false);
}

void BoostersViewController::OnUpdate() {
    if (!isCooldown) return;
    const float elapsed = Time::TimeF() - startCooldownTime;
    // Two seconds into an eight second cooldown the fill is 1 - 2 / 8 = 0.75. A cooldown of 0
    // fails this test once elapsed is 0 or more, so the division is not reached.
    if (fullCooldownTime > elapsed) {
        if (BoostersView* view = View()) view->SetCooldownFill(1 - elapsed / fullCooldownTime);
        return;
    }
    // Cleared before UpdateHighlight, because CanUseBooster reads this flag.
    isCooldown = false;
    if (BoostersView* view = View()) view->SetCooldownFill(0);
    UpdateHighlight();
}

// With a booster in stock, buying is offered only outside fishing and with monetization available.
// With none in stock it is offered in any state, without the monetization check.
bool BoostersViewController::AddButtonAllowed() const {
    const bool monetization = monetizationModel && monetizationModel->IsAvaliable();
    return (monetization && State() == FishingState::none) || !boosterItem;
}

void BoostersViewController::OnBoosterClick() {
    BoostersView* view = View();
    if (!view) return;
    if (CanUseBooster()) {
        // Fetched before the removal below: boosterItem may be null or another item afterwards,
        // and the later steps still need the definition.
        const auto definition = boosterItem->GetItemData<BoosterItemData>();
        if (definition && fishHealthModeModel) {
            const int damage = BoosterDamage(definition->relativeHealthDamage, fishHealthModeModel->FishFullHealth());
            const bool instantKill = fishingDifficultyModel && fishingDifficultyModel->IsBoosterInstantKill();
            // An instant kill writes 0 outright, while DoDamage still receives the computed share.
            // Otherwise 30 health less 5 damage writes 25.
            fishHealthModeModel->SetFishHealth(instantKill ? 0 : fishHealthModeModel->FishHealth() - damage);
            fishHealthModeModel->DoDamage(damage, DamageType::Booster);
            int left = 0;
            boostersModel->ItemsContainer().TryRemoveItem(boosterItem->ID(), 1, left);
            // Set before the SetupView below, so that refresh sees the cooldown and turns the
            // highlight off. A refresh triggered by the removal itself would still have seen none.
            isCooldown = true;
            startCooldownTime = Time::TimeF();
            fullCooldownTime = definition->cooldown;
            // The effect is optional: without a camera, a prefab name or its template file the
            // shot still counts. It appears 2 units ahead of the camera and takes over its
            // rotation.
            if (Camera* camera = worldCameraModel ? worldCameraModel->WorldCamera() : nullptr;
                camera && !definition->Prefab().empty() && Assets::Exists("templates/" + definition->Prefab() + ".json")) {
                const Transform& eye = camera->GetTransform();
                if (GameObject* effect = Instantiate(definition->Prefab()))
                    effect->GetTransform().SetPositionAndRotation(eye.Position() + eye.Forward() * 2.0f, eye.Rotation());
            }
            FindBoosterItem();
            SetupView();
            if (fishingModel) fishingModel->Slowdown();
            boostersModel->UseBooster(definition->boosterID);
        }
    }
    // A shot gets here too. If it used the last booster, SetupView has just closed the add button
    // and this toggle opens it as an offer to buy more.
    if (AddButtonAllowed()) view->SetAddButtonActive(!view->IsAddButtonsActive());
}

void BoostersViewController::OnAddClick() {
    if (AudioSystem* audio = AudioSystem::Instance()) audio->PlayOnce(AudioID::Click);
    const auto pistol = Pistol();
    if (!pistol || !pearlsModel || !boostersModel) return;
    // Too few pearls lead to the store instead, and the add button stays open behind it.
    if (!pearlsModel->CanSpendPearls(pistol->AddCost())) {
        if (storeViewModel) storeViewModel->SetShow(true);
        return;
    }
    {
        // Adding comes before paying because it is the step that can refuse, and a refusal then
        // leaves the pearls untouched. The group spans both changes and ends with this block,
        // before the view is updated.
        StorageModel::SaveGroup action(Storage());
        // No room for it: nothing is bought.
        if (!boostersModel->AddBooster(BoosterID::Pistol, 1)) return;
        pearlsModel->RemvoePearls(pistol->AddCost(), RemovePearlsType::BuyBooster);
    }
    if (BoostersView* view = View()) view->SetAddButtonActive(false);
}

}  // namespace game

REGISTER_COMPONENT(game::BoostersViewController)
