#pragma once
// What several benchmarks share: a log that stays quiet while they run, and the shipped main
// scene without the executable's own components, which the benchmarks do not link.
#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/Json.h"

namespace bench {

struct QuietLog {
    engine::Log::Sink previous = engine::Log::SetSink([](const engine::LogEntry&) {});
    ~QuietLog() { engine::Log::SetSink(std::move(previous)); }
};

inline void DropUnknownComponents(engine::Json& object) {
    if (object.contains("components")) {
        engine::Json kept = engine::Json::array();
        for (const engine::Json& component : object["components"])
            if (engine::ComponentRegistry::Find(component.value("type", ""))) kept.push_back(component);
        object["components"] = kept;
    }
    if (object.contains("children"))
        for (engine::Json& child : object["children"]) DropUnknownComponents(child);
}

}  // namespace bench
