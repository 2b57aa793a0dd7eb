/*
 * Looks up and steps through a list of frame-rate entries by vertical-sync count. The stepping
 * methods first snap to the nearest entry, then move on only if the count matched it exactly.
 * Returned pointers point into data and last only while it is unchanged.
 */
#include "core/graphics/FrameRateChainDataProvider.h"

#include <cstdlib>
#include <set>

namespace game {

const FrameRateData* FrameRateChainDataProvider::GetData(int vSyncCount) const {
    for (const FrameRateData& entry : data)
        if (entry.VSyncCount == vSyncCount) return &entry;
    Log::Error("No data in provider");
    return nullptr;
}

int FrameRateChainDataProvider::GetIndexByCurrentValue(int vSyncCount) const {
    int best = -1;
    long long bestDistance = 0;
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Widened before subtracting, so extreme counts cannot overflow int.
        const long long distance = std::llabs(static_cast<long long>(data[i].VSyncCount) - vSyncCount);
        // Strictly less keeps the earlier entry on a tie: for counts [4, 2, 1] and a current 3,
        // index 0 wins over index 1.
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

// For counts [4, 2, 1]: 2 steps to 1, 3 snaps to 4 without a further step, and 1 or 0 gives the
// last entry.
const FrameRateData* FrameRateChainDataProvider::GetNextData(int vSyncCount) const {
    const int i = GetIndexByCurrentValue(vSyncCount);
    if (i < 0) return nullptr;
    const int last = static_cast<int>(data.size()) - 1;
    if (i == last) return &data[static_cast<std::size_t>(last)];
    const FrameRateData& at = data[static_cast<std::size_t>(i)];
    return at.VSyncCount != vSyncCount ? &at : &data[static_cast<std::size_t>(i + 1)];
}

// For counts [4, 2, 1]: 1 steps back to 2, 0 snaps to 1, and 3 or 4 gives the first entry.
const FrameRateData* FrameRateChainDataProvider::GetPreviousData(int vSyncCount) const {
    const int i = GetIndexByCurrentValue(vSyncCount);
    if (i < 0) return nullptr;
    if (i < 1) return &data.front();
    const FrameRateData& at = data[static_cast<std::size_t>(i)];
    return at.VSyncCount == vSyncCount ? &data[static_cast<std::size_t>(i - 1)] : &at;
}

void FrameRateChainDataProvider::Validate(ReadContext& context) const {
    if (data.empty()) context.At("data", [&] { context.Fail("the frame-rate chain has no entry"); });
    // Shared by all entries, so a repeat is reported at the later one.
    std::set<int> counts;
    for (std::size_t i = 0; i < data.size(); ++i)
        context.At("data", [&] {
            context.At(i, [&] {
                const FrameRateData& entry = data[i];
                if (entry.FrameRate <= 0) context.Fail("FrameRate must be above 0");
                if (entry.VSyncCount < 0 || entry.VSyncCount > 4) context.Fail("VSyncCount must lie in 0..4");
                if (!counts.insert(entry.VSyncCount).second)
                    context.Fail("VSyncCount " + std::to_string(entry.VSyncCount) + " is listed twice");
            });
        });
}

}  // namespace game
