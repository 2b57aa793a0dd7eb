#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/serialization/Fields.h"

// Turns its object about the up axis; something alive to look at in the main scene.
class Spinner : public engine::Behaviour {
public:
    void Update() override;
    FIELDS(Spinner, _degreesPerSecond)

private:
    float _degreesPerSecond = 45;
};

// Logs when the scene it sits in has started and when the application quits.
class SceneAnnouncer : public engine::Behaviour {
public:
    void Start() override;
    void OnApplicationQuit() override;
    FIELDS(SceneAnnouncer, _message)

private:
    std::string _message = "Scene started";
};
