#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

// The hash by which states and parameters are named in code (32-bit FNV-1a).
int AnimatorHash(std::string_view text);

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
    std::string name;
    int hash = 0;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorCondition {
    int parameter = -1;  // index into the parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index; -1 for any state
    int to = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;         // normalized time of the source state
    float duration = 0;         // the blend: seconds, or a fraction of the source state's length
    bool fixedDuration = true;
    float offset = 0;           // normalized time the target starts at
    bool canTransitionToSelf = false;  // any-state transitions only
};

struct AnimatorState {
    // How much faster (or, below zero, backwards) than its clip a state may play.
    static constexpr float MaxSpeed = 100.0f;

    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "Layer.State"
    std::shared_ptr<const AnimationClip> clip;  // may be none: the state then lasts one second
    float speed = 1;
    float Length() const { return clip && clip->length > 0 ? clip->length : 1.0f; }
    bool Loops() const { return clip && clip->loop; }
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;
    std::vector<AnimatorTransition> anyStateTransitions;
    std::vector<std::vector<AnimatorTransition>> transitionsFrom;  // by source state
};

// An animator graph, data/animators/<Name>.json:
// { "parameters": [ { "name": "Show", "type": "Trigger" }, { "name": "Speed", "type": "Float", "default": 1 } ],
//   "layers": [ { "name": "Base", "defaultState": "Idle",
//                 "states": [ { "name": "Idle", "clip": "Idle", "speed": 1 } ],
//                 "transitions": [ { "from": "Idle" | "Any", "to": "Shown",
//                                    "conditions": [ { "parameter": "Show", "mode": "If", "threshold": 0 } ],
//                                    "hasExitTime": false, "exitTime": 1, "duration": 0.25, "fixedDuration": true,
//                                    "offset": 0, "canTransitionToSelf": false } ] } ],
//   "clips": { "Idle": CLIP } }
// A clip named by a state is looked up in "clips", then in data/animations/<Name>.json.
// Read through field declarations like scenes: an unknown member or a value of the wrong type
// fails with its JSON path.
class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    static std::shared_ptr<const AnimatorController> Read(const std::string& name, const Json& json, const std::string& file);
    int ParameterIndex(int hash) const;
};

// Loaded controllers and clips, cached for the run.
class AnimatorLibrary : public EngineSystem {
public:
    static AnimatorLibrary& Current();
    // The controller, or null (logged) when missing or broken.
    std::shared_ptr<const AnimatorController> Controller(const std::string& name);
    // The controller of data/animators/<name>.json; throws DataError naming the file when it
    // is missing or broken (the start's check of the shipped data).
    std::shared_ptr<const AnimatorController> Load(const std::string& name);
    std::shared_ptr<const AnimationClip> Clip(const std::string& name);
    // Registers a controller from a document, for tests and generated data.
    void RegisterController(const std::string& name, const Json& json);

private:
    std::unordered_map<std::string, std::shared_ptr<const AnimatorController>> _controllers;
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> _clips;
};

}  // namespace engine
