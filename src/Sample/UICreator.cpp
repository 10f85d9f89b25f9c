/*
 * Builds canvases and widgets, then skins, sizes and places them in code. The widget creators go
 * through Make, which instantiates a template and names the node, and they find its parts by child
 * name, so "Text", "Checkmark" and "Background" tie this code to the templates. The sprites come
 * from one shared skin, loaded at its first use. Beside the creators stand the components that do
 * the running work: fitting a canvas to its parent, holding a safe area and turning key state into
 * calls.
 */
#include "Sample/UICreator.h"

#include "Engine/Base/Console.h"
#include "Engine/Scene/Input.h"

#include <cmath>

namespace VEXO::Sample {
namespace {

// An empty name leaves the node the name it was instantiated with, since SetName skips it.
Node Make(const char* control, const Node& parent, const std::string& name) {
    const Node node = Template::Load(control).Instantiate(parent);
    KVPUICreator::SetName(node, name);
    return node;
}

} // namespace

const KVPSkin& KVPUIDefaultResource::defaultResource() {
    // Built once and shared from then on. If a load throws, the static stays uninitialised, and
    // the next call starts over with the first sprite. The initialisers must keep the order in
    // which KVPSkin declares its members.
    static const KVPSkin skin{
        .standard = LoadResource("Mox/Images/Skin/UISprite", 20),
        .background = LoadResource("Mox/Images/Skin/Background", 20),
        .inputField = LoadResource("Mox/Images/Skin/InputFieldBackground", 20),
        .knob = LoadResource("Mox/Images/Skin/Knob", 0),
        .checkmark = LoadResource("Mox/Images/Skin/Checkmark", 0),
        .dropdownArrow = LoadResource("Mox/Images/Skin/DropdownArrow", 0),
    };
    return skin;
}

KVPSkinSprite KVPUIDefaultResource::LoadResource(const std::string& filePath, int border) {
    return {KVPImageUtil::GenerateSprite(filePath), border};
}

Sprite KVPImageUtil::GenerateSprite(const std::string& filePath) {
    const Sprite sprite = Sprite::TryLoad(filePath);
    // Stopping here keeps an empty sprite out of the skin, where it would go unnoticed until a
    // widget is drawn.
    if (!sprite)
        throw KeyNotFoundError("The sample app has no image resource '" + filePath + "'.");
    return sprite;
}

void KVPRectLayoutUtil::SetAnchorAndPivot(const RectTransform& rect, float anchorMinX, float anchorMinY,
                                          float anchorMaxX, float anchorMaxY, float pivotX, float pivotY) {
    if (!rect)
        throw KeyNotFoundError("The layout rectangle component was not found. Check the object's RectTransform.");
    rect.SetAnchors({anchorMinX, anchorMinY}, {anchorMaxX, anchorMaxY});
    rect.SetPivot({pivotX, pivotY});
}

// Turns edge insets into a size and a position. For a parent of 160 x 50, anchors over all of it,
// a centred pivot and a left inset of 35, the size delta is (-35, 0): the width is 160 - 35 = 125
// and the position 35 - 35 * 0.5 = 17.5. The anchors, the pivot and the parent's size are read
// here, so set them before the call.
void KVPRectLayoutUtil::SetOffset(const RectTransform& rect, float left, float top, float right, float bottom) {
    if (!rect)
        throw KeyNotFoundError("The layout rectangle component was not found. Check the object's RectTransform.");
    const Vector2 offsetMin{left, bottom};
    const Vector2 offsetMax{-right, -top};
    const Vector2 sizeDelta = offsetMax - offsetMin;
    const Vector2 span = (rect.AnchorMax() - rect.AnchorMin()) * rect.Parent().Rect().Size();
    // Placed first, so that the rectangle follows its anchors before its size is set.
    rect.SetAnchoredPosition(offsetMin + sizeDelta * rect.Pivot());
    rect.SetSize(span + sizeDelta);
    rect.SetAnchoredPosition(offsetMin + sizeDelta * rect.Pivot());
}

// The geometric mean of the two ratios. A parent of 5120 x 720 gives 4 by width and 1 by height,
// so the scale is sqrt(4 * 1) = 2 and the canvas 2560 x 360 units. A parent without area gives 1,
// which keeps Fit from dividing by zero.
float KVPCanvasScaler::ScaleFor(Vector2 parentSize) {
    if (parentSize.X <= 0 || parentSize.Y <= 0)
        return 1;
    // Halfway between matching the width and matching the height, on a logarithmic scale.
    return std::sqrt(parentSize.X / ReferenceResolution.X * (parentSize.Y / ReferenceResolution.Y));
}

// Runs at creation and again in every late update, so each value is written only when it differs.
// Dividing the parent's size by the scale makes the scaled node cover the parent exactly.
void KVPCanvasScaler::Fit() const {
    const Node parent = GetNode().Parent();
    if (!parent)
        return;
    const Vector2 room = parent.Rect().Size();
    const float scale = ScaleFor(room);
    const RectTransform rect = Rect();
    if (rect.AnchorMin() != Vector2{0.5f, 0.5f} || rect.AnchorMax() != Vector2{0.5f, 0.5f}) {
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
    }
    const Vector2 size{room.X / scale, room.Y / scale};
    if (rect.Size() != size)
        rect.SetSize(size);
    if (rect.AnchoredPosition() != Vector2{})
        rect.SetAnchoredPosition({});
    if (rect.Scale() != scale)
        rect.SetScale(scale);
}

void KVPSafeArea::OnCreate() {
    safeArea = RectTransform(Node::Create("SafeArea", GetNode()));
    // A desktop has no device model to report, and its whole window is safe: nothing covers any edge of it.
    const std::string model = "Desktop";
    Console::Write(LogType::Log, "DeviceModel : " + model);
}

// The state changes before the listener is called, so a listener that reads anyKeyDown sees the
// new value. Each call with a key going down reports it, even while an earlier press is still
// open; a release is reported only after a press. The listener is copied first, so it may replace
// itself while it runs.
void KVPInputEventComponent::Observe(bool anyKeyWentDown, bool anyKeyHeld) {
    if (anyKeyWentDown) {
        anyKeyDown = true;
        if (const auto down = OnKeyDown)
            down();
    } else if (anyKeyDown && !anyKeyHeld) {
        anyKeyDown = false;
        if (const auto up = OnKeyUp)
            up();
    }
}

void KVPInputEventComponent::OnCreate() {
    // The event only leaves a note, which Update takes up. The subscription captures this, so it
    // must not outlive the component.
    Keep(Input::BackPressed().Subscribe([this] { _backWentDown = true; }));
}

void KVPInputEventComponent::Update() {
    const bool wentDown = _backWentDown || Input::WasReturnPressed();
    // Cleared in each update, so that one back press counts once.
    _backWentDown = false;
    // The frame of a press still counts the key as held, so a press and release in one frame end a frame later.
    Observe(wentDown, !wentDown && Input::IsBackHeld());
}

void KVPUICreator::SetName(const Node& node, const std::string& name) {
    if (node && !name.empty())
        node.SetName(name);
}

// Does nothing when either node is empty, so an empty parent cannot be used to detach a child.
void KVPUICreator::SetParent(const Node& child, const Node& parent) {
    if (child && parent)
        child.SetParent(parent);
}

Node KVPUICreator::CreateCanvas(const std::string& name, const Node& parent, bool hasSafeArea, int sortingOrder) {
    // The window hands input to every canvas and nodes have no layers, so neither an event system nor a layer is set.
    const Node holder = Node::Create(name.empty() ? "Canvas" : name, parent);
    // Zero and negative orders are not applied; the node keeps the order it was created with.
    if (sortingOrder >= 1)
        holder.SetSortingOrder(sortingOrder);
    holder.AddComponent<KVPCanvasScaler>();
    if (hasSafeArea)
        holder.AddComponent<KVPSafeArea>();
    return holder;
}

// Lets callers add content without knowing which kind of canvas they hold: without the safe-area
// component, the canvas itself takes it.
Node KVPUICreator::ContentOf(const Node& canvas) {
    const auto safeArea = canvas.GetComponent<KVPSafeArea>();
    return safeArea ? Node(safeArea->safeArea) : canvas;
}

Image KVPUICreator::CreatePanel(const Node& parent, const std::string& name, bool enabled) {
    const Image panel(Make("KVPDefaultImage", parent, name));
    panel.Rect().Stretch();
    Skin(panel, KVPUIDefaultResource::defaultResource().background);
    // An alpha of 100 / 255, about 0.39, lets what lies behind the panel show through.
    SetImageColor(panel, {1, 1, 1, 100.0f / 255});
    SetImageEnabled(panel, enabled);
    return panel;
}

Image KVPUICreator::CreateImage(const Node& parent, const std::string& name) {
    return Image(Make("KVPDefaultImage", parent, name));
}

Text KVPUICreator::CreateText(const Node& parent, const std::string& name) {
    return Text(Make("KVPDefaultText", parent, name));
}

Button KVPUICreator::CreateButton(const Node& parent, const std::string& name) {
    const Button button(Make("KVPDefaultButton", parent, name));
    Skin(ImageOf(button), KVPUIDefaultResource::defaultResource().standard);
    TextOf(button).Rect().Stretch();
    return button;
}

Button KVPUICreator::CreateImageButton(const Node& parent, const std::string& name) {
    const Button button = CreateButton(parent, name);
    button.Rect().SetSize({100, 100});
    // The label is switched off, not removed, so the node keeps the template's structure.
    TextOf(button).SetActive(false);
    return button;
}

Button KVPUICreator::CreateIconButton(const Node& parent, const std::string& name) {
    const Button button = CreateButton(parent, name);
    // The size comes before the label's offsets, because SetOffset works them out from the
    // parent's size.
    button.Rect().SetSize({160, 50});
    const RectTransform label = TextOf(button).Rect();
    KVPRectLayoutUtil::SetAnchorAndPivot(label, 0, 0, 1, 1, 0.5f, 0.5f);
    KVPRectLayoutUtil::SetOffset(label, 35, 0, 0, 0);
    const Image icon = CreateImage(button, "Icon");
    icon.Set("fillMode", 0);
    const RectTransform rect = icon.Rect();
    KVPRectLayoutUtil::SetAnchorAndPivot(rect, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f);
    rect.SetSize({30, 30});
    // Measured from the button's centre: 80 - 50 = 30 units from its left edge, so the icon spans
    // 15 to 45.
    rect.SetAnchoredPosition({-50, 0});
    return button;
}

Toggle KVPUICreator::CreateToggle(const Node& parent, const std::string& name) {
    const Toggle toggle(Make("KVPDefaultCheckBox", parent, name));
    Skin(ImageOf(toggle), KVPUIDefaultResource::defaultResource().standard);
    Skin(Image(toggle.Find("Checkmark")), KVPUIDefaultResource::defaultResource().checkmark);
    // Starts off whatever the template says, without telling any listener.
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

InputField KVPUICreator::CreateInputField(const Node& parent, const std::string& name) {
    return InputField(Make("KVPDefaultInputField", parent, name));
}

Toggle KVPUICreator::CreateSwitchToggle(const Node& parent, const std::string& name) {
    const Toggle toggle(Make("KVPDefaultToggle", parent, name));
    toggle.Rect().SetSize({100, 100});
    Skin(ImageOf(toggle), KVPUIDefaultResource::defaultResource().standard);
    Skin(Image(toggle.Find("Checkmark")), KVPUIDefaultResource::defaultResource().checkmark);
    toggle.SetIsOnWithoutNotify(false);
    return toggle;
}

ScrollRect KVPUICreator::CreateScrollView(const Node& parent, const std::string& name) {
    return ScrollRect(Make("KVPDefaultScrollView", parent, name));
}

// Only direct children are searched. The result is empty when the widget is no picture and has no
// child of that name.
Image KVPUICreator::ImageOf(const Node& widget) {
    if (widget.Has("drawn"))
        return Image(widget);
    // Its own child, whatever the widget itself is called.
    for (const Node& child : widget.Children())
        if (child.Name() == "Background")
            return Image(child);
    return {};
}

void KVPUICreator::Skin(const Image& image, const KVPSkinSprite& sprite) {
    image.SetSprite(sprite.Texture);
    image.SetBorder(sprite.Border);
}

void KVPUICreator::SetImageEnabled(const Image& image, bool enabled) {
    image.Set("drawn", enabled);
}

void KVPUICreator::SetImageColor(const Image& image, Color color) {
    image.Set("tint", color);
}

Text KVPUICreator::TextOf(const Node& widget) {
    return Text(widget.Find("Text"));
}

// Both flags are written on each call, so leaving them out clears bold and centring set earlier.
void KVPUICreator::SetTextStyle(const Text& text, float size, Color color, bool isBold, bool isCentred) {
    text.SetFontSize(size);
    text.SetColor(color);
    text.Set("bold", isBold);
    text.Set("centered", isCentred);
}

} // namespace VEXO::Sample
