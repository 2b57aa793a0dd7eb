#pragma once
#include <deque>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events/Event.h"
#include "engine/math/Math.h"

namespace engine {

enum class PointerAction { Down, Move, Up };

// One raw pointer event in screen pixels from the bottom-left corner.
// The mouse is pointer 0; touch fingers carry their own ids.
struct PointerEvent {
    int pointerId = 0;
    PointerAction action = PointerAction::Down;
    Vector2 position{0, 0};
};

// A scripted pointer event for headless runs: fires once the unscaled time reaches time.
struct ScriptedPointerEvent {
    double time = 0;
    PointerEvent event;
};

struct InputState {
    std::deque<PointerEvent> queued;
    std::vector<ScriptedPointerEvent> script;  // sorted by time
    std::size_t nextScripted = 0;
    std::unordered_map<int, Vector2> pressed;  // pointers held down and where
    std::unordered_map<int, Vector2> lastPosition;
    Event<const PointerEvent&> onPointer;
    std::unordered_map<std::string, float> axes;  // named input axes ("Horizontal", "Mouse X")
};

// Raw pointer input. The back ends and scripts queue events; each frame the
// engine delivers them, in order, to the listeners (the UI event system).
class Input {
public:
    static void Queue(const PointerEvent& event);
    static void SetScript(std::vector<ScriptedPointerEvent> script);
    // Reads a script: a JSON array of {"time", "type": "down"|"move"|"up", "x", "y", "id"}.
    static std::vector<ScriptedPointerEvent> LoadScript(const std::filesystem::path& file);
    static Event<const PointerEvent&>& OnPointer();
    static bool IsPointerDown(int pointerId);
    static Vector2 PointerPosition(int pointerId);
    static std::size_t PointersDown();
    // A named axis of the platform's input set-up; 0 when nothing sets it.
    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name) { return GetAxis(name); }
    static void SetAxis(const std::string& name, float value);

    // Called once per frame by the engine.
    static void Dispatch();
};

}  // namespace engine
