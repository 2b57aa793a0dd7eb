#include "debug/info/StatsInfoViewController.h"

#include <cmath>

#include <fmt/format.h>

#include "core/helpers/Format.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void StatsInfoViewController::Show() {
    _subscriptions.Clear();
    if (gameUpdateModel) _subscriptions.Add(gameUpdateModel->OnUpdate, [this] { OnUpdate(); });
}

void StatsInfoViewController::OnUpdate() {
    const float delta = Time::UnscaledDeltaTime();
    if (timeDelay >= 0) {
        timeDelay -= delta;
        return;
    }
    deltaSample += (delta - deltaSample) * 0.05f;
    const std::string text = StatsText(Application::Version(), deltaSample);
    if (!text.empty())
        if (StatsInfoView* view = View()) view->SetInfoText(text);
}

std::string StatsInfoViewController::StatsText(const std::string& version, float deltaSample) {
    if (!(deltaSample > 0)) return {};
    const double rate = std::round(1.0 / static_cast<double>(deltaSample));
    // Rounded as a double and printed with at least two digits: no conversion to an integer
    // that a tiny frame time could overflow.
    return Format("Version:{0}  {1}fps", version, fmt::format("{:02.0f}", rate));
}

}  // namespace game

REGISTER_COMPONENT(game::StatsInfoViewController)
