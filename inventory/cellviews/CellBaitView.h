#pragma once
// A cell view that reveals a newly unlocked bait: after stepTime0 the icon swells to
// floatMaxScale over stepTime1, turns into the new bait with its tier's background and the
// highlight effect on, waits stepTime2 and shrinks back over stepTime3; then the callback runs.
// Stopping kills the reveal where it is (sprite and background stay), scale 1, effect off.
#include <functional>

#include "engine/tween/Sequence.h"
#include "inventory/cellviews/CellView.h"

namespace game {

class CellBaitView : public CellView {
public:
    void PlayNewBaitAnimation(const std::string& startSprite, const std::string& newSprite, TierType tier,
                              std::function<void()> callback = nullptr);
    void StopNewBaitAnimation();
    void SetActiveHighlightEffect(bool active);
    // Plays with the view's own startIcon, newIcon and baitTier and no callback.
    void TestPlay() { PlayNewBaitAnimation(startIcon, newIcon, baitTier); }
    bool IsPlaying() const { return sequence && sequence->IsActive(); }

    void OnDestroy() override { StopNewBaitAnimation(); }

    FIELDS_EXTEND(CellBaitView, CellView, highlightEffect, floatMaxScale, stepTime0, stepTime1, stepTime2, stepTime3,
                  startIcon, newIcon, baitTier)

private:
    void SetIconScale(float scale);

    Handle<GameObject> highlightEffect;
    float floatMaxScale = 1.5f;
    float stepTime0 = 1;
    float stepTime1 = 0.5f;
    float stepTime2 = 0.5f;
    float stepTime3 = 0.5f;
    std::string startIcon;
    std::string newIcon;
    TierType baitTier = TierType::tier1;
    SequencePtr sequence;
};

}  // namespace game
