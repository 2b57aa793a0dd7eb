/*
 * Walks the objects under its own and gathers every problem as a line of text before anything is
 * reported. Problems only collects, so it can be called without stopping the game; Awake logs the
 * lines and fails the application on the first. Zone roots are checked first, then records, then
 * zone controllers and prices, and the later checks rely on the earlier ones having reported a
 * missing root.
 */
#include "inventory/islands/IslandsCheck.h"

#include <map>

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "inventory/data/ItemDbModel.h"
#include "inventory/islands/BaitSpawener.h"
#include "inventory/islands/MineableObject.h"
#include "inventory/islands/ZoneBaitsFacade.h"
#include "inventory/islands/ZoneContext.h"
#include "inventory/zones/ZoneController.h"

namespace game {
namespace {

// Collects the lines under one file name. `file` is a reference, so the string it is built from
// has to outlive it.
struct Lines {
    const std::string& file;
    std::vector<std::string> lines;
    void Add(const GameObject& object, const std::string& problem) {
        lines.push_back(fmt::format("{}: {}: {}", file, object.Path(), problem));
    }
};

// Reports each T under the root that has no ZoneContext above it; `type` is only the name shown in
// the line.
template <class T>
void NeedsZoneRoot(const GameObject& root, const char* type, Lines& out) {
    for (T* component : root.GetComponentsInChildren<T>(true))
        if (!component->GetGameObject().template GetComponentInParent<ZoneContext>())
            out.Add(component->GetGameObject(), fmt::format("{} lies under no ZoneContext", type));
}

}  // namespace

std::vector<std::string> IslandsCheck::Problems() const {
    const std::string file = _file.empty() ? std::string("the islands") : _file;
    Lines out{file, {}};
    const GameObject& root = GetGameObject();
    NeedsZoneRoot<BaitSpawener>(root, "BaitSpawener", out);
    NeedsZoneRoot<MineableObject>(root, "MineableObject", out);
    NeedsZoneRoot<ZoneController>(root, "ZoneController", out);
    NeedsZoneRoot<ZoneBaitsFacade>(root, "ZoneBaitsFacade", out);

    // One map serves bait points and mineable objects together, so a UUID shared between the two
    // kinds is found as well.
    std::map<std::string, const GameObject*> owners;
    auto record = [&](const GameObject& object, const std::string& uuid) {
        // Records without a UUID stay out of the map; otherwise the second one would also be
        // reported as a duplicate of the first.
        if (uuid.empty()) {
            out.Add(object, "the record has no UUID");
            return;
        }
        // emplace keeps the first owner, so with three objects on one UUID the second and the
        // third are both reported against the first.
        auto [it, added] = owners.emplace(uuid, &object);
        if (!added) out.Add(object, fmt::format("the record UUID {} is also the one of {}", uuid, it->second->Path()));
    };
    for (BaitSpawener* point : root.GetComponentsInChildren<BaitSpawener>(true))
        record(point->GetGameObject(), point->GetData().UUID());
    for (MineableObject* mineable : root.GetComponentsInChildren<MineableObject>(true)) {
        record(mineable->GetGameObject(), mineable->GetData().UUID());
        // With an empty list MineableObject::SetBaitId draws nothing and the current bait stays
        // what it was. With no health any first hit, however small, would already mine the object.
        if (mineable->AvaliableBaits().empty()) out.Add(mineable->GetGameObject(), "the mineable object has no baits");
        if (!(mineable->MaxHealthSetting() > 0)) out.Add(mineable->GetGameObject(), "the mineable object has no health");
    }

    std::map<ZoneID, const ZoneController*> boards;
    for (ZoneController* controller : root.GetComponentsInChildren<ZoneController>(true)) {
        const ZoneContext* context = controller->GetGameObject().GetComponentInParent<ZoneContext>();
        // Already reported by NeedsZoneRoot, and without a context there is no zone to file the
        // controller under.
        if (!context) continue;
        if (!controller->Board()) out.Add(controller->GetGameObject(), "the zone controller has no board");
        // A controller without a board is entered too, so its zone gets the line above but not the
        // missing-controller line below.
        if (!boards.emplace(context->GetZoneID(), controller).second)
            out.Add(controller->GetGameObject(), fmt::format("a second zone controller for {}", EnumName(context->GetZoneID())));
    }
    const ItemDbModel* items = ItemDbModel::Find();
    for (ZoneID zone : {ZoneID::SandyBeach, ZoneID::Rocks, ZoneID::Lake, ZoneID::Boat}) {
        const auto data = items ? items->GetZoneDataById(zone) : nullptr;
        // Without an item database `data` is null for each zone, so all four are reported rather
        // than skipped.
        if (!data || data->coinsPrice <= 0)
            out.Add(root, fmt::format("no ZoneData with a price for {}", EnumName(zone)));
        if (!boards.count(zone)) out.Add(root, fmt::format("no zone controller with a board for {}", EnumName(zone)));
    }
    return out.lines;
}

// Every line goes to the log, while Fail is given only the first, so one start shows all the
// problems at once.
void IslandsCheck::Awake() {
    const auto problems = Problems();
    if (problems.empty()) return;
    for (const std::string& line : problems) Log::Error(line);
    Application::Fail(problems.front());
}

}  // namespace game

REGISTER_COMPONENT(game::IslandsCheck)
