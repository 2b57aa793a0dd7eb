#include "services/tutorial/TutorialHilight.h"

#include "core/helpers/Extensions.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace game {

void TutorialHilight::Init() {
    if (canvas) return;
    Canvas* own = GetGameObject().GetComponent<Canvas>();
    canvas = own ? own : GetGameObject().AddComponent<Canvas>();
}

void TutorialHilight::ApplyEffect() {
    if (!canvas) Init();
    if (Canvas* own = canvas.Get()) Extensions::SetOverrideSorting(*own, true);
}

void TutorialHilight::RemoveEffect() {
    if (Canvas* own = canvas.Get()) Extensions::SetOverrideSorting(*own, false);
}

void TutorialHilightAndAnimation::ApplyEffect() {
    TutorialHilight::ApplyEffect();
    _animating = true;
}

void TutorialHilightAndAnimation::RemoveEffect() {
    TutorialHilight::RemoveEffect();
    _animating = false;
}

}  // namespace game

REGISTER_COMPONENT(game::TutorialHilight)
REGISTER_COMPONENT(game::TutorialHilightAndAnimation)
