/*
 * Keeps a list of handles to animators and, on each update, ticks the live and active ones with
 * scaled or unscaled frame time. Handles whose animator is gone are swept out by Unregister and at
 * the end of Update.
 */
#include "engine/animation/AnimatorSystem.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/app/Log.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Current() { return Engine::Current().GetSystem<AnimatorSystem>(); }

void AnimatorSystem::Register(Animator* animator) {
    for (const auto& known : _animators)
        if (known.Get() == animator) return;
    _animators.emplace_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    std::erase_if(_animators, [animator](const Handle<Animator>& known) { return !known || known.Get() == animator; });
}

void AnimatorSystem::Update() {
    const float scaled = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    // Events may enable or disable animators: tick the ones known when the frame began.
    const auto animators = _animators;
    for (const auto& handle : animators) {
        Animator* animator = handle.Get();
        // The copied list can still hold animators destroyed or disabled by an earlier tick of
        // this pass.
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        // Caught per animator, so the rest still tick after one throws.
        try {
            animator->Tick(animator->UsesUnscaledTime() ? unscaled : scaled);
        } catch (const std::exception& error) {
            Log::Error(std::string("Animator failed: ") + error.what());
        }
    }
    std::erase_if(_animators, [](const Handle<Animator>& known) { return !known; });
}

}  // namespace engine
