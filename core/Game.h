#pragma once
// The game's common header: every game header includes it, so game code lives in
// namespace game and reads the engine's names unqualified.
#include "engine/app/Log.h"
#include "engine/events/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/JsonCodec.h"

namespace game {
using namespace engine;
}  // namespace game
