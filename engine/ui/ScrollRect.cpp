/*
 * Scrolls a content rectangle inside a viewport. Dragging, scrollbars, gliding and springing back
 * all end in MoveContent, which shifts the content, refreshes the scrollbars and raises the value
 * event. While a drag places the content from the pointer, LateUpdate derives a velocity from how
 * far it moved, and after release uses that velocity to glide or spring. OnEnable connects the
 * scrollbars, and OnDisable drops those links along with any drag and velocity.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// How far a dragged edge goes past the bounds: less and less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (!(viewSize > 0)) return 0;
    // The result grows toward viewSize without reaching it and keeps the sign of the pull. With a
    // view of 100, a pull of 100 gives about 35 and a pull of 20 about 10.
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// The usual critically damped spring toward a target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e to the power -x, so the remaining distance decays smoothly even over a long
    // frame.
    const float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* viewport = _viewport.Get()) return viewport;
    return GetTransform().As<RectTransform>();
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    _horizontalScrollbar.Reset(scrollbar);
    HookScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    _verticalScrollbar.Reset(scrollbar);
    HookScrollbars();
}

void ScrollRect::HookScrollbars() {
    // Clearing first keeps a repeated call from subscribing twice. While inactive nothing is
    // hooked; OnEnable calls this again.
    _scrollbarSubscriptions.Clear();
    if (!IsActiveAndEnabled()) return;
    if (Scrollbar* bar = _horizontalScrollbar.Get())
        _scrollbarSubscriptions.Add(bar->OnValueChanged(), [this](float value) {
            if (!_updatingScrollbars) SetNormalized(0, value);
        });
    if (Scrollbar* bar = _verticalScrollbar.Get())
        _scrollbarSubscriptions.Add(bar->OnValueChanged(), [this](float value) {
            if (!_updatingScrollbars) SetNormalized(1, value);
        });
    UpdateScrollbars();
}

void ScrollRect::OnEnable() {
    // Forgets the last position, so content moved while disabled does not show up as a burst of
    // speed.
    _havePrevious = false;
    HookScrollbars();
}

void ScrollRect::OnDisable() {
    _scrollbarSubscriptions.Clear();
    _dragging = false;
    _velocity = {0, 0};
}

Vector2 ScrollRect::OutOfBounds(const Vector2& extraMove) const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return {0, 0};
    const Rect view = viewport->WorldRect();
    const Rect bounds = content->WorldRect();
    const bool axes[2] = {_horizontal, _vertical};
    Vector2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        float min = bounds.Min()[axis] + extraMove[axis];
        float max = bounds.Max()[axis] + extraMove[axis];
        const float viewMin = view.Min()[axis], viewMax = view.Max()[axis];
        // Content smaller than the view rests by its pivot.
        const float excess = (viewMax - viewMin) - (max - min);
        // Widening the range to the view's size makes the edge tests below place the content by
        // its pivot. With view 0..100, content 10..50 and pivot 0.5, the range becomes -20..80 and
        // the offset 20, which centres the content at 30..70.
        if (excess > 0) {
            min -= excess * content->Pivot()[axis];
            max += excess * (1 - content->Pivot()[axis]);
        }
        if (min > viewMin) offset[axis] = viewMin - min;
        else if (max < viewMax) offset[axis] = viewMax - max;
    }
    return offset;
}

void ScrollRect::MoveContent(const Vector2& delta) {
    RectTransform* content = _content.Get();
    // Skipping a zero move keeps listeners from being called on frames where nothing changed.
    if (!content || delta == Vector2{0, 0}) return;
    content->SetPosition(content->Position() + Vector3(delta, 0));
    UpdateScrollbars();
    _onValueChanged.Invoke({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

float ScrollRect::Normalized(int axis) const {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return 0;
    const Rect view = viewport->WorldRect();
    const Rect bounds = content->WorldRect();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    if (!(hidden > 0)) return view.Min()[axis] > bounds.Min()[axis] ? 1.0f : 0.0f;
    // With view 0..100 and content -50..250, 50 of the 200 hidden units lie before the view,
    // giving 0.25. An elastic pull can take the result outside 0..1.
    return (view.Min()[axis] - bounds.Min()[axis]) / hidden;
}

void ScrollRect::SetNormalized(int axis, float value) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport || !std::isfinite(value)) return;
    const Rect view = viewport->WorldRect();
    const Rect bounds = content->WorldRect();
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of Normalized: 0.25 with 200 hidden puts the content's minimum edge 50 before
    // the view's. Content smaller than the view lines up with the view's minimum edge whatever the
    // value.
    const float wantedMin = view.Min()[axis] - value * std::max(0.0f, hidden);
    Vector2 delta{0, 0};
    delta[axis] = wantedMin - bounds.Min()[axis];
    MoveContent(delta);
}

float ScrollRect::HorizontalNormalizedPosition() const { return Normalized(0); }
float ScrollRect::VerticalNormalizedPosition() const { return Normalized(1); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }

void ScrollRect::UpdateScrollbars() {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!content || !viewport) return;
    const Rect view = viewport->WorldRect();
    const Rect bounds = content->WorldRect();
    // The scrollbar callbacks ignore changes while this is set, so showing a position does not
    // scroll the content again.
    _updatingScrollbars = true;
    Scrollbar* bars[2] = {_horizontalScrollbar.Get(), _verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        const float size = bounds.Size()[axis] > 0 ? view.Size()[axis] / bounds.Size()[axis] : 1.0f;
        bar->SetSize(size);
        bar->SetValueWithoutNotify(Normalized(axis));
    }
    _updatingScrollbars = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    if (!content || !IsActiveAndEnabled()) return;
    _dragging = true;
    _pointerStart = eventData.position;
    _contentStart = Vector2(content->Position());
    _onBeginDragEvent.Invoke();
    _onBeginDrag.Invoke();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* content = _content.Get();
    RectTransform* viewport = Viewport();
    if (!_dragging || !content || !viewport) return;
    // Measured from the start of the drag rather than the last event, so the rubber-band
    // resistance does not build up on itself.
    Vector2 wanted = _contentStart + (eventData.position - _pointerStart);
    const Vector2 current(content->Position());
    if (!_horizontal) wanted.x = current.x;
    if (!_vertical) wanted.y = current.y;
    const Vector2 offset = OutOfBounds(wanted - current);
    if (_movementType == MovementType::Clamped) {
        wanted += offset;
    } else if (_movementType == MovementType::Elastic) {
        const Rect view = viewport->WorldRect();
        // Adding the offset puts the edge exactly on the bound, and subtracting RubberDelta lets
        // it back out part of the way: 20 past the edge of a view of 100 shows as about 10.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) wanted[axis] = wanted[axis] + offset[axis] - RubberDelta(offset[axis], view.Size()[axis]);
    }
    MoveContent(wanted - current);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    if (!_dragging) return;
    _dragging = false;
    _onEndDragEvent.Invoke();
    _onEndDrag.Invoke();
}

void ScrollRect::LateUpdate() {
    RectTransform* content = _content.Get();
    if (!content) return;
    const float deltaTime = Time::UnscaledDeltaTime();
    // Both the frame velocity and SmoothDamp divide by the time step, so a zero step must stop
    // here.
    if (!(deltaTime > 0)) return;
    const Vector2 offset = OutOfBounds({0, 0});
    Vector2 position(content->Position());
    if (!_dragging && (offset != Vector2{0, 0} || _velocity != Vector2{0, 0})) {
        Vector2 moved = position;
        for (int axis = 0; axis < 2; ++axis) {
            if (_movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = _velocity[axis];
                moved[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, _elasticity, deltaTime);
                _velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (_inertia) {
                // The rate is the share of speed left after one second, and raising it to the
                // frame time keeps the glide independent of frame rate: at 0.135, half a second
                // leaves about 37%.
                _velocity[axis] *= std::pow(_decelerationRate, deltaTime);
                if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
                moved[axis] += _velocity[axis] * deltaTime;
            } else {
                _velocity[axis] = 0;
            }
        }
        if (_movementType == MovementType::Clamped) moved += OutOfBounds(moved - position);
        MoveContent(moved - position);
        position = Vector2(content->Position());
    }
    if (_dragging && _inertia && _havePrevious) {
        const Vector2 frameVelocity = (position - _previousPosition) / deltaTime;
        // Blending evens out jerky pointer movement: a 0.02 s frame contributes 20%, and from 0.1
        // s on the frame's velocity replaces the old one outright.
        _velocity = glm::mix(_velocity, frameVelocity, std::min(1.0f, deltaTime * 10));
    }
    // Stored while idle too, so the first frame of a drag has a recent position to compare with.
    _previousPosition = position;
    _havePrevious = true;
}

}  // namespace engine

REGISTER_COMPONENT(engine::ScrollRect)
