/*
 * Reads animation clips from JSON and poses objects from them. Read checks the length and sorts
 * keys and events by time, an order SampleTrack relies on. SampleAt turns a normalized time into
 * seconds through ClipTime, samples each track at that time and writes the value to the transform
 * the track's path leads to.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/scene/GameObject.h"
#include "engine/serialization/Json.h"

namespace engine {
namespace {

std::string FormatSeconds(float seconds) { return fmt::format("{}", seconds); }

}  // namespace

// Needs the keys in time order, as Read leaves them. A track without keys gives zero, whatever its
// property.
Vector3 AnimationClip::SampleTrack(const TransformTrack& track, float time) {
    const auto& keys = track.keys;
    if (keys.empty()) return {0, 0, 0};
    // Written as a negation so that a NaN time also ends here, with the first key.
    if (!(time > keys.front().time)) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // The time now lies strictly between the first and last key, so the search stops inside the
    // list. With keys at 1 and 3 seconds, time 1.5 gives t = 0.25.
    std::size_t i = 1;
    while (i < keys.size() && keys[i].time < time) ++i;
    const TransformKey& a = keys[i - 1];
    const TransformKey& b = keys[i];
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1;
    // Blending the angles as plain numbers would go the long way round: from 350 to 10 degrees
    // this turns 20 degrees through 0, not 340 back through 180.
    if (track.property == "rotation") {
        const Quaternion qa = Math::EulerToQuaternion(a.value);
        const Quaternion qb = Math::EulerToQuaternion(b.value);
        return Math::QuaternionToEuler(glm::slerp(qa, qb, t));
    }
    return a.value + (b.value - a.value) * t;
}

AnimationClip AnimationClip::Read(const std::string& name, const Json& json, ReadContext& context) {
    AnimationClip clip;
    clip.name = name;
    if (!json.is_object()) context.Fail("a clip is an object");
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        context.At(key, [&] {
            if (key == "length") ReadJson(clip.length, it.value(), context);
            else if (key == "loop") ReadJson(clip.loop, it.value(), context);
            else if (key == "tracks") ReadJson(clip.tracks, it.value(), context);
            else if (key == "events") {
                if (!it.value().is_array()) context.Fail("expected an array of events");
                for (std::size_t i = 0; i < it.value().size(); ++i)
                    context.At(i, [&] {
                        const Json& item = it.value()[i];
                        if (!item.is_object() || !item.contains("function")) context.Fail("an event needs a function");
                        AnimationEvent event;
                        // An event without a time keeps 0, the clip's start.
                        if (item.contains("time")) context.At("time", [&] { ReadJson(event.time, item["time"], context); });
                        context.At("function", [&] { ReadJson(event.function, item["function"], context); });
                        if (item.contains("argument")) event.argument = SharedJson(item["argument"]);
                        clip.events.push_back(std::move(event));
                    });
            } else {
                context.Fail("unknown member of a clip");
            }
        });
    }
    // Negated so that a NaN length is refused as well.
    if (!(clip.length >= MinLength && clip.length <= MaxLength))
        context.At("length", [&] {
            context.Fail("a clip lasts " + FormatSeconds(MinLength) + " to " + FormatSeconds(MaxLength) + " seconds, not " +
                         FormatSeconds(clip.length));
        });
    // The sort is stable, so keys or events with equal times keep the order they have in the JSON.
    for (auto& track : clip.tracks)
        std::stable_sort(track.keys.begin(), track.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return clip;
}

float AnimationClip::ClipTime(float normalizedTime) const {
    // Infinity and NaN have no usable fraction, so they show the clip's start.
    if (!std::isfinite(normalizedTime)) return 0;
    if (loop) {
        // Taking the floor makes negative times wrap too: -0.25 gives 0.75, and in a 2 second clip
        // 2.25 gives 0.25, which is 0.5 seconds.
        float fraction = normalizedTime - std::floor(normalizedTime);
        // A whole normalized time past the start shows the clip's end, not its start.
        if (fraction == 0 && normalizedTime > 0) fraction = 1;
        return fraction * length;
    }
    return std::clamp(normalizedTime, 0.0f, 1.0f) * length;
}

void AnimationClip::SampleAt(GameObject& root, float normalizedTime) const {
    const float time = ClipTime(normalizedTime);
    for (const auto& track : tracks) {
        Transform* target = track.path.empty() ? &root.GetTransform() : root.GetTransform().Find(track.path);
        // A path that finds no object skips its track only; the others still pose theirs.
        if (!target) continue;
        const Vector3 value = SampleTrack(track, time);
        // Any other property name changes nothing.
        if (track.property == "position") target->SetLocalPosition(value);
        else if (track.property == "rotation") target->SetLocalEulerAngles(value);
        else if (track.property == "scale") target->SetLocalScale(value);
    }
}

}  // namespace engine
