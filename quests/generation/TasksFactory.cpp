/*
 * Turns a quest type into a ready quest. A new entry first gets its id, drawn from the candidates
 * or checked against the item database, while a saved entry is checked for a known fish or bait.
 * Both then go through Build, which computes the target from the completed count, makes the quest
 * and writes the tier into the entry. The tutorial quest takes its own path through BuildTutorial,
 * because its target and progress come from the tutorial's steps. A null result means no quest can
 * be made, so callers must test for it.
 */
#include "quests/generation/TasksFactory.h"

#include <algorithm>

#include "core/helpers/Extensions.h"
#include "core/injection/ModelsSystem.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/islands/AvaliableBaitsModel.h"
#include "inventory/zones/ZonesModel.h"
#include "quests/QuestsCompletionModel.h"
#include "quests/RerollModel.h"
#include "quests/generation/QuestsDifficultyModel.h"
#include "quests/generation/TaskTiersProgressProvider.h"
#include "quests/types/QuestTypes.h"
#include "services/localization/LocalizationModel.h"
#include "services/tutorial/TutorialModel.h"

namespace game {

namespace {

// Gives null when no ModelsSystem exists, so code here that dereferences the result tests it
// first.
template <class T>
T* Model() {
    ModelsSystem* models = ModelsSystem::Instance();
    return models ? models->Get<T>() : nullptr;
}

// A quest class built here must accept this same list of constructor arguments.
template <class QuestClass>
QuestPtr Make(const QuestProgressDataPtr& entry, int target) {
    return std::make_shared<QuestClass>(entry, target, Model<ItemDbModel>(), Model<LocalizationModel>(),
                                        Model<RerollModel>());
}

}  // namespace

// The first entry of the type decides. Without a quest list or an entry of the type the result is
// 0, and the candidate lists then compare their ids with 0.
int TasksFactory::CurrentTargetId(QuestType type) {
    auto* quests = Model<QuestModel>();
    if (!quests) return 0;
    for (const auto& entry : quests->TasksData())
        if (entry->GetQuestType() == type) return entry->ID();
    return 0;
}

// Keeps a fish of the default group whose location is available and which the current catch quest
// does not target. If fish 3, 5 and 8 pass the first two checks and the listed quest targets 5,
// the result is 3 and 8. A missing model gives an empty list, which GetNew and HasNew read as
// nothing to offer.
std::vector<int> TasksFactory::FishCandidates() {
    std::vector<int> candidates;
    auto* itemDb = Model<ItemDbModel>();
    auto* zones = Model<ZonesModel>();
    if (!itemDb || !zones) return candidates;
    const auto locations = zones->GetAvaliableLocations();
    const int current = CurrentTargetId(QuestType::CatchFish);
    for (const auto& fish : itemDb->GetFishDataBase().Datas()) {
        if (fish->fishGroupID() != FishGroupID::DefaultFish) continue;
        if (std::find(locations.begin(), locations.end(), fish->fishBaitData().locationID) == locations.end()) continue;
        const int id = static_cast<int>(fish->fishID());
        if (id == current) continue;
        candidates.push_back(id);
    }
    return candidates;
}

std::vector<int> TasksFactory::BaitCandidates() {
    std::vector<int> candidates;
    auto* baits = Model<AvaliableBaitsModel>();
    auto* zones = Model<ZonesModel>();
    if (!baits || !zones) return candidates;
    // The zones stay in a local because the span below only borrows them.
    const auto open = zones->GetAvaliableZones();
    const int current = CurrentTargetId(QuestType::ReceiveBait);
    for (BaitID bait : baits->GetAvaliableBaitsByZone(std::span<const ZoneID>(open)))
        if (static_cast<int>(bait) != current) candidates.push_back(static_cast<int>(bait));
    return candidates;
}

// Each case must agree with the refusals in GetNew for a call without a predefined id; otherwise a
// type reported as available would come back null.
bool TasksFactory::HasNew(QuestType type) {
    switch (type) {
        case QuestType::CatchFish: return !FishCandidates().empty();
        case QuestType::ReceiveBait: return !BaitCandidates().empty();
        case QuestType::ReceiveRodCards:
        case QuestType::CollectGold: return true;
        case QuestType::OpenLocation: {
            auto* zones = Model<ZonesModel>();
            return zones && !zones->AllZonesUnlocked();
        }
        // Taking the reward ends this quest, not completing the tutorial: a completed tutorial
        // with its reward still waiting gives a quest that is already at its target.
        case QuestType::CompleateTutorial: {
            auto* tutorial = Model<TutorialModel>();
            return tutorial && !tutorial->RewardReceived();
        }
        default: return false;
    }
}

// The predefined id matters only for fish and bait; the other types ignore it. It is checked
// against the item database alone, so it may name a fish or bait that the candidate lists would
// leave out.
QuestPtr TasksFactory::GetNew(QuestType type, bool isIdPredefined, int predefinedId) {
    // The tier is provisional: Build or BuildTutorial sets the final one once the target is known.
    auto entry = std::make_shared<QuestProgressData>(TierType::tier1, type);
    switch (type) {
        case QuestType::CatchFish: {
            int id = 0;
            if (isIdPredefined) {
                auto* itemDb = Model<ItemDbModel>();
                const auto fish = itemDb ? itemDb->GetFishData(static_cast<FishID>(predefinedId)) : nullptr;
                // A fixed id that cannot be found is logged, whereas an empty candidate list below
                // is an ordinary outcome and returns null quietly. A missing item database also
                // ends here.
                if (!fish) {
                    Log::Error(Format("TasksFactory: no fish {0} for the first catch quest", predefinedId));
                    return nullptr;
                }
                id = static_cast<int>(fish->fishID());
            } else {
                const auto candidates = FishCandidates();
                if (candidates.empty()) return nullptr;
                id = Extensions::RandomElement(candidates);
            }
            // The id has to be in the entry before Build runs, which reads it back to find the
            // completed count and the tier.
            entry->SetID(id);
            break;
        }
        case QuestType::ReceiveBait: {
            int id = 0;
            if (isIdPredefined) {
                auto* itemDb = Model<ItemDbModel>();
                const auto bait = itemDb ? itemDb->GetBaitData(static_cast<BaitID>(predefinedId)) : nullptr;
                if (!bait) {
                    Log::Error(Format("TasksFactory: no bait {0} for the first bait quest", predefinedId));
                    return nullptr;
                }
                id = static_cast<int>(bait->baitID);
            } else {
                const auto candidates = BaitCandidates();
                if (candidates.empty()) return nullptr;
                id = Extensions::RandomElement(candidates);
            }
            entry->SetID(id);
            break;
        }
        // No id is set for these types: their completed counts and tiers do not depend on one.
        case QuestType::ReceiveRodCards:
        case QuestType::CollectGold: break;
        case QuestType::OpenLocation: {
            auto* zones = Model<ZonesModel>();
            if (!zones || zones->AllZonesUnlocked()) return nullptr;
            break;
        }
        // Returns at once because Build has no case for the tutorial and would give null.
        case QuestType::CompleateTutorial: return BuildTutorial(entry);
        default: return nullptr;
    }
    return Build(type, entry);
}

// The requested type must match the entry's own. Unlike GetNew, this does not ask whether the type
// still has something to offer: a saved OpenLocation quest is rebuilt even when every zone is
// open, and a saved fish need not be among the candidates.
QuestPtr TasksFactory::GetFromSave(QuestType type, const QuestProgressDataPtr& entry) {
    if (!entry || entry->GetQuestType() != type) return nullptr;
    if (type == QuestType::CompleateTutorial) return BuildTutorial(entry);
    // A damaged entry may name a fish or bait the game does not have: no such quest can run.
    auto* itemDb = Model<ItemDbModel>();
    if (type == QuestType::CatchFish && (!itemDb || !itemDb->GetFishDataBase().GetDataById(static_cast<FishID>(entry->ID()))))
        return nullptr;
    if (type == QuestType::ReceiveBait && (!itemDb || !itemDb->GetBaitDataBase().GetDataById(static_cast<BaitID>(entry->ID()))))
        return nullptr;
    // A type without a rule stops here, before Build would ask for a progress profile it may not
    // have.
    switch (type) {
        case QuestType::CatchFish:
        case QuestType::ReceiveBait:
        case QuestType::ReceiveRodCards:
        case QuestType::CollectGold:
        case QuestType::OpenLocation: return Build(type, entry);
        default: return nullptr;
    }
}

// The target comes first because both the quest's constructor and the tier need it. The tier is
// written last, so a type without a case leaves the entry's tier as it was.
QuestPtr TasksFactory::Build(QuestType type, const QuestProgressDataPtr& entry) {
    const int id = entry->ID();
    const int target = Target(type, id);
    QuestPtr quest;
    switch (type) {
        case QuestType::CatchFish: quest = Make<CatchFishQuest>(entry, target); break;
        case QuestType::ReceiveBait: quest = Make<ReceiveBaitQuest>(entry, target); break;
        case QuestType::ReceiveRodCards: quest = Make<ReceiveRodCardsQuest>(entry, target); break;
        case QuestType::CollectGold: quest = Make<CollectGoldQuest>(entry, target); break;
        case QuestType::OpenLocation: quest = Make<OpenLocationQuest>(entry, target); break;
        default: return nullptr;
    }
    entry->SetTier(Tier(type, id, target));
    return quest;
}

QuestPtr TasksFactory::BuildTutorial(const QuestProgressDataPtr& entry) {
    auto* tutorial = Model<TutorialModel>();
    if (!tutorial || tutorial->RewardReceived()) return nullptr;
    // One count per step change and one for the completion: the last step's entry makes the
    // quest takeable. A tutorial without steps still asks for one count (its completion), so the
    // quest is never takeable before anything happened.
    const int target = std::max(1, tutorial->StepsCount() - 1);
    // Progress is taken from the tutorial, overwriting what a saved entry held, and is set before
    // the quest is made around the entry. With 5 steps the target is 4, so step 2 counts as 2 of
    // 4; a completed tutorial goes straight to 4 whatever step it reports.
    entry->SetProgress(tutorial->IsComplete() ? target : tutorial->Step());
    auto quest = Make<CompleateTutorialQuest>(entry, target);
    entry->SetTier(TierType::tier1);
    return quest;
}

// Fish and bait are counted per id; the other types have a single count and ignore the id. A
// missing model counts as 0 completions, which picks the first step of the profile.
int TasksFactory::CompletedCount(QuestType type, int id) {
    auto* completion = Model<QuestsCompletionModel>();
    if (!completion) return 0;
    switch (type) {
        case QuestType::CatchFish: return completion->GetCompleated_CatchFish(id);
        case QuestType::ReceiveBait: return completion->GetCompleated_ReceiveBait(id);
        case QuestType::ReceiveRodCards: return completion->GetCompleated_ReceiveRodCards();
        case QuestType::CollectGold: return completion->GetCompleated_CollectGold();
        case QuestType::OpenLocation: return completion->GetCompleated_OpenLocation();
        default: return 0;
    }
}

// With steps 1, 3, 5 the target is 1 after no completions, 5 after two and still 5 after seven.
// Without a provider or a profile the target falls back to 1, so the quest can still be built.
int TasksFactory::Target(QuestType type, int id) {
    const int completed = CompletedCount(type, id);
    auto* provider = Model<TaskTiersProgressProvider>();
    const TaskTiersProgress* progress = provider ? provider->Find(type) : nullptr;
    if (!progress) {
        // Find logs a missing profile itself, so only a missing provider is reported here.
        if (!provider) Log::Error(Format("TasksFactory: no TaskTiersProgressProvider for the {0} quest's target", type));
        return 1;
    }
    // A profile is checked at load to hold targets of at least 1.
    return std::max(1, progress->GetProgress(completed));
}

TierType TasksFactory::Tier(QuestType type, int id, int target) {
    // This tier follows the completed count alone, not the difficulty limits: 0 completions give
    // the enum value 2, one gives 3, and two or more give 4.
    if (type == QuestType::OpenLocation)
        return static_cast<TierType>(std::min(4, CompletedCount(QuestType::OpenLocation, 0) + 2));
    auto* difficulty = Model<QuestsDifficultyModel>();
    const QuestDifficultyData* limits = difficulty ? difficulty->GetDifficultyData(type) : nullptr;
    if (!limits) return TierType::tier1;
    // Wider than int because of the products below: a reward of 1,000,000 times a target of 3,000
    // is 3,000,000,000, which a 32-bit int cannot hold. The types without a case below are ranked
    // by the target itself.
    long long value = target;
    // A fish is ranked by its RewardForStar times the target, so 40 with a target of 5 gives 200.
    // An unknown fish counts as 0.
    if (type == QuestType::CatchFish) {
        auto* itemDb = Model<ItemDbModel>();
        const auto fish = itemDb ? itemDb->GetFishData(static_cast<FishID>(id)) : nullptr;
        value = static_cast<long long>(fish ? fish->RewardForStar() : 0) * target;
    } else if (type == QuestType::ReceiveBait) {
        auto* itemDb = Model<ItemDbModel>();
        const auto bait = itemDb ? itemDb->GetBaitData(static_cast<BaitID>(id)) : nullptr;
        // The difficulty model needs no test here: the limits came from it, so it exists.
        value = static_cast<long long>(bait ? difficulty->BaitPoints(bait->Tier()) : 0) * target;
    }
    return GetTierByValue(value, *limits);
}

}  // namespace game
