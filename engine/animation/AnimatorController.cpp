#include "engine/animation/AnimatorController.h"

#include <cmath>
#include <cstdint>

#include "engine/Engine.h"
#include "engine/app/Assets.h"
#include "engine/app/Log.h"

namespace engine {

int AnimatorHash(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

int AnimatorController::ParameterIndex(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

namespace {

template <class T>
T Member(const Json& object, const char* key, T fallback, ReadContext& context) {
    if (!object.contains(key)) return fallback;
    T value = fallback;
    context.At(key, [&] { ReadJson(value, object[key], context); });
    return value;
}

void RejectUnknown(const Json& object, std::initializer_list<const char*> known, ReadContext& context) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (const char* name : known) found = found || it.key() == name;
        if (!found) context.At(it.key(), [&] { context.Fail("unknown member"); });
    }
}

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

std::shared_ptr<const AnimatorController> AnimatorController::Read(const std::string& name, const Json& json,
                                                                   const std::string& file) {
    ReadContext context(file);
    auto controller = std::make_shared<AnimatorController>();
    controller->name = name;
    if (!json.is_object()) context.Fail("an animator controller is an object");
    RejectUnknown(json, {"parameters", "layers", "clips"}, context);
    const Json clips = json.contains("clips") ? json["clips"] : Json::object();
    if (!clips.is_object()) context.At("clips", [&] { context.Fail("expected an object of clips by name"); });

    if (json.contains("parameters")) {
        const Json& list = json["parameters"];
        context.At("parameters", [&] {
            if (!list.is_array()) context.Fail("expected an array");
            for (std::size_t i = 0; i < list.size(); ++i)
                context.At(i, [&] {
                    const Json& item = list[i];
                    if (!item.is_object()) context.Fail("expected an object");
                    RejectUnknown(item, {"name", "type", "default"}, context);
                    AnimatorParameter parameter;
                    parameter.name = Member<std::string>(item, "name", "", context);
                    if (parameter.name.empty()) context.Fail("a parameter needs a name");
                    parameter.hash = AnimatorHash(parameter.name);
                    context.At("type", [&] { parameter.type = ParameterType(Member<std::string>(item, "type", "", context), context); });
                    if (item.contains("default")) {
                        if (parameter.type == AnimatorParameterType::Float) parameter.defaultFloat = Member<float>(item, "default", 0, context);
                        else if (parameter.type == AnimatorParameterType::Int) parameter.defaultInt = Member<int>(item, "default", 0, context);
                        else parameter.defaultBool = Member<bool>(item, "default", false, context);
                    }
                    controller->parameters.push_back(parameter);
                });
        });
    }

    const auto clipFor = [&](const std::string& clipName) -> std::shared_ptr<const AnimationClip> {
        if (clips.contains(clipName)) {
            std::shared_ptr<const AnimationClip> clip;
            context.At("clips", [&] {
                context.At(clipName, [&] {
                    clip = std::make_shared<AnimationClip>(AnimationClip::Read(clipName, clips[clipName], context));
                });
            });
            return clip;
        }
        auto shared = AnimatorLibrary::Current().Clip(clipName);
        if (!shared) context.Fail("no clip " + clipName + " in the controller or in data/animations");
        return shared;
    };

    if (!json.contains("layers") || !json["layers"].is_array() || json["layers"].empty())
        context.Fail("an animator controller needs at least one layer");
    const Json& layers = json["layers"];
    context.At("layers", [&] {
        for (std::size_t l = 0; l < layers.size(); ++l)
            context.At(l, [&] {
                const Json& item = layers[l];
                if (!item.is_object()) context.Fail("expected an object");
                RejectUnknown(item, {"name", "defaultState", "states", "transitions"}, context);
                AnimatorLayer layer;
                layer.name = Member<std::string>(item, "name", l == 0 ? "Base" : "Layer" + std::to_string(l), context);
                if (!item.contains("states") || !item["states"].is_array() || item["states"].empty())
                    context.Fail("a layer needs at least one state");
                const Json& states = item["states"];
                context.At("states", [&] {
                    for (std::size_t s = 0; s < states.size(); ++s)
                        context.At(s, [&] {
                            const Json& stateJson = states[s];
                            if (!stateJson.is_object()) context.Fail("expected an object");
                            RejectUnknown(stateJson, {"name", "clip", "speed"}, context);
                            AnimatorState state;
                            state.name = Member<std::string>(stateJson, "name", "", context);
                            if (state.name.empty()) context.Fail("a state needs a name");
                            for (const auto& other : layer.states)
                                if (other.name == state.name) context.Fail("two states named " + state.name);
                            state.shortNameHash = AnimatorHash(state.name);
                            state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
                            state.speed = Member<float>(stateJson, "speed", 1, context);
                            if (!std::isfinite(state.speed)) context.Fail("speed must be a number");
                            const std::string clipName = Member<std::string>(stateJson, "clip", "", context);
                            if (!clipName.empty()) context.At("clip", [&] { state.clip = clipFor(clipName); });
                            layer.states.push_back(std::move(state));
                        });
                });
                const auto stateIndex = [&](const std::string& stateName) {
                    for (std::size_t s = 0; s < layer.states.size(); ++s)
                        if (layer.states[s].name == stateName) return static_cast<int>(s);
                    context.Fail("no state named " + stateName);
                };
                if (item.contains("defaultState"))
                    context.At("defaultState", [&] { layer.defaultState = stateIndex(Member<std::string>(item, "defaultState", "", context)); });
                layer.transitionsFrom.resize(layer.states.size());
                if (item.contains("transitions")) {
                    const Json& transitions = item["transitions"];
                    context.At("transitions", [&] {
                        if (!transitions.is_array()) context.Fail("expected an array");
                        for (std::size_t t = 0; t < transitions.size(); ++t)
                            context.At(t, [&] {
                                const Json& tj = transitions[t];
                                if (!tj.is_object()) context.Fail("expected an object");
                                RejectUnknown(tj, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration",
                                                   "fixedDuration", "offset", "canTransitionToSelf"}, context);
                                AnimatorTransition transition;
                                const std::string from = Member<std::string>(tj, "from", "", context);
                                context.At("from", [&] { transition.from = from == "Any" ? -1 : stateIndex(from); });
                                context.At("to", [&] { transition.to = stateIndex(Member<std::string>(tj, "to", "", context)); });
                                transition.hasExitTime = Member<bool>(tj, "hasExitTime", false, context);
                                transition.exitTime = Member<float>(tj, "exitTime", 1, context);
                                transition.duration = std::max(0.0f, Member<float>(tj, "duration", 0, context));
                                transition.fixedDuration = Member<bool>(tj, "fixedDuration", true, context);
                                transition.offset = Member<float>(tj, "offset", 0, context);
                                transition.canTransitionToSelf = Member<bool>(tj, "canTransitionToSelf", false, context);
                                if (tj.contains("conditions")) {
                                    const Json& conditions = tj["conditions"];
                                    context.At("conditions", [&] {
                                        if (!conditions.is_array()) context.Fail("expected an array");
                                        for (std::size_t c = 0; c < conditions.size(); ++c)
                                            context.At(c, [&] {
                                                const Json& cj = conditions[c];
                                                if (!cj.is_object()) context.Fail("expected an object");
                                                RejectUnknown(cj, {"parameter", "mode", "threshold"}, context);
                                                AnimatorCondition condition;
                                                const std::string parameter = Member<std::string>(cj, "parameter", "", context);
                                                condition.parameter = controller->ParameterIndex(AnimatorHash(parameter));
                                                if (condition.parameter < 0)
                                                    context.At("parameter", [&] { context.Fail("no parameter named " + parameter); });
                                                context.At("mode", [&] { condition.mode = Mode(Member<std::string>(cj, "mode", "If", context), context); });
                                                condition.threshold = Member<float>(cj, "threshold", 0, context);
                                                transition.conditions.push_back(condition);
                                            });
                                    });
                                }
                                if (transition.conditions.empty() && !transition.hasExitTime)
                                    context.Fail("a transition needs conditions or an exit time");
                                if (transition.from < 0) layer.anyStateTransitions.push_back(std::move(transition));
                                else layer.transitionsFrom[static_cast<std::size_t>(transition.from)].push_back(std::move(transition));
                            });
                    });
                }
                controller->layers.push_back(std::move(layer));
            });
    });
    return controller;
}

AnimatorLibrary& AnimatorLibrary::Current() { return Engine::Current().GetSystem<AnimatorLibrary>(); }

std::shared_ptr<const AnimatorController> AnimatorLibrary::Controller(const std::string& name) {
    if (auto it = _controllers.find(name); it != _controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    const std::string relative = "animators/" + name + ".json";
    try {
        controller = AnimatorController::Read(name, Assets::LoadJson(relative), Assets::PathOf(relative).string());
    } catch (const std::exception& error) {
        Log::Error(std::string("Animator controller ") + name + " not loaded: " + error.what());
    }
    _controllers.emplace(name, controller);
    return controller;
}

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
    _clips.emplace(name, clip);
    return clip;
}

}  // namespace engine
