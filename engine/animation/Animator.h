#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

namespace engine {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // 0: no state (no transition running, for the next state)
    int shortNameHash = 0;
    float normalizedTime = 0;  // 1 per pass through the clip; keeps growing
    float length = 0;          // seconds for one pass at the state's speed
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view name) const;
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // 0..1 through the blend
    float duration = 0;        // seconds
};

// Plays an animator controller from data/animators on the frame clock (headless
// too): parameters, states and transitions per layer, clip events that call the
// named operation of the components on this object at their times, and the
// transform keys of the clips. States are named by their hash: of the full path
// "Layer.State" or of the state's own name.
//
// Play and cross-fades take effect at once. Enabling the animator starts it over
// in the default states with the parameters' defaults.
class Animator : public Behaviour {
public:
    static int StringToHash(std::string_view text) { return AnimatorHash(text); }

    const std::string& ControllerName() const { return _controller; }
    // Loads and starts a controller by name ("" for none).
    void SetController(const std::string& name);
    // A controller built in code, for tests and tools.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _graph.get(); }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int hash, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);

    // Jumps into a state (layer -1: the first layer that has it).
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0) { Play(StringToHash(state), layer, normalizedTime); }
    // Blends into a state over seconds.
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float normalizedOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1) {
        CrossFadeInFixedTime(StringToHash(state), seconds, layer);
    }
    // Blends over a fraction of the current state's length.
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedOffset = 0);
    bool HasState(int layer, int stateHash) const;

    int LayerCount() const;
    int GetLayerIndex(std::string_view name) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Back to the default states and parameter values.
    void Rebind();
    // Advances by seconds of the frame (the animator system calls this).
    void Tick(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(Animator, _controller, _speed, _unscaledTime)

private:
    struct ParameterValue {
        float number = 0;  // float and int
        bool flag = false; // bool and trigger
    };
    struct LayerRun {
        int state = 0;
        float time = 0;  // seconds into the clip at the state's speed
        bool fresh = true;  // events at the entry time are still due
        int next = -1;
        float nextTime = 0;
        bool nextFresh = true;
        float transitionTime = 0;
        float transitionDuration = 0;
    };

    const AnimatorParameter* Parameter(int hash, AnimatorParameterType type, int* index) const;
    int FindState(int layer, int hash) const;
    void StartTransition(int layer, int target, float seconds, float normalizedOffset);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    bool CheckTransitions(int layer, float previousTime);
    void FireEvents(const AnimatorState& state, float from, float to, bool fresh);
    void CallEvent(const AnimationEvent& event);
    void ApplyPose();
    AnimatorStateInfo Info(int layer, int state, float time) const;

    std::string _controller;
    float _speed = 1;
    bool _unscaledTime = false;

    std::shared_ptr<const AnimatorController> _graph;
    std::string _loadedName;
    std::vector<ParameterValue> _values;
    std::vector<LayerRun> _layers;
    mutable std::set<std::string> _warned;  // what was logged once already
    int _rebinds = 0;  // changes when the layers are rebuilt, so a tick can tell
};

}  // namespace engine
