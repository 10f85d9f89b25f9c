#pragma once

#include "Engine/Scene/Widgets.h"

namespace VEXO::inline Engine {

/// The game's window, and the host of every node in it. One exists at a time; when it goes, so do all nodes.
///
/// The canvas is at least 1080 x 1920 reference units, scaled to the window: a taller window makes it taller and
/// a wider one wider, up to the shape of a tablet.
class Stage {
public:
    static constexpr Vector2 ReferenceSize{1080, 1920};

    /// Until `Run` is called its owner runs the frames, and nothing is drawn but screenshots.
    Stage();
    Stage(const Stage&) = delete;
    ~Stage();

    /// The window's first size, in the screen's own units, for a screen that leaves `room` free and has
    /// `devicePixelRatio` pixels to its unit: the largest that shows the canvas at a simple scale of whole pixels (one,
    /// three quarters, two thirds, a half, a third or a quarter of a pixel to a reference unit) with room for a title
    /// bar. A smaller screen gets as much of it as fits.
    static Vector2 WindowSizeFor(Vector2 room, float devicePixelRatio);

    static Vector2 CanvasSize();
    /// The part of the canvas that no notch or system bar covers.
    static Bounds SafeArea();
    /// Screen pixels per reference unit.
    static float CanvasScale();
    /// Starts drawing the game's vector art `name` on a worker, at the size at which a picture that covers the whole
    /// canvas (`Picture.Crop`) draws it, for that picture to find it drawn: a backdrop takes as long to draw as the
    /// rest of its screen's first frame.
    static void DrawAhead(const std::string& name);

    /// Destroys every node now, for a teardown between frames.
    static void Clear();
    /// From now on a stage hands its window on to the next one, and the last is never closed: off screen, Qt's threaded
    /// render loop now and then waits forever for its render thread when a window closes.
    static void KeepWindows();

    /// Runs frames until the window is closed or `Device::Quit` is called.
    void Run();

    /// In window pixels.
    void Resize(int width, int height);
    /// Whether a layout's animation is under way, which has the window drawn in every frame. Without a display only,
    /// where the stage's clock moves the animations.
    bool IsAnimating() const;
    /// Writes a PNG file. Throws when it cannot.
    void SaveScreenshot(const std::string& path);
    Color PixelAt(Vector2 position);
    /// The same, of one picture of the window.
    std::vector<Color> PixelsAt(const std::vector<Vector2>& positions);

    /// Input as the window system would deliver it, at canvas positions.
    enum class Key { Back, Return, Backspace };
    void PressPointer(Vector2 position);
    void MovePointer(Vector2 position);
    void ReleasePointer(Vector2 position);
    /// Notches of a mouse wheel: positive ones turn it away from the user, towards the start of a list.
    void TurnWheel(Vector2 position, int notches);
    /// Down and up again.
    void PressKey(Key key);
    void HoldKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(const std::string& text);

    /// The active labels at and below a node that show any text, in the order of their layouts.
    static std::vector<Text> LabelsIn(const Node& root);

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace VEXO::inline Engine
