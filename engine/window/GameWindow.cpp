/*
 * Opens an SDL window with an OpenGL 3.3 core context, sets up drawing and sound on it, and runs
 * the loop that drives the engine. Each turn of Run handles waiting events, steps the engine,
 * draws the world and then the canvas, presents the frame and sleeps until the next is due. Open
 * has to succeed before Run. Sizes and pointer positions are in drawable pixels with y upward, and
 * UpdateDrawableSize keeps the scale from window units current. Close takes everything down in
 * order of dependence.
 */
#include "engine/window/GameWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string_view>

#include "engine/Engine.h"
#include "engine/app/Application.h"
#include "engine/app/Log.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderState.h"
#include "engine/render/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/window/AudioOutput.h"
#include "engine/window/CanvasRenderer.h"
#include "engine/window/DriverLeakSuppressions.h"
#include "engine/window/GpuTextures.h"
#include "engine/window/RestingFrameRate.h"
#include "engine/window/Screenshot.h"
#include "engine/window/WorldRenderer.h"

namespace engine {
namespace {
constexpr const char* kSoftwareRendererThreads = "4";
SDL_Window* AsWindow(void* window) { return static_cast<SDL_Window*>(window); }
}  // namespace

// The owning pointers to the renderers and the sound need complete types here, which the includes
// above supply.
GameWindow::GameWindow() = default;

GameWindow::~GameWindow() { Close(); }

// May be called at any stage of Open and more than once, since every handle is checked and
// cleared. Objects that use GL go before the context, and the context before its window.
void GameWindow::Close() {
    // The hook captures this and draws through _world, so it is removed before _world goes.
    if (Engine::HasCurrent()) Engine::Current().GetRender().renderCamera = nullptr;
    // Canvas and world were both built on the textures, so the textures go last of the three.
    _canvas.reset();
    _world.reset();
    _textures.reset();
    if (_audio) {
        _audio->SetMixer({});  // the device thread lets go of the mixer before it can go away
        _audio.reset();
        if (Engine::HasCurrent()) Engine::Current().GetSystem<AudioMixer>().AttachDevice(false);
    }
    if (_frameFence) glDeleteSync(static_cast<GLsync>(_frameFence));
    _frameFence = nullptr;
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    _context = nullptr;
    if (_window) SDL_DestroyWindow(AsWindow(_window));
    _window = nullptr;
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    _videoStarted = false;
}

// On failure error holds the reason and the result is false; once SDL's video has started, each
// failure also goes through Close, so nothing stays half open. A missing sound device is not a
// failure.
bool GameWindow::Open(const WindowSettings& settings, std::string& error) {
    _settings = settings;
    _settings.width = std::max(1, settings.width);
    _settings.height = std::max(1, settings.height);
    // Mesa's software renderer starts a thread per core by default; past a few, the threads cost
    // more time in handing out work than they give back (a still screen kept two cores busy).
    // Four keep a frame as short as all of them do. Read when the driver loads; a value the
    // player set stays.
    setenv("LP_NUM_THREADS", kSoftwareRendererThreads, 0);
    // Touch and mouse stay apart: fingers arrive as fingers only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display is available (") + SDL_GetError() + ")";
        return false;
    }
    _videoStarted = true;
    // SDL falls back to its offscreen driver when no display answers; that is only
    // wanted when asked for by name (tests, screenshots on a server).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string driverName = driver ? driver : "";
    // With SDL_VIDEODRIVER set to offscreen the offscreen driver is accepted; the same driver
    // chosen by SDL itself counts as no display.
    if ((driverName == "offscreen" || driverName == "dummy") && !(asked && driverName == asked)) {
        error = "no display is available";
        Close();
        return false;
    }
    // These have to be set before the window is created, since SDL picks the window's pixel format
    // and later the context by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const std::string title = Engine::HasCurrent() ? Application::ProductName() : "fishing-game";
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _settings.width,
                         _settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("no window could be opened (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    SDL_StartTextInput();  // typed characters reach a focused input field
    _window = window;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 context could be made (") + SDL_GetError() + ")";
        Close();
        return false;
    }
    _context = context;
    SDL_GL_MakeCurrent(window, context);
    // Comes after the context is made, because only libraries already loaded can be pinned.
    PinGraphicsDriver();
    Log::Info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    _textures = std::make_unique<GpuTextures>();
    _world = std::make_unique<WorldRenderer>(*_textures);
    if (!_world->Ready()) {
        error = "the shaders did not build";
        Close();
        return false;
    }
    _canvas = std::make_unique<CanvasRenderer>(*_textures);
    _audio = std::make_unique<AudioOutput>();
    if (_audio->Open() && Engine::HasCurrent()) {
        AudioMixer* mixer = &Engine::Current().GetSystem<AudioMixer>();
        const int rate = _audio->SampleRate();
        mixer->AttachDevice(true);
        // The callback runs on the sound thread with a plain pointer to the engine's mixer, so it
        // must be taken out of the device before that mixer goes.
        _audio->SetMixer([mixer, rate](float* out, int frames) { mixer->Mix(out, frames, rate); });
    }
    UpdateDrawableSize();
    if (Engine::HasCurrent()) {
        Engine::Current().GetRender().renderCamera = [this](Camera& camera) { _world->DrawCamera(camera); };
        // Drops a resolution asked for before the window existed, so the window keeps the size
        // from the settings.
        Engine::Current().GetRender().screen.resolutionRequested = false;
    }
    return true;
}

// On a dense display the drawable is larger than the window: 2560 pixels for 1280 units give a
// scale of 2, which mouse positions are multiplied by. Sizes are kept at 1 or more, so later
// divisions by them hold.
void GameWindow::UpdateDrawableSize() {
    int width = 0, height = 0, windowWidth = 0, windowHeight = 0;
    SDL_GL_GetDrawableSize(AsWindow(_window), &width, &height);
    SDL_GetWindowSize(AsWindow(_window), &windowWidth, &windowHeight);
    _drawableWidth = std::max(1, width);
    _drawableHeight = std::max(1, height);
    _pixelScaleX = windowWidth > 0 ? static_cast<float>(_drawableWidth) / static_cast<float>(windowWidth) : 1.0f;
    _pixelScaleY = windowHeight > 0 ? static_cast<float>(_drawableHeight) / static_cast<float>(windowHeight) : 1.0f;
    if (Engine::HasCurrent()) Screen::NotifySize(_drawableWidth, _drawableHeight);
}

// Full screen uses the desktop's own mode, so the requested width and height count only for a
// window. The new size is read back at once, so that the coming frame is already drawn with it.
void GameWindow::ApplyRequestedResolution() {
    ScreenState& screen = Engine::Current().GetRender().screen;
    if (!screen.resolutionRequested) return;
    screen.resolutionRequested = false;
    SDL_SetWindowFullscreen(AsWindow(_window), screen.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!screen.fullScreen) SDL_SetWindowSize(AsWindow(_window), screen.width, screen.height);
    UpdateDrawableSize();
}

// Calls SDL only when the wanted value changes. Counts above 1 become 1, and a capture forces 0 so
// that its frames do not wait for the display. If the driver refuses, _swapIntervalWorks turns
// false and Run keeps to the target frame rate instead.
void GameWindow::ApplySwapInterval(bool force0) {
    const int wanted = force0 ? 0 : std::min(QualitySettings::VSyncCount(), 1);
    if (wanted == _swapInterval) return;
    _swapInterval = wanted;
    _swapIntervalWorks = SDL_GL_SetSwapInterval(wanted) == 0;
}

// Gives SDL's finger ids small pointer numbers that stay the same while the finger is down. With 1
// and 3 in use, a new finger gets 2. On release the number is read before the entry is erased, so
// the Up event still carries it and the next finger can have it.
int GameWindow::PointerIdOfFinger(std::int64_t finger, bool release) {
    auto it = _fingers.find(finger);
    int id = 0;
    if (it != _fingers.end()) {
        id = it->second;
    } else {
        // The lowest free id from 1 up: 0 is the mouse.
        id = 1;
        // The map is not ordered by number, so each raise starts the search again: with 2 and 1
        // stored in that order, 1 is taken, then 2, and 3 is free.
        for (bool taken = true; taken;) {
            taken = false;
            for (const auto& [key, value] : _fingers)
                if (value == id) {
                    taken = true;
                    ++id;
                    break;
                }
        }
        _fingers.emplace(finger, id);
    }
    if (release) _fingers.erase(finger);
    return id;
}

void GameWindow::HandleEvent(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: case SDL_MOUSEMOTION: case SDL_MOUSEWHEEL:
        case SDL_FINGERDOWN: case SDL_FINGERUP: case SDL_FINGERMOTION: case SDL_KEYDOWN: case SDL_KEYUP:
        case SDL_TEXTINPUT: case SDL_WINDOWEVENT:
            // Run derives the resting frame rate from this time; window events count too, so a
            // resize also brings the full rate back.
            _lastInput = SDL_GetPerformanceCounter();
            break;
        default:
            break;
    }
    // SDL counts y from the top in window units. At scale 1 and a height of 720, y = 20 becomes
    // 700.
    auto toScreen = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * _pixelScaleX,
                       static_cast<float>(_drawableHeight) - static_cast<float>(y) * _pixelScaleY};
    };
    switch (event.type) {
        case SDL_QUIT:
            _closeRequested = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateDrawableSize();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    _minimized = true;
                    Application::NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // These events also come without a minimise before them; the flag keeps the
                    // end of a pause from being announced when none had begun.
                    if (_minimized) {
                        _minimized = false;
                        Application::NotifyPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // The state is compared first, so a repeated focus event is not announced
                    // twice.
                    if (!Application::IsFocused()) Application::NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (Application::IsFocused()) Application::NotifyFocus(false);
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left button acts as pointer 0. Mouse events that SDL makes from touches are
            // dropped, as the finger events already report them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Input::Queue({0, event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                          toScreen(event.button.x, event.button.y)});
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Input::Queue({0, PointerAction::Move, toScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_TEXTINPUT:
            if (InputField* field = InputField::Focused()) field->Type(event.text.text);
            break;
        case SDL_KEYDOWN:
            // Characters arrive through SDL_TEXTINPUT; only the editing keys are handled here. SDL
            // repeats key-down events for a held key, so Backspace goes on deleting.
            if (InputField* field = InputField::Focused()) {
                const SDL_Keycode key = event.key.keysym.sym;
                if (key == SDLK_BACKSPACE)
                    field->Backspace();
                else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
                    field->Submit();
                else if (key == SDLK_ESCAPE)
                    field->Deactivate();
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool up = event.type == SDL_FINGERUP;
            const int id = PointerIdOfFinger(event.tfinger.fingerId, up);
            const PointerAction action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                                         : up                         ? PointerAction::Up
                                                                      : PointerAction::Move;
            // Finger positions are fractions of the window, so they are multiplied by the drawable
            // size and need no pixel scale: 0.25 from the top of 720 pixels is y = 540.
            const Vector2 position{event.tfinger.x * static_cast<float>(_drawableWidth),
                                   (1.0f - event.tfinger.y) * static_cast<float>(_drawableHeight)};
            Input::Queue({id, action, position});
            break;
        }
        default:
            break;
    }
}

void GameWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(&event);
}

// The canvas has to come second: it ignores depth and paints over whatever is there.
void GameWindow::Render() {
    _world->DrawFrame(_drawableWidth, _drawableHeight, static_cast<float>(_time));
    _canvas->Draw(_drawableWidth, _drawableHeight);
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(AsWindow(_window));
    // A swap need not wait for anything (an offscreen surface never does), and a software
    // driver then queues frame after frame of draw data in memory. Waiting here for the frame
    // to be drawn keeps the driver to one frame's worth of sorted triangles (with one frame
    // in flight it held two, 6 MB more); the next frame's work costs the same either way.
    const GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // The flush bit sends the fence to the GPU; without it the wait could run to its full limit
    // for a command never submitted. The limit is in nanoseconds and keeps a stalled driver from
    // holding the loop for good.
    glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, 1'000'000'000);  // at most a second
    // The fence before this one is deleted as it is replaced, so one at most is owned, and Close
    // deletes the last.
    if (_frameFence) glDeleteSync(static_cast<GLsync>(_frameFence));
    _frameFence = fence;
}

// Asks without waiting. Before the first Present there is no fence and the answer is false; status
// starts as signalled, so a query that writes nothing also reads as finished.
bool GameWindow::FrameInFlight() const {
    if (!_frameFence) return false;
    GLint status = GL_SIGNALED;
    glGetSynciv(static_cast<GLsync>(_frameFence), GL_SYNC_STATUS, 1, nullptr, &status);
    return status != GL_SIGNALED;
}

// Has to be called between Render and Present: after a swap the content of the back buffer is
// undefined.
bool GameWindow::SaveScreenshot(const std::filesystem::path& file) {
    glFinish();
    return Screenshot::WritePng(file, _drawableWidth, _drawableHeight,
                                Screenshot::ReadPixels(_drawableWidth, _drawableHeight));
}

// Runs until the window closes, the game asks to quit or the frame count is reached, then shuts
// the engine down. The result is 1 when the screenshot could not be written and 0 otherwise. A
// capture ignores minimising and pacing and ends with its picture.
int GameWindow::Run(Engine& engine) {
    const bool capturing = !_settings.screenshot.empty();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    Uint64 nextFrame = last;
    _lastInput = last;
    std::int64_t frame = 0;
    int exitCode = 0;
    while (!_closeRequested && !Application::QuitRequested()) {
        PumpEvents();
        if (_closeRequested) break;
        // The null event leaves what arrived in the queue for PumpEvents, so the loop wakes for a
        // restore at once and otherwise looks again every 100 ms.
        if (_minimized && !capturing) {
            // Paused: no frames until the window comes back.
            SDL_WaitEventTimeout(nullptr, 100);
            // Moved along while paused, so the time spent minimised does not count as one long
            // step.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        ApplyRequestedResolution();
        ApplySwapInterval(capturing);

        const Uint64 now = SDL_GetPerformanceCounter();
        float seconds = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(frequency));
        last = now;
        // A fixed step makes runs repeatable in game time. Otherwise the first frame takes a
        // sixtieth of a second, as no earlier frame exists to measure from.
        if (_settings.fixedDeltaTime > 0)
            seconds = _settings.fixedDeltaTime;
        else if (frame == 0)
            seconds = 1.0f / 60.0f;
        // After a stall of two seconds the game advances by a quarter second, not by a leap.
        seconds = std::clamp(seconds, 0.0f, 0.25f);
        _time += seconds;
        engine.Step(seconds);
        ++frame;

        Render();
        if (capturing && frame >= _settings.frames) {
            if (!SaveScreenshot(_settings.screenshot)) exitCode = 1;
            break;
        }
        Present();
        // A negative count means no limit. The check follows the step, so even 0 draws one frame.
        if (_settings.frames >= 0 && frame >= _settings.frames) break;

        // Pace the loop to the target frame rate (to the display's rate under vertical
        // sync, since some drivers do not wait on swaps).
        if (!capturing) {
            int target = QualitySettings::TargetFrameRate() > 0 ? QualitySettings::TargetFrameRate() : 60;
            if (_swapInterval > 0 && _swapIntervalWorks) {
                SDL_DisplayMode mode{};
                const int display = SDL_GetWindowDisplayIndex(AsWindow(_window));
                if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
                    target = mode.refresh_rate;
            }
            const double sinceInput = static_cast<double>(SDL_GetPerformanceCounter() - _lastInput) / static_cast<double>(frequency);
            // The result is a divisor in the next line, so it must be at least 1.
            target = RestingFrameRate::For(target, sinceInput, Input::PointersDown() > 0);
            // Counted from the last due time rather than from now, so a frame that ran 3 ms late
            // shortens the next sleep by 3 ms and the average rate holds.
            nextFrame += frequency / static_cast<Uint64>(target);
            const Uint64 current = SDL_GetPerformanceCounter();
            if (nextFrame > current) {
                // Whole milliseconds, rounded down: the loop may wake slightly early, and the
                // remainder goes into the next sleep because nextFrame stays exact.
                SDL_Delay(static_cast<Uint32>((nextFrame - current) * 1000 / frequency));
            } else if (current - nextFrame > frequency / 4) {
                nextFrame = current;  // far behind: start over rather than rush
            }
        }
    }
    // Broken shipped data: a player sees why the game closes, not only the log.
    if (Application::ExitCode() != 0 && !Application::Failure().empty() && !capturing) {
        const char* driver = SDL_GetCurrentVideoDriver();
        // The message box waits until somebody closes it, which nobody can do on a driver without
        // a display.
        const bool interactive = driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
        if (interactive)
            SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "The game cannot go on", Application::Failure().c_str(), AsWindow(_window));
    }
    engine.Shutdown();
    Log::Info("Quit after " + std::to_string(frame) + " frames");
    return exitCode;
}

}  // namespace engine
