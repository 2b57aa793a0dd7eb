#pragma once
// Takes touch input away from the whole user interface and gives it back.
#include "core/Game.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class ViewsInputModel : public Behaviour {
public:
    bool InputBlocked() const { return _inputBlocked; }
    // Both canvas groups ignore touches while blocked and take them again when unblocked.
    void BlockInput(bool block);
    // The same for one canvas group, without changing InputBlocked.
    static void BlockTouchInput(CanvasGroup* group, bool block);

    void SetCanvases(CanvasGroup* defaultCanvas, CanvasGroup* popupCanvas) {
        _defaultCanvas.Reset(defaultCanvas);
        _popupCanvas.Reset(popupCanvas);
    }

    FIELDS(ViewsInputModel, _defaultCanvas, _popupCanvas)

private:
    Handle<CanvasGroup> _defaultCanvas;
    Handle<CanvasGroup> _popupCanvas;
    bool _inputBlocked = false;
};

}  // namespace game
