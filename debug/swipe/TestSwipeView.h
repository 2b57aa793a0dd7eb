#pragma once
// A carousel of buttons to try the snapping row by hand: dragged sideways and let go, it
// glides to the nearest button once slow enough, and the buttons near the scroll position
// grow (out to 1.2 spacings). The position is the scrollbar's value, 0 on the first button
// and 1 on the last. It needs at least two buttons; the template is refused with fewer.
#include <vector>

#include "core/views/ViewBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace game {

class TestSwipeView : public ViewBase {
public:
    static constexpr float ScaleRadius = 1.2f;  // in spacings between buttons

    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _clicks.Clear(); }
    void ValidateFields(ReadContext& context) const;

    // Bound to the scroll view's drag begin and end.
    void OnBeginDrag() { isScrollDraging = true; }
    void OnEndDrag() { isScrollDraging = false; }
    void OnScrollButtonClick(Button* button) { clickedScrollButton = button; }
    void Close() { OnClose.Invoke(); }

    const std::vector<float>& Positions() const { return pos; }
    float ScrollPosition() const { return scrollPpos; }
    Button* ClickedScrollButton() const { return clickedScrollButton.Get(); }

    Event<> OnClose;

    FIELDS(TestSwipeView, scrollButtons, scrollbar, scrollRect, scrollSpeed, baseCellScale, hilightCellScale,
           maxSnapingVelocity)

private:
    std::vector<Handle<Button>> scrollButtons;
    Handle<Scrollbar> scrollbar;
    Handle<ScrollRect> scrollRect;
    float scrollSpeed = 0.1f;
    float baseCellScale = 1;
    float hilightCellScale = 1.5f;
    float maxSnapingVelocity = 10;

    float scrollPpos = 0;
    std::vector<float> pos;
    bool isScrollDraging = false;
    Handle<Button> clickedScrollButton;
    std::vector<float> _scales;
    Subscriptions _clicks;
};

}  // namespace game
