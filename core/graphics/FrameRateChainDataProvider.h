#pragma once
// The frame-rate choices of the settings window, lowest first: each a vertical-sync count
// with the frame rate it gives, its label and its icon. A count between or past the listed
// ones snaps to the nearest entry when the player steps along the chain.
//
// assets/FrameRateChain.json: { "data": [ { "FrameRate": 30, "VSyncCount": 2, "Text": "30",
//                                           "Icon": "Fishing/battery" }, ... ] }
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/helpers/AssetOrInline.h"

namespace game {

struct FrameRateData {
    int FrameRate = 60;
    int VSyncCount = 1;
    std::string Text;
    std::string Icon;
    FIELDS(FrameRateData, FrameRate, VSyncCount, Text, Icon)
};

struct FrameRateChainDataProvider {
    std::vector<FrameRateData> data;

    // The first entry of that count; none, with "No data in provider" logged, when there is none.
    const FrameRateData* GetData(int vSyncCount) const;
    // The entry whose count is nearest (the earlier one on a tie); -1 for an empty chain.
    int GetIndexByCurrentValue(int vSyncCount) const;
    // One step toward the end of the chain, or onto the chain from a count not on it.
    const FrameRateData* GetNextData(int vSyncCount) const;
    // One step toward the start of the chain, or onto the chain from a count not on it.
    const FrameRateData* GetPreviousData(int vSyncCount) const;
    const FrameRateData* MinFrameRateData() const { return data.empty() ? nullptr : &data.front(); }
    const FrameRateData* MaxFrameRateData() const { return data.empty() ? nullptr : &data.back(); }

    // At least one entry, frame rates above 0, counts the engine takes (0..4), each count once.
    void Validate(ReadContext& context) const;
    FIELDS(FrameRateChainDataProvider, data)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(FrameRateChainDataProvider)
