/*
 * Turns controller JSON into the graph that animators run, and caches controllers and shared clips
 * by name. Reading takes two steps: the JSON fills plain document structs that still hold names as
 * text, then AnimatorController::Read checks them and resolves parameters and states to indices
 * and clips to pointers. Parameters are built before layers, and a layer's states before its
 * transitions, because the later parts look up the earlier ones. AnimatorLibrary supplies clips
 * the controller does not define itself, and remembers failed lookups as null entries.
 */
#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"

namespace engine {

// 32-bit FNV-1a over the bytes of the text. It is case-sensitive, and the result may be negative
// as an int, so a negative hash is no sign of an error.
int AnimatorHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        // The cast stops a negative char from being sign-extended, which would flip the upper bits
        // and give another hash on platforms where char is signed.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

// Gives the position that conditions store and that Animator uses for its own values too, or -1 if
// there is none.
int AnimatorController::ParameterIndex(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

namespace {

// The file as written, read through field declarations like scenes: an unknown member or a
// value of the wrong type fails with its JSON path.
struct AnyJson {  // a value whose form depends on another member
    Json value;
    // Tells a member that was left out from one that was written, whatever its value.
    bool present = false;
};
}  // namespace

// A specialization cannot be declared inside the unnamed namespace, so that is closed here and
// reopened below. It has to come before the structs that read an AnyJson member.
template <>
struct JsonTraits<AnyJson> {
    static void Read(AnyJson& any, const Json& json, ReadContext&) {
        // Takes the JSON unchecked; AnimatorController::Read tests its form once it knows what to
        // expect.
        any.value = json;
        any.present = true;
    }
};

namespace {

struct ConditionDocument {
    std::string parameter;
    // A condition that names just its parameter tests that a Bool or Trigger is set.
    std::string mode = "If";
    float threshold = 0;
    FIELDS(ConditionDocument, parameter, mode, threshold)
};

struct TransitionDocument {
    std::string from;
    std::string to;
    std::vector<ConditionDocument> conditions;
    // Off by default, so exitTime has no effect until this is set.
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool fixedDuration = true;
    float offset = 0;
    bool canTransitionToSelf = false;
    FIELDS(TransitionDocument, from, to, conditions, hasExitTime, exitTime, duration, fixedDuration, offset,
           canTransitionToSelf)
};

struct StateDocument {
    std::string name;
    // May stay empty: the state then has no clip, fires no events and poses nothing.
    std::string clip;
    float speed = 1;
    FIELDS(StateDocument, name, clip, speed)
};

struct LayerDocument {
    std::string name;
    std::string defaultState;
    std::vector<StateDocument> states;
    std::vector<TransitionDocument> transitions;
    FIELDS(LayerDocument, name, defaultState, states, transitions)
};

struct ParameterDocument {
    std::string name;
    std::string type;
    // Read later according to type. The trailing underscore is there because default is a C++
    // keyword.
    AnyJson default_;
    FIELDS(ParameterDocument, name, type, default_)
};

struct ControllerDocument {
    std::vector<ParameterDocument> parameters;
    std::vector<LayerDocument> layers;
    AnyJson clips;
    FIELDS(ControllerDocument, parameters, layers, clips)
};

// Names must match exactly, including case. There is no return after Fail, so the function counts
// on it not coming back; the same goes for Mode.
AnimatorParameterType ParameterType(const std::string& text, ReadContext& context) {
    if (text == "Float") return AnimatorParameterType::Float;
    if (text == "Int") return AnimatorParameterType::Int;
    if (text == "Bool") return AnimatorParameterType::Bool;
    if (text == "Trigger") return AnimatorParameterType::Trigger;
    context.Fail("expected Float, Int, Bool or Trigger");
}

ConditionMode Mode(const std::string& text, ReadContext& context) {
    if (text == "If") return ConditionMode::If;
    if (text == "IfNot") return ConditionMode::IfNot;
    if (text == "Greater") return ConditionMode::Greater;
    if (text == "Less") return ConditionMode::Less;
    if (text == "Equals") return ConditionMode::Equals;
    if (text == "NotEqual") return ConditionMode::NotEqual;
    context.Fail("expected If, IfNot, Greater, Less, Equals or NotEqual");
}

}  // namespace

// Builds the whole controller or fails; no half-read one is returned. The nested context.At calls
// build up the JSON path that an error reports, so a new check belongs inside the At of the member
// it tests.
std::shared_ptr<const AnimatorController> AnimatorController::Read(const std::string& name, const Json& json,
                                                                   const std::string& file) {
    ReadContext context(file);
    ControllerDocument document;
    ReadJson(document, json, context);

    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    // Without a clips member this is an empty object, and clip names then go to the shared
    // library.
    const Json clips = document.clips.present ? document.clips.value : Json::object();
    if (!clips.is_object()) context.At("clips", [&] { context.Fail("expected an object of clips by name"); });

    context.At("parameters", [&] {
        for (std::size_t i = 0; i < document.parameters.size(); ++i)
            context.At(i, [&] {
                const ParameterDocument& item = document.parameters[i];
                AnimatorParameter parameter;
                parameter.name = item.name;
                if (parameter.name.empty()) context.Fail("a parameter needs a name");
                parameter.hash = AnimatorHash(parameter.name);
                // Has to come before the default, whose form depends on it: a number for Float and
                // Int, a boolean for Bool and Trigger.
                context.At("type", [&] { parameter.type = ParameterType(item.type, context); });
                if (item.default_.present) {
                    context.At("default", [&] {
                        const Json& value = item.default_.value;
                        if (parameter.type == AnimatorParameterType::Float) ReadJson(parameter.defaultFloat, value, context);
                        else if (parameter.type == AnimatorParameterType::Int) ReadJson(parameter.defaultInt, value, context);
                        else ReadJson(parameter.defaultBool, value, context);
                    });
                }
                controller->parameters.push_back(parameter);
            });
    });

    // A clip defined in the controller hides a shared one of the same name. It is read anew for
    // each state that names it, so two such states hold separate clip objects, while shared clips
    // come from the library's cache.
    const auto clipFor = [&](const std::string& clipName) -> std::shared_ptr<const AnimationClip> {
        if (clips.is_object() && clips.contains(clipName)) {
            std::shared_ptr<const AnimationClip> clip;
            context.At("clips", [&] {
                context.At(clipName, [&] {
                    clip = std::make_shared<AnimationClip>(AnimationClip::Read(clipName, clips[clipName], context));
                });
            });
            return clip;
        }
        auto shared = AnimatorLibrary::Current().Clip(clipName);
        // The library gives null both for a missing file and for one that could not be read; in
        // the second case its own log entry has the reason.
        if (!shared) context.Fail("no clip " + clipName + " in the controller or in data/animations");
        return shared;
    };

    if (document.layers.empty()) context.Fail("an animator controller needs at least one layer");
    context.At("layers", [&] {
        for (std::size_t l = 0; l < document.layers.size(); ++l)
            context.At(l, [&] {
                const LayerDocument& item = document.layers[l];
                AnimatorLayer layer;
                // An unnamed first layer becomes "Base" and an unnamed second one "Layer1". The
                // name is part of the full-path hash, so renaming or moving a layer can change the
                // hashes its states are found by.
                layer.name = !item.name.empty() ? item.name : l == 0 ? "Base" : "Layer" + std::to_string(l);
                if (item.states.empty()) context.Fail("a layer needs at least one state");
                context.At("states", [&] {
                    for (std::size_t s = 0; s < item.states.size(); ++s)
                        context.At(s, [&] {
                            const StateDocument& stateDocument = item.states[s];
                            AnimatorState state;
                            state.name = stateDocument.name;
                            if (state.name.empty()) context.Fail("a state needs a name");
                            // Transitions and defaultState refer to states by name, so a name has
                            // to be unique within its layer. Two layers may use the same one.
                            for (const auto& other : layer.states)
                                if (other.name == state.name) context.Fail("two states named " + state.name);
                            state.shortNameHash = AnimatorHash(state.name);
                            // For state Idle on layer Base this is the hash of "Base.Idle".
                            state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
                            state.speed = stateDocument.speed;
                            // The negated comparison turns NaN away too. Negative speeds down to
                            // the limit are allowed.
                            if (!(std::abs(state.speed) <= AnimatorState::MaxSpeed))
                                context.At("speed", [&] {
                                    context.Fail(fmt::format("a state plays at -{0} to {0} times its clip's speed, not {1}",
                                                             AnimatorState::MaxSpeed, state.speed));
                                });
                            if (!stateDocument.clip.empty())
                                context.At("clip", [&] { state.clip = clipFor(stateDocument.clip); });
                            layer.states.push_back(std::move(state));
                        });
                });
                // Searches the states read so far, so it is used after the states loop has
                // finished; a transition may then point to a state listed after its own source.
                const auto stateIndex = [&](const std::string& stateName) {
                    for (std::size_t s = 0; s < layer.states.size(); ++s)
                        if (layer.states[s].name == stateName) return static_cast<int>(s);
                    context.Fail("no state named " + stateName);
                };
                if (!item.defaultState.empty())
                    context.At("defaultState", [&] { layer.defaultState = stateIndex(item.defaultState); });
                // Gives each state a list, even an empty one, because Animator::CheckTransitions
                // indexes it by the current state without a bounds check.
                layer.transitionsFrom.resize(layer.states.size());
                context.At("transitions", [&] {
                    for (std::size_t t = 0; t < item.transitions.size(); ++t)
                        context.At(t, [&] {
                            const TransitionDocument& tj = item.transitions[t];
                            AnimatorTransition transition;
                            // "Any" is kept for transitions that can start from whatever state is
                            // current, marked by -1. Other names must exist in this layer.
                            context.At("from", [&] { transition.from = tj.from == "Any" ? -1 : stateIndex(tj.from); });
                            context.At("to", [&] { transition.to = stateIndex(tj.to); });
                            transition.hasExitTime = tj.hasExitTime;
                            transition.exitTime = tj.exitTime;
                            // Negative values become 0, and so does NaN, because max returns its
                            // first argument when the comparison is false. Animator treats 0 as an
                            // immediate switch.
                            transition.duration = std::max(0.0f, tj.duration);
                            transition.fixedDuration = tj.fixedDuration;
                            transition.offset = tj.offset;
                            transition.canTransitionToSelf = tj.canTransitionToSelf;
                            context.At("conditions", [&] {
                                for (std::size_t c = 0; c < tj.conditions.size(); ++c)
                                    context.At(c, [&] {
                                        const ConditionDocument& cj = tj.conditions[c];
                                        AnimatorCondition condition;
                                        // Resolved to an index once here, so the check each tick
                                        // reads the value directly and needs no bounds check.
                                        condition.parameter = controller->ParameterIndex(AnimatorHash(cj.parameter));
                                        if (condition.parameter < 0)
                                            context.At("parameter", [&] { context.Fail("no parameter named " + cj.parameter); });
                                        context.At("mode", [&] { condition.mode = Mode(cj.mode, context); });
                                        condition.threshold = cj.threshold;
                                        transition.conditions.push_back(condition);
                                    });
                            });
                            // An empty condition list counts as fulfilled, so without an exit time
                            // such a transition would be taken as soon as it was looked at.
                            if (transition.conditions.empty() && !transition.hasExitTime)
                                context.Fail("a transition needs conditions or an exit time");
                            // Both lists keep the order of the file, which decides between
                            // transitions that could be taken in the same tick.
                            if (transition.from < 0) layer.anyStateTransitions.push_back(std::move(transition));
                            else layer.transitionsFrom[static_cast<std::size_t>(transition.from)].push_back(std::move(transition));
                        });
                });
                controller->layers.push_back(std::move(layer));
            });
    });
    return controller;
}

AnimatorLibrary& AnimatorLibrary::Current() { return Engine::Current().GetSystem<AnimatorLibrary>(); }

// Lets read errors through to the caller. A null entry left by an earlier failure does not stop it
// from trying the file again, and a success replaces that entry.
std::shared_ptr<const AnimatorController> AnimatorLibrary::Load(const std::string& name) {
    if (auto it = _controllers.find(name); it != _controllers.end() && it->second) return it->second;
    const std::string relative = "animators/" + name + ".json";
    auto controller = AnimatorController::Read(name, Assets::LoadJson(relative), Assets::PathOf(relative).string());
    _controllers[name] = controller;
    return controller;
}

// The lookup that does not throw for a controller that fails to load: the error is logged and null
// returned.
std::shared_ptr<const AnimatorController> AnimatorLibrary::Controller(const std::string& name) {
    if (auto it = _controllers.find(name); it != _controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    try {
        controller = Load(name);
    } catch (const std::exception& error) {
        Log::Error(std::string("Animator controller ") + name + " not loaded: " + error.what());
        // Remembers the failure, so later calls return null at once without reading the file or
        // logging again. Load or RegisterController can still put a controller in its place.
        _controllers.emplace(name, nullptr);
    }
    return controller;
}

// Replaces an entry of the same name, and later lookups find this one before any file. Animators
// already running keep the graph they hold. If Read throws, the earlier entry stays.
void AnimatorLibrary::RegisterController(const std::string& name, const Json& json) {
    _controllers[name] = AnimatorController::Read(name, json, "animator " + name);
}

std::shared_ptr<const AnimationClip> AnimatorLibrary::Clip(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    const std::string relative = "animations/" + name + ".json";
    if (Assets::Exists(relative)) {
        try {
            ReadContext context(Assets::PathOf(relative).string());
            clip = std::make_shared<AnimationClip>(AnimationClip::Read(name, Assets::LoadJson(relative), context));
        } catch (const std::exception& error) {
            Log::Error(std::string("Animation clip ") + name + " not loaded: " + error.what());
        }
    }
    // Stored even when null, so a missing or broken clip is looked for once; a file added later is
    // not noticed by this library object.
    _clips.emplace(name, clip);
    return clip;
}

}  // namespace engine
