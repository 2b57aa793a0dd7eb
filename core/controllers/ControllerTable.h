#pragma once
// Binds a ControllerID to its controller class. Each class binds its ID once, in its own .cpp:
//     REGISTER_CONTROLLER(ControllerID::AutosaveController, AutosaveController)
// An ID binds a class only once that class exists; state and modificator data may name only
// bound IDs. Binding one ID twice is refused with an error at start-up (the first holds).
// A class that is a scene component is added to the controllers system's object when
// switched on and destroyed when switched off; any other class is made with `new` and pooled.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "core/controllers/ControllerID.h"
#include "core/controllers/IController.h"

namespace game {

struct ControllerBinding {
    ControllerID id{};
    std::string className;
    bool isComponent = false;
    std::function<std::unique_ptr<IController>()> createPlain;         // plain classes
    std::function<IController*(GameObject& host)> addComponent;          // scene-component classes
};

class ControllerTable {
public:
    static bool Bind(ControllerBinding binding);
    // Replaces or removes a binding; for tests. Returns the previous binding.
    static std::optional<ControllerBinding> Override(ControllerID id, std::optional<ControllerBinding> binding);
    static const ControllerBinding* Find(ControllerID id);
    static bool IsBound(ControllerID id) { return Find(id) != nullptr; }
    // Every bound ID in ascending order of value.
    static std::vector<ControllerID> BoundIDs();

    template <class T>
    static ControllerBinding MakeBinding(ControllerID id, std::string className) {
        ControllerBinding binding;
        binding.id = id;
        binding.className = std::move(className);
        if constexpr (std::is_base_of_v<Component, T>) {
            binding.isComponent = true;
            binding.addComponent = [](GameObject& host) -> IController* { return host.AddComponent<T>(); };
        } else {
            binding.createPlain = [] { return std::make_unique<T>(); };
        }
        return binding;
    }
};

// Binds a test controller class for the life of the object. Nested ones must end in reverse order.
class ScopedControllerBinding {
public:
    template <class T>
    static ScopedControllerBinding Of(ControllerID id) {
        return ScopedControllerBinding(ControllerTable::MakeBinding<T>(id, TypeNameOf<T>()));
    }
    // Leaves the ID unbound for the life of the object.
    static ScopedControllerBinding Without(ControllerID id) { return ScopedControllerBinding(id); }
    explicit ScopedControllerBinding(ControllerBinding binding) : _id(binding.id) {
        _previous = ControllerTable::Override(_id, std::move(binding));
    }
    ScopedControllerBinding(ScopedControllerBinding&& other) noexcept
        : _id(other._id), _previous(std::move(other._previous)), _active(std::exchange(other._active, false)) {}
    ScopedControllerBinding(const ScopedControllerBinding&) = delete;
    ScopedControllerBinding& operator=(const ScopedControllerBinding&) = delete;
    ScopedControllerBinding& operator=(ScopedControllerBinding&&) = delete;
    ~ScopedControllerBinding() {
        if (_active) ControllerTable::Override(_id, std::move(_previous));
    }

private:
    explicit ScopedControllerBinding(ControllerID id) : _id(id) { _previous = ControllerTable::Override(_id, std::nullopt); }
    ControllerID _id;
    std::optional<ControllerBinding> _previous;
    bool _active = true;
};

}  // namespace game

#define FG_CONTROLLER_NAME2(a, b) a##b
#define FG_CONTROLLER_NAME(a, b) FG_CONTROLLER_NAME2(a, b)
#define REGISTER_CONTROLLER(Id, Type)                                                    \
    namespace {                                                                          \
    [[maybe_unused]] const bool FG_CONTROLLER_NAME(fgControllerBound, __LINE__) =        \
        ::game::ControllerTable::Bind(::game::ControllerTable::MakeBinding<Type>(Id, #Type)); \
    }
