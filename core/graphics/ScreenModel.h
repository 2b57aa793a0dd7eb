#pragma once
// The rendering resolution a preset asks for, as pixels of the screen's short side (-1: the
// screen's own), never above the screen's own size measured at start-up.
#include "core/Game.h"

namespace game {

struct ScreenProfile {
    int width = 0;
    int height = 0;
    bool fullScreen = true;
};

class ScreenModel : public Behaviour {
public:
    // Measures the screen's sides once (short, long).
    void Init(int width, int height);
    bool Inited() const { return _nativeResolution > 0; }

    int TargetResolution() const { return targetResolution; }
    void SetTargetResolution(int resolution);
    int NativeResolution() const { return _nativeResolution; }
    int NativeResolutionOther() const { return _nativeResolutionOther; }

    // The share of the native size the target gives, at most 1.
    float GetResolutionScale() const;
    // The size to draw at, oriented as the screen is now (wider than tall or not).
    ScreenProfile GetScrenProfile(int currentWidth, int currentHeight) const;

    void Update() override;

    Event<> OnChange;

    FIELDS(ScreenModel, targetResolution, change)

    int targetResolution = 720;
    bool change = false;

private:
    int _nativeResolution = 0;
    int _nativeResolutionOther = 0;
};

}  // namespace game
