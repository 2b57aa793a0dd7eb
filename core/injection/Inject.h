#pragma once
// Injected dependencies. A class that receives models derives from Injectable (every
// IController does) and declares one member per dependency:
//
//     class SellFishController : public IController {
//         Inject<CoinsModel> coinsModel{this};       // registers itself with its owner
//         ...  coinsModel->Add(5, ...);
//     };
//
// InjectionSystem::Inject(object) fills every such member, those declared by base
// classes included, from its type table. A member reads as null until injected and
// after its target was destroyed (it holds a weak handle).
#include <string>
#include <typeindex>
#include <vector>

#include "core/helpers/Format.h"
#include "core/injection/ComponentTypeName.h"
#include "engine/scene/SceneManager.h"

namespace game {

class InjectSlot;

class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

    const std::vector<InjectSlot*>& InjectSlots() const { return _injectSlots; }

private:
    friend class InjectSlot;
    std::vector<InjectSlot*> _injectSlots;
};

// One injectable member, seen without its type.
class InjectSlot {
public:
    explicit InjectSlot(Injectable* owner) { owner->_injectSlots.push_back(this); }
    InjectSlot(const InjectSlot&) = delete;
    InjectSlot& operator=(const InjectSlot&) = delete;
    virtual ~InjectSlot() = default;

    virtual std::type_index Type() const = 0;
    virtual std::string TypeName() const = 0;  // the registered component name
    // Takes the object registered for the type (null allowed); false when it is not of the type.
    virtual bool Assign(Object* object) = 0;
    // An active component of the type among the loaded scenes, or null.
    virtual Object* Search() const = 0;
};

template <class T>
class Inject final : public InjectSlot {
public:
    explicit Inject(Injectable* owner) : InjectSlot(owner) {}

    T* Get() const { return _target.Get(); }
    T* operator->() const { return _target.Get(); }
    T& operator*() const { return *_target.Get(); }
    explicit operator bool() const { return _target.Get() != nullptr; }

    std::type_index Type() const override { return typeid(T); }
    std::string TypeName() const override { return ComponentTypeName<T>(); }
    bool Assign(Object* object) override {
        if (!object) {
            _target.Reset();
            return true;
        }
        T* typed = dynamic_cast<T*>(object);
        _target.Reset(typed);
        return typed != nullptr;
    }
    Object* Search() const override {
        if constexpr (std::is_base_of_v<Component, T>) {
            return SceneManager::FindObjectOfType<T>();
        } else {
            return nullptr;
        }
    }

private:
    Handle<T> _target;
};

}  // namespace game
