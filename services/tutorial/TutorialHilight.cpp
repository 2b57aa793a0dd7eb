/*
 * Raises an element by switching its canvas's sorting override, and in the animated variant drives
 * an animator alongside. Init, ApplyEffect and RemoveEffect are virtual, so the base's Awake,
 * OnEnable and OnDisable run the derived versions, which call the base first. The delayed
 * switch-off of the animator is the one step that outlives a call, so its routine is cancelled
 * before another effect starts.
 */
#include "services/tutorial/TutorialHilight.h"

#include "core/frameloop/CoroutineModel.h"
#include "core/helpers/Extensions.h"
#include "core/injection/ModelsSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "services/tutorial/TutorialHilightModel.h"

namespace game {

namespace {

Routine SwitchOffNextFrame(Handle<Animator> animator) {
    co_await Wait::Frame();
    // The handle is asked again after the wait, since the element may be destroyed within that
    // frame.
    if (Animator* own = animator.Get()) own->SetEnabled(false);
}

template <class T>
T* SceneModel() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<T>() : nullptr;
}

}  // namespace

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

void TutorialHilightAndAnimation::Init() {
    TutorialHilight::Init();
    if (animator) return;
    Animator* own = GetGameObject().GetComponent<Animator>();
    animator = own ? own : GetGameObject().AddComponent<Animator>();
}

void TutorialHilightAndAnimation::ApplyEffect() {
    TutorialHilight::ApplyEffect();
    if (!animator) Init();
    // Enabled again within a frame of being disabled, the element still has a switch-off waiting
    // that would stop the new pulse.
    StopPendingSwitchOff();
    _animating = true;
    Animator* own = animator.Get();
    const TutorialHilightModel* settings = SceneModel<TutorialHilightModel>();
    if (!own || !settings) return;
    if (own->ControllerName() != settings->AnimatorController()) own->SetController(settings->AnimatorController());
    own->SetEnabled(true);
    own->Play(settings->AnimationClipName());
}

void TutorialHilightAndAnimation::RemoveEffect() {
    TutorialHilight::RemoveEffect();
    _animating = false;
    StopPendingSwitchOff();
    Animator* own = animator.Get();
    if (!own || !own->Enabled()) return;
    if (const TutorialHilightModel* settings = SceneModel<TutorialHilightModel>()) own->Play(settings->NoAnimationClipName());
    // The wait is run by CoroutineModel, as this component is itself being disabled; without that
    // model the animator goes off at once.
    if (CoroutineModel* routines = SceneModel<CoroutineModel>())
        _switchOffRoutine = routines->InitCoroutine(SwitchOffNextFrame(animator));
    else
        own->SetEnabled(false);
}

void TutorialHilightAndAnimation::StopPendingSwitchOff() {
    if (_switchOffRoutine < 0) return;
    if (CoroutineModel* routines = SceneModel<CoroutineModel>()) routines->BreakeCoroutine(_switchOffRoutine);
    _switchOffRoutine = -1;
}

}  // namespace game

REGISTER_COMPONENT(game::TutorialHilight)
REGISTER_COMPONENT(game::TutorialHilightAndAnimation)
