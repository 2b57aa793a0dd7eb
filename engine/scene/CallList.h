#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/serialization/JsonCodec.h"
#include "engine/serialization/SharedJson.h"

namespace engine {

class CloneMap;

// A list of calls bound in scene data: each names a target (an object or one of
// its components), a registered operation and an optional argument.
//     "_onEnable": [ { "target": { "ref": "/Door", "component": "State" }, "operation": "Activate", "argument": true }
//     ]
// A game object's own operation is "SetActive".
class CallList {
public:
    struct Call {
        Handle<Object> target;
        std::string operation;
        SharedJson argument;  // empty for none
    };

    void Add(Object* target, std::string operation);
    void Add(Object* target, std::string operation, Json argument);
    // Runs each call in order. A destroyed target is skipped; an exception is logged and the rest still run.
    void Invoke() const;
    bool Empty() const { return _calls.empty(); }
    std::size_t Size() const { return _calls.size(); }
    const std::vector<Call>& Calls() const { return _calls; }

private:
    friend struct JsonTraits<CallList>;
    std::vector<Call> _calls;
};

template <>
struct JsonTraits<CallList> {
    static void Read(CallList& list, const Json& json, ReadContext& context);
    static void Copy(const CallList& from, CallList& to, const CloneMap& map);
};

}  // namespace engine
