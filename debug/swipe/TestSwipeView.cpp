/*
 * Each frame spreads the buttons' snap positions evenly over 0 to 1 and passes them, with the
 * scroll value, the scroll speed and the drag flag, to StepSwipeSnap. The step's answer goes back
 * to the scrollbar and into the buttons' scales. The drag flag comes from the begin and end
 * operations registered at the bottom.
 */
#include "debug/swipe/TestSwipeView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "fishing/journal/SwipeSnapStep.h"

namespace game {

void TestSwipeView::OnEnable() {
    // Cleared first, so enabling the view again cannot subscribe a button twice.
    _clicks.Clear();
    for (const auto& handle : scrollButtons)
        if (Button* button = handle.Get()) _clicks.Add(button->OnClick(), [this, button] { OnScrollButtonClick(button); });
}

void TestSwipeView::ValidateFields(ReadContext& context) const {
    if (scrollButtons.size() < 2) context.Fail("scrollButtons: at least two buttons to snap between");
}

void TestSwipeView::Update() {
    const int count = static_cast<int>(scrollButtons.size());
    if (count < 2) return;  // one snap position has no spacing to divide by
    // Five buttons give 1 / 4 = 0.25, so the positions are 0, 0.25, 0.5, 0.75 and 1.
    const float spacing = 1.0f / static_cast<float>(count - 1);
    pos.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pos[static_cast<std::size_t>(i)] = spacing * static_cast<float>(i);
    // Restarts from the base scale, so last frame's growth does not carry over.
    _scales.assign(pos.size(), baseCellScale);

    Scrollbar* bar = scrollbar.Get();
    ScrollRect* scroll = scrollRect.Get();
    // Without a scrollbar the position stored by the last frame is used instead.
    const float value = bar ? bar->Value() : scrollPpos;
    const float speed = scroll ? std::fabs(scroll->Velocity().x) : 0.0f;
    SwipeSnapSettings settings;
    settings.snappingScrollSpeed = scrollSpeed;
    settings.baseCellScale = baseCellScale;
    settings.hilightCellScale = hilightCellScale;
    settings.maxSnappingVelocity = maxSnapingVelocity;
    SwipeSnapState state;
    state.scrollPpos = scrollPpos;
    state.isScrollDraging = isScrollDraging;
    const SwipeSnapResult step = StepSwipeSnap(settings, state, pos, spacing, ScaleRadius, value, speed, _scales);
    if (bar && step.scrollValue != value) bar->SetValue(step.scrollValue);
    // Read back from the bar, so the stored position is the value the bar really holds.
    scrollPpos = bar ? bar->Value() : step.scrollValue;
    for (int i = 0; i < count; ++i)
        if (Button* button = scrollButtons[static_cast<std::size_t>(i)].Get()) {
            const float scale = _scales[static_cast<std::size_t>(i)];
            button->GetTransform().SetLocalScale({scale, scale, scale});
        }
}

}  // namespace game

REGISTER_COMPONENT(game::TestSwipeView, OPERATION(game::TestSwipeView, OnBeginDrag), OPERATION(game::TestSwipeView, OnEndDrag),
                   OPERATION(game::TestSwipeView, Close))
