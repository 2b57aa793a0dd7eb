#pragma once
#include "engine/ui/CanvasChanges.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A screen-space canvas. A root canvas (no canvas above it) covers the screen:
// its rectangle is the screen size divided by the scale of a CanvasScaler on the
// same object, so world units below it are screen pixels. A canvas placed inside
// another one with override sorting lifts its subtree into its own sorting order:
// a higher order is drawn later and so hit first.
class Canvas : public Behaviour {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { CanvasChanges::SetForAll(_sortingOrder, order); }
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool override) { CanvasChanges::SetForAll(_overrideSorting, override); }
    // The camera the canvas reports as the pressing camera of its pointer events (may be none).
    Component* WorldCamera() const { return _worldCamera.Get(); }
    void SetWorldCamera(Component* camera) {
        CanvasChanges::MarkAll();
        _worldCamera.Reset(camera);
    }

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // Starts its own sorting group: a root canvas, or a nested one with override sorting.
    bool IsSortingRoot() const { return IsRootCanvas() || _overrideSorting; }
    float ScaleFactor() const;
    RectTransform* GetRectTransform() const;

    // Fits a root canvas to the screen and lays its elements out again.
    void FitToScreen();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(Canvas, _sortingOrder, _overrideSorting, _worldCamera)

private:
    int _sortingOrder = 0;
    bool _overrideSorting = false;
    Handle<Component> _worldCamera;
};

}  // namespace engine
