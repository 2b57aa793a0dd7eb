#include "inventory/islands/CreatureRandom.h"

#include "engine/Engine.h"

namespace game {

namespace {
constexpr std::uint64_t Offset = 0x9e3779b97f4a7c15ull;  // a draw sequence of its own, same seed
}  // namespace

CreatureRandom::CreatureRandom() : _source(engine::Engine::Current().Options().seed ^ Offset) {}

RandomSource& CreatureRandom::Source() { return engine::Engine::Current().GetSystem<CreatureRandom>()._source; }

}  // namespace game
