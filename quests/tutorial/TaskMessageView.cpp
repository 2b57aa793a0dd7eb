/*
 * Draws the task panel and animates it with tweens on three targets: the canvas group for alpha,
 * the transform for height and the image for the bar. Show and hide share one resting height,
 * taken on first use, and stop each other's tweens before starting. The finished slide-in sets the
 * flag that IsShowing reports, and a hide or a new enabling drops it. Tween callbacks hold handles
 * rather than a bare pointer, so a view destroyed midway is skipped.
 */
#include "quests/tutorial/TaskMessageView.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace game {

void TaskMessageView::Awake() {
    CanvasGroup* own = GetGameObject().GetComponent<CanvasGroup>();
    canvas = own ? own : GetGameObject().AddComponent<CanvasGroup>();
    // SetTask shrinks from this size, and with no size taken it leaves the font alone.
    if (const Text* field = taskField.Get()) _taskFontSize = field->FontSize();
}

void TaskMessageView::OnDisable() {
    StopAnimations();
    // The bar's tween is killed apart, as StopAnimations covers the fade and the slide.
    if (Image* bar = _amountImage.Get()) Tweens::Kill(bar);
}

std::string TaskMessageView::TaskLable() const {
    const Text* label = taskLable.Get();
    return label ? label->GetText() : std::string();
}

void TaskMessageView::SetTaskLable(const std::string& text) {
    if (Text* label = taskLable.Get()) label->SetText(text);
}

std::string TaskMessageView::Task() const {
    const Text* field = taskField.Get();
    return field ? field->GetText() : std::string();
}

void TaskMessageView::SetTask(const std::string& text) {
    Text* field = taskField.Get();
    if (!field) return;
    field->SetText(text);
    if (_taskFontSize <= 0) return;
    // Back to full size before measuring, so a short text after a long one is not left small.
    field->SetFontSize(_taskFontSize);
    const auto* rect = dynamic_cast<const RectTransform*>(&field->GetTransform());
    const float room = rect ? rect->Size().x : 0;
    const float width = field->PreferredWidth();
    // Scales by the overflow and rounds down: size 30 with room 300 and width 400 gives
    // floor(22.5) = 22. A room of zero means no usable rect, and the size stays.
    if (room > 0 && width > room) field->SetFontSize(std::floor(_taskFontSize * room / width));
}

void TaskMessageView::SetFillAmount(float amount, bool animate) {
    Image* bar = _amountImage.Get();
    if (!bar) return;
    // Without this a running tween would go on writing over the new amount.
    Tweens::Kill(bar);
    if (!animate) {
        bar->SetFillAmount(amount);
        return;
    }
    Handle<Image> target(bar);
    Tweens::To([target] { return target ? target->FillAmount() : 0.0f; },
               [target](const float& value) {
                   if (Image* image = target.Get()) image->SetFillAmount(value);
               },
               amount, fillAnimationTime)
        ->SetEase(ease)
        .SetTarget(bar);
}

float TaskMessageView::FillAmount() const {
    const Image* bar = _amountImage.Get();
    return bar ? bar->FillAmount() : 0.0f;
}

void TaskMessageView::ShowFill(bool show) {
    if (GameObject* fill = _fillObject.Get()) fill->SetActive(show);
}

bool TaskMessageView::IsFillShown() const {
    const GameObject* fill = _fillObject.Get();
    return fill && fill->ActiveSelf();
}

void TaskMessageView::SetAnimationTimeOnce(float time) {
    if (time > 0) oneShotAnimationTime = time;
}

void TaskMessageView::PlayShowAnimation(Callback callback) {
    const float duration = oneShotAnimationTime.value_or(animationTime);
    // Used up here, so the following show falls back to animationTime.
    oneShotAnimationTime.reset();
    StopAnimations();
    if (CanvasGroup* group = canvas.Get()) {
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, duration)->SetEase(ease);
    }
    TakeDefaultYPosition();
    // With a resting height of 0 and a shift of 100, the panel starts at 100 and slides to 0.
    SetY(*defaultYPosition + yAxisAnimationShift);
    Handle<TaskMessageView> self(this);
    MoveY(*defaultYPosition, duration)->OnComplete([self, callback] {
        TaskMessageView* view = self.Get();
        if (!view) return;
        // Set on arrival, so during the slide-in the panel still counts as not showing.
        view->_isShowing = true;
        if (callback) callback();
    });
}

void TaskMessageView::PlayHideAnimation(Callback callback) {
    _isShowing = false;
    StopAnimations();
    if (CanvasGroup* group = canvas.Get()) {
        group->SetAlpha(1);
        Tweens::Fade(*group, 0, animationTime)->SetEase(Ease::InQuint);
    }
    TakeDefaultYPosition();
    // An interrupted slide-in jumps to rest first, so the hide covers the full shift.
    SetY(*defaultYPosition);
    Handle<TaskMessageView> self(this);
    MoveY(*defaultYPosition + yAxisAnimationShift, animationTime)->SetEase(Ease::InQuint).OnComplete([self, callback] {
        if (self.Get() && callback) callback();
    });
}

void TaskMessageView::StopAnimations() {
    if (CanvasGroup* group = canvas.Get()) Tweens::Kill(group);
    Tweens::Kill(&GetTransform());
}

// The panel's height is its anchored one on the canvas: a world height read before the canvas
// has laid the fresh panel out would be the middle of the screen.
float TaskMessageView::Y() {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) return rect->AnchoredPosition().y;
    return GetTransform().Position().y;
}

// Keeps the first reading. Taken again in mid-slide, say 40 above rest, it would move the resting
// height by 40 for good.
void TaskMessageView::TakeDefaultYPosition() {
    if (!defaultYPosition) defaultYPosition = Y();
}

void TaskMessageView::SetY(float y) {
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) {
        Vector2 position = rect->AnchoredPosition();
        position.y = y;
        rect->SetAnchoredPosition(position);
        return;
    }
    Vector3 position = GetTransform().Position();
    position.y = y;
    GetTransform().SetPosition(position);
}

std::shared_ptr<ValueTween<float>> TaskMessageView::MoveY(float end, float duration) {
    Handle<TaskMessageView> self(this);
    auto tween = Tweens::To([self] { return self ? self->Y() : 0.0f; },
                            [self](const float& y) {
                                if (TaskMessageView* view = self.Get()) view->SetY(y);
                            },
                            end, duration);
    // The getter and setter are lambdas, so the target is named by hand; StopAnimations finds the
    // slide by it.
    tween->SetTarget(&GetTransform());
    return tween;
}

}  // namespace game

REGISTER_COMPONENT(game::TaskMessageView, OPERATION(game::TaskMessageView, Test_PlayShowAnimation),
                   OPERATION(game::TaskMessageView, Test_PlayHideAnimation))
