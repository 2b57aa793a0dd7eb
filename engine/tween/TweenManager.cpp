/*
 * Advances the live tweens each tick and drops those that are dead or have joined a sequence.
 * Tweens added during a tick wait in a second list, so the list being walked never grows under the
 * loop. Killing takes no entry out of the live list; the sweep at the end of the next tick does.
 */
#include "engine/tween/TweenManager.h"

#include <exception>

#include "engine/Engine.h"
#include "engine/app/Log.h"

namespace engine {

TweenManager& TweenManager::Current() { return Engine::Current().GetSystem<TweenManager>(); }

void TweenManager::Add(const TweenPtr& tween) {
    if (!tween) return;
    (_ticking ? _added : _tweens).push_back(tween);
}

int TweenManager::Kill(const Object* target, bool complete) {
    // A null target would otherwise match tweens that have no target, since they report null too.
    if (!target) return 0;
    int count = 0;
    // Completing may start new tweens: work over a copy.
    const auto tweens = _tweens;
    for (const auto& tween : tweens)
        if (tween->IsActive() && !tween->InSequence() && tween->Target() == target) {
            tween->Kill(complete);
            ++count;
        }
    for (const auto& tween : _added)
        if (tween->IsActive() && tween->Target() == target) {
            tween->Kill(complete);
            ++count;
        }
    return count;
}

int TweenManager::KillAll(bool complete) {
    int count = 0;
    const auto tweens = _tweens;
    for (const auto& tween : tweens)
        if (tween->IsActive() && !tween->InSequence()) {
            tween->Kill(complete);
            ++count;
        }
    for (const auto& tween : _added) tween->Kill(false);
    _added.clear();
    return count;
}

int TweenManager::ActiveCount() const {
    int count = 0;
    for (const auto& tween : _tweens) count += tween->IsActive() && !tween->InSequence();
    for (const auto& tween : _added) count += tween->IsActive() && !tween->InSequence();
    return count;
}

bool TweenManager::IsTweening(const Object* target) const {
    for (const auto& tween : _tweens)
        if (tween->IsActive() && !tween->InSequence() && tween->Target() == target) return true;
    return false;
}

void TweenManager::Update() { Tick(Time::DeltaTime(), Time::UnscaledDeltaTime()); }

void TweenManager::Tick(float scaledSeconds, float unscaledSeconds) {
    _ticking = true;
    for (std::size_t i = 0; i < _tweens.size(); ++i) {
        const TweenPtr tween = _tweens[i];
        // A callback earlier in this same tick may have killed this tween, so the state is checked
        // just before advancing.
        if (!tween->IsActive() || tween->InSequence()) continue;
        try {
            tween->Advance(tween->UsesUnscaledTime() ? unscaledSeconds : scaledSeconds);
        } catch (const std::exception& error) {
            Log::Error(std::string("Tween failed and was killed: ") + error.what());
            // Killed so that it does not throw again on the next frame.
            tween->Kill();
        }
    }
    _ticking = false;
    std::erase_if(_tweens, [](const TweenPtr& tween) { return !tween->IsActive() || tween->InSequence(); });
    // Moved over after the loop, so a new tween gets none of this frame's time and first advances
    // on the next tick.
    for (auto& tween : _added) _tweens.push_back(std::move(tween));
    _added.clear();
}

}  // namespace engine
