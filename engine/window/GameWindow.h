#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class Engine;
class GpuTextures;
class WorldRenderer;
class CanvasRenderer;
class AudioOutput;

struct WindowSettings {
    int width = 1280;
    int height = 720;
    // Frames to run; -1 until the window closes.
    std::int64_t frames = -1;
    // Written after the last frame, then the game quits.
    std::filesystem::path screenshot;
    // Each frame's duration; 0 uses the real time between frames.
    float fixedDeltaTime = 0;
};

// The desktop back end: an SDL2 window with an OpenGL context, the frame loop,
// mouse and touch as pointer events, pause and focus, audio and screenshots.
class GameWindow {
public:
    GameWindow();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Opens the window; false with the reason when no display (or no OpenGL) is available.
    bool Open(const WindowSettings& settings, std::string& error);
    // Runs frames until the window closes, the game quits or the frame count is
    // reached, then quits through the engine's normal quit path. Returns the exit code.
    int Run(Engine& engine);

    // The parts of one frame, for benchmarks and tests.
    void PumpEvents();
    void Render();
    void Present();
    // Whether the last presented frame is still being drawn (Present waits, so never after it).
    bool FrameInFlight() const;
    bool SaveScreenshot(const std::filesystem::path& file);
    bool CloseRequested() const { return _closeRequested; }
    int DrawableWidth() const { return _drawableWidth; }
    int DrawableHeight() const { return _drawableHeight; }
    WorldRenderer& World() { return *_world; }
    CanvasRenderer& Canvas() { return *_canvas; }

private:
    void HandleEvent(const void* event);
    void UpdateDrawableSize();
    void ApplyRequestedResolution();
    void ApplySwapInterval(bool force0);
    int PointerIdOfFinger(std::int64_t finger, bool release);
    void Close();

    WindowSettings _settings;
    void* _window = nullptr;   // SDL_Window
    void* _context = nullptr;  // SDL_GLContext
    void* _frameFence = nullptr;  // GLsync: the end of the last presented frame
    std::unique_ptr<GpuTextures> _textures;
    std::unique_ptr<WorldRenderer> _world;
    std::unique_ptr<CanvasRenderer> _canvas;
    std::unique_ptr<AudioOutput> _audio;
    int _drawableWidth = 1;
    int _drawableHeight = 1;
    float _pixelScaleX = 1;
    float _pixelScaleY = 1;
    bool _closeRequested = false;
    bool _minimized = false;
    int _swapInterval = -2;  // what was last asked of SDL
    bool _swapIntervalWorks = true;
    bool _videoStarted = false;
    double _time = 0;
    std::uint64_t _lastInput = 0;  // performance counter at the last input event
    std::unordered_map<std::int64_t, int> _fingers;
};

}  // namespace engine
