/*
 * Turns an object at a steady rate by scaling degrees with frame time, and logs one message at
 * start and another at quit.
 */
#include "app/DemoBehaviours.h"

#include "engine/app/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using namespace engine;

void Spinner::Update() { GetTransform().Rotate({0, _degreesPerSecond * Time::DeltaTime(), 0}); }

void SceneAnnouncer::Start() { Log::Info(_message); }

void SceneAnnouncer::OnApplicationQuit() { Log::Info("Quitting: " + GetGameObject().Path()); }

REGISTER_COMPONENT(Spinner)
REGISTER_COMPONENT(SceneAnnouncer)
