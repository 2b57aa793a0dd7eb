#include "world/player/HealthBarViewController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

namespace {

// A share of a full bar; a bar set up with no size stays empty rather than dividing by zero.
float Share(float value, float full) { return full > 0 ? value / full : 0.0f; }

// The whole number shown for a health value, its fraction dropped (toward zero).
long long WholeHealth(float health) {
    if (!std::isfinite(health)) return 0;
    constexpr float limit = 1e15f;
    return static_cast<long long>(std::trunc(std::clamp(health, -limit, limit)));
}

}  // namespace

void HealthBarViewController::Show() {
    _subscriptions.Clear();
    _shown = true;
    if (playerHealthModel) {
        _subscriptions.Add(playerHealthModel->OnChangeHealth(), [this] { UpdateHealthLevel(); });
        _subscriptions.Add(playerHealthModel->OnChangeAddonLevel, [this] { UpdateHealthLevel(); });
    }
    UpdateHealthLevel();
}

void HealthBarViewController::Hide() {
    _subscriptions.Clear();
    _shown = false;
}

void HealthBarViewController::UpdateHealthLevel() {
    HealthBarView* view = View();
    if (!view || !playerHealthModel) return;
    const PlayerHealthModel& health = *playerHealthModel;
    if (Image* main = view->ValueImage()) main->SetFillAmount(Share(health.Health(), health.HealthMax()));
    const bool addon = health.HealthAddon() > 0;
    if (GameObject* segment = view->ValueAddonObject()) segment->SetActive(addon);
    if (addon)
        if (Image* fill = view->AddonImage()) fill->SetFillAmount(Share(health.HealthAddon(), health.HealthBonus()));
    const std::string number = std::to_string(WholeHealth(health.HealthCurrent()));
    if (Text* front = view->ValueFront()) front->SetText(number);
    if (Text* back = view->ValueBack()) back->SetText(number);
}

float HealthBarViewController::GetPositionX(float health) const {
    HealthBarView* view = View();
    RectTransform* main = view ? view->HealthRect() : nullptr;
    if (!main || !playerHealthModel) return 0;
    const Rect rect = main->GetRect();
    const float x0 = main->LocalPosition().x + rect.x;
    const float w = rect.width;
    const float max = playerHealthModel->HealthMax();
    if (health <= max) return x0 + Share(health, max) * w;
    RectTransform* addon = view->HealthAddonRect();
    const float addonLength = addon ? addon->GetRect().width : 0;
    // The addon may hold more than the bonus that fills its segment: the end stays on the bar.
    return x0 + w + std::min(Share(health - max, playerHealthModel->HealthBonus()), 1.0f) * addonLength;
}

void HealthBarViewController::Update() {
    HealthBarView* view = View();
    if (!_shown || !view || !playerHealthModel) return;
    RectTransform* delta = view->DeltaHealthRect();
    if (!delta) return;
    if (GameObject* bar = view->DeltaHealthObject()) bar->SetActive(true);
    // The canvas places its rectangles lazily: bring the ones measured and moved here in step
    // with their anchors first.
    for (RectTransform* rect : {view->HealthRect(), view->HealthAddonRect(), delta})
        if (rect) rect->SyncLayout();
    const float current = playerHealthModel->HealthCurrent();
    const float a = GetPositionX(current);
    const float b = GetPositionX(pivotValue);
    const bool rose = a > b;
    if (Image* tint = view->DeltaHealthImage())
        tint->SetColor(rose ? view->DeltaHealthAddColor() : view->DeltaHealthRemoveColor());
    const Vector3 at = delta->LocalPosition();
    delta->SetLocalPosition({rose ? b : a, at.y, at.z});
    delta->SetSizeWithCurrentAnchors(0, std::abs(b - a));
    pivotValue = Math::Lerp(pivotValue, current, Math::Clamp01(Time::DeltaTime() * view->DeltaSpeedMul()));
}

}  // namespace game

REGISTER_COMPONENT(game::HealthBarView)
REGISTER_COMPONENT(game::HealthBarViewController)
