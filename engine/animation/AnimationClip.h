#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/SharedJson.h"

namespace engine {

class GameObject;

// A call a clip makes at a time: the named operation of a component on the animated object.
struct AnimationEvent {
    float time = 0;
    std::string function;
    SharedJson argument;  // handed to the operation; empty (null) for none
};

// One keyed value of a clip: a Vector3 in time order, joined linearly
// (rotations, given as Euler degrees, turn along the shortest arc).
struct TransformKey {
    float time = 0;
    Vector3 value{0, 0, 0};
    FIELDS(TransformKey, time, value)
};

// The keys of one property ("position", "rotation" or "scale", all local) of the
// object at path below the animated one ("" for itself).
struct TransformTrack {
    std::string path;
    std::string property = "position";
    std::vector<TransformKey> keys;
    FIELDS(TransformTrack, path, property, keys)
};

// A clip: a length in seconds, whether it loops, the transforms it moves and the events it raises.
class AnimationClip {
public:
    // The lengths a clip may have: below a millisecond a frame spans thousands of loops, above
    // an hour it is a mistyped number.
    static constexpr float MinLength = 0.001f;
    static constexpr float MaxLength = 3600.0f;

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<TransformTrack> tracks;
    std::vector<AnimationEvent> events;  // in time order

    // Reads { "length", "loop", "tracks": [...], "events": [ { "time", "function", "argument"? } ] }.
    static AnimationClip Read(const std::string& name, const Json& json, ReadContext& context);

    // The track's value at a time in seconds (clamped to the keys).
    static Vector3 SampleTrack(const TransformTrack& track, float time);
    // Poses root's objects as at normalizedTime of the clip (0 start, 1 end; looping clips wrap).
    void SampleAt(GameObject& root, float normalizedTime) const;
    // Seconds into the clip for a normalized time.
    float ClipTime(float normalizedTime) const;
};

}  // namespace engine
