/*
 * Redraws the whole panel on showing and on each change of the lure's active state, and in between
 * rewrites only the timer text.
 */
#include "fishing/lure/LureViewController.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/ComponentRegistry.h"

namespace game {

void LureViewController::Show() {
    // Clearing first keeps a repeated Show from subscribing twice.
    _subscriptions.Clear();
    _shown = true;
    if (LureView* view = View()) _subscriptions.Add(view->OnBuyClick, [this] {
        if (lureModel) lureModel->TryBuyLure();
    });
    if (lureModel) _subscriptions.Add(lureModel->OnIsActiveChanged, [this] { Refresh(); });
    Refresh();
}

void LureViewController::Hide() {
    _subscriptions.Clear();
    _shown = false;
}

void LureViewController::Update() {
    // Activation raises its event before the new timer is set, so this corrects the old time that
    // Refresh has just written.
    if (_shown && lureModel && lureModel->IsActive()) RefreshTimer();
}

void LureViewController::Refresh() {
    LureView* view = View();
    if (!view || !lureModel) return;
    view->SetLurePriceText(std::to_string(lureModel->Price()));
    const bool active = lureModel->IsActive();
    view->ActivateBuyLure(!active);
    view->ActivateLureActive(active);
    if (active) RefreshTimer();
}

void LureViewController::RefreshTimer() {
    // Both callers have already checked lureModel.
    if (LureView* view = View()) view->SetTimerText(TimerText(lureModel->Timer()));
}

std::string LureViewController::TimerText(float seconds) {
    // Whole seconds, as a clock shows them; the model never holds a negative timer.
    constexpr float longest = 1e9f;  // far beyond any lure; keeps the cast defined
    const long long whole = seconds > 0 ? static_cast<long long>(std::min(seconds, longest)) : 0;
    // 125.9 seconds become 125 and show as 02:05; an hour shows as 60:00, as minutes do not wrap.
    return fmt::format("Time: {:02}:{:02}", whole / 60, whole % 60);
}

}  // namespace game

REGISTER_COMPONENT(game::LureViewController)
