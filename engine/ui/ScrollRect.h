#pragma once
#include "engine/render/NamedEnum.h"
#include "engine/events/Event.h"
#include "engine/scene/CallList.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// A scroll view: dragging moves the content inside the viewport along the
// allowed axes; on release it glides on with its velocity (slowing by the
// deceleration rate each second) and an elastic one springs back inside. The
// normalized position is 0 with the content's left (bottom) edge at the
// viewport's and 1 with its right (top) edge at the viewport's; the scrollbars
// show it and move it. Velocity is in screen pixels per second.
class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content.Reset(content); }
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport.Reset(viewport); }
    void SetHorizontal(bool horizontal) { _horizontal = horizontal; }
    void SetVertical(bool vertical) { _vertical = vertical; }
    MovementType GetMovementType() const { return _movementType; }
    void SetMovementType(MovementType type) { _movementType = type; }
    void SetInertia(bool inertia) { _inertia = inertia; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }
    void SetHorizontalScrollbar(Scrollbar* scrollbar);
    void SetVerticalScrollbar(Scrollbar* scrollbar);
    Scrollbar* HorizontalScrollbar() const { return _horizontalScrollbar.Get(); }
    Scrollbar* VerticalScrollbar() const { return _verticalScrollbar.Get(); }

    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    bool IsDragging() const { return _dragging; }
    float HorizontalNormalizedPosition() const;
    float VerticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    void StopMovement() { _velocity = {0, 0}; }

    Event<Vector2>& OnValueChanged() { return _onValueChanged; }
    Event<>& OnBeginDragEvent() { return _onBeginDragEvent; }
    Event<>& OnEndDragEvent() { return _onEndDragEvent; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    FIELDS(ScrollRect, _content, _viewport, _horizontal, _vertical, _movementType, _elasticity, _inertia,
           _decelerationRate, _horizontalScrollbar, _verticalScrollbar, _onBeginDrag, _onEndDrag)

private:
    // How far the content must move (screen pixels) to sit inside the viewport's bounds.
    Vector2 OutOfBounds(const Vector2& extraMove) const;
    void MoveContent(const Vector2& delta);
    void SetNormalized(int axis, float value);
    float Normalized(int axis) const;
    void UpdateScrollbars();
    void HookScrollbars();

    Handle<RectTransform> _content;
    Handle<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    MovementType _movementType = MovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;
    Handle<Scrollbar> _horizontalScrollbar;
    Handle<Scrollbar> _verticalScrollbar;
    CallList _onBeginDrag;
    CallList _onEndDrag;

    bool _dragging = false;
    Vector2 _pointerStart{0, 0};
    Vector2 _contentStart{0, 0};  // content's world position at the drag start
    Vector2 _velocity{0, 0};
    Vector2 _previousPosition{0, 0};
    bool _havePrevious = false;
    bool _updatingScrollbars = false;
    Event<Vector2> _onValueChanged;
    Event<> _onBeginDragEvent;
    Event<> _onEndDragEvent;
    Subscriptions _scrollbarSubscriptions;
};

}  // namespace engine

FG_NAMED_ENUM_JSON(engine::MovementType, "Unrestricted", "Elastic", "Clamped")
