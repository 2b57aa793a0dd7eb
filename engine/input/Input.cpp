/*
 * Gathers pointer events from direct calls and from a timed script into one queue, and delivers
 * them when Dispatch runs. All state sits in the engine's InputState, which the static methods
 * share. LoadScript only parses a file; its result takes effect once it is passed to SetScript.
 * The polling methods read maps that Dispatch updates, so a queued event stays invisible to them
 * until then.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/JsonParse.h"

namespace engine {
namespace {
InputState& State() { return Engine::Current().GetInput(); }
}  // namespace

void Input::Queue(const PointerEvent& event) { State().queued.push_back(event); }

void Input::SetScript(std::vector<ScriptedPointerEvent> script) {
    // Dispatch stops at the first event that is not yet due, so the list must be in time order. A
    // stable sort keeps a down before an up when both carry the same time.
    std::stable_sort(script.begin(), script.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    State().script = std::move(script);
    // Events whose time has already passed all fire at the next Dispatch.
    State().nextScripted = 0;
}

std::vector<ScriptedPointerEvent> Input::LoadScript(const std::filesystem::path& file) {
    std::error_code error;
    // Opening a folder as a stream succeeds on some platforms, so it is ruled out first. A missing
    // path gives false here and fails at the open below.
    if (std::filesystem::is_directory(file, error)) throw DataError(file.string(), "", "the input script is a folder");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file.string(), "", "input script not found");
    std::ostringstream text;
    text << stream.rdbuf();
    const Json json = ParseJson(text.str(), file.string());
    ReadContext context(file.string());
    if (!json.is_array()) context.Fail("expected an array of pointer events");
    std::vector<ScriptedPointerEvent> script;
    for (std::size_t i = 0; i < json.size(); ++i) {
        context.At(i, [&] {
            const Json& item = json[i];
            if (!item.is_object()) context.Fail("expected an object");
            ScriptedPointerEvent scripted;
            // Missing fields keep these defaults: an empty object is a down of pointer 0 at (0, 0)
            // and time 0.
            std::string type = "down";
            float x = 0, y = 0;
            if (item.contains("time")) context.At("time", [&] { ReadJson(scripted.time, item["time"], context); });
            if (item.contains("type")) context.At("type", [&] { ReadJson(type, item["type"], context); });
            if (item.contains("x")) context.At("x", [&] { ReadJson(x, item["x"], context); });
            if (item.contains("y")) context.At("y", [&] { ReadJson(y, item["y"], context); });
            if (item.contains("id")) context.At("id", [&] { ReadJson(scripted.event.pointerId, item["id"], context); });
            if (type == "down")
                scripted.event.action = PointerAction::Down;
            else if (type == "move")
                scripted.event.action = PointerAction::Move;
            else if (type == "up")
                scripted.event.action = PointerAction::Up;
            else
                context.At("type", [&] { context.Fail("expected down, move or up"); });
            scripted.event.position = {x, y};
            script.push_back(scripted);
        });
    }
    return script;
}

Event<const PointerEvent&>& Input::OnPointer() { return State().onPointer; }

bool Input::IsPointerDown(int pointerId) { return State().pressed.contains(pointerId); }

Vector2 Input::PointerPosition(int pointerId) {
    const auto& last = State().lastPosition;
    auto it = last.find(pointerId);
    // The last position outlives the release; a pointer never seen gives (0, 0).
    return it == last.end() ? Vector2{0, 0} : it->second;
}

std::size_t Input::PointersDown() { return State().pressed.size(); }

void Input::Dispatch() {
    InputState& state = State();
    const double now = Engine::Current().GetTime().unscaledTime;
    // Due scripted events join behind those already queued, and a slow frame may release several
    // at once.
    while (state.nextScripted < state.script.size() && state.script[state.nextScripted].time <= now)
        state.queued.push_back(state.script[state.nextScripted++].event);
    while (!state.queued.empty()) {
        // Copied because pop_front destroys the element. The loop tests the queue again after each
        // event, so one queued by a listener goes out in this same call.
        const PointerEvent event = state.queued.front();
        state.queued.pop_front();
        // The maps change before the listeners run, so a listener that polls sees this event
        // applied. A move updates only lastPosition; pressed keeps the place of the down.
        state.lastPosition[event.pointerId] = event.position;
        if (event.action == PointerAction::Down) state.pressed[event.pointerId] = event.position;
        if (event.action == PointerAction::Up) state.pressed.erase(event.pointerId);
        state.onPointer.Invoke(event);
    }
}

float Input::GetAxis(const std::string& name) {
    const auto& axes = Engine::Current().GetInput().axes;
    const auto found = axes.find(name);
    return found == axes.end() ? 0.0f : found->second;
}

void Input::SetAxis(const std::string& name, float value) { Engine::Current().GetInput().axes[name] = value; }

}  // namespace engine
