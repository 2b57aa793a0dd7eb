#pragma once
// Hides the user interface at once and fades it back in over 2 s (the intro cinematic).
#include "core/Game.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ViewsSystemCameraModel : public Behaviour {
public:
    static constexpr float FadeDuration = 2.0f;

    // The default canvas: opacity 0 at once, then up to 1 over 2 s.
    void FadeInShow() { Show(_defaultCanvas.Get()); }
    void Show(CanvasGroup* group);
    // Opacity 0 at once (the default canvas without an argument).
    void Hide() { Hide(_defaultCanvas.Get()); }
    void Hide(CanvasGroup* group);

    void SetCanvases(CanvasGroup* defaultCanvas, CanvasGroup* popupCanvas) {
        _defaultCanvas.Reset(defaultCanvas);
        _popupCanvas.Reset(popupCanvas);
    }

    FIELDS(ViewsSystemCameraModel, _camera, _defaultCanvas, _popupCanvas)

private:
    Handle<Camera> _camera;
    Handle<CanvasGroup> _defaultCanvas;
    Handle<CanvasGroup> _popupCanvas;
};

}  // namespace game
