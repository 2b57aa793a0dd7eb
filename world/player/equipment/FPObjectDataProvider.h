#pragma once
// For each kind of look-at target: the tool such a target needs and how near it must be
// to count as looked at. A kind without an entry is a lookup failure (std::out_of_range).
//
// Scene data: { "type": "FPObjectDataProvider", "_data": "assets/FPObjectData.json" }
// FPObjectData.json: { "_entries": [ { "kind": "minableObject", "_toolID": "none", "_maxDistance": 2.5 }, ... ] }
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/helpers/AssetOrInline.h"
#include "world/ToolID.h"
#include "world/interaction/LookAtObjectType.h"

namespace game {

struct FPObjectData {
    ToolID toolID() const { return _toolID; }
    float maxDistance() const { return _maxDistance; }
    ToolID _toolID = ToolID::none;
    float _maxDistance = 0;
    FIELDS(FPObjectData, _toolID, _maxDistance)
};

struct LookAtObjectTypeFPObjectData {
    struct Entry {
        LookAtObjectType kind = LookAtObjectType::none;
        ToolID _toolID = ToolID::none;
        float _maxDistance = 0;
        FIELDS(Entry, kind, _toolID, _maxDistance)
    };
    std::vector<Entry> _entries;
    // Every kind at most once, none never, distances finite and not negative.
    void Validate(ReadContext& context) const;
    const Entry* Find(LookAtObjectType kind) const;
    FIELDS(LookAtObjectTypeFPObjectData, _entries)
};

}  // namespace game

GAME_ASSET_OR_INLINE_JSON(LookAtObjectTypeFPObjectData)

namespace game {

class FPObjectDataProvider : public Behaviour {
public:
    // The scene's provider, found on first use; null when the scene has none.
    static FPObjectDataProvider* Instance();

    // Throws std::out_of_range for a kind without an entry.
    FPObjectData operator[](LookAtObjectType kind) const;
    bool Has(LookAtObjectType kind) const { return _data.Find(kind) != nullptr; }

    // Stops the game (status 1) when a look-at target of the loaded scenes reports a kind
    // this provider has no entry for; names the target and the asset.
    void Start() override;
    // The same check for one target.
    bool CheckKnownKind(const Component& target, LookAtObjectType kind) const;

    FIELDS(FPObjectDataProvider, _data)

private:
    LookAtObjectTypeFPObjectData _data;
};

}  // namespace game
