#pragma once
// The start scene's loading screen: a slider from 0 to 1 and a percentage text. Once the main
// scene is active the screen switches itself off after _hideAfterLoaded seconds of real time
// (a negative value keeps it until the start scene is unloaded).
#include <string>

#include "core/Game.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingView : public Behaviour {
public:
    void SetLoadingSlider(float value);
    void SetLoadingText(std::string text);
    // Called once the main scene is active.
    void Loaded() { _loaded = true; }
    void Update() override;

    Slider* GetLoadingSlider() const { return loadingSlider.Get(); }
    Text* GetLoadingText() const { return loadingText.Get(); }
    void SetWidgets(Slider* slider, Text* text) {
        loadingSlider.Reset(slider);
        loadingText.Reset(text);
    }

    FIELDS(LoadingView, loadingSlider, loadingText, _hideAfterLoaded)

private:
    Handle<Slider> loadingSlider;
    Handle<Text> loadingText;
    float _hideAfterLoaded = -1;
    bool _loaded = false;
    float _loadedFor = 0;
};

}  // namespace game
