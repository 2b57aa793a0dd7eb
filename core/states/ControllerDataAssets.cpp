/*
 * Loads controller collections, game states and modificators from JSON assets and hands them out
 * as shared objects kept in one cache. States and Modificator look in the cache first, otherwise
 * parse the asset and resolve each collection name through Collection, which reads the whole
 * collections file on first need. A state provider or modificator is stored only once fully read,
 * so a failed load is tried again on the next call. Checks report through ReadContext::Fail, and
 * the code after them relies on Fail not returning.
 */
#include "core/states/ControllerDataAssets.h"

#include <map>

#include "core/controllers/ControllerTable.h"
#include "engine/app/Assets.h"
#include "engine/serialization/Json.h"

namespace game {

namespace {

constexpr const char* CollectionsAsset = "ControllerIDCollections";

// Everything read from one data folder. The maps share ownership with callers, so clearing the
// cache leaves objects already handed out alive, but the next request for the name builds a new
// one.
struct Cache {
    std::filesystem::path root;
    bool collectionsRead = false;
    std::map<std::string, std::shared_ptr<ControllerIDCollectionBase>> collections;
    std::map<std::string, std::shared_ptr<ControllerStatesProvider>> states;
    std::map<std::string, std::shared_ptr<ModificatorBase>> modificators;
};

// The public lookups start here, so a changed asset root drops what was read from the old one. The
// static is cleared in place, which keeps earlier references to it valid: States and Modificator
// hold one while CollectionNamed comes back through here.
Cache& TheCache() {
    static Cache cache;
    if (cache.root != Assets::Root()) {
        cache = Cache{};
        cache.root = Assets::Root();
    }
    return cache;
}

// Only for messages: "ControllerStates" gives "assets/ControllerStates.json". Loading takes the
// bare asset name.
std::string FileOf(const std::string& asset) { return "assets/" + asset + ".json"; }

const Json& Member(const Json& object, const char* name, ReadContext& context) {
    auto found = object.find(name);
    // Fail has to throw here, or the next line would dereference end().
    if (found == object.end()) context.Fail(std::string("missing member \"") + name + "\"");
    return *found;
}

// An empty array is valid and gives an empty list; order and duplicates are kept. The first bad
// name fails the whole read.
std::vector<ControllerID> ReadIDs(const Json& json, ReadContext& context) {
    if (!json.is_array()) context.Fail(std::string("expected an array of controller names, got ") + JsonTypeName(json));
    std::vector<ControllerID> ids;
    for (std::size_t i = 0; i < json.size(); ++i) {
        context.At(i, [&] {
            if (!json[i].is_string()) context.Fail("expected a controller name");
            const std::string name = json[i].get<std::string>();
            const auto id = EnumParse<ControllerID>(name);
            if (!id) context.Fail("unknown controller \"" + name + "\"");
            // Parsing proves only that the name is an enum member; this refuses a controller
            // without a class while the data is loading.
            if (!ControllerTable::IsBound(*id)) context.Fail("controller \"" + name + "\" has no class yet");
            ids.push_back(*id);
        });
    }
    return ids;
}

void ReadCollections(Cache& cache) {
    if (cache.collectionsRead) return;
    const Json json = Assets::LoadAsset(CollectionsAsset);
    ReadContext context(FileOf(CollectionsAsset));
    if (!json.is_object()) context.Fail("expected an object of named collections");
    for (auto it = json.begin(); it != json.end(); ++it) {
        context.At(it.key(), [&] {
            const Json& entry = it.value();
            if (!entry.is_object()) context.Fail("expected a collection object");
            // Either debug key makes the entry a debug collection, and then both are required:
            // {"debugModeControllerIDs": []} alone fails on the missing regularControllerIDs. An
            // entry with neither key must have controllerIDs.
            if (entry.contains("debugModeControllerIDs") || entry.contains("regularControllerIDs")) {
                auto debug = std::make_shared<DebugControllerIDCollection>();
                debug->name = it.key();
                context.At("regularControllerIDs", [&] { debug->regularControllerIDs = ReadIDs(Member(entry, "regularControllerIDs", context), context); });
                context.At("debugModeControllerIDs", [&] { debug->debugModeControllerIDs = ReadIDs(Member(entry, "debugModeControllerIDs", context), context); });
                cache.collections[it.key()] = debug;
            } else {
                auto plain = std::make_shared<ControllerIDsCollectionNew>();
                plain->name = it.key();
                context.At("controllerIDs", [&] { plain->controllerIDs = ReadIDs(Member(entry, "controllerIDs", context), context); });
                cache.collections[it.key()] = plain;
            }
        });
    }
    // Set only after the last entry, so a bad file leaves it false and the next call reads
    // everything again, overwriting the entries stored before the failure.
    cache.collectionsRead = true;
}

std::shared_ptr<ControllerIDCollectionBase> CollectionNamed(const Json& json, ReadContext& context) {
    if (!json.is_string()) context.Fail("expected a collection name");
    const std::string name = json.get<std::string>();
    // Goes through the public lookup, so the collections file is read on demand and states and
    // modificators share one object per name.
    auto collection = ControllerDataAssets::Collection(name);
    if (!collection) context.Fail("unknown collection \"" + name + "\" (see " + FileOf(CollectionsAsset) + ")");
    return collection;
}

ControllersState::Data ReadStateData(const Json& json, ReadContext& context) {
    if (!json.is_object()) context.Fail("expected an object with controllerProcessingID and controllers");
    ControllersState::Data data;
    context.At("controllerProcessingID", [&] {
        const Json& kind = Member(json, "controllerProcessingID", context);
        const auto parsed = kind.is_string() ? EnumParse<ControllerProcessingID>(kind.get<std::string>()) : std::nullopt;
        // None is refused even if it parses, since a state has to say how its list is applied. A
        // value that is not a string ends up here too.
        if (!parsed || *parsed == ControllerProcessingID::None)
            context.Fail("expected EnableOnlyThese, EnableNotThese, AddThese or RemoveThese");
        data.controllerProcessingID = *parsed;
    });
    context.At("controllers", [&] {
        const Json& list = Member(json, "controllers", context);
        if (!list.is_array()) context.Fail("expected an array of collection names");
        for (std::size_t i = 0; i < list.size(); ++i)
            context.At(i, [&] { data.controllers.push_back(CollectionNamed(list[i], context)); });
    });
    return data;
}

}  // namespace

std::shared_ptr<ControllerIDCollectionBase> ControllerDataAssets::Collection(const std::string& name) {
    Cache& cache = TheCache();
    ReadCollections(cache);
    auto found = cache.collections.find(name);
    return found == cache.collections.end() ? nullptr : found->second;
}

std::shared_ptr<ControllerStatesProvider> ControllerDataAssets::States(const std::string& assetName) {
    Cache& cache = TheCache();
    if (auto found = cache.states.find(assetName); found != cache.states.end()) return found->second;
    const Json json = Assets::LoadAsset(assetName);
    ReadContext context(FileOf(assetName));
    auto provider = std::make_shared<ControllerStatesProvider>();
    provider->name = assetName;
    context.At("_data", [&] {
        // Both {"_data": [...]} and a bare array are accepted.
        const Json& list = json.is_object() ? Member(json, "_data", context) : json;
        // ControllerStatesProvider finds a state by position, id - 1, so the file must keep this
        // order: MiniGame sits at index 1. The name check below catches swapped entries that the
        // size check lets through.
        constexpr ControllersStateID order[] = {ControllersStateID::Default, ControllersStateID::MiniGame, ControllersStateID::Init};
        if (!list.is_array() || list.size() != std::size(order))
            context.Fail("expected the three states Default, MiniGame and Init, in that order");
        for (std::size_t i = 0; i < list.size(); ++i) {
            context.At(i, [&] {
                const Json& entry = list[i];
                if (!entry.is_object()) context.Fail("expected a state object");
                auto state = std::make_shared<ControllersState>();
                context.At("name", [&] {
                    const Json& name = Member(entry, "name", context);
                    if (!name.is_string() || name.get<std::string>() != EnumName(order[i]))
                        context.Fail("expected the state " + std::string(EnumName(order[i])) + " here");
                    state->name = name.get<std::string>();
                });
                context.At("enter", [&] { state->enter = ReadStateData(Member(entry, "enter", context), context); });
                context.At("exit", [&] { state->exit = ReadStateData(Member(entry, "exit", context), context); });
                provider->_data.push_back(state);
            });
        }
    });
    cache.states[assetName] = provider;
    return provider;
}

std::shared_ptr<ModificatorBase> ControllerDataAssets::Modificator(const std::string& assetName) {
    Cache& cache = TheCache();
    if (auto found = cache.modificators.find(assetName); found != cache.modificators.end()) return found->second;
    const Json json = Assets::LoadAsset(assetName);
    ReadContext context(FileOf(assetName));
    if (!json.is_object()) context.Fail("expected a modificator object");
    // Stays null until a known kind is matched; any other value fails, so the code below can
    // dereference it.
    std::shared_ptr<ModificatorBase> modificator;
    context.At("kind", [&] {
        const Json& kind = Member(json, "kind", context);
        const std::string name = kind.is_string() ? kind.get<std::string>() : "";
        if (name == "TutorialModificator")
            modificator = std::make_shared<TutorialModificator>();
        else if (name == "LocationModificator")
            modificator = std::make_shared<LocationModificator>();
        else if (name == "MinigameModificator")
            modificator = std::make_shared<MinigameModificator>();
        else
            context.Fail("expected TutorialModificator, LocationModificator or MinigameModificator");
    });
    modificator->name = assetName;
    context.At("modificators", [&] {
        const Json& list = Member(json, "modificators", context);
        if (!list.is_array()) context.Fail("expected an array of entries");
        for (std::size_t i = 0; i < list.size(); ++i) {
            context.At(i, [&] {
                const Json& entry = list[i];
                if (!entry.is_object()) context.Fail("expected {\"collection\", \"type\"}");
                std::shared_ptr<ControllerIDsCollectionNew> collection;
                context.At("collection", [&] {
                    // Modificator entries hold ControllerIDsCollectionNew and read its
                    // controllerIDs directly, so the cast gives null for a debug collection and
                    // the entry is refused.
                    collection = std::dynamic_pointer_cast<ControllerIDsCollectionNew>(CollectionNamed(Member(entry, "collection", context), context));
                    if (!collection) context.Fail("a modificator takes plain collections only, not debug ones");
                });
                ProcessingType type{};
                context.At("type", [&] {
                    const Json& typeJson = Member(entry, "type", context);
                    const auto parsed = typeJson.is_string() ? EnumParse<ProcessingType>(typeJson.get<std::string>()) : std::nullopt;
                    if (!parsed) context.Fail("expected Activate or Deactivate");
                    type = *parsed;
                });
                modificator->modificators.emplace_back(collection, type);
            });
        }
    });
    cache.modificators[assetName] = modificator;
    return modificator;
}

// TheCache may already have cleared itself for a new root; clearing again covers an unchanged root
// whose files are different now. Objects still held by callers keep their old content.
void ControllerDataAssets::Reset() {
    Cache& cache = TheCache();
    cache = Cache{};
    cache.root = Assets::Root();
}

}  // namespace game

namespace engine {
// Loads the states asset while the field itself is being read, so a faulty asset surfaces here and
// not at the first state switch.
void JsonTraits<game::ControllerStatesAsset>::Read(game::ControllerStatesAsset& value, const Json& json, ReadContext& context) {
    if (!json.is_string()) context.Fail(std::string("expected the name of a states asset, got ") + JsonTypeName(json));
    value.name = json.get<std::string>();
    value.provider = game::ControllerDataAssets::States(value.name);
}
}  // namespace engine
