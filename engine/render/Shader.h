#pragma once
#include <string>

#include "engine/math/Math.h"

namespace engine {

// Global shader values, read by every material the window draws (the water
// and the sky read theirs from here), and property identifiers.
class Shader {
public:
    // The same name always gives the same identifier, in every run of the process.
    static int PropertyToID(const std::string& name);
    static const std::string& PropertyName(int id);

    static void SetGlobalColor(int id, const Color& value);
    static void SetGlobalColor(const std::string& name, const Color& value) { SetGlobalColor(PropertyToID(name), value); }
    static void SetGlobalFloat(int id, float value);
    static void SetGlobalFloat(const std::string& name, float value) { SetGlobalFloat(PropertyToID(name), value); }
    static void SetGlobalVector(int id, const Vector4& value);
    static void SetGlobalVector(const std::string& name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }

    // Unset values read as transparent black, 0 and the zero vector.
    static Color GetGlobalColor(int id);
    static Color GetGlobalColor(const std::string& name) { return GetGlobalColor(PropertyToID(name)); }
    static float GetGlobalFloat(int id);
    static float GetGlobalFloat(const std::string& name) { return GetGlobalFloat(PropertyToID(name)); }
    static Vector4 GetGlobalVector(int id);
    static Vector4 GetGlobalVector(const std::string& name) { return GetGlobalVector(PropertyToID(name)); }
    static bool HasGlobal(int id);

    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
};

}  // namespace engine
