/*
 * Runs a controller's state machines, one per layer, against a constant graph; what changes at run
 * time sits in _values and _layers, which Rebind builds to match the graph's parameters and layers
 * index for index. Each Tick advances a layer's current state, fires the clip events it passed,
 * then moves a running blend on or looks for a transition to take, and at the end writes the pose
 * to the object. Events call into other components, which may call back into this animator, so
 * Tick checks after firing whether it can go on.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatorSystem.h"
#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Accepts either form of the name: "Base.Idle" matches through the full path, "Idle" through the
// short name.
bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = AnimatorHash(name);
    return hash == fullPathHash || hash == shortNameHash;
}

void Animator::SetController(const std::string& name) {
    _controller = name;
    // Recorded even when the lookup gives null, so OnEnable sees no name change and does not ask
    // for the controller again.
    _loadedName = name;
    _graph = name.empty() ? nullptr : AnimatorLibrary::Current().Controller(name);
    Rebind();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _graph = std::move(controller);
    _controller = _graph ? _graph->name : "";
    // Matching names make OnEnable keep this graph; a difference would send it to the library to
    // look the name up.
    _loadedName = _controller;
    Rebind();
}

// Rebuilds both run-time arrays from the graph's defaults, which drops blends, set triggers and
// state times. References into _layers or _values are invalid afterwards; Tick compares _rebinds
// to notice that this happened under it. Without a graph both arrays stay empty.
void Animator::Rebind() {
    ++_rebinds;
    _values.clear();
    _layers.clear();
    if (!_graph) return;
    for (const auto& parameter : _graph->parameters) {
        ParameterValue value;
        value.number = parameter.type == AnimatorParameterType::Int ? static_cast<float>(parameter.defaultInt)
                                                                     : parameter.defaultFloat;
        // A trigger starts unset whatever its default says; just a Bool takes defaultBool.
        value.flag = parameter.type == AnimatorParameterType::Bool && parameter.defaultBool;
        _values.push_back(value);
    }
    for (const auto& layer : _graph->layers) {
        LayerRun run;
        run.state = layer.defaultState;
        _layers.push_back(run);
    }
}

void Animator::Awake() {
    // Loads the controller named in the component's data, unless one was already set from code.
    if (!_graph && !_controller.empty()) SetController(_controller);
}

void Animator::OnEnable() {
    // The name differs from the loaded one when the field was written without going through
    // SetController. Both branches end in Rebind, so the layers are in their default states before
    // the system can tick them.
    if (_controller != _loadedName) SetController(_controller);
    else Rebind();
    AnimatorSystem::Current().Register(this);
}

void Animator::OnDisable() { AnimatorSystem::Current().Unregister(this); }

// Common lookup behind the setters and getters. Returns null for an unknown hash or a parameter of
// another type, and writes *index on success alone, so callers test the result before using the
// index. Setters then do nothing and getters give false or 0.
const AnimatorParameter* Animator::Parameter(int hash, AnimatorParameterType type, int* index) const {
    if (!_graph) return nullptr;
    const int found = _graph->ParameterIndex(hash);
    if (found < 0 || static_cast<std::size_t>(found) >= _values.size()) {
        // insert reports whether the text was new, so a call repeated each frame logs one warning.
        // The prefixes keep these entries apart from the other kinds in _warned.
        if (_warned.insert("parameter " + std::to_string(hash)).second)
            Log::Warning("Animator on " + GetGameObject().Path() + ": no parameter with hash " + std::to_string(hash));
        return nullptr;
    }
    const AnimatorParameter& parameter = _graph->parameters[static_cast<std::size_t>(found)];
    if (parameter.type != type) {
        if (_warned.insert("type " + parameter.name).second)
            Log::Warning("Animator on " + GetGameObject().Path() + ": parameter " + parameter.name + " has another type");
        return nullptr;
    }
    *index = found;
    return &parameter;
}

void Animator::SetBool(int hash, bool value) {
    int index = -1;
    if (Parameter(hash, AnimatorParameterType::Bool, &index)) _values[static_cast<std::size_t>(index)].flag = value;
}
bool Animator::GetBool(int hash) const {
    int index = -1;
    return Parameter(hash, AnimatorParameterType::Bool, &index) && _values[static_cast<std::size_t>(index)].flag;
}
void Animator::SetFloat(int hash, float value) {
    int index = -1;
    // NaN or infinity is stored as 0, so conditions compare against a finite number.
    if (Parameter(hash, AnimatorParameterType::Float, &index))
        _values[static_cast<std::size_t>(index)].number = std::isfinite(value) ? value : 0;
}
float Animator::GetFloat(int hash) const {
    int index = -1;
    return Parameter(hash, AnimatorParameterType::Float, &index) ? _values[static_cast<std::size_t>(index)].number : 0;
}
void Animator::SetInteger(int hash, int value) {
    int index = -1;
    if (Parameter(hash, AnimatorParameterType::Int, &index))
        _values[static_cast<std::size_t>(index)].number = static_cast<float>(value);
}
int Animator::GetInteger(int hash) const {
    int index = -1;
    return Parameter(hash, AnimatorParameterType::Int, &index)
               ? static_cast<int>(_values[static_cast<std::size_t>(index)].number)
               : 0;
}
void Animator::SetTrigger(int hash) {
    int index = -1;
    // The flag stays up until a transition that tests it is taken, ResetTrigger clears it or
    // Rebind runs.
    if (Parameter(hash, AnimatorParameterType::Trigger, &index)) _values[static_cast<std::size_t>(index)].flag = true;
}
void Animator::ResetTrigger(int hash) {
    int index = -1;
    if (Parameter(hash, AnimatorParameterType::Trigger, &index)) _values[static_cast<std::size_t>(index)].flag = false;
}

int Animator::LayerCount() const { return _graph ? static_cast<int>(_graph->layers.size()) : 0; }

int Animator::GetLayerIndex(std::string_view name) const {
    for (int i = 0; i < LayerCount(); ++i)
        if (_graph->layers[static_cast<std::size_t>(i)].name == name) return i;
    return -1;
}

// Matches the full-path or the short hash and returns the first state that fits. A layer out of
// range gives -1, so callers can pass theirs unchecked.
int Animator::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= LayerCount()) return -1;
    const auto& states = _graph->layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].fullPathHash == hash || states[i].shortNameHash == hash) return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const { return FindState(layer, stateHash) >= 0; }

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    // A negative layer searches from 0 up to the last; otherwise the range holds that one layer,
    // as 2 gives 2 up to min(3, LayerCount()). A layer that does not exist makes the range empty
    // and ends in the warning below.
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? LayerCount() : std::min(layer + 1, LayerCount())); ++l) {
        const int state = FindState(l, stateHash);
        if (state < 0) continue;
        LayerRun& run = _layers[static_cast<std::size_t>(l)];
        const auto& target = _graph->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(state)];
        run.state = state;
        // Half of a 2 second state starts at 1 second.
        run.time = (std::isfinite(normalizedTime) ? normalizedTime : 0) * target.Length();
        run.fresh = true;
        // Drops a running blend, which would otherwise carry on towards its own target and replace
        // the state just set.
        run.next = -1;
        // Shows the new state now instead of at the next Tick.
        ApplyPose();
        return;
    }
    Log::Warning("Animator on " + GetGameObject().Path() + ": no state with hash " + std::to_string(stateHash) + " to play");
}

// Expects a valid layer and target; the callers check them or take them from the graph. A blend
// already running is replaced: its target is forgotten and the current state stays the source.
void Animator::StartTransition(int layer, int target, float seconds, float normalizedOffset) {
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    const auto& state = _graph->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(target)];
    // Written as a negation so that NaN also cuts straight to the target. A blend therefore has a
    // duration above zero, which GetAnimatorTransitionInfo divides by.
    if (!(seconds > 0)) {
        run.state = target;
        run.time = normalizedOffset * state.Length();
        run.fresh = true;
        run.next = -1;
        return;
    }
    run.next = target;
    run.nextTime = normalizedOffset * state.Length();
    run.nextFresh = true;
    // The current state and its time are left alone: it keeps playing and firing events until the
    // blend is over.
    run.transitionTime = 0;
    run.transitionDuration = seconds;
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float normalizedOffset) {
    for (int l = layer < 0 ? 0 : layer; l < (layer < 0 ? LayerCount() : std::min(layer + 1, LayerCount())); ++l) {
        const int state = FindState(l, stateHash);
        if (state < 0) continue;
        StartTransition(l, state, std::isfinite(seconds) ? seconds : 0, std::isfinite(normalizedOffset) ? normalizedOffset : 0);
        return;
    }
    Log::Warning("Animator on " + GetGameObject().Path() + ": no state with hash " + std::to_string(stateHash) + " to cross-fade to");
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedOffset) {
    const int l = layer < 0 ? 0 : layer;
    if (l >= LayerCount()) return;
    const LayerRun& run = _layers[static_cast<std::size_t>(l)];
    // The fraction is taken of the current state on this layer, or on layer 0 when the layer is
    // negative: 0.25 of a 2 second state blends for 0.5 seconds.
    const float length = _graph->layers[static_cast<std::size_t>(l)].states[static_cast<std::size_t>(run.state)].Length();
    CrossFadeInFixedTime(stateHash, normalizedDuration * length, layer, normalizedOffset);
}

// Leaves the layer unchecked, so callers test it first. A negative state returns the defaults,
// whose hash of 0 means no state.
AnimatorStateInfo Animator::Info(int layer, int state, float time) const {
    AnimatorStateInfo info;
    if (state < 0) return info;
    const auto& data = _graph->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(state)];
    info.fullPathHash = data.fullPathHash;
    info.shortNameHash = data.shortNameHash;
    info.normalizedTime = time / data.Length();
    const float speed = std::abs(data.speed * _speed);
    info.speed = data.speed * _speed;
    // Length is how long a pass takes at the combined speed, so 2 seconds at speed -4 reports 0.5.
    // At speed 0 a pass would never end, and the clip's own length is reported.
    info.length = speed > 0 ? data.Length() / speed : data.Length();
    info.loop = data.Loops();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    return Info(layer, run.state, run.time);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    return run.next < 0 ? AnimatorStateInfo{} : Info(layer, run.next, run.nextTime);
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    return {std::clamp(run.transitionTime / run.transitionDuration, 0.0f, 1.0f), run.transitionDuration};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < LayerCount() && _layers[static_cast<std::size_t>(layer)].next >= 0;
}

// The conditions are joined by "and", and an empty list holds, which lets a transition with just
// an exit time through. A mode that does not suit the parameter's type, such as Greater on a Bool,
// never holds.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        const ParameterValue& value = _values[static_cast<std::size_t>(condition.parameter)];
        const AnimatorParameterType type = _graph->parameters[static_cast<std::size_t>(condition.parameter)].type;
        const bool isFlag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If: holds = isFlag && value.flag; break;
            case ConditionMode::IfNot: holds = isFlag && !value.flag; break;
            case ConditionMode::Greater: holds = !isFlag && value.number > condition.threshold; break;
            case ConditionMode::Less: holds = !isFlag && value.number < condition.threshold; break;
            case ConditionMode::Equals: holds = !isFlag && value.number == condition.threshold; break;
            case ConditionMode::NotEqual: holds = !isFlag && value.number != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Called when a transition is taken, not when it is tested, so a trigger survives the checks in
// which another condition or the exit time still held the transition back.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const auto& condition : transition.conditions)
        if (_graph->parameters[static_cast<std::size_t>(condition.parameter)].type == AnimatorParameterType::Trigger)
            _values[static_cast<std::size_t>(condition.parameter)].flag = false;
}

// Takes at most one transition. Any-state transitions come before the state's own, and within a
// list the first that fits wins, so their order in the data is their priority.
bool Animator::CheckTransitions(int layer, float previousTime) {
    const AnimatorLayer& data = _graph->layers[static_cast<std::size_t>(layer)];
    LayerRun& run = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = data.states[static_cast<std::size_t>(run.state)];
    const float length = state.Length();
    const float before = previousTime / length, now = run.time / length;
    const auto exitReached = [&](const AnimatorTransition& transition) {
        if (!transition.hasExitTime) return true;
        // Times are in passes. With exit 0.75 on a loop, a frame from 1.7 to 1.8 crosses it, as
        // the floor goes from 0 to 1. The second test covers a frame that starts exactly on the
        // exit time, where the floor does not change. An exit time of 1 or more counts passes
        // since entry, so 2.5 is reached once two and a half are done.
        const float exit = transition.exitTime;
        // On a looping state an exit time below one comes round every loop.
        if (state.Loops() && exit < 1) return std::floor(now - exit) > std::floor(before - exit) || (before <= exit && now >= exit);
        return now >= exit;
    };
    const auto take = [&](const AnimatorTransition& transition) {
        ConsumeTriggers(transition);
        const float seconds = transition.fixedDuration ? transition.duration : transition.duration * length;
        StartTransition(layer, transition.to, seconds, transition.offset);
        return true;
    };
    for (const auto& transition : data.anyStateTransitions) {
        // Without this a Bool that stays true would restart the state it has already led to.
        if (transition.to == run.state && !transition.canTransitionToSelf) continue;
        if (ConditionsHold(transition)) return take(transition);
    }
    for (const auto& transition : data.transitionsFrom[static_cast<std::size_t>(run.state)])
        if (exitReached(transition) && ConditionsHold(transition)) return take(transition);
    return false;
}

void Animator::CallEvent(const AnimationEvent& event) {
    bool received = false;
    std::vector<Handle<Component>> components;
    // The called operations may add or destroy components, so the loop runs over its own list of
    // handles and looks each one up again just before use.
    for (const auto& component : GetGameObject().Components()) components.emplace_back(component.get());
    for (const auto& handle : components) {
        Component* component = handle.Get();
        if (!component) continue;
        // A disabled behaviour gets no events; a component that is not a Behaviour has no such
        // switch and is asked in any case.
        if (auto* behaviour = component->As<Behaviour>(); behaviour && !behaviour->IsActiveAndEnabled()) continue;
        const OperationCall* operation = ComponentRegistry::FindOperation(*component, event.function);
        if (!operation) continue;
        // Set before the call, so a receiver that throws still counts as one and the "no receiver"
        // error stays out of the log.
        received = true;
        // Caught per component, so one failing receiver does not keep the event from the next or
        // break off the tick.
        try {
            (*operation)(*component, event.argument.Get());
        } catch (const std::exception& error) {
            Log::Error("Animation event " + event.function + " on " + GetGameObject().Path() + " failed: " + error.what());
        }
    }
    if (!received && _warned.insert(event.function).second)
        Log::Error("Animation event " + event.function + " on " + GetGameObject().Path() + " has no receiver");
}

// Fires the events in the window after from, up to and including to; fresh also lets in those
// exactly at from. An event at 0.5 thus fires in the frame from 0.4 to 0.5 and not again in the
// one from 0.5 to 0.6. A frame that runs backwards fires nothing.
void Animator::FireEvents(const AnimatorState& state, float from, float to, bool fresh) {
    if (!state.clip || state.clip->events.empty() || !(to > from || fresh)) return;
    const AnimationClip& clip = *state.clip;
    if (!clip.loop) {
        const auto due = [&](float at) { return (at > from || (fresh && at == from)) && at <= to; };
        for (const auto& event : clip.events)
            if (due(event.time)) CallEvent(event);
        return;
    }
    // A looping clip: where in a pass the frame starts, and how far it goes. No loop is
    // counted one by one (a float stops counting single loops past 2^24 of them), and a frame
    // fires at most one pass of the events however many loops it spans.
    const double length = clip.length;
    if (!(length > 0) || !std::isfinite(from) || !std::isfinite(to)) return;
    const double span = static_cast<double>(to) - static_cast<double>(from);
    // A frame as long as the clip or longer passes each event at least once, so they are called in
    // list order without working out a phase.
    if (span >= length) {
        for (const auto& event : clip.events) CallEvent(event);
        return;
    }
    double phase = std::fmod(static_cast<double>(from), length);
    // fmod keeps the sign of its first argument: from -0.5 on a 2 second clip gives -0.5, which
    // becomes 1.5.
    if (phase < 0) phase += length;
    const double end = phase + span;
    // This pass's events after the start, then the next pass's up to the end.
    for (const auto& event : clip.events)
        if ((event.time > phase || (fresh && event.time == phase)) && event.time <= end) CallEvent(event);
    // Shifts the events by one pass to catch the wrap. On a 2 second clip, phase 1.8 and span 0.4
    // end at 2.2, so an event at 0.1 counts as 2.1 and fires, after one at 1.9 from the loop
    // above.
    for (const auto& event : clip.events)
        if (event.time + length <= end && event.time + length > phase) CallEvent(event);
}

// Samples one state per layer, in layer order, so a later layer writes after an earlier one. A
// state with no clip, or a clip without tracks, leaves the object as it is.
void Animator::ApplyPose() {
    if (!_graph) return;
    for (int l = 0; l < LayerCount(); ++l) {
        const LayerRun& run = _layers[static_cast<std::size_t>(l)];
        const auto& states = _graph->layers[static_cast<std::size_t>(l)].states;
        const AnimatorState& current = states[static_cast<std::size_t>(run.state)];
        const AnimatorState* shown = &current;
        float time = run.time;
        // A blend shows the state it is heading to once past its middle: clips here are poses, not skins.
        if (run.next >= 0 && run.transitionTime * 2 >= run.transitionDuration) {
            shown = &states[static_cast<std::size_t>(run.next)];
            time = run.nextTime;
        }
        if (shown->clip && !shown->clip->tracks.empty()) shown->clip->SampleAt(GetGameObject(), time / shown->Length());
    }
}

// A frame of 0 seconds is accepted and still fires the events due at a fresh entry time; negative,
// NaN and infinite ones are dropped.
void Animator::Tick(float seconds) {
    if (!_graph || !(seconds >= 0) || !std::isfinite(seconds)) return;
    const Handle<Animator> self(this);
    const int rebinds = _rebinds;
    // The handle is tested first, because an event may have destroyed this animator and the other
    // two tests read its members. After a Rebind the references held below no longer point at live
    // layers.
    const auto stillHere = [&] { return self && IsActiveAndEnabled() && rebinds == _rebinds; };
    for (int l = 0; l < LayerCount(); ++l) {
        LayerRun& run = _layers[static_cast<std::size_t>(l)];
        const auto& states = _graph->layers[static_cast<std::size_t>(l)].states;
        const AnimatorState& current = states[static_cast<std::size_t>(run.state)];
        const float step = seconds * _speed;
        const float previous = run.time;
        run.time += step * current.speed;
        const bool fresh = run.fresh;
        // Cleared before the events run, so that an event which calls Play can set it again for
        // the new state.
        run.fresh = false;
        FireEvents(current, previous, run.time, fresh);
        if (!stillHere()) return;  // an event may switch us off or load another controller
        // Read after the events, so a cross-fade started by one of them begins moving in this same
        // tick.
        if (run.next >= 0) {
            const AnimatorState& next = states[static_cast<std::size_t>(run.next)];
            const float nextPrevious = run.nextTime;
            run.nextTime += step * next.speed;
            const bool nextFresh = run.nextFresh;
            run.nextFresh = false;
            FireEvents(next, nextPrevious, run.nextTime, nextFresh);
            if (!stillHere()) return;
            // An event of the incoming state may have called Play, which ends the blend.
            if (run.next < 0) continue;
            // The blend follows the animator's speed but not the states' speeds, and the absolute
            // value lets it finish during backward play.
            run.transitionTime += std::abs(step);
            if (run.transitionTime >= run.transitionDuration) {
                run.state = run.next;
                // The incoming state keeps the time it reached during the blend. Its entry events
                // were handled through nextFresh, so fresh stays false.
                run.time = run.nextTime;
                run.next = -1;
            }
        } else {
            // Reached when no blend is running, so the graph's transitions do not interrupt a
            // blend; Play and the cross-fade calls can.
            CheckTransitions(l, previous);
        }
    }
    ApplyPose();
}

}  // namespace engine

REGISTER_COMPONENT(engine::Animator)
