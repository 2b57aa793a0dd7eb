/*
 * Turns each raw pointer event into handler calls on scene objects. Process updates the pointer's
 * record in _pointers, does one hit test, and passes both to the press, move, drag and release
 * steps. The record carries the state between events: what is hovered, pressed or dragged, and
 * whether a click is still possible. Handlers receive that same record and may change it, so the
 * steps read its handles again after calling out. The static helpers at the end feed made-up
 * events through the same path.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/app/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Only a Behaviour has an enabled state to check; other components take events unconditionally.
bool Takes(const Component& component) {
    auto* behaviour = component.As<Behaviour>();
    return !behaviour || behaviour->IsActiveAndEnabled();
}

template <class Handler>
bool HasHandler(const GameObject& object) {
    for (const auto& component : object.Components())
        if (component->template Is<Handler>() && Takes(*component)) return true;
    return false;
}

// The object itself or its nearest ancestor with a live handler of that kind.
template <class Handler>
GameObject* HandlerInParents(GameObject* object) {
    for (GameObject* node = object; node; node = node->Parent())
        if (node->ActiveInHierarchy() && HasHandler<Handler>(*node)) return node;
    return nullptr;
}

// Calls every live handler of that kind on the object. A handler may destroy
// things or change the hierarchy, so the components are held by handles.
template <class Handler, class Call>
void Execute(GameObject* object, Call&& call) {
    if (!object) return;
    std::vector<Handle<Component>> targets;
    for (const auto& component : object->Components())
        if (component->template Is<Handler>()) targets.emplace_back(component.get());
    for (const auto& target : targets) {
        Component* component = target.Get();
        // Checked again just before the call, because an earlier handler may have destroyed or
        // disabled this one.
        if (!component || !Takes(*component)) continue;
        // An exception derived from std::exception is logged, and the remaining handlers still
        // run.
        try {
            call(*component->template As<Handler>());
        } catch (const std::exception& error) {
            Log::Error("Pointer handler of " + object->Path() + " failed: " + error.what());
        }
    }
}

// Finds the nearest node that is both a or above it, and b or above it. For Panel/A and Panel/B
// that is Panel. Null arguments or separate trees give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    for (GameObject* x = a; x; x = x->Parent())
        for (GameObject* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
    _subscriptions.Add(Input::OnPointer(), [this](const PointerEvent& event) { Process(event); });
}

EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Current() { return Engine::Current().GetSystem<EventSystem>(); }

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it == _pointers.end() ? nullptr : &it->second;
}

EventSystem::Hit EventSystem::RaycastAll(const Vector2& position) {
    // The frame's list, built at the first event of the frame: what the player saw.
    UiSystem& ui = UiSystem::Current();
    ui.DrawList();
    // Canvas elements come first; the world is asked only when none of them is hit.
    if (const UiDrawItem* item = ui.HitTest(position)) return {&item->graphic->GetGameObject(), item->camera};
    if (_worldRaycaster) {
        const WorldPointerHit world = _worldRaycaster(position);
        if (world.object) return {world.object, world.camera};
    }
    return {};
}

GameObject* EventSystem::RaycastTop(const Vector2& screenPosition) {
    UiSystem::Current().Invalidate();  // a query from code sees this frame's changes
    return RaycastAll(screenPosition).object;
}

bool EventSystem::IsPointerOverUi(const Vector2& screenPosition) {
    // The present list: rebuilt only when something changed since it was made.
    UiSystem& ui = UiSystem::Current();
    ui.Invalidate();
    ui.DrawList();
    return ui.HitTest(screenPosition) != nullptr;
}

bool EventSystem::OwnedByOtherPointer(const GameObject* object, int pointerId) const {
    if (!object) return false;
    // Only pressed pointers count as holders, so a pointer that merely hovers blocks nobody.
    for (const auto& [id, data] : _pointers)
        if (id != pointerId && data.pressed && (data.pointerPress == object || data.pointerDrag == object)) return true;
    return false;
}

void EventSystem::Process(const PointerEvent& event) {
    // Must be read before operator[] below creates the record. Otherwise a new pointer would look
    // known, and its first delta would be measured from a position it never had.
    const bool known = _pointers.contains(event.pointerId);
    // A std::map keeps this reference valid even if a handler causes records for other pointers to
    // be added.
    PointerEventData& data = _pointers[event.pointerId];
    data.pointerId = event.pointerId;
    data.delta = known ? event.position - data.position : Vector2{0, 0};
    data.position = event.position;
    data.used = false;
    const Hit hit = RaycastAll(event.position);
    data.pointerCurrentRaycast.Reset(hit.object);

    switch (event.action) {
        case PointerAction::Down:
            if (data.pressed) ProcessRelease(data, hit);  // a press without its release: end it first
            // A press reports no movement, even if the pointer jumped here since its last event.
            data.delta = {0, 0};
            ProcessPress(data, hit);
            break;
        case PointerAction::Move:
            ProcessMove(data, hit);
            ProcessDrag(data);
            break;
        case PointerAction::Up:
            // The final position is handled as a move first. A lift that is also the first event
            // past the threshold therefore still begins a drag, which the release then ends.
            ProcessMove(data, hit);
            ProcessDrag(data);
            ProcessRelease(data, hit);
            // A finger that lifts leaves everything; the mouse keeps hovering.
            if (event.pointerId != 0) {
                // Must precede the erase: data refers to the erased record and is invalid
                // afterwards.
                HandleEnterExit(data, nullptr);
                _pointers.erase(event.pointerId);
            }
            break;
    }
}

void EventSystem::ProcessPress(PointerEventData& data, const Hit& hit) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressPosition = data.position;
    data.pressEventCamera.Reset(hit.camera);
    data.pointerPress.Reset();
    data.rawPointerPress.Reset(hit.object);
    data.pointerDrag.Reset();
    // Enter events go out before the down event, so a finger that lands without hovering first
    // still enters the element it presses.
    HandleEnterExit(data, hit.object);

    GameObject* pressTarget = HandlerInParents<IPointerDownHandler>(hit.object);
    // Noted before the fallback to click handlers. An object that only handles clicks is still
    // held as the press target, so the release can match it, but it gets no down event.
    const bool handlesDown = pressTarget != nullptr;
    if (!pressTarget) pressTarget = HandlerInParents<IPointerClickHandler>(hit.object);
    GameObject* dragTarget = HandlerInParents<IDragHandler>(hit.object);
    // The first pointer on a widget keeps it until its release.
    if (OwnedByOtherPointer(pressTarget, data.pointerId)) pressTarget = nullptr;
    if (OwnedByOtherPointer(dragTarget, data.pointerId)) dragTarget = nullptr;

    // Requires that nothing at all was hit. An object without any pointer handlers still absorbs
    // the press, and the event is not raised.
    if (!pressTarget && !dragTarget && !hit.object) {
        _onUnhandledPointer.Invoke(data);
        return;
    }
    data.pointerPress.Reset(pressTarget);
    if (handlesDown && pressTarget)
        Execute<IPointerDownHandler>(pressTarget, [&](IPointerDownHandler& handler) { handler.OnPointerDown(data); });
    const double now = Time::UnscaledTime();
    // Skipped when the down handler has changed or cleared the press target. Otherwise a press
    // less than 0.3 seconds after the last counted one raises the count: after a long pause,
    // presses at 5.0, 5.2 and 5.9 count as 1, 2 and 1.
    if (pressTarget && data.pointerPress == pressTarget) {
        data.clickCount = now - data.clickTime < 0.3 ? data.clickCount + 1 : 1;
        data.clickTime = now;
    }
    // A down handler may have retargeted the drag already.
    if (!data.pointerDrag) data.pointerDrag.Reset(dragTarget);
    // Sent on every press that has a drag target, before it is known whether the pointer will
    // travel far enough to drag.
    if (GameObject* drag = data.pointerDrag.Get())
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& handler) { handler.OnInitializePotentialDrag(data); });
}

void EventSystem::ProcessMove(PointerEventData& data, const Hit& hit) { HandleEnterExit(data, hit.object); }

void EventSystem::ProcessDrag(PointerEventData& data) {
    if (!data.pressed) return;
    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    // Distance is measured from the press position, not from the previous event, so small steps
    // add up. With a threshold of 10, moves of 4 pixels in one direction begin the drag on the
    // third, at 12.
    if (!data.dragging && glm::length(data.position - data.pressPosition) >= _dragThreshold) {
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& handler) { handler.OnBeginDrag(data); });
        data.dragging = true;
        // Dragging something else than what was pressed lets go of the press: no click.
        if (GameObject* press = data.pointerPress.Get(); press && press != data.pointerDrag.Get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    // Also runs in the event that began the drag, so OnBeginDrag is followed at once by the first
    // OnDrag if the pointer moved. The target is fetched again because the begin handler may have
    // replaced it.
    if (data.dragging && data.delta != Vector2{0, 0})
        if (GameObject* target = data.pointerDrag.Get())
            Execute<IDragHandler>(target, [&](IDragHandler& handler) { handler.OnDrag(data); });
}

// The order is up, click, end of drag, then reset. The fields are cleared last so that all three
// kinds of handler can still read them.
void EventSystem::ProcessRelease(PointerEventData& data, const Hit& hit) {
    if (GameObject* press = data.pointerPress.Get()) {
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& handler) { handler.OnPointerUp(data); });
        // A click needs the nearest click handler under the release point to be the very object
        // that was pressed. Releasing on a label inside the pressed button clicks it; releasing
        // over another widget does not. The press handle is read again below because the up
        // handler may have cleared it.
        GameObject* clickTarget = HandlerInParents<IPointerClickHandler>(hit.object);
        if (data.eligibleForClick && data.pointerPress.Get() == clickTarget && clickTarget)
            Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& handler) { handler.OnPointerClick(data); });
    }
    if (data.dragging)
        if (GameObject* drag = data.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& handler) { handler.OnEndDrag(data); });
    data.pressed = false;
    data.eligibleForClick = false;
    data.dragging = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

void EventSystem::HandleEnterExit(PointerEventData& data, GameObject* target) {
    GameObject* old = data.pointerEnter.Get();
    if (old == target) return;
    // Ancestors shared by both elements get neither event: going from Panel/A to Panel/B exits A
    // and enters B, while Panel stays entered. With a null target there is no common node, so the
    // exits run up to the root.
    GameObject* common = CommonRoot(old, target);
    for (GameObject* node = old; node && node != common; node = node->Parent())
        Execute<IPointerExitHandler>(node, [&](IPointerExitHandler& handler) { handler.OnPointerExit(data); });
    // Updated between the two loops, so exit handlers still see the old element in the record and
    // enter handlers see the new one.
    data.pointerEnter.Reset(target);
    for (GameObject* node = target; node && node != common; node = node->Parent())
        Execute<IPointerEnterHandler>(node, [&](IPointerEnterHandler& handler) { handler.OnPointerEnter(data); });
}

GameObject* EventSystem::FindByPath(const std::string& path) {
    // With the same path in several loaded scenes, the first scene in the list wins.
    for (Scene* scene : SceneManager::LoadedScenes())
        if (GameObject* found = scene->Find(path)) return found;
    return nullptr;
}

Vector2 EventSystem::ScreenCenterOf(GameObject& element) {
    if (auto* rect = element.GetTransform().As<RectTransform>()) return rect->WorldRect().Center();
    const Vector3 position = element.GetTransform().Position();
    return {position.x, position.y};
}

bool EventSystem::Press(const std::string& path, int pointerId) {
    GameObject* element = FindByPath(path);
    if (!element) {
        Log::Error("No element at " + path + " to press");
        return false;
    }
    const Vector2 center = ScreenCenterOf(*element);
    // Looked up before the press is sent, since the handlers may move or destroy objects. The
    // press goes out even when something else covers the element; only the return value tells.
    GameObject* top = Current().RaycastTop(center);
    Down(center, pointerId);
    return top && (top == element || top->GetTransform().IsChildOf(element->GetTransform()));
}

void EventSystem::Release(int pointerId) {
    const PointerEventData* data = Current().Pointer(pointerId);
    // An unknown pointer is released at (0, 0).
    Up(data ? data->position : Vector2{0, 0}, pointerId);
}

bool EventSystem::Drag(const std::string& path, const Vector2& delta, int steps, int pointerId) {
    const bool hit = Press(path, pointerId);
    const PointerEventData* data = Current().Pointer(pointerId);
    const Vector2 start = data ? data->position : Vector2{0, 0};
    steps = std::max(1, steps);
    // Each position is computed from the start, so rounding does not build up. A delta of 100
    // pixels in 5 steps visits 20, 40, 60, 80 and 100. The Up that follows repeats the last
    // position and so adds no further OnDrag.
    for (int i = 1; i <= steps; ++i) Move(start + delta * (static_cast<float>(i) / static_cast<float>(steps)), pointerId);
    Up(start + delta, pointerId);
    return hit;
}

bool EventSystem::Click(const std::string& path, int pointerId) {
    const bool hit = Press(path, pointerId);
    Release(pointerId);
    return hit;
}

void EventSystem::Down(const Vector2& position, int pointerId) {
    // Process alone would use the draw list already built for the frame. Invalidating it lets the
    // hit test see changes made just before this call.
    UiSystem::Current().Invalidate();
    Current().Process({pointerId, PointerAction::Down, position});
}
void EventSystem::Move(const Vector2& position, int pointerId) {
    UiSystem::Current().Invalidate();
    Current().Process({pointerId, PointerAction::Move, position});
}
void EventSystem::Up(const Vector2& position, int pointerId) {
    UiSystem::Current().Invalidate();
    Current().Process({pointerId, PointerAction::Up, position});
}

}  // namespace engine
