/*
 * Reads, checks and writes the lootbox tables and finds a configuration by tier. ReadTiers reads
 * each tier through the LootBoxConfig traits, which finish with Validate, so a bad range is caught
 * during loading. Tier numbers start at 1 and array positions at 0, hence the subtraction of 1 at
 * each access. The Reset and AddMissing methods rebuild the bait and booster lists from the
 * members of their enums.
 */
#include "inventory/rewards/LootBoxConfig.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/ComponentRegistry.h"
#include "engine/serialization/Json.h"
#include "core/helpers/AssetOrInline.h"

namespace game {

void RewardConfigBase::Validate(ReadContext& context) const {
    // The finite test is needed for NaN, since NaN < 0 is false and the sign test alone would let
    // it through.
    if (!std::isfinite(_chanceWeight) || _chanceWeight < 0) context.Fail("a chance weight is a number of 0 or more");
    if (_minValue < 0) context.Fail("the minimum " + std::to_string(_minValue) + " is below 0: a reward never takes away");
    if (_maxValue >= 1000000000) context.Fail("the maximum is at most 999999999");
    // Together with the checks above this keeps 0 <= minimum <= maximum <= 999999999; equal bounds
    // such as 5 and 5 pass.
    if (_minValue > _maxValue)
        context.Fail("the minimum " + std::to_string(_minValue) + " exceeds the maximum " + std::to_string(_maxValue));
}

// The pointers lead into this configuration and its vectors, so they hold only while it lives and
// its lists are not resized or replaced.
std::vector<const IRewardConfig*> LootBoxConfig::rewardConfigs() const {
    std::vector<const IRewardConfig*> list{&rodCards, &coin, &pearls};
    // Three single prizes plus the lists: 4 baits, 2 boosters and 1 tool make room for 10.
    list.reserve(3 + baits.size() + boosters.size() + tools.size());
    for (const auto& config : baits) list.push_back(&config);
    for (const auto& config : boosters) list.push_back(&config);
    for (const auto& config : tools) list.push_back(&config);
    return list;
}

namespace {

// Walks the enum, not the old list, so entries whose id is not a member and later duplicates drop
// out. For members A, B, C and an existing list C, A, A, keeping gives the first A, a new B and
// the old C.
template <class Config, class Id>
std::vector<Config> OnePerMember(const std::vector<Config>& existing, bool keepExisting) {
    std::vector<Config> rebuilt;
    for (const Id id : EnumsHelper::GetValues<Id>()) {
        auto found = std::find_if(existing.begin(), existing.end(), [&](const Config& c) { return c._id == id; });
        rebuilt.push_back(keepExisting && found != existing.end() ? *found : Config(id));
    }
    return rebuilt;
}

}  // namespace

void LootBoxConfig::ResetBaits() { baits = OnePerMember<BaitRewardConfig, BaitID>(baits, false); }
void LootBoxConfig::ResetBoosters() { boosters = OnePerMember<BoosterRewardConfig, BoosterID>(boosters, false); }
void LootBoxConfig::AddMissingBaitsIds() { baits = OnePerMember<BaitRewardConfig, BaitID>(baits, true); }
void LootBoxConfig::AddMissingBoosterIds() { boosters = OnePerMember<BoosterRewardConfig, BoosterID>(boosters, true); }

bool LootBoxConfig::ValidateBaits() const {
    std::string missing;
    // Looks for missing members only; duplicates, weights and amounts are not examined here.
    for (const BaitID id : EnumsHelper::GetValues<BaitID>())
        if (std::none_of(baits.begin(), baits.end(), [&](const BaitRewardConfig& c) { return c._id == id; }))
            missing += "\n" + Format("No config for {0}", id);
    if (missing.empty()) {
        Log::Info("Bait configs are valid");
        return true;
    }
    Log::Error("Validation error in baits. See console" + missing);
    return false;
}

void LootBoxConfig::Validate(ReadContext& context) const {
    if (slots < 0) context.Fail("slots is never negative");
    context.At("rodCards", [&] { rodCards.Validate(context); });
    context.At("coin", [&] { coin.Validate(context); });
    context.At("pearls", [&] { pearls.Validate(context); });
    // The nested At calls add the list name and then the index, so a failure in the third bait is
    // placed under baits, 2.
    const auto each = [&](const char* name, const auto& list) {
        context.At(name, [&] {
            for (std::size_t i = 0; i < list.size(); ++i) context.At(i, [&] { list[i].Validate(context); });
        });
    };
    each("baits", baits);
    each("boosters", boosters);
    each("tools", tools);
}

const LootBoxConfig& LootBoxConfigProvider::operator[](TierType tier) const {
    const int index = static_cast<int>(tier) - 1;
    // tier1 gives index 0 and tier4 gives 3; a tier value of 0 gives -1 and is refused.
    if (index < 0 || index >= static_cast<int>(_data.tiers.size()))
        throw std::out_of_range("no lootbox configuration for tier " + ToText(tier));
    return _data.tiers[static_cast<std::size_t>(index)];
}

LootBoxConfig& LootBoxConfigProvider::At(TierType tier) {
    // Reuses the const operator and its range check. Casting const away is allowed because this
    // method is called on a non-const provider.
    return const_cast<LootBoxConfig&>(std::as_const(*this)[tier]);
}

}  // namespace game

namespace engine {

void JsonTraits<game::LootBoxConfig>::Read(game::LootBoxConfig& value, const Json& json, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object");
    // Unknown keys are refused first, so a misspelt field is an error rather than a default that
    // stays unnoticed.
    for (const auto& [key, member] : json.items()) {
        bool known = false;
        game::LootBoxConfig::VisitFieldPointers([&](const char* name, auto) { known = known || key == name; });
        if (!known) context.At(key, [&] { context.Fail("unknown field"); });
    }
    value.VisitFields([&](const char* name, auto& member) {
        // A field absent from the JSON keeps the value it had: slots stays 1 in a fresh
        // configuration.
        if (const auto found = json.find(name); found != json.end())
            context.At(name, [&] { ReadJson(member, *found, context); });
    });
    // Runs after all fields are read, because the minimum must be compared with the final maximum.
    value.Validate(context);
}

void JsonTraits<game::LootBoxConfig>::Write(const game::LootBoxConfig& value, Json& json) {
    game::WriteFieldsOf(value, json);
}

namespace {

void ReadTiers(game::LootBoxConfigTable& value, const Json& json, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object of tier1 to tier4");
    // Filled apart and moved into value at the end, so a failure part way leaves the caller's
    // table as it was.
    game::LootBoxConfigTable read;
    for (const auto& [key, member] : json.items())
        if (!game::EnumParse<game::TierType>(key)) context.At(key, [&] { context.Fail("no such tier"); });
    for (const game::TierType tier : game::EnumsHelper::GetValues<game::TierType>()) {
        const std::string name = game::EnumToString(tier);
        const auto found = json.find(name);
        // Fail must not return here, since the next line dereferences found.
        if (found == json.end()) context.Fail("no configuration for " + name);
        context.At(name, [&] { ReadJson(read.tiers[static_cast<std::size_t>(tier) - 1], *found, context); });
    }
    value = std::move(read);
}

}  // namespace

void JsonTraits<game::LootBoxConfigTable>::Read(game::LootBoxConfigTable& value, const Json& json,
                                                ReadContext& context) {
    if (const std::string* file = json::StringOf(json)) {
        // The table travels as an untyped pointer, so the cast inside must name the same type as
        // value. The file's document goes straight to ReadTiers, so it must hold the tiers
        // themselves and not another path.
        game::ReadAssetFile(*file, &value, [](void* target, const Json& document, ReadContext& assetContext) {
            ReadTiers(*static_cast<game::LootBoxConfigTable*>(target), document, assetContext);
        });
        return;
    }
    ReadTiers(value, json, context);
}

// Writes the inline form, even for a table that was read from a file.
void JsonTraits<game::LootBoxConfigTable>::Write(const game::LootBoxConfigTable& value, Json& json) {
    json = Json::object();
    for (const game::TierType tier : game::EnumsHelper::GetValues<game::TierType>())
        WriteJson(value.tiers[static_cast<std::size_t>(tier) - 1], json[game::EnumToString(tier)]);
}

}  // namespace engine

REGISTER_COMPONENT(game::LootBoxConfigProvider)
