#pragma once
#include <vector>

#include "engine/serialization/Fields.h"

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
    FIELDS(Keyframe, time, value, inTangent, outTangent)
};

// A value over time through keys joined by cubic Hermite segments; before the
// first key and after the last the curve holds the end values. In data:
// { "keys": [ { "time": 0, "value": 0, "inTangent": 0, "outTangent": 1 }, ... ] }.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    float Evaluate(float time) const;
    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return keys; }
    std::size_t Length() const { return keys.size(); }

    std::vector<Keyframe> keys;  // sorted by time
    FIELDS(AnimationCurve, keys)
};

}  // namespace engine
