#pragma once
// The HUD task panel: a fixed header, the task text and an optional progress bar. It slides
// in from above while fading in, and slides back up while fading out; a one-shot duration
// makes the next show alone faster or slower. A task too long for its line is drawn smaller
// until it fits, so the longest texts of every language stay on the panel.
#include <functional>
#include <optional>
#include <string>

#include "core/views/ViewBase.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class TaskMessageView : public ViewBase {
public:
    using Callback = std::function<void()>;

    void Awake() override;
    void OnEnable() override { _isShowing = false; }
    void OnDisable() override;

    std::string TaskLable() const;
    void SetTaskLable(const std::string& text);
    std::string Task() const;
    void SetTask(const std::string& text);

    // Sets the bar at once, or tweens it there over fillAnimationTime.
    void SetFillAmount(float amount, bool animate);
    float FillAmount() const;
    void ShowFill(bool show);
    bool IsFillShown() const;

    // The duration of the next show animation only; zero or less is ignored.
    void SetAnimationTimeOnce(float time);
    void PlayShowAnimation(Callback callback = nullptr);
    void PlayHideAnimation(Callback callback = nullptr);
    void Test_PlayShowAnimation() { PlayShowAnimation(); }
    void Test_PlayHideAnimation() { PlayHideAnimation(); }

    // The panel's height on its canvas (its anchored height).
    float Height() { return Y(); }
    // True once a show animation has finished; false from the start of a hide.
    bool IsShowing() const { return _isShowing; }
    float AnimationTime() const { return animationTime; }
    float FillAnimationTime() const { return fillAnimationTime; }
    float YAxisAnimationShift() const { return yAxisAnimationShift; }
    const std::optional<float>& DefaultYPosition() const { return defaultYPosition; }
    const std::optional<float>& OneShotAnimationTime() const { return oneShotAnimationTime; }
    CanvasGroup* Canvas() const { return canvas.Get(); }

    FIELDS(TaskMessageView, taskLable, taskField, _amountImage, _fillObject, animationTime, fillAnimationTime, ease,
           yAxisAnimationShift)

private:
    void StopAnimations();
    void TakeDefaultYPosition();
    float Y();
    void SetY(float y);
    std::shared_ptr<ValueTween<float>> MoveY(float end, float duration);

    Handle<Text> taskLable;
    Handle<Text> taskField;
    Handle<Image> _amountImage;
    Handle<GameObject> _fillObject;
    float animationTime = 0.3f;
    float fillAnimationTime = 0.05f;
    Ease ease = Ease::InQuad;
    float yAxisAnimationShift = 100;
    Handle<CanvasGroup> canvas;
    std::optional<float> defaultYPosition;
    bool _isShowing = false;
    std::optional<float> oneShotAnimationTime;
    float _taskFontSize = 0;  // the task's own size, taken when the panel wakes
};

}  // namespace game
