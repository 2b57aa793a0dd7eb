/*
 * Loads the saved coins once, then applies gains and spendings to them. Each change is stored
 * before its events are raised, so a listener that reads Coins() gets the new amount. RemoveAll
 * raises OnChange alone.
 */
#include "inventory/currency/CoinsModel.h"

#include <algorithm>
#include <limits>

#include "engine/scene/ComponentRegistry.h"
#include "core/storage/LoadedChecks.h"
#include "core/storage/RecordStorage.h"

namespace game {
namespace {
// Coins may go negative but never wrap around.
int Saturated(long long value) {
    // The sum arrives in 64 bits and is cut to the 32-bit range: 2147483640 + 100 gives
    // 2147483647.
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

void CoinsModel::Data::CheckLoaded(std::vector<std::string>& problems) {
    ClampLoaded(problems, "Coins", Coins, 0, std::numeric_limits<std::int32_t>::max());
}

void CoinsModel::OnEnable() {
    // A later enable must not read the record again over the coins in memory.
    if (_loaded) return;
    _loaded = true;
    TryProcessingRecord(_data);
    // Must come before the flag is cleared, or the default would not be granted. It replaces the
    // amount rather than adding to it.
    if (_data.IsFirstStart && _addDefaultCoinsCountOnStart) _data.SetCoins(k_defaultCoinsCount);
    _data.SetIsFirstStart(false);
}

void CoinsModel::AddCoins(int coins, AddCoinsType type) {
    if (coins < 0) return;  // taking coins is RemvoeCoins, with its reason
    _data.SetCoins(Saturated(static_cast<long long>(_data.Coins) + coins));
    // Reports the amount asked for, even when the stored sum was capped.
    OnCoinsAdded.Invoke(coins, type);
    OnChange.Invoke();
}

void CoinsModel::RemvoeCoins(int coins, RemoveCoinsType type) {
    _data.SetCoins(Saturated(static_cast<long long>(_data.Coins) - coins));
    OnCoinsRemoved.Invoke(coins, type);
    OnChange.Invoke();
}

void CoinsModel::RemoveAll() {
    _data.SetCoins(0);
    OnChange.Invoke();
}

}  // namespace game

REGISTER_COMPONENT(game::CoinsModel)
