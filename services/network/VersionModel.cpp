/*
 * Processes the saved record on the first enabling only, and marks it changed after each verdict.
 */
#include "services/network/VersionModel.h"

#include "core/storage/RecordStorage.h"
#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

void VersionModel::OnEnable() {
    _addresses.ApplyRequestLimits();
    if (_loaded) return;
    _loaded = true;
    TryProcessingRecord(_data);
}

void VersionModel::SetIsLegal(bool value) {
    _data.IsLegal = value;
    // An accepted version leaves this text alone, so it names the last version that was refused.
    if (!value) _data.VersionLast = Application::Version();
    _data.ChangeData();
}

}  // namespace game

REGISTER_COMPONENT(game::VersionModel)
