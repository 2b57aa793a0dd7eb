/*
 * Converts between JSON values and plain C++ values, keeping the JSON library's calls inside
 * ordinary functions. The readers check a value's kind before converting it, and a mismatch goes
 * to ReadContext::Fail, whose DataError carries the file and the current path, so nothing after a
 * failed check runs. References are only recorded here, as a path to look up later. The writers
 * replace the value they are given, while Append and Member hand back a slot for the caller to
 * fill.
 */
#include "engine/serialization/JsonCodec.h"

#include <cmath>

#include "engine/serialization/Json.h"

namespace engine {

void ReadContext::Fail(const std::string& problem) const { throw DataError(_file, _path, problem); }

// Without a list to collect into, Fail throws, so the null pointer is never dereferenced.
void ReadContext::AddReference(PendingReference reference) {
    if (!_references) Fail("references to objects are not allowed here");
    _references->push_back(std::move(reference));
}

const char* JsonTypeName(const Json& json) {
    switch (json.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unknown value";
    }
}

namespace json {

bool IsNull(const Json& json) { return json.is_null(); }
bool IsString(const Json& json) { return json.is_string(); }
bool IsObject(const Json& json) { return json.is_object(); }
bool IsArray(const Json& json) { return json.is_array(); }

// The pointer leads into the JSON value itself, so it lasts only while that value is alive and
// unchanged.
const std::string* StringOf(const Json& json) { return json.is_string() ? json.get_ptr<const std::string*>() : nullptr; }

// Zero for anything but an array, objects included, so a loop up to Size never reaches At on them.
std::size_t Size(const Json& json) { return json.is_array() ? json.size() : 0; }
// There is no bounds check: index must be below Size(array).
const Json& At(const Json& array, std::size_t index) { return array[index]; }

// Null means absent or not an object; a member holding JSON null still gives a pointer.
const Json* Find(const Json& object, std::string_view member) {
    if (!object.is_object()) return nullptr;
    auto found = object.find(member);
    return found == object.end() ? nullptr : &*found;
}

void ForEachMember(const Json& object, void* visitor, void (*visit)(void*, const std::string&, const Json&)) {
    if (!object.is_object()) return;
    for (auto it = object.begin(); it != object.end(); ++it) visit(visitor, it.key(), it.value());
}

bool ReadBool(const Json& json, ReadContext& context) {
    if (!json.is_boolean()) context.Fail(std::string("expected a boolean, got ") + JsonTypeName(json));
    return json.get<bool>();
}

std::int64_t ReadSigned(const Json& json, ReadContext& context, std::int64_t min, std::int64_t max) {
    if (!json.is_number_integer()) context.Fail(std::string("expected an integer, got ") + JsonTypeName(json));
    // Compared as unsigned first, since 9223372036854775808 would turn negative in the signed
    // conversion below. With a max of 127, 200 stops here and a value under min stops at the next
    // check.
    if (json.is_number_unsigned() && json.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        context.Fail("integer out of range");
    const auto raw = json.get<std::int64_t>();
    if (raw < min || raw > max) context.Fail("integer out of range");
    return raw;
}

std::uint64_t ReadUnsigned(const Json& json, ReadContext& context, std::uint64_t max) {
    if (!json.is_number_integer()) context.Fail(std::string("expected an integer, got ") + JsonTypeName(json));
    // The parser stores an integer with a minus sign as signed, so -1 is refused here instead of
    // wrapping to a huge value.
    if (!json.is_number_unsigned()) context.Fail("expected a non-negative integer");
    const auto raw = json.get<std::uint64_t>();
    if (raw > max) context.Fail("integer out of range");
    return raw;
}

float ReadFloat(const Json& json, ReadContext& context) {
    if (!json.is_number()) context.Fail(std::string("expected a number, got ") + JsonTypeName(json));
    return json.get<float>();
}

double ReadDouble(const Json& json, ReadContext& context) {
    if (!json.is_number()) context.Fail(std::string("expected a number, got ") + JsonTypeName(json));
    return json.get<double>();
}

void ReadString(std::string& value, const Json& json, ReadContext& context) {
    if (!json.is_string()) context.Fail(std::string("expected a string, got ") + JsonTypeName(json));
    value = json.get<std::string>();
}

// A bad element throws midway: [1, 2, "x"] has already written out[0] and out[1].
void ReadFloats(float* out, int count, const Json& json, ReadContext& context) {
    if (!json.is_array() || json.size() != static_cast<std::size_t>(count))
        context.Fail("expected an array of " + std::to_string(count) + " numbers, got " + JsonTypeName(json));
    for (int i = 0; i < count; ++i) {
        if (!json[i].is_number()) context.Fail("expected an array of numbers");
        out[i] = json[i].get<float>();
    }
}

// Three numbers get an alpha of 1; any other shape must be four, written straight through r, which
// relies on the channels lying consecutively in memory.
void ReadColor(Color& value, const Json& json, ReadContext& context) {
    if (json.is_array() && json.size() == 3) {
        float rgb[3];
        ReadFloats(rgb, 3, json, context);
        value = Color{rgb[0], rgb[1], rgb[2], 1.0f};
    } else {
        ReadFloats(&value.r, 4, json, context);
    }
}

// Null fails the object test too, so a caller that allows it must handle it first. The component
// is optional and left untouched when absent.
void ReadReference(PendingReference& reference, const Json& json, ReadContext& context) {
    if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string())
        context.Fail(std::string("expected a reference {\"ref\": \"/Path\"} or null, got ") + JsonTypeName(json));
    reference.path = json["ref"].get<std::string>();
    if (json.contains("component")) {
        if (!json["component"].is_string()) context.Fail("expected a component type name");
        reference.component = json["component"].get<std::string>();
    }
    reference.jsonPath = context.Path();
}

void Set(Json& json, bool value) { json = value; }
void Set(Json& json, std::int64_t value) { json = value; }
void Set(Json& json, std::uint64_t value) { json = value; }
// JSON has no NaN or infinity; the library would print null, which ReadDouble rejects.
void Set(Json& json, double value) { json = std::isfinite(value) ? value : 0.0; }
void Set(Json& json, const std::string& value) { json = value; }

void SetFloats(Json& json, const float* values, int count) {
    json = Json::array();
    for (int i = 0; i < count; ++i) json.push_back(values[i]);
}

void SetArray(Json& json) { json = Json::array(); }
void SetObject(Json& json) { json = Json::object(); }

// The returned reference holds only until the next append, which may move the elements.
Json& Append(Json& array) {
    array.push_back(nullptr);
    return array.back();
}

// Creates the member as null if it is missing.
Json& Member(Json& object, const char* name) { return object[name]; }

}  // namespace json
}  // namespace engine
