/*
 * Checks the two difficulty tables as they are read and answers lookups in them. Both configs
 * share the CheckDictionary and FindRow templates, and the overloads of CheckRow pick the rules
 * for the row type. The lookups rely on the checks: a table that passes has exactly one row for
 * each difficulty, so the first match is the only one.
 */
#include "fishing/difficulty/PullDifficultyConfig.h"

#include <cmath>
#include <string>

namespace game {
namespace {

// NaN is neither above nor below 0, so the finite test is what stops it; 0 itself fails here but
// passes CheckNotNegative.
void CheckPositive(float value, const char* name, ReadContext& context) {
    if (!std::isfinite(value) || value <= 0) context.At(name, [&] { context.Fail("must be a number above 0"); });
}

void CheckNotNegative(float value, const char* name, ReadContext& context) {
    if (!std::isfinite(value) || value < 0) context.At(name, [&] { context.Fail("must be a number of at least 0"); });
}

void CheckRow(const PullDifficultyData& row, ReadContext& context) {
    CheckNotNegative(row.initAcceleration, "initAcceleration", context);
    CheckNotNegative(row.initAccelerationAcceleration, "initAccelerationAcceleration", context);
    CheckPositive(row.lureTime, "lureTime", context);
}

void CheckRow(const PullCrafDifficultyData& row, ReadContext& context) {
    CheckPositive(row.maxDelta, "maxDelta", context);
    CheckPositive(row.playerSpeed, "playerSpeed", context);
    CheckNotNegative(row.fishSpeed, "fishSpeed", context);
    CheckNotNegative(row.minFishMoveTime, "minFishMoveTime", context);
    CheckPositive(row.maxFishMoveTime, "maxFishMoveTime", context);
    // Equal times pass, which leaves a fixed move time.
    if (row.maxFishMoveTime < row.minFishMoveTime)
        context.At("maxFishMoveTime", [&] { context.Fail("must not be below minFishMoveTime"); });
    CheckPositive(row.winTime, "winTime", context);
    CheckPositive(row.loseTime, "loseTime", context);
}

// Every difficulty once, each row sound; a missing one names itself.
template <class Row>
void CheckDictionary(const std::vector<PullDifficultyEntry<Row>>& entries, ReadContext& context) {
    context.At("difficultyDataDictionary", [&] {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            context.At(i, [&] {
                // Looks only at earlier rows, so a pair of equal keys is reported once, at the
                // later row.
                for (std::size_t j = 0; j < i; ++j)
                    if (entries[j].key == entries[i].key)
                        context.Fail("difficulty " + EnumToString(entries[i].key) + " twice");
                context.At("value", [&] { CheckRow(entries[i].value, context); });
            });
        }
        // Goes through the enum rather than the rows, so a difficulty added to the enum makes
        // tables without a row for it fail.
        for (const PullDifficulty difficulty : EnumsHelper::GetValues<PullDifficulty>()) {
            bool found = false;
            for (const auto& entry : entries) found = found || entry.key == difficulty;
            if (!found) context.Fail("no row for " + EnumToString(difficulty));
        }
    });
}

template <class Row>
const Row* FindRow(const std::vector<PullDifficultyEntry<Row>>& entries, PullDifficulty difficulty) {
    // The result points into the vector, so it is good only while the config lives and its rows
    // are not changed.
    for (const auto& entry : entries)
        if (entry.key == difficulty) return &entry.value;
    return nullptr;
}

}  // namespace

const PullDifficultyData* PullDifficultyConfig::GetPullDifficultyData(PullDifficulty difficulty) const {
    return FindRow(difficultyDataDictionary, difficulty);
}

// Both limits are exclusive: with 8 and 20, a time of 7.9 is Easy, 8 is Normal and 20 is Hard. NaN
// fails both comparisons and so ends as Hard.
PullDifficulty PullDifficultyConfig::GetDynamicDifficulty(float pullTime) const {
    if (pullTime < normaDifficultyTime) return PullDifficulty::Easy;
    if (pullTime < hardDifficultyTime) return PullDifficulty::Normal;
    return PullDifficulty::Hard;
}

void PullDifficultyConfig::Validate(ReadContext& context) const {
    CheckDictionary(difficultyDataDictionary, context);
    CheckPositive(normaDifficultyTime, "normaDifficultyTime", context);
    CheckPositive(hardDifficultyTime, "hardDifficultyTime", context);
    // Equal thresholds pass and leave no time that is Normal.
    if (hardDifficultyTime < normaDifficultyTime)
        context.At("hardDifficultyTime", [&] { context.Fail("must not be below normaDifficultyTime"); });
}

const PullCrafDifficultyData* PullCraftDifficultyConfig::GetPullDifficultyData(PullDifficulty difficulty) const {
    return FindRow(difficultyDataDictionary, difficulty);
}

void PullCraftDifficultyConfig::Validate(ReadContext& context) const { CheckDictionary(difficultyDataDictionary, context); }

}  // namespace game
