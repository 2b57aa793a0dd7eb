#pragma once
// The random source the creatures wander on: one per run, seeded from the run's seed, apart
// from the shared one, so a gull's or a crab's steps never shift the draws the game's rules
// make (bites, fish, baits) and a seeded run plays the same with or without its creatures.
#include "core/Game.h"
#include "engine/EngineSystem.h"
#include "engine/time/Random.h"

namespace game {

class CreatureRandom : public engine::EngineSystem {
public:
    CreatureRandom();
    static RandomSource& Source();

private:
    RandomSource _source;
};

}  // namespace game
