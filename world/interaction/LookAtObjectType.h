#pragma once
// The kinds of thing the player can look at, and the cursor a looked-at object asks for.
// A cursor id in data must be a member: a number outside the table fails the load.
#include "core/helpers/EnumJson.h"

namespace game {

#define FG_LOOK_AT_OBJECT_TYPE(X) \
    X(bait, 0) X(minableObject, 1) X(trader, 2) X(questNPC, 3) X(zoneUnloker, 4) X(fishingZone, 5) X(none, 6)
GAME_ENUM(LookAtObjectType, int, FG_LOOK_AT_OBJECT_TYPE)

#define FG_CURSOR_ID(X)                                                                                  \
    X(None, 0) X(ItemPickupCursor, 1) X(FishingPlaceCursor, 2) X(TraderCursor, 3) X(QuestNPCCursor, 4) \
    X(ZoneUnlockerCursor, 5) X(ShovelCursor, 6)
GAME_ENUM(CursorID, int, FG_CURSOR_ID)

// Reads a member by name or number; a number without a member fails.
template <NamedEnum E>
void ReadEnumMember(E& value, const Json& json, ReadContext& context) {
    ReadEnumNameOrNumber(value, json, context);
    if (EnumName(value).empty())
        context.Fail(EnumToString(value) + " is no " + TypeNameOf<E>() + " member");
}

}  // namespace game

GAME_ENUM_JSON(LookAtObjectType)

namespace engine {
template <>
struct JsonTraits<::game::CursorID> {
    static void Read(::game::CursorID& value, const Json& json, ReadContext& context) {
        ::game::ReadEnumMember(value, json, context);
    }
    static void Write(const ::game::CursorID& value, Json& json) { WriteJson(static_cast<int>(value), json); }
};
}  // namespace engine
