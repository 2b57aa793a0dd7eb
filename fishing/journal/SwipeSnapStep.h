#pragma once
// One frame of a snapping card carousel over a scroll position from 0 (first card) to 1 (last
// card): it glides to a requested card or to the nearest one once the row has slowed, grows the
// cards near the position and picks the card under it. The fish journal's carousel and the
// debug panel's swipe test share it; they differ only in how far from a card its growth reaches.
#include <span>

namespace game {

struct SwipeSnapSettings {
    float snappingScrollSpeed = 0.1f;  // lerp factor per frame (not scaled by the frame time)
    float automoveScrollSpeed = 10;    // lerp factor per frame, clamped to 1
    float baseCellScale = 1;
    float hilightCellScale = 1.5f;
    float maxSnappingVelocity = 10;   // the row snaps only below this speed
    float maxSelectionVelocity = 5;   // and picks a card only below this one
};

struct SwipeSnapState {
    float scrollPpos = 0;  // the position at the end of the last step
    bool isScrollDraging = false;
    bool automove = false;
    int automoveCardId = 0;
};

struct SwipeSnapResult {
    float scrollValue;  // the position to write back
    int selectCard;     // the card under the position, or -1 for none
};

// `positions` holds each card's position, `distance` the spacing between neighbours,
// `scaleRadius` how many spacings from a card its growth reaches; `scales` (one per position)
// receives each card's scale. `speed` is the scroll view's horizontal speed, absolute.
SwipeSnapResult StepSwipeSnap(const SwipeSnapSettings& settings, SwipeSnapState& state, std::span<const float> positions,
                              float distance, float scaleRadius, float scrollValue, float speed, std::span<float> scales);

// The card's scale at `offset` from the position.
float SwipeCardScale(const SwipeSnapSettings& settings, float offset, float reach);

}  // namespace game
