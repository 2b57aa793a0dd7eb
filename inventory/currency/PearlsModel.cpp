/*
 * Loads the saved pearls once and applies gains and spendings, storing each new count before the
 * events so that listeners read the result. Amounts that fail the checks change nothing and raise
 * no event.
 */
#include "inventory/currency/PearlsModel.h"

#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "core/storage/LoadedChecks.h"
#include "core/storage/RecordStorage.h"

namespace game {

void PearlsModel::OnEnable() {
    if (_loaded) return;
    _loaded = true;
    // The flag is cleared only when the call returns true; otherwise it keeps its value.
    if (TryProcessingRecord(_data)) _data.SetIsFirstStart(false);
}

void PearlsModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    ClampLoaded(problems, "Pearls", Pearls, 0, std::numeric_limits<std::int32_t>::max());
}

void PearlsModel::AddPearls(int pearls, AddPearlsType type) {
    if (pearls <= 0) return;
    // Never wrap around: a huge grant tops out at the largest count.
    const long long sum = static_cast<long long>(_data.Pearls) + pearls;
    // With 2147483600 owned, a grant of 100 stores 2147483647, while the event below still reports
    // 100.
    _data.SetPearls(sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                                   : static_cast<int>(sum));
    OnPearlsAdded.Invoke(pearls, type);
    OnChange.Invoke();
}

void PearlsModel::RemvoePearls(int pearls, RemovePearlsType type) {
    // Owning 5 and asking for 8 takes nothing, not even the 5. The caller gets no result, so
    // CanSpendPearls has to be asked first.
    if (pearls <= 0 || pearls > _data.Pearls) return;
    _data.SetPearls(_data.Pearls - pearls);
    OnPearlsRemoved.Invoke(pearls, type);
    OnChange.Invoke();
}

void PearlsModel::RemoveAll() {
    _data.SetPearls(0);
    OnChange.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::PearlsModel)
