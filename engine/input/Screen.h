#pragma once
// The size and orientation of the game's screen (the window's drawable area, or the off-screen surface),
// in pixels. The renderer or a test sets it; UI layout and input read it.
namespace engine {

enum class ScreenOrientation {
    Portrait,       // taller than wide (or square)
    LandscapeLeft,  // wider than tall
};

class Screen {
public:
    static int width() { return s_width; }
    static int height() { return s_height; }
    static float dpi() { return s_dpi; }
    static ScreenOrientation orientation() {
        return s_height >= s_width ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }
    static void SetResolution(int width, int height) {
        s_width = width > 0 ? width : 1;
        s_height = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { s_dpi = dpi; }
    // Back to the portrait phone default (1080 x 1920).
    static void Reset() {
        s_width = 1080;
        s_height = 1920;
        s_dpi = 160;
    }

private:
    static inline int s_width = 1080;
    static inline int s_height = 1920;
    static inline float s_dpi = 160;
};

}  // namespace engine
