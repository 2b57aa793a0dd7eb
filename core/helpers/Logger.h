#pragma once
// The game's log lines under one label. Every entry is "[iLoggeri]" + prompt + "[" + value + "]":
//     Logger::Log(ControllersStateID::Init, "<color=orange>Apply: </color>");
//       -> "[iLoggeri]<color=orange>Apply: </color>[Init]"
// Log and Error hand the value back (a reference to what they were given, or the moved
// temporary), so they can wrap an expression. Values print
// through ToText (core/helpers/Format.h): enumerations as member names.
// LogFormat writes the label followed by a composite template ("{0}") filled in.
#include <string>
#include <string_view>
#include <utility>

#include "core/helpers/Format.h"

namespace game {

class Logger {
public:
    static constexpr std::string_view Label = "[iLoggeri]";

    template <class T>
    static T Log(T&& value, std::string_view prompt = {}) {
        engine::Log::Info(Entry(prompt, ToText(value)));
        return std::forward<T>(value);
    }
    template <class T>
    static T Warning(T&& value, std::string_view prompt = {}) {
        engine::Log::Warning(Entry(prompt, ToText(value)));
        return std::forward<T>(value);
    }
    template <class T>
    static T Error(T&& value, std::string_view prompt = {}) {
        engine::Log::Error(Entry(prompt, ToText(value)));
        return std::forward<T>(value);
    }
    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... arguments) {
        engine::Log::Info(std::string(Label) + Format(format, arguments...));
    }

    // The text of one entry: label, prompt, "[", value, "]".
    static std::string Entry(std::string_view prompt, std::string_view value);
};

}  // namespace game
