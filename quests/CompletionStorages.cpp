/*
 * Keeps progress counts in saved records: one storage has a count per id, the other a single
 * count. The ids and their counts are two parallel lists, where position i in one belongs to
 * position i in the other, so both must grow and shrink together. CheckLoaded restores that
 * pairing, and counts of at least 0, in a loaded record.
 */
#include "quests/CompletionStorages.h"

#include <algorithm>
#include <limits>

#include "engine/scene/ComponentRegistry.h"

namespace game {

// A missing id is appended with the default count, so the result is a valid index into both lists.
std::size_t IDRelatedCompletionStorage::Data::IndexOf(int id) {
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end()) return static_cast<std::size_t>(found - ids.begin());
    CreateNewIdEntry(id);
    return ids.size() - 1;
}

// Even this read can change the record: asking for an unknown id adds its entry and marks the data
// as changed.
int IDRelatedCompletionStorage::Data::GetProgress(int id) { return progressByIds[IndexOf(id)]; }

void IDRelatedCompletionStorage::Data::IncrementProgress(int id) {
    // IndexOf may append and so move the list's storage; the reference is taken only after it
    // returns and no entry is added while it is in use.
    std::int32_t& count = progressByIds[IndexOf(id)];
    // At the largest 32-bit value the count stays where it is, since one more would overflow.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
    ChangeData();
}

void IDRelatedCompletionStorage::Data::CreateNewIdEntry(int id) {
    ids.push_back(id);
    progressByIds.push_back(k_defaultProgress);
    ChangeData();
}

void IDRelatedCompletionStorage::Data::CheckLoaded(std::vector<std::string>& problems) {
    if (ids.size() != progressByIds.size()) {
        problems.push_back(Format("/ids: {0} ids beside {1} counts, only the {2} complete pairs are kept", ids.size(),
                                  progressByIds.size(), std::min(ids.size(), progressByIds.size())));
        // Three ids beside two counts keep the first two pairs; the third id has no count and
        // goes.
        const std::size_t kept = std::min(ids.size(), progressByIds.size());
        ids.resize(kept);
        progressByIds.resize(kept);
    }
    for (std::size_t i = 0; i < progressByIds.size(); ++i) {
        if (progressByIds[i] >= 0) continue;
        problems.push_back(Format("/progressByIds/{0}: {1} is below 0, it reads 0", i, progressByIds[i]));
        progressByIds[i] = 0;
    }
    // A repeated id would split one count in two: the first one stands.
    for (std::size_t i = 0; i < ids.size();) {
        // Only the entries before i are searched, and getting the end of that range back means the
        // id is new.
        if (std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(i), ids[i]) == ids.begin() + static_cast<std::ptrdiff_t>(i)) {
            ++i;
            continue;
        }
        problems.push_back(Format("/ids/{0}: id {1} is listed twice, the later count is dropped", i, ids[i]));
        // The next entry moves into position i, so i is not advanced. Ids 7, 9, 7 with counts 1,
        // 2, 5 end as 7, 9 with 1, 2.
        ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
        progressByIds.erase(progressByIds.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void SimpleCompleationStorage::IncrementProgress() {
    Init();
    // At the maximum the count stays the same, but the data is still marked as changed.
    if (_data.progress < std::numeric_limits<std::int32_t>::max()) _data.SetProgress(_data.progress + 1);
    else _data.ChangeData();
}

void SimpleCompleationStorage::Data::CheckLoaded(std::vector<std::string>& problems) {
    if (progress >= 0) return;
    problems.push_back(Format("/progress: {0} is below 0, it reads 0", progress));
    progress = 0;
}

}  // namespace game

REGISTER_COMPONENT(game::FishQuestsCompletionStorage)
REGISTER_COMPONENT(game::ReceiveBaitCompletionStorage)
REGISTER_COMPONENT(game::CollectGoldCompletionStorage)
REGISTER_COMPONENT(game::ReceiveRodCardsCompletionStorage)
REGISTER_COMPONENT(game::OpenLocationCompletionStorage)
