/*
 * Keeps the chosen vertical-sync count in a saved record and moves it along the provider's chain.
 */
#include "core/graphics/FrameRateModel.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

const FrameRateData* FrameRateModel::ShownFrameRateData() {
    const int count = VSyncCount();
    // Searches by itself because GetData would log an error for a count off the chain; the nearest
    // entry then stands in.
    for (const FrameRateData& entry : _frameRateProvider.data)
        if (entry.VSyncCount == count) return &entry;
    const int nearest = _frameRateProvider.GetIndexByCurrentValue(count);
    return nearest < 0 ? nullptr : &_frameRateProvider.data[static_cast<std::size_t>(nearest)];
}

void FrameRateModel::IncreaseFrameRate() {
    if (const FrameRateData* next = _frameRateProvider.GetNextData(VSyncCount())) SetVSyncCount(next->VSyncCount);
}

void FrameRateModel::DecreaseFrameRate() {
    if (const FrameRateData* previous = _frameRateProvider.GetPreviousData(VSyncCount()))
        SetVSyncCount(previous->VSyncCount);
}

void FrameRateModel::SetVSyncCount(int count) {
    // Loads the record first, so the comparison below sees the saved count.
    Init();
    const bool changed = _data.VSyncCount != count;
    _data.VSyncCount = count;
    // Runs even for an equal count; only the event depends on a real change.
    _data.ChangeData();
    if (changed) OnChangeFrameRate.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::FrameRateModel)
