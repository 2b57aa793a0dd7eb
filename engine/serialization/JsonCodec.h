#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/serialization/DataError.h"
#include "engine/serialization/Fields.h"
#include "engine/serialization/JsonFwd.h"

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

    [[noreturn]] void Fail(const std::string& problem) const;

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
    void AddReference(PendingReference reference);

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

// The few things the templates below ask of a JSON value, answered in JsonCodec.cpp, so a
// header that declares fields needs only the JSON library's forward declarations.
namespace json {
bool IsNull(const Json& json);
bool IsString(const Json& json);
bool IsObject(const Json& json);
bool IsArray(const Json& json);
// The text of a string value, or null for any other kind.
const std::string* StringOf(const Json& json);
// Elements of an array (0 for any other kind) and one of them.
std::size_t Size(const Json& json);
const Json& At(const Json& array, std::size_t index);
// A member of an object, or null when absent or json is no object.
const Json* Find(const Json& object, std::string_view member);
void ForEachMember(const Json& object, void* visitor, void (*visit)(void*, const std::string&, const Json&));
// Calls visit(name, value) for each member of an object, in order.
template <class F>
void ForEachMember(const Json& object, F&& visit) {
    ForEachMember(object, &visit, [](void* f, const std::string& name, const Json& value) {
        (*static_cast<std::remove_reference_t<F>*>(f))(name, value);
    });
}

// Reading scalars; each fails through the context with what it expected.
bool ReadBool(const Json& json, ReadContext& context);
std::int64_t ReadSigned(const Json& json, ReadContext& context, std::int64_t min, std::int64_t max);
std::uint64_t ReadUnsigned(const Json& json, ReadContext& context, std::uint64_t max);
float ReadFloat(const Json& json, ReadContext& context);
double ReadDouble(const Json& json, ReadContext& context);
void ReadString(std::string& value, const Json& json, ReadContext& context);
void ReadFloats(float* out, int count, const Json& json, ReadContext& context);
// Vectors and colours, which take either 3 or 4 numbers.
void ReadColor(Color& value, const Json& json, ReadContext& context);
// A reference {"ref": "/Path", "component": "Type"}: fills path, component and jsonPath.
void ReadReference(PendingReference& reference, const Json& json, ReadContext& context);

// Writing: json becomes the value.
void Set(Json& json, bool value);
void Set(Json& json, std::int64_t value);
void Set(Json& json, std::uint64_t value);
void Set(Json& json, double value);
void Set(Json& json, const std::string& value);
void SetFloats(Json& json, const float* values, int count);
void SetArray(Json& json);
void SetObject(Json& json);
// Appends a null element to an array and returns it.
Json& Append(Json& array);
// The member of an object, added as null when absent.
Json& Member(Json& object, const char* name);
}  // namespace json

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

// Reads a reference and adds it to the context; once the document is built, take is offered
// the referenced object and its components in turn until it accepts one. Only take knows the
// handle's type, so what every handle field shares is compiled once.
void ReadHandleReference(const Json& json, ReadContext& context, void* handle, bool (*take)(void* handle, Object* candidate));
}  // namespace detail

// Reads value from json in place. Members missing from an object keep their values.
template <class T>
void ReadJson(T& value, const Json& json, ReadContext& context) {
    if constexpr (requires { JsonTraits<T>::Read(value, json, context); }) {
        JsonTraits<T>::Read(value, json, context);
    } else if constexpr (std::is_same_v<T, bool>) {
        value = json::ReadBool(json, context);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        Underlying raw{};
        ReadJson(raw, json, context);
        value = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        value = static_cast<T>(
            json::ReadSigned(json, context, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::is_integral_v<T>) {
        value = static_cast<T>(json::ReadUnsigned(json, context, std::numeric_limits<T>::max()));
    } else if constexpr (std::is_same_v<T, float>) {
        value = json::ReadFloat(json, context);
    } else if constexpr (std::is_floating_point_v<T>) {
        value = static_cast<T>(json::ReadDouble(json, context));
    } else if constexpr (std::is_same_v<T, std::string>) {
        json::ReadString(value, json, context);
    } else if constexpr (std::is_same_v<T, Vector2>) {
        json::ReadFloats(&value.x, 2, json, context);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        json::ReadFloats(&value.x, 3, json, context);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        json::ReadFloats(&value.x, 4, json, context);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        // Written as Euler angles in degrees.
        Vector3 degrees{};
        json::ReadFloats(&degrees.x, 3, json, context);
        value = Math::EulerToQuaternion(degrees);
    } else if constexpr (std::is_same_v<T, Color>) {
        json::ReadColor(value, json, context);
    } else if constexpr (detail::IsStdVector<T>::value) {
        if (!json::IsArray(json)) context.Fail(std::string("expected an array, got ") + JsonTypeName(json));
        const std::size_t size = json::Size(json);
        T result(size);
        for (std::size_t i = 0; i < size; ++i)
            context.At(i, [&] { ReadJson(result[i], json::At(json, i), context); });
        value = std::move(result);
    } else if constexpr (detail::IsHandle<T>::value) {
        if (json::IsNull(json)) {
            value.Reset();
            return;
        }
        detail::ReadHandleReference(json, context, &value, [](void* handle, Object* candidate) {
            auto* typed = dynamic_cast<typename detail::IsHandle<T>::Target*>(candidate);
            if (typed) static_cast<T*>(handle)->Reset(typed);
            return typed != nullptr;
        });
    } else if constexpr (HasFields<T>) {
        if (!json::IsObject(json)) context.Fail(std::string("expected an object, got ") + JsonTypeName(json));
        if (context.RejectUnknownMembers()) {
            json::ForEachMember(json, [&](const std::string& key, const Json&) {
                bool known = false;
                T::VisitFieldPointers([&](const char* name, auto) { known = known || key == name; });
                if (!known) context.At(key, [&] { context.Fail("unknown field"); });
            });
        }
        value.VisitFields([&](const char* name, auto& member) {
            if (const Json* found = json::Find(json, name))
                context.At(name, [&] { ReadJson(member, *found, context); });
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
    } else if constexpr (std::is_same_v<T, bool>) {
        json::Set(json, value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        json::Set(json, static_cast<std::int64_t>(value));
    } else if constexpr (std::is_integral_v<T>) {
        json::Set(json, static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        json::Set(json, value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteJson(static_cast<std::underlying_type_t<T>>(value), json);
    } else if constexpr (std::is_floating_point_v<T>) {
        json::Set(json, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, Vector2>) {
        json::SetFloats(json, &value.x, 2);
    } else if constexpr (std::is_same_v<T, Vector3>) {
        json::SetFloats(json, &value.x, 3);
    } else if constexpr (std::is_same_v<T, Vector4>) {
        json::SetFloats(json, &value.x, 4);
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        const Vector3 degrees = Math::QuaternionToEuler(value);
        json::SetFloats(json, &degrees.x, 3);
    } else if constexpr (std::is_same_v<T, Color>) {
        json::SetFloats(json, &value.r, 4);
    } else if constexpr (detail::IsStdVector<T>::value) {
        json::SetArray(json);
        for (const auto& element : value) WriteJson(element, json::Append(json));
    } else if constexpr (HasFields<T>) {
        json::SetObject(json);
        value.VisitFields([&](const char* name, const auto& member) { WriteJson(member, json::Member(json, name)); });
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type: add FIELDS or a JsonTraits specialisation");
    }
}

}  // namespace engine
