/*
 * Pairs a zone with its unlock price; unset fields mean PirateCamp at 0 coins.
 */
#pragma once
#include "world/ZoneID.h"

namespace game {

struct ZoneData {
    ZoneID zoneID = ZoneID::PirateCamp;
    int coinsPrice = 0;  // coins to unlock
    ZoneID ID() const { return zoneID; }
    int CoinsPrice() const { return coinsPrice; }
    FIELDS(ZoneData, zoneID, coinsPrice)
};

}  // namespace game
