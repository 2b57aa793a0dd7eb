/*
 * Turns the day's keyed tracks into one set of light values and checks the tracks a curve is read
 * from. Sample brings the phase into one day and hands it to SampleTrack for each track in turn;
 * SampleTrack picks the two keys around the phase and blends them with the Mix or Single overload
 * that fits the key's value type. Validate goes over the same tracks with one check for each kind
 * of value, and requires what SampleTrack relies on: at least one key, and times that rise.
 * Nothing is stored between calls.
 */
#include "world/light/LightDayCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {
namespace {

// None of the blends clamps t; SampleTrack keeps it in 0..1.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
float Mix(float a, float b, float t) { return a + (b - a) * t; }
// The keys hold degrees, but the blend works on quaternions. Halfway from yaw 350 to yaw 10 this
// gives yaw 0, where blending the degrees would give 180.
Quaternion Mix(const Vector3& a, const Vector3& b, float t) {
    return glm::slerp(Math::EulerToQuaternion(a), Math::EulerToQuaternion(b), t);
}
// A track with a single key must yield the same type as a blended one, because SampleTrack deduces
// one return type from both. For a Vector3 this overload wins over the template below, so the
// result is a quaternion here too.
Quaternion Single(const Vector3& value) { return Math::EulerToQuaternion(value); }
template <class T>
T Single(const T& value) {
    return value;
}

// The track's value at a phase in [0, 1): between the keys around it, the day's last key
// leading on to the first key of the next day.
template <class Key>
auto SampleTrack(const std::vector<Key>& keys, float phase) {
    // Needs at least one key: front() and the remainders below have no meaning for an empty track.
    const std::size_t count = keys.size();
    if (count == 1) return Single(keys.front().value);
    // Ends at the first key later than the phase. A key exactly at the phase counts as passed, so
    // its own value comes out with t = 0.
    std::size_t next = 0;
    while (next < count && keys[next].time <= phase) ++next;
    // The remainders close the circle: past the last key `to` is the first key, and before the
    // first key `from` is the last.
    const Key& to = keys[next % count];
    const Key& from = keys[(next + count - 1) % count];
    float fromTime = from.time, toTime = to.time;
    // A neighbour from the day before or after is moved by a whole day, so that time still runs
    // forward. With keys at 0.25 and 0.75, phase 0.1 lies between -0.25 and 0.25, so t = 0.35 /
    // 0.5 = 0.7; phase 0.9 lies between 0.75 and 1.25, so t = 0.3.
    if (next == 0) fromTime -= 1;
    if (next == count) toTime += 1;
    const float span = toTime - fromTime;
    // The span is zero when keys lie at both 0 and 1 and the track is sampled at time 1, as the
    // fog check in Validate may do: the first key moves to 1 as well, and the last key's value is
    // taken.
    const float t = span > 0 ? std::clamp((phase - fromTime) / span, 0.0f, 1.0f) : 0.0f;
    return Mix(from.value, to.value, t);
}

bool Finite(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a); }

template <class Key, class Check>
void ValidateTrack(ReadContext& context, const char* name, const std::vector<Key>& keys, Check&& check) {
    context.At(name, [&] {
        if (keys.empty()) context.Fail("the track has no keys");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            context.At(i, [&] {
                const float time = keys[i].time;
                // Written as a negated range so that a NaN time, for which every comparison is
                // false, fails as well.
                if (!(time >= 0 && time <= 1)) context.Fail("a key's time lies outside 0..1");
                // Strictly rising times give neighbouring keys within the day a span above zero
                // and let SampleTrack stop at the first later key.
                if (i > 0 && !(time > keys[i - 1].time)) context.Fail("the keys' times do not rise");
                check(keys[i].value);
            });
        }
    });
}

}  // namespace

LightDayValues LightDayCurve::Sample(float phase) const {
    LightDayValues values;
    if (Empty()) return values;
    // Flooring cannot bring NaN or infinity into the day, so they are read as midnight.
    if (!std::isfinite(phase)) phase = 0;
    // Subtracting the floor wraps in both directions: 1.25 becomes 0.25 and -0.25 becomes 0.75.
    phase -= std::floor(phase);
    // A tiny negative phase such as -1e-9 rounds to exactly 1 after the wrap; that is midnight,
    // and SampleTrack expects a phase below 1.
    if (phase >= 1) phase = 0;
    // Every track is searched by itself, so tracks may differ in the number and times of their
    // keys.
    values.skyColor = SampleTrack(skyColor, phase);
    values.equatorColor = SampleTrack(equatorColor, phase);
    values.groundColor = SampleTrack(groundColor, phase);
    values.fogColor = SampleTrack(fogColor, phase);
    values.baseOceanColor = SampleTrack(baseOceanColor, phase);
    values.reflectionOceanColor = SampleTrack(reflectionOceanColor, phase);
    values.multiplierTerrainInfluence = SampleTrack(multiplierTerrainInfluence, phase);
    values.additionTerrainInfluence = SampleTrack(additionTerrainInfluence, phase);
    values.edgeTerrainInfluence = SampleTrack(edgeTerrainInfluence, phase);
    values.shadowTerrainColor = SampleTrack(shadowTerrainColor, phase);
    values.environmentTerrainColor = SampleTrack(environmentTerrainColor, phase);
    values.skyboxSkyTint = SampleTrack(skyboxSkyTint, phase);
    values.skyboxAdditiveSkyboxColor = SampleTrack(skyboxAdditiveSkyboxColor, phase);
    values.cloudsColor = SampleTrack(cloudsColor, phase);
    values.fogStart = SampleTrack(fogStart, phase);
    values.fogEnd = SampleTrack(fogEnd, phase);
    values.moonAlpha = SampleTrack(moonAlpha, phase);
    values.starsAlpha = SampleTrack(starsAlpha, phase);
    values.skyboxAtmosphereThickness = SampleTrack(skyboxAtmosphereThickness, phase);
    values.skyboxExposure = SampleTrack(skyboxExposure, phase);
    values.sunRotation = SampleTrack(sunRotation, phase);
    values.sunColor = SampleTrack(sunColor, phase);
    values.sunIntensity = SampleTrack(sunIntensity, phase);
    return values;
}

void LightDayCurve::Validate(ReadContext& context) const {
    const auto colour = [&](const Color& c) {
        // The range test below lets NaN through, since both of its comparisons are then false;
        // this test has to catch it.
        if (!Finite(c)) context.Fail("a colour channel is not a number");
        for (const float channel : {c.r, c.g, c.b, c.a})
            if (channel < 0 || channel > 8) context.Fail("a colour channel lies outside 0..8");
    };
    const auto alpha = [&](float value) {
        if (!(value >= 0 && value <= 1)) context.Fail("an alpha lies outside 0..1");
    };
    // Zero is accepted despite the name. The upper bound also turns away infinity, and the
    // negation NaN.
    const auto positive = [&](float value) {
        if (!(value >= 0 && value < 1e6f)) context.Fail("the value is negative or not a number");
    };
    const auto rotation = [&](const Vector3& degrees) {
        if (!std::isfinite(degrees.x) || !std::isfinite(degrees.y) || !std::isfinite(degrees.z))
            context.Fail("an angle is not a number");
    };
    // The tracks are held by pointer so that the table copies no keys; each name tells
    // ValidateTrack where a failure belongs.
    const std::pair<const char*, const std::vector<DayColorKey>*> colours[] = {
        {"skyColor", &skyColor},
        {"equatorColor", &equatorColor},
        {"groundColor", &groundColor},
        {"fogColor", &fogColor},
        {"baseOceanColor", &baseOceanColor},
        {"reflectionOceanColor", &reflectionOceanColor},
        {"multiplierTerrainInfluence", &multiplierTerrainInfluence},
        {"additionTerrainInfluence", &additionTerrainInfluence},
        {"edgeTerrainInfluence", &edgeTerrainInfluence},
        {"shadowTerrainColor", &shadowTerrainColor},
        {"environmentTerrainColor", &environmentTerrainColor},
        {"skyboxSkyTint", &skyboxSkyTint},
        {"skyboxAdditiveSkyboxColor", &skyboxAdditiveSkyboxColor},
        {"cloudsColor", &cloudsColor},
        {"sunColor", &sunColor}};
    for (const auto& [name, keys] : colours) ValidateTrack(context, name, *keys, colour);
    ValidateTrack(context, "fogStart", fogStart, positive);
    ValidateTrack(context, "fogEnd", fogEnd, positive);
    ValidateTrack(context, "moonAlpha", moonAlpha, alpha);
    ValidateTrack(context, "starsAlpha", starsAlpha, alpha);
    ValidateTrack(context, "skyboxAtmosphereThickness", skyboxAtmosphereThickness, positive);
    ValidateTrack(context, "skyboxExposure", skyboxExposure, positive);
    ValidateTrack(context, "sunRotation", sunRotation, rotation);
    ValidateTrack(context, "sunIntensity", sunIntensity, positive);
    // Fog that ends where it starts (or before) would hide everything at once. Both tracks are
    // straight between their keys, so checking at every key of either checks the whole day.
    std::vector<float> times;
    for (const DayFloatKey& key : fogStart) times.push_back(key.time);
    for (const DayFloatKey& key : fogEnd) times.push_back(key.time);
    for (const float time : times) {
        if (!(SampleTrack(fogEnd, time) > SampleTrack(fogStart, time)))
            context.At("fogEnd", [&] {
                context.Fail("the fog ends at or before where it starts at time " + std::to_string(time));
            });
    }
}

}  // namespace game
