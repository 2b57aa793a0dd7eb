#pragma once
#include <functional>
#include <map>
#include <string>

#include "engine/EngineSystem.h"
#include "engine/events/Event.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
struct UiDrawItem;

// What a world ray cast under a screen point found (physics fills it later).
struct WorldPointerHit {
    GameObject* object = nullptr;
    Component* camera = nullptr;
};

// Turns raw pointer input into UI events. Each pointer is hit-tested against the
// canvases, topmost drawn element first; down, up and click go to the nearest
// object up the hierarchy that handles them, drags to the nearest draggable one,
// enter and exit to every object between the old and the new element under the
// pointer. While one pointer holds a widget (as its press or drag target), no
// other pointer may take it until that pointer is released.
//
// When no canvas element is hit, the world ray caster (installed by physics)
// names a world object, which then takes the events like a UI element; when
// nothing takes a press, OnUnhandledPointer is raised.
class EventSystem : public EngineSystem {
public:
    using WorldRaycaster = std::function<WorldPointerHit(const Vector2& screenPosition)>;

    EventSystem();
    ~EventSystem() override;
    static EventSystem& Current();

    // Pixels a pressed pointer must travel before a drag begins.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }
    void SetWorldRaycaster(WorldRaycaster raycaster) { _worldRaycaster = std::move(raycaster); }
    Event<const PointerEventData&>& OnUnhandledPointer() { return _onUnhandledPointer; }

    // Handles one raw event now (the engine's input dispatch calls this).
    void Process(const PointerEvent& event);
    // The record of a pointer while it is known, or null.
    const PointerEventData* Pointer(int pointerId) const;
    // The topmost element under a screen point that pointers can hit, or null.
    GameObject* RaycastTop(const Vector2& screenPosition);
    // Whether any element (or, with the world ray caster, any object) lies under the point.
    bool IsPointerOverUi(const Vector2& screenPosition);

    // Test helpers. An element is named by its scene path ("/Canvas/Panel/Button").
    static GameObject* FindByPath(const std::string& path);
    // The centre of an element on the screen.
    static Vector2 ScreenCenterOf(GameObject& element);
    // Presses (down and up at the element's centre, now). True when the element
    // itself, or something inside it, was topmost at that point.
    static bool Click(const std::string& path, int pointerId = 0);
    static bool Press(const std::string& path, int pointerId = 0);
    static void Release(int pointerId = 0);
    // Presses the element's centre, moves by delta in steps and releases.
    static bool Drag(const std::string& path, const Vector2& delta, int steps = 5, int pointerId = 0);
    static void Down(const Vector2& position, int pointerId = 0);
    static void Move(const Vector2& position, int pointerId = 0);
    static void Up(const Vector2& position, int pointerId = 0);

private:
    struct Hit {
        GameObject* object = nullptr;
        Component* camera = nullptr;
    };
    Hit RaycastAll(const Vector2& position);
    void ProcessPress(PointerEventData& data, const Hit& hit);
    void ProcessMove(PointerEventData& data, const Hit& hit);
    void ProcessDrag(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, const Hit& hit);
    void HandleEnterExit(PointerEventData& data, GameObject* target);
    bool OwnedByOtherPointer(const GameObject* object, int pointerId) const;

    std::map<int, PointerEventData> _pointers;
    float _dragThreshold = 10;
    WorldRaycaster _worldRaycaster;
    Event<const PointerEventData&> _onUnhandledPointer;
    Subscriptions _subscriptions;
};

}  // namespace engine
