#pragma once

#include "Engine/Scene/Node.h"

/// Typed handles to the controls of content/controls. A listener given to an `On...` method stays for as long as
/// the control lives; where one has to be removed again, subscribe to the event of the same name.
namespace VEXO::inline Engine {

/// A `Label`, or a control that has one.
class Text : public Node {
public:
    Text() = default;
    explicit Text(const Node& node);

    /// Shows the text exactly as it is.
    void SetText(const std::string& text) const;
    /// Shows text in the game's markup (Markup.h).
    void SetMarkup(const std::string& markup) const;
    /// Shows the string of a key such as "$COMMON_CONFIRM", and follows changes of language.
    void SetKey(const std::string& key) const;
    /// The key that the layout or `SetKey` gave; empty after either of the other setters.
    std::string Key() const;
    /// What a reader sees.
    std::string GetText() const;

    void SetFontSize(float size) const;
    /// The id of the link at a canvas position, or empty. Links need `links: true` in the layout.
    std::string LinkAt(Vector2 position) const;

    /// Sets what turns a label's key into markup, and shows every keyed label anew. Without one, keys show as such.
    static void SetResolver(std::function<std::string(const std::string& key)> resolver);
    /// Shows every keyed label anew; for a change of language.
    static void RefreshKeys();
};

/// A `Picture` or an `Icon`. Its colour tints it.
class Image : public Node {
public:
    Image() = default;
    explicit Image(Node node) : Node(std::move(node)) {}

    Sprite GetSprite() const;
    void SetSprite(const Sprite& sprite) const;
    /// The pixels that it draws its art into on the screen now; empty where it needs the art at its own size.
    PixelSize ShownPixels() const;
    /// How much of it shows, from 0 to 1, along its `fillMethod`. Also serves a `ProgressBar`.
    float FillAmount() const;
    void SetFillAmount(float amount) const;
    /// Draws it in nine pieces: an edge this many pixels of the art wide on every side keeps its size, so that the
    /// corners keep their shape at any size, and only the middle stretches. 0 stretches the whole art.
    void SetBorder(int pixels) const;
};

/// Whatever the user can operate. One that is not interactable ignores taps, and still stops them.
class Selectable : public Node {
public:
    Selectable() = default;
    explicit Selectable(Node node) : Node(std::move(node)) {}

    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) const;
    /// The control's own label.
    Text Label() const { return Text(*this); }
};

/// Any control made from `Pressable`.
class Button : public Selectable {
public:
    Button() = default;
    explicit Button(Node node);

    void OnClick(std::function<void()> listener) const { Clicked().Subscribe(std::move(listener)).Detach(); }
    /// Replaces every listener.
    void SetOnClick(std::function<void()> listener) const;
    void ClearOnClick() const { Clicked().Clear(); }
    Event<>& Clicked() const;
};

/// Any control made from `Checkable`.
class Toggle : public Selectable {
public:
    Toggle() = default;
    explicit Toggle(Node node);

    bool IsOn() const;
    /// Turning a toggle on turns the others of its group off, and they hear of it first.
    void SetIsOn(bool isOn) const;
    void SetIsOnWithoutNotify(bool isOn) const;
    /// Toggles that name the same node form a group. An empty node takes the toggle out of its group.
    /// A tap cannot turn a group's last toggle off, unless the group declares `property bool allowSwitchOff: true`.
    void SetGroup(const Node& group) const;

    void OnValueChanged(std::function<void(bool)> listener) const {
        ValueChanged().Subscribe(std::move(listener)).Detach();
    }
    Event<bool>& ValueChanged() const;
};

/// A `TextField`.
class InputField : public Selectable {
public:
    InputField() = default;
    explicit InputField(Node node) : Selectable(std::move(node)) {}

    std::string GetText() const;
    void SetText(const std::string& text) const;
    void SetTextWithoutNotify(const std::string& text) const;
    /// In UTF-16 units; 0 lifts the limit.
    void SetCharacterLimit(int limit) const;
    Text Placeholder() const;

    bool IsFocused() const;
    void Focus() const;
    void Unfocus() const;

    void OnValueChanged(std::function<void(const std::string&)> listener) const {
        ValueChanged().Subscribe(std::move(listener)).Detach();
    }
    Event<std::string>& ValueChanged() const;
    /// Return was pressed.
    void OnSubmit(std::function<void(const std::string&)> listener) const;
    /// The field lost the focus, as it also does after Return.
    void OnEndEdit(std::function<void(const std::string&)> listener) const;
    void OnFocus(std::function<void()> listener) const;
};

/// A `Slider`.
class Slider : public Selectable {
public:
    Slider() = default;
    explicit Slider(Node node) : Selectable(std::move(node)) {}

    float Value() const;
    /// The value is kept within the range, and rounded when the layout says `wholeNumbers`.
    void SetValue(float value) const;
    void SetValueWithoutNotify(float value) const;
    float MinValue() const;
    float MaxValue() const;
    void SetRange(float min, float max) const;

    void OnValueChanged(std::function<void(float)> listener) const {
        ValueChanged().Subscribe(std::move(listener)).Detach();
    }
    Event<float>& ValueChanged() const;
};

/// A `ScrollView`, `ScrollColumn` or `ScrollRow`. Drags of it arrive through `OnPointer`.
class ScrollRect : public Node {
public:
    enum class MovementType { Elastic, Clamped };

    ScrollRect() = default;
    explicit ScrollRect(Node node) : Node(std::move(node)) {}

    /// Where rows go: the column or row of those two controls, the bare moving surface of a `ScrollView`.
    RectTransform Content() const;
    RectTransform Viewport() const { return Rect(); }
    bool IsVertical() const;
    Vector2 ContentSize() const;
    /// Sets the length of a `ScrollView`'s content along its axis.
    void SetContentLength(float length) const;

    /// How far the view has moved from the top (or left) of its content.
    float Offset() const;
    void SetOffset(float offset) const;
    /// From 0 to 1: 0 is the left, or the bottom. Content that fits is always at its start.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position) const;
    void ScrollToStart() const { SetOffset(0); }

    /// How fast the offset grows, per second.
    float Velocity() const;
    void StopMovement() const;
    bool IsDragging() const;
    void SetMovementType(MovementType type) const;
    void SetScrollingEnabled(bool isEnabled) const;
    /// How far one notch of a mouse wheel moves the content; 100 until it is set.
    void SetWheelStep(float step) const { Set("wheelStep", step); }

    void OnScrolled(std::function<void()> listener) const { WatchScrolling(std::move(listener)).Detach(); }
    Subscription WatchScrolling(std::function<void()> listener) const;
};

/// Any node, seen as the switch for the opacity and input of all that it holds.
class CanvasGroup : public Node {
public:
    CanvasGroup() = default;
    explicit CanvasGroup(Node node) : Node(std::move(node)) {}

    /// When false, the controls inside ignore taps.
    bool IsInteractable() const;
    void SetInteractable(bool isInteractable) const;
    /// When false, the finger passes through.
    void SetBlocksRaycasts(bool blocks) const;
};

/// A `Drawing`: shapes that stay until it is cleared. Its origin is its bottom-left corner.
class Drawing : public Node {
public:
    Drawing() = default;
    explicit Drawing(Node node) : Node(std::move(node)) {}

    void Clear() const;
    void Line(const std::vector<Vector2>& points, Color color, float width, bool isDashed = false) const;
    void Polygon(const std::vector<Vector2>& points, Color color) const { Polygon(points, color, color); }
    /// Shaded from its highest point to its lowest.
    void Polygon(const std::vector<Vector2>& points, Color top, Color bottom) const;
    void Disc(Vector2 center, float radius, Color color) const;
    /// Degrees, clockwise from twelve o'clock.
    void Arc(Vector2 center, float radius, float startAngle, float sweep, Color color, float width) const;
    void Caption(Vector2 center, const std::string& text, float fontSize, Color color) const;
};

} // namespace VEXO::inline Engine
