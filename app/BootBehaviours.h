#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/serialization/Fields.h"

// Loads the next scene additively and reports the progress; stands in the start scene.
class SceneBootLoader : public engine::Behaviour {
public:
    void Start() override;
    float Progress() const { return _progress; }

    FIELDS(SceneBootLoader, _sceneName, _delaySeconds)

private:
    engine::Routine LoadRoutine();
    std::string _sceneName = "GameScene";
    float _delaySeconds = 0.2f;
    float _progress = 0;
};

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

// Shows the boot loader's progress as the fill of an image, and hides its own
// object a moment after the load finished.
class LoadingBar : public engine::Behaviour {
public:
    void Update() override;
    FIELDS(LoadingBar, _loader, _fill, _hideAfterSeconds)

private:
    engine::Handle<SceneBootLoader> _loader;
    engine::Handle<engine::Image> _fill;
    float _hideAfterSeconds = 0.3f;
    float _doneFor = 0;
};
