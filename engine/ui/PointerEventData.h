#pragma once
#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace engine {

class Component;
class GameObject;

// What a UI handler learns about one pointer. One record lives per pointer id
// from its press to its release; handlers may retarget pointerPress and
// pointerDrag (a widget that takes back a finger sliding onto it again).
struct PointerEventData {
    int pointerId = 0;
    Vector2 position{0, 0};       // screen pixels from the bottom-left corner
    Vector2 delta{0, 0};          // movement since this pointer's previous event
    Vector2 pressPosition{0, 0};
    // The camera of the canvas (or world) that took the press; may be none.
    Handle<Component> pressEventCamera;
    // The object under the pointer when this event was raised.
    Handle<GameObject> pointerCurrentRaycast;
    Handle<GameObject> pointerEnter;     // the object the pointer is over
    Handle<GameObject> pointerPress;     // the object that receives up and click
    Handle<GameObject> rawPointerPress;  // the object hit by the press
    Handle<GameObject> pointerDrag;      // the object that receives the drags
    bool dragging = false;
    bool eligibleForClick = false;
    bool pressed = false;
    int clickCount = 0;
    double clickTime = 0;
    // Set by a handler that consumed the event.
    bool used = false;
    void Use() { used = true; }
};

}  // namespace engine
