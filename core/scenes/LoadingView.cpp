/*
 * Passes progress to whichever widgets exist and, after Loaded, counts unscaled time until it
 * deactivates its own object.
 */
#include "core/scenes/LoadingView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Time.h"

namespace game {

void LoadingView::SetLoadingSlider(float value) {
    if (Slider* slider = loadingSlider.Get()) slider->SetValue(value);
}

void LoadingView::SetLoadingText(std::string text) {
    if (Text* label = loadingText.Get()) label->SetText(std::move(text));
}

void LoadingView::Update() {
    // A delay of 0 hides the screen at the first update after Loaded.
    if (!_loaded || _hideAfterLoaded < 0) return;
    _loadedFor += Time::UnscaledDeltaTime();
    if (_loadedFor >= _hideAfterLoaded) GetGameObject().SetActive(false);
}

REGISTER_COMPONENT(LoadingView)

}  // namespace game
