#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/Json.h"

namespace engine {

class GameObject;

// A reference to an object of the same document, resolved once the whole document is built.
struct PendingReference {
    std::string path;       // "/Root/Child"
    std::string component;  // registered component type name, or empty
    std::string jsonPath;   // where the reference stood, for errors
    // Receives the object at path; returns an error text, or empty when it took it.
    std::function<std::string(GameObject& target, const std::string& component)> assign;
};

// Where a value is read from: the file and JSON path for error messages, and
// how strictly to treat what is unknown.
class ReadContext {
public:
    explicit ReadContext(std::string file, bool rejectUnknownMembers = true)
        : _file(std::move(file)), _rejectUnknown(rejectUnknownMembers) {}

    const std::string& File() const { return _file; }
    const std::string& Path() const { return _path; }
    bool RejectUnknownMembers() const { return _rejectUnknown; }

    [[noreturn]] void Fail(const std::string& problem) const { throw DataError(_file, _path, problem); }

    // Runs read with the path extended by one member or index.
    template <class F>
    void At(const std::string& member, F&& read) {
        const std::size_t length = _path.size();
        _path += '/';
        _path += member;
        read();
        _path.resize(length);
    }
    template <class F>
    void At(std::size_t index, F&& read) {
        At(std::to_string(index), std::forward<F>(read));
    }

    // Documents with references collect them here; others refuse them.
    void SetReferenceSink(std::vector<PendingReference>* sink) { _references = sink; }
    void AddReference(PendingReference reference) {
        if (!_references) Fail("references to objects are not allowed here");
        _references->push_back(std::move(reference));
    }

private:
    std::string _file;
    std::string _path;
    bool _rejectUnknown;
    std::vector<PendingReference>* _references = nullptr;
};

// Types with their own JSON form specialise this with static Read and Write.
template <class T>
struct JsonTraits;

const char* JsonTypeName(const Json& json);

namespace detail {
template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type {
    using Target = T;
};

template <int N>
void ReadFloats(float* out, const Json& json, ReadContext& context) {
    if (!json.is_array() || json.size() != N)
        context.Fail("expected an array of " + std::to_string(N) + " numbers, got " + JsonTypeName(json));
    for (int i = 0; i < N; ++i) {
        if (!json[i].is_number()) context.Fail("expected an array of numbers");
        out[i] = json[i].get<float>();
    }
}

// The object itself (when no component is named) and its components, filtered by
// a registered component type name. Returns an error text, or empty.
std::string ReferenceCandidates(GameObject& target, const std::string& component, std::vector<Object*>& out);
std::string ObjectPath(GameObject& target);
}  // namespace detail

// Reads value from json in place. Members missing from an object keep their values.
template <class T>
void ReadJson(T& value, const Json& json, ReadContext& context) {
    if constexpr (requires { JsonTraits<T>::Read(value, json, context); }) {
        JsonTraits<T>::Read(value, json, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) context.Fail(std::string("expected a boolean, got ") + JsonTypeName(json));
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        Underlying raw{};
        ReadJson(raw, json, context);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        if (!json.is_number_integer()) context.Fail(std::string("expected an integer, got ") + JsonTypeName(json));
        if constexpr (std::is_signed_v<T>) {
            const auto raw = json.get<std::int64_t>();
            if (json.is_number_unsigned() &&
                json.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                context.Fail("integer out of range");
            if (raw < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                raw > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                context.Fail("integer out of range");
            value = static_cast<T>(raw);
        } else {
            if (!json.is_number_unsigned()) context.Fail("expected a non-negative integer");
            const auto raw = json.get<std::uint64_t>();
            if (raw > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) context.Fail("integer out of range");
            value = static_cast<T>(raw);
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) context.Fail(std::string("expected a number, got ") + JsonTypeName(json));
        value = json.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) context.Fail(std::string("expected a string, got ") + JsonTypeName(json));
        value = json.get<std::string>();
    } else if constexpr (std::is_same_v<T, Vector2>) {
        detail::ReadFloats<2>(&value.x, json, context);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        detail::ReadFloats<3>(&value.x, json, context);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        detail::ReadFloats<4>(&value.x, json, context);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Written as Euler angles in degrees.
        Vector3 degrees{};
        detail::ReadFloats<3>(&degrees.x, json, context);
        value = Math::EulerToQuaternion(degrees);
    } else if constexpr (std::is_same_v<T, Color>) {
        if (json.is_array() && json.size() == 3) {
            float rgb[3];
            detail::ReadFloats<3>(rgb, json, context);
            value = Color{rgb[0], rgb[1], rgb[2], 1.0f};
        } else {
            detail::ReadFloats<4>(&value.r, json, context);
        }
    } else if constexpr (detail::IsStdVector<T>::value) {
        if (!json.is_array()) context.Fail(std::string("expected an array, got ") + JsonTypeName(json));
        T result(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) context.At(i, [&] { ReadJson(result[i], json[i], context); });
        value = std::move(result);
    } else if constexpr (detail::IsHandle<T>::value) {
        if (json.is_null()) {
            value.Reset();
            return;
        }
        if (!json.is_object() || !json.contains("ref") || !json["ref"].is_string())
            context.Fail(std::string("expected a reference {\"ref\": \"/Path\"} or null, got ") + JsonTypeName(json));
        PendingReference reference;
        reference.path = json["ref"].get<std::string>();
        if (json.contains("component")) {
            if (!json["component"].is_string()) context.Fail("expected a component type name");
            reference.component = json["component"].get<std::string>();
        }
        reference.jsonPath = context.Path();
        T* handle = &value;
        reference.assign = [handle](GameObject& target, const std::string& component) -> std::string {
            using Target = typename detail::IsHandle<T>::Target;
            std::vector<Object*> candidates;
            std::string error = detail::ReferenceCandidates(target, component, candidates);
            if (!error.empty()) return error;
            for (Object* candidate : candidates) {
                if (auto* typed = dynamic_cast<Target*>(candidate)) {
                    handle->Reset(typed);
                    return {};
                }
            }
            return "object " + detail::ObjectPath(target) + " has nothing of the referenced type";
        };
        context.AddReference(std::move(reference));
    } else if constexpr (HasFields<T>) {
        if (!json.is_object()) context.Fail(std::string("expected an object, got ") + JsonTypeName(json));
        if (context.RejectUnknownMembers()) {
            for (auto it = json.begin(); it != json.end(); ++it) {
                bool known = false;
                T::VisitFieldPointers([&](const char* name, auto) { known = known || it.key() == name; });
                if (!known) context.At(it.key(), [&] { context.Fail("unknown field"); });
            }
        }
        value.VisitFields([&](const char* name, auto& member) {
            auto found = json.find(name);
            if (found != json.end()) context.At(name, [&] { ReadJson(member, *found, context); });
        });
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: add FIELDS or a JsonTraits specialisation");
    }
}

// Writes value as JSON. Numbers that are not finite are written as 0, since JSON cannot hold them.
template <class T>
void WriteJson(const T& value, Json& json) {
    if constexpr (requires { JsonTraits<T>::Write(value, json); }) {
        JsonTraits<T>::Write(value, json);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        json = value;
    } else if constexpr (std::is_enum_v<T>) {
        json = static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        json = std::isfinite(value) ? value : T(0);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        json = Json::array({value.x, value.y});
    } else if constexpr (std::is_same_v<T, Vector3>) {
        json = Json::array({value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, Vector4>) {
        json = Json::array({value.x, value.y, value.z, value.w});
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        const Vector3 degrees = Math::QuaternionToEuler(value);
        json = Json::array({degrees.x, degrees.y, degrees.z});
    } else if constexpr (std::is_same_v<T, Color>) {
        json = Json::array({value.r, value.g, value.b, value.a});
    } else if constexpr (detail::IsStdVector<T>::value) {
        json = Json::array();
        for (const auto& element : value) {
            Json item;
            WriteJson(element, item);
            json.push_back(std::move(item));
        }
    } else if constexpr (HasFields<T>) {
        json = Json::object();
        value.VisitFields([&](const char* name, const auto& member) { WriteJson(member, json[name]); });
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: add FIELDS or a JsonTraits specialisation");
    }
}

template <class T>
Json ToJson(const T& value) {
    Json json;
    WriteJson(value, json);
    return json;
}

}  // namespace engine
