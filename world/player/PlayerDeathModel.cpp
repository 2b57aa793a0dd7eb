/*
 * Holds the protected time and the death count, and announces revivals and the start and end of
 * protection. BeginImunitet fills the timer, and repeated ImmunitetProcess calls drain it until
 * OnEndImunitet is raised.
 */
#include "world/player/PlayerDeathModel.h"

#include <cmath>
#include <limits>

#include "core/storage/StorageModel.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneManager.h"

namespace game {

void PlayerDeathModel::OnEnable() {
    // Storage is asked once per instance, so enabling again does not process the records over
    // newer values.
    if (_loaded) return;
    _loaded = true;
    if (auto* storage = SceneManager::FindObjectOfType<StorageModel>()) storage->TryProcessing({&_data, &_deathData});
}

void PlayerDeathModel::Revival() {
    OnPreRevival.Invoke();
    OnRevival.Invoke();
}

void PlayerDeathModel::PrelimRevival() {
    OnPreRevival.Invoke();
    OnRevivalPrelim.Invoke();
}

void PlayerDeathModel::BeginImunitet() {
    // Set before the event, so listeners already see the full time.
    _data.SetImunitetRemaining(_imunitetDuration);
    OnBeginImunitet.Invoke();
}

void PlayerDeathModel::UpdateDeathCounter() {
    // The count saturates rather than wrapping to a negative number.
    if (_deathData.DeathCount < std::numeric_limits<std::int32_t>::max())
        _deathData.SetDeathCount(_deathData.DeathCount + 1);
}

void PlayerDeathModel::ImmunitetProcess(float deltaTime) {
    if (!std::isfinite(deltaTime)) return;
    _data.SetImunitetRemaining(_data.ImunitetRemaining - deltaTime);
    // The test is strict: 0.01 left minus 0.016 gives -0.006, which is reset to 0 and ends
    // protection, while landing exactly on 0 ends it only at the next positive step.
    if (_data.ImunitetRemaining < 0) {
        _data.SetImunitetRemaining(0);
        OnEndImunitet.Invoke();
    }
}

REGISTER_COMPONENT(PlayerDeathModel)

}  // namespace game
