/*
 * Binds calls from scene data to live objects and runs them. Read fills one slot per JSON entry
 * and leaves the target to a pending reference, whose assign function finds the object or
 * component and checks that it has the operation. Invoke looks the operation up again by name
 * through CallOn, which throws on a mismatch, and turns that into a log line. Copy points targets
 * inside a cloned subtree at their copies.
 */
#include "engine/scene/CallList.h"

#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/Json.h"

namespace engine {
namespace {

void CallOn(Object& target, const std::string& operation, const Json& argument) {
    if (auto* gameObject = target.As<GameObject>()) {
        if (operation == "SetActive") {
            if (!argument.is_boolean()) throw std::runtime_error("SetActive needs a boolean argument");
            gameObject->SetActive(argument.get<bool>());
            return;
        }
        throw std::runtime_error("unknown operation " + operation + " of a game object");
    }
    // A target that is neither a game object nor a component makes this cast throw std::bad_cast,
    // which Invoke logs like the other errors.
    auto& component = dynamic_cast<Component&>(target);
    const OperationCall* call = ComponentRegistry::FindOperation(component, operation);
    if (!call) throw std::runtime_error("unknown operation " + operation + " of " + component.TypeName());
    (*call)(component, argument);
}

}  // namespace

void CallList::Add(Object* target, std::string operation) {
    _calls.push_back({Handle<Object>(target), std::move(operation), {}});
}

void CallList::Add(Object* target, std::string operation, Json argument) {
    _calls.push_back({Handle<Object>(target), std::move(operation), SharedJson(std::move(argument))});
}

void CallList::Invoke() const {
    const std::vector<Call> calls = _calls;  // a call may change the list
    for (const Call& call : calls) {
        // Asked anew for each call, since an earlier call in this run may have destroyed the
        // target.
        Object* target = call.target.Get();
        if (!target) continue;
        try {
            CallOn(*target, call.operation, call.argument.Get());
        } catch (const std::exception& error) {
            Log::Error("Exception in bound call " + call.operation + ": " + error.what());
        }
    }
}

void JsonTraits<CallList>::Read(CallList& list, const Json& json, ReadContext& context) {
    if (!json.is_array()) context.Fail(std::string("expected an array of calls, got ") + JsonTypeName(json));
    // The list gets its full size first, because the references below keep pointers to its
    // elements and growing it later could move them. Earlier calls are dropped.
    list._calls.assign(json.size(), {});
    for (std::size_t i = 0; i < json.size(); ++i) {
        context.At(i, [&] {
            const Json& item = json[i];
            if (!item.is_object()) context.Fail("expected a call {\"target\", \"operation\", \"argument\"}");
            if (!item.contains("operation") || !item["operation"].is_string())
                context.Fail("a call needs an operation name");
            CallList::Call& call = list._calls[i];
            call.operation = item["operation"].get<std::string>();
            if (item.contains("argument")) call.argument = SharedJson(item["argument"]);
            if (!item.contains("target")) context.Fail("a call needs a target");
            const Json& target = item["target"];
            context.At("target", [&] {
                if (!target.is_object() || !target.contains("ref") || !target["ref"].is_string())
                    context.Fail("expected a reference {\"ref\": \"/Path\"}");
                PendingReference reference;
                reference.path = target["ref"].get<std::string>();
                if (target.contains("component") && target["component"].is_string())
                    reference.component = target["component"].get<std::string>();
                reference.jsonPath = context.Path();
                CallList::Call* slot = &call;
                // Returns an error text, or an empty string once the target is set. For /Door with
                // component State and operation Activate, it takes the first component of /Door
                // that is a State and binds it if Activate is found for it.
                reference.assign = [slot](GameObject& object, const std::string& component) -> std::string {
                    if (component.empty()) {
                        if (slot->operation != "SetActive") return "a game object has no operation " + slot->operation;
                        slot->target.Reset(&object);
                        return {};
                    }
                    const ComponentType* type = ComponentRegistry::Find(component);
                    if (!type) return "unknown component type " + component;
                    for (const auto& owned : object.Components()) {
                        if (!type->isInstance(*owned)) continue;
                        // Only the first matching component is considered: if it lacks the
                        // operation, later ones are not tried.
                        if (!ComponentRegistry::FindOperation(*owned, slot->operation))
                            return component + " has no operation " + slot->operation;
                        slot->target.Reset(owned.get());
                        return {};
                    }
                    return "object " + object.Path() + " has no " + component;
                };
                context.AddReference(std::move(reference));
            });
        });
    }
}

void JsonTraits<CallList>::Copy(const CallList& from, CallList& to, const CloneMap& map) {
    to._calls = from._calls;
    // A target outside the copied subtree is not in the map, so the copy keeps calling the same
    // object as the original list.
    for (auto& call : to._calls)
        if (Object* copied = map.Find(call.target.Get())) call.target.Reset(copied);
}

}  // namespace engine
