#pragma once
#include "engine/render/Rect.h"

namespace engine {

// The screen (or window) the game draws into, in pixels. Headless runs keep the
// size given by EngineOptions::screenWidth/screenHeight (1920x1080 unless told).
class Screen {
public:
    static int Width();
    static int Height();
    // The area free of notches and rounded corners, in pixels from the bottom-left.
    // The whole screen unless a back end (or a test) set one.
    static Rect SafeArea();
    static bool FullScreen();

    // Asks for a new resolution; the window back end resizes its window to it.
    static void SetResolution(int width, int height, bool fullScreen = false);

    // Called by the back ends when the real size changes; not a request.
    static void NotifySize(int width, int height);
    // Sets the safe area; an empty rectangle goes back to the whole screen.
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine
