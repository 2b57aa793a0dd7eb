/*
 * Holds the targets for successive quests of each type and moves them between JSON and a map keyed
 * by quest type. Reading an inline object fills the map and then validates it, so a type without a
 * usable profile is caught at load instead of when a quest is made.
 */
#include "quests/generation/TaskTiersProgress.h"

namespace game {

namespace {
constexpr QuestType ProfiledTypes[] = {QuestType::CatchFish, QuestType::ReceiveBait, QuestType::OpenLocation,
                                       QuestType::CollectGold, QuestType::ReceiveRodCards};
}

int ProgressProfile::GetProgress(int n) const {
    if (steps.empty()) return 0;
    // Past the end the last target repeats, and a negative n gets it too: with steps 1, 3, 5, n =
    // 1 gives 3 while n = 7 and n = -1 give 5.
    if (n < 0 || n >= static_cast<int>(steps.size())) return steps.back();
    return steps[static_cast<std::size_t>(n)];
}

void QuestTypeTaskTiersProgressDictionary::Validate(ReadContext& context) const {
    for (QuestType type : ProfiledTypes) {
        const auto found = entries.find(type);
        // The entry is dereferenced just below, so this relies on Fail not returning.
        if (found == entries.end()) context.Fail(Format("no progress profile for {0}", type));
        context.At(std::string(EnumName(type)), [&] {
            const auto& steps = found->second.progressProfile.steps;
            if (steps.empty()) context.Fail("the progress profile has no steps");
            for (std::size_t i = 0; i < steps.size(); ++i)
                if (steps[i] < 1)
                    context.At("progressProfile", [&] {
                        context.At("steps", [&] {
                            context.At(i, [&] { context.Fail(Format("a step of {0}: every target is at least 1", steps[i])); });
                        });
                    });
            if (type == QuestType::CatchFish && !steps.empty() && steps.front() != 1)
                context.Fail(Format("the first catch quest asks for {0} fish, it must ask for 1", steps.front()));
        });
    }
}

}  // namespace game

namespace engine {

void JsonTraits<game::QuestTypeTaskTiersProgressDictionary>::Read(game::QuestTypeTaskTiersProgressDictionary& value,
                                                                  const Json& json, ReadContext& context) {
    // A string takes the shared asset-or-inline route and returns early, skipping the member loop
    // and the Validate call below.
    if (json::IsString(json)) {
        game::ReadAssetOrInline(value, json, context);
        return;
    }
    if (!json::IsObject(json)) context.Fail("expected an object keyed by quest type");
    // Members gather in a local map that replaces the old entries in one step, so types absent
    // from the JSON do not linger from an earlier read.
    std::map<game::QuestType, game::TaskTiersProgress> entries;
    json::ForEachMember(json, [&](const std::string& key, const Json& member) {
        context.At(key, [&] {
            const auto type = game::EnumParse<game::QuestType>(key);
            if (!type) context.Fail("no quest type is called so");
            game::TaskTiersProgress progress;
            ReadJson(progress, member, context);
            entries[*type] = std::move(progress);
        });
    });
    value.entries = std::move(entries);
    value.Validate(context);
}

void JsonTraits<game::QuestTypeTaskTiersProgressDictionary>::Write(const game::QuestTypeTaskTiersProgressDictionary& value,
                                                                   Json& json) {
    // Writing produces the inline object form, even for a value that was read through a string.
    json::SetObject(json);
    for (const auto& [type, progress] : value.entries)
        WriteJson(progress, json::Member(json, std::string(game::EnumName(type)).c_str()));
}

}  // namespace engine
