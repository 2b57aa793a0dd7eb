#include "world/interaction/LookAtModel.h"

#include "core/helpers/Logger.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

Handle<Component> LookAtModel::HandleOf(ILookAtTarget* target) {
    return Handle<Component>(dynamic_cast<Component*>(target));
}

ILookAtTarget* LookAtModel::lookAtTarget() const {
    Component* target = _lookAtTarget.Get();
    return target ? dynamic_cast<ILookAtTarget*>(target) : nullptr;
}

LookAtObjectType LookAtModel::LookAtObjectType() const {
    const ILookAtTarget* target = lookAtTarget();
    return target ? target->lookAtObjectType() : game::LookAtObjectType::none;
}

void LookAtModel::LookAt(ILookAtTarget* target) {
    ILookAtTarget* previous = lookAtTarget();
    // A target destroyed while looked at reads as none, yet it was the target: going from it
    // to none is a change like looking away, or whoever follows the look (the tool selection)
    // would keep acting on a target that is gone.
    const bool hadTarget = _hasTarget;
    if (!target && hadTarget) Log::Info("changed to null");
    _lookedAtOtherFishZone = false;
    if (target == previous && (target || !hadTarget)) return;
    _minableIdentificator.Reset();
    if (target) {
        Logger::Log(EnumToString(target->lookAtObjectType()));
        Logger::Log(HandleOf(target)->GetGameObject().Path());
        target->LookAt();
        if (MinableLookAtTarget* minable = _minableIdentificator.Get()) Logger::Log(minable->GetGameObject().Path());
    }
    _lookedAtOtherFishZone = target && previous && target->lookAtObjectType() == previous->lookAtObjectType() &&
                             target->lookAtObjectType() == game::LookAtObjectType::fishingZone;
    _lookAtTarget = HandleOf(target);
    _hasTarget = target != nullptr;
    OnLookAtChanged.Invoke();
}

REGISTER_COMPONENT(game::LookAtModel)

}  // namespace game
