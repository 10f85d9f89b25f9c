#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace VEXO::Sample {

/// A sprite of the sample's skin, with the width of the edge that slicing keeps (the same on all four sides).
struct KVPSkinSprite {
    Sprite Texture;
    int Border = 0;
};

/// The sprites that the kit's widgets are skinned with; the mask has none.
struct KVPSkin {
    KVPSkinSprite standard;
    KVPSkinSprite background;
    KVPSkinSprite inputField;
    KVPSkinSprite knob;
    KVPSkinSprite checkmark;
    KVPSkinSprite dropdownArrow;
};

class KVPUIDefaultResource {
public:
    /// Loaded at the first use; a missing image throws there, so the app fails at its start, not at a later menu.
    static const KVPSkin& defaultResource();
    // No font of its own: the kit's texts, inputs included, use the app's font, since a desktop may lack any other.
    /// The image at `filePath` of the application's art.
    static KVPSkinSprite LoadResource(const std::string& filePath, int border);
};

class KVPImageUtil {
public:
    /// The image at `filePath` of the application's art; throws `KeyNotFoundError` when there is none.
    static Sprite GenerateSprite(const std::string& filePath);
};

/// Anchors, pivot and edge offsets of a layout rectangle, in the units of its canvas.
class KVPRectLayoutUtil {
public:
    static void SetAnchorAndPivot(const RectTransform& rect, float anchorMinX, float anchorMinY, float anchorMaxX,
                                  float anchorMaxY, float pivotX, float pivotY);
    /// Positive values move the edges inward: the lower-left corner sits at (left, bottom) from the lower-left
    /// anchor, the upper-right one at (-right, -top) from the upper-right anchor.
    static void SetOffset(const RectTransform& rect, float left, float top, float right, float bottom);
};

/// Scales its node, which covers its parent, so that the parent holds a canvas of 1280 x 720 units, matched halfway
/// between width and height: a 1080 x 1920 screen is 720 x 1280 units of 1.5 each.
class KVPCanvasScaler final : public Component {
public:
    static constexpr Vector2 ReferenceResolution{1280, 720};

    /// Units to a pixel of the parent for a parent of that size.
    static float ScaleFor(Vector2 parentSize);
    void Fit() const;

private:
    void OnCreate() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

/// Keeps a child "SafeArea" over the part of the canvas that nothing covers; content goes under it.
class KVPSafeArea final : public Component {
public:
    RectTransform safeArea;

private:
    void OnCreate() override;
};

/// Reports key presses: `OnKeyDown` when any key goes down, and `OnKeyUp` once, in the frame in which the last key
/// held after a press is up again. The keys are the back key and Return.
class KVPInputEventComponent final : public Component {
public:
    std::function<void()> OnKeyUp;
    std::function<void()> OnKeyDown;
    bool anyKeyDown = false;

    /// One frame's look at the keys: whether any went down in it, and whether any is held at its end.
    void Observe(bool anyKeyWentDown, bool anyKeyHeld);

private:
    void OnCreate() override;
    void Update() override;

    bool _backWentDown = false;
};

/// Makes the sample's canvases and widgets in code, skinned with `KVPUIDefaultResource`. Each creator names the
/// widget, puts it under `parent` and returns it.
// Only the widgets that the sample's screens build have creators: none of them uses a slider or a dropdown.
class KVPUICreator {
public:
    static void SetName(const Node& node, const std::string& name);
    static void SetParent(const Node& child, const Node& parent);

    /// A node over the whole of `parent`, scaled to the reference canvas; an order of 1 or more draws it above
    /// siblings of a lower one.
    static Node CreateCanvas(const std::string& name, const Node& parent, bool hasSafeArea, int sortingOrder);
    /// Where a canvas's content goes: its safe area when it has one.
    static Node ContentOf(const Node& canvas);

    /// A picture over the whole parent, with the background skin; `enabled` false leaves it undrawn.
    static Image CreatePanel(const Node& parent, const std::string& name, bool enabled);
    static Image CreateImage(const Node& parent, const std::string& name);
    static Text CreateText(const Node& parent, const std::string& name);
    static Button CreateButton(const Node& parent, const std::string& name);
    /// A 100 x 100 picture button with the standard skin.
    static Button CreateImageButton(const Node& parent, const std::string& name);
    /// 160 x 50, its label beside a 30 x 30 "Icon".
    static Button CreateIconButton(const Node& parent, const std::string& name);
    /// A box with a "Checkmark" over it while it is on, and its label beside the box; off.
    static Toggle CreateToggle(const Node& parent, const std::string& name);
    /// One line, with a placeholder.
    static InputField CreateInputField(const Node& parent, const std::string& name);
    /// A 100 x 100 background with a "Checkmark" over it, off.
    static Toggle CreateSwitchToggle(const Node& parent, const std::string& name);
    /// A vertical view, clamped, that is its own viewport; code lays out its content.
    // The kit's view draws no picture of its own, so there is none to switch on or off.
    static ScrollRect CreateScrollView(const Node& parent, const std::string& name);

    /// A widget's own picture: the node itself, or its "Background".
    static Image ImageOf(const Node& widget);
    /// Gives the picture a skin sprite, drawn sliced along the sprite's border.
    static void Skin(const Image& image, const KVPSkinSprite& sprite);
    /// Draws the picture or leaves it out; its children show either way.
    static void SetImageEnabled(const Image& image, bool enabled);
    static void SetImageColor(const Image& image, Color color);
    /// The label of a button.
    static Text TextOf(const Node& widget);
    static void SetTextStyle(const Text& text, float size, Color color, bool isBold = false, bool isCentred = false);
};

} // namespace VEXO::Sample
