/*
 * Links the fish's health model to its view between Show and Hide. Show looks up the camera, root
 * canvas and float once and subscribes to damage; each hit then refreshes the view, and LateUpdate
 * moves it using the stored handles. Hide ends both.
 */
#include "fishing/health/FishHealthViewController.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "fishing/rod/FishingFloat.h"

namespace game {

// The cast avoids integer division: 30 of 120 gives 0.25, not 0. The share is not clamped here.
float FishHealthViewController::HealthShare(int health, int fullHealth) {
    if (fullHealth <= 0) return 0;
    return static_cast<float>(health) / static_cast<float>(fullHealth);
}

// The float's drag effect, where the hooked fish pulls the line; none without a float.
Transform* FishHealthViewController::FindFloatPivot() {
    FishingFloat* fishingFloat = SceneManager::FindObjectOfType<FishingFloat>();
    return fishingFloat ? fishingFloat->FishHealthPivot() : nullptr;
}

void FishHealthViewController::Show() {
    // Dropping the old subscription first keeps a repeated Show from handling each hit twice.
    _subscriptions.Clear();
    _shown = true;
    FishHealthView* view = View();
    cameraMain = Handle<Camera>(Camera::Main());
    Canvas* canvas = view ? view->GetComponentInParent<Canvas>() : nullptr;
    if (canvas) canvas = canvas->RootCanvas();
    canvasRect = Handle<RectTransform>(canvas ? canvas->GetRectTransform() : nullptr);
    // Looked up once per Show, so a float that appears later is not followed until the next one.
    FishHealthPivot = Handle<Transform>(FindFloatPivot());
    if (!view || !fishHealthModeModel) return;
    _subscriptions.Add(fishHealthModeModel->OnDamage, [this](int damage, DamageType type) { OnDamage(damage, type); });
    view->SetHealthSlider(1);
    view->SetHeathText(std::to_string(fishHealthModeModel->FishHealth()));
}

void FishHealthViewController::Hide() {
    _subscriptions.Clear();
    _shown = false;
}

void FishHealthViewController::OnDamage(int damage, DamageType type) {
    FishHealthView* view = View();
    if (!view) return;
    // Read from the model instead of subtracting the damage, so bar and number agree with it.
    const int health = fishHealthModeModel->FishHealth();
    view->SetHealthSlider(HealthShare(health, fishHealthModeModel->FishFullHealth()));
    view->SetHeathText(std::to_string(health));
    view->ShowDamage(damage, type);
}

void FishHealthViewController::LateUpdate() {
    FishHealthView* view = View();
    Transform* pivot = FishHealthPivot.Get();
    Camera* camera = cameraMain.Get();
    RectTransform* canvas = canvasRect.Get();
    if (!_shown || !view || !pivot || !camera || !canvas) return;
    const Vector3 viewport = camera->WorldToViewportPoint(pivot->Position());
    const Vector2 size = canvas->Size();
    // Turns a viewport share into an offset from the canvas's middle: 0.75 on a width of 1000
    // gives 750 - 500 = 250.
    view->SetScreenPosition(viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f);
}

}  // namespace game

REGISTER_COMPONENT(game::FishHealthViewController)
