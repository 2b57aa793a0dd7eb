#pragma once
// Which picture the dark overlay shows; none shows no picture.
#include <optional>

#include "core/views/IViewController.h"

namespace game {

struct TutorialDarkViewControllerData : IDataViewController {
    TutorialDarkViewControllerData() = default;
    explicit TutorialDarkViewControllerData(std::optional<int> stepIndex) : step(stepIndex) {}
    std::optional<int> step;
};

}  // namespace game
