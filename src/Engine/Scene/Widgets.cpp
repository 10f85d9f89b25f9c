/*
 * Carries out the typed control handles' calls on the Qt items behind them, by named property, by
 * method name, or by casting to the item's own class. Events and flags sit in the node's State(),
 * not in the handle, so copies of a handle work on the same ones. Text fields and sliders connect
 * their change event on the first call of ValueChanged, and Silently mutes it for one write.
 * Drawing calls store closures that paint later.
 */
#include "Engine/Scene/Widgets.h"

#include "Engine/Scene/Markup.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"

#include <QPainter>
#include <QQmlProperty>

#include <cmath>

namespace VEXO::inline Engine {
namespace {

/// The node's item as the type of Items.h that a handle works on.
template <class T>
T& As(const Node& node, const char* what) {
    auto* item = qobject_cast<T*>(&ItemOf(node));
    if (!item)
        throw FormatError("'" + node.Name() + "' is not " + what);
    return *item;
}

// Follows `label` from control to control until a node has `markup`, so a label that is itself a
// control also resolves. An empty node comes back as it is, so an empty handle makes an empty
// Text.
Node LabelOf(const Node& node) {
    if (!node || node.Has("markup"))
        return node;
    if (!node.Has("label"))
        throw FormatError("'" + node.Name() + "' is not a Label and has none");
    return LabelOf(node.Get("label").ToNode());
}

float NumberOf(const Node& node, const char* property) {
    return static_cast<float>(node.Get(property).ToNumber());
}

Node EditorOf(const InputField& field) {
    return field.Get("editor").ToNode();
}

/// The first time that a control's event is asked for, has its change signal raise it.
void RelayChanges(const Node& control, const char* signal, std::function<void()> raise) {
    // A second watch would raise the event twice per change, so only the first call gets past the
    // flag.
    if (std::exchange(control.State().IsRelayingChanges, true))
        return;
    // Reading the silence flag clears it, so one silent write swallows one signal at most.
    const auto unlessSilent = [control, raise] {
        if (!std::exchange(control.State().IsSilent, false))
            raise();
    };
    control.Watch(signal, unlessSilent).Detach();
}

void Silently(const Node& control, const std::function<void()>& change) {
    control.State().IsSilent = true;
    change();
    // A write that changes nothing may send no signal to use up the flag; left set, it would
    // swallow the next real change.
    control.State().IsSilent = false;
}

// Content of 900 in a view of 600 leaves 300 to scroll; content that fits leaves 0, not a negative
// length.
float ScrollableLength(const ScrollRect& view) {
    const Vector2 excess = view.ContentSize() - view.Viewport().Size();
    return std::max(view.IsVertical() ? excess.Y : excess.X, 0.0f);
}

QPolygonF PolygonOf(const std::vector<Vector2>& points) {
    QPolygonF polygon;
    for (const Vector2 point : points)
        polygon.append({point.X, point.Y});
    return polygon;
}

void Draw(const Drawing& drawing, DrawingItem::Shape shape) {
    As<DrawingItem>(drawing, "a Drawing").Add(std::move(shape));
}

} // namespace

Text::Text(const Node& node) : Node(LabelOf(node)) {}

// The key and markup are emptied because GetText prefers any markup to the text and would go on
// returning the old one.
void Text::SetText(const std::string& text) const {
    MeasureAsLaidOut(ItemOf(*this));
    SetKey({});
    Set("markup", "");
    Set("textFormat", Qt::PlainText);
    Set("text", text);
}

void Text::SetMarkup(const std::string& markup) const {
    SetKey({});
    LabelKeys::Instance().show(&ItemOf(*this), QString::fromStdString(markup));
}

void Text::SetKey(const std::string& key) const {
    Set("key", key);
}

std::string Text::Key() const {
    return Get("key").ToText();
}

std::string Text::GetText() const {
    const std::string markup = Get("markup").ToText();
    return markup.empty() ? Get("text").ToText() : Markup::ToPlainText(markup);
}

void Text::SetFontSize(float size) const {
    Set("size", size);
}

std::string Text::LinkAt(Vector2 position) const {
    const QPointF point = ItemOf(*this).mapFromScene(CanvasToScene(position));
    QString link;
    QMetaObject::invokeMethod(&ItemOf(*this), "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, point.x()),
                              Q_ARG(qreal, point.y()));
    // The item answers in hexadecimal: "6162" becomes "ab", and an empty answer stays empty.
    return QByteArray::fromHex(link.toLatin1()).toStdString();
}

void Text::SetResolver(std::function<std::string(const std::string&)> resolver) {
    // Must precede the refresh, or labels would be shown through the old resolver.
    LabelKeys::Instance().Resolver = std::move(resolver);
    RefreshKeys();
}

void Text::RefreshKeys() {
    ++LabelKeys::Instance().Revision;
    emit LabelKeys::Instance().revisionChanged();
}

Sprite Image::GetSprite() const {
    return As<Picture>(*this, "a Picture").GetSprite();
}

void Image::SetSprite(const Sprite& sprite) const {
    As<Picture>(*this, "a Picture").SetSprite(sprite);
}

PixelSize Image::ShownPixels() const {
    return As<Picture>(*this, "a Picture").ShownPixels();
}

float Image::FillAmount() const {
    return NumberOf(*this, "fillAmount");
}

void Image::SetFillAmount(float amount) const {
    // 1.7 becomes 1, and -0.2 becomes 0. NaN also becomes 0, because it fails `amount > 0`.
    Set("fillAmount", amount > 0 ? std::min(amount, 1.0f) : 0.0f);
}

void Image::SetBorder(int pixels) const {
    Set("border", std::max(pixels, 0));
}

bool Selectable::IsInteractable() const {
    return Get("interactable").ToBool();
}

void Selectable::SetInteractable(bool isInteractable) const {
    Set("interactable", isInteractable);
}

Button::Button(Node node) : Selectable(std::move(node)) {
    // The cast serves only as a check: a node of another type throws here, not at first use, while
    // an empty handle may be built.
    if (*this)
        As<Pressable>(*this, "a button");
}

void Button::SetOnClick(std::function<void()> listener) const {
    ClearOnClick();
    if (listener)
        OnClick(std::move(listener));
}

Event<>& Button::Clicked() const {
    return State().Clicked;
}

Toggle::Toggle(Node node) : Selectable(std::move(node)) {
    if (*this)
        As<Checkable>(*this, "a toggle");
}

bool Toggle::IsOn() const {
    return As<Checkable>(*this, "a toggle").IsOn;
}

void Toggle::SetIsOn(bool isOn) const {
    // The second argument says whether listeners are told, so a toggle needs no Silently.
    As<Checkable>(*this, "a toggle").Switch(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) const {
    As<Checkable>(*this, "a toggle").Switch(isOn, false);
}

void Toggle::SetGroup(const Node& group) const {
    As<Checkable>(*this, "a toggle").SetGroup(group ? &ItemOf(group) : nullptr);
}

Event<bool>& Toggle::ValueChanged() const {
    return State().Toggled;
}

std::string InputField::GetText() const {
    return EditorOf(*this).Get("text").ToText();
}

void InputField::SetText(const std::string& text) const {
    EditorOf(*this).Set("text", text);
}

void InputField::SetTextWithoutNotify(const std::string& text) const {
    Silently(*this, [&] { SetText(text); });
}

void InputField::SetCharacterLimit(int limit) const {
    Set("characterLimit", limit);
}

Text InputField::Placeholder() const {
    return Label();
}

bool InputField::IsFocused() const {
    return ItemOf(EditorOf(*this)).hasActiveFocus();
}

void InputField::Focus() const {
    ItemOf(EditorOf(*this)).forceActiveFocus();
}

void InputField::Unfocus() const {
    ItemOf(EditorOf(*this)).setFocus(false);
}

Event<std::string>& InputField::ValueChanged() const {
    RelayChanges(*this, "edited", [field = *this] { field.State().TextChanged.Invoke(field.GetText()); });
    return State().TextChanged;
}

void InputField::OnSubmit(std::function<void(const std::string&)> listener) const {
    Watch("submitted", [field = *this, listener] { listener(field.GetText()); }).Detach();
}

void InputField::OnEndEdit(std::function<void(const std::string&)> listener) const {
    Watch("editingEnded", [field = *this, listener] { listener(field.GetText()); }).Detach();
}

void InputField::OnFocus(std::function<void()> listener) const {
    Watch("editingBegan", std::move(listener)).Detach();
}

float Slider::Value() const {
    return NumberOf(*this, "value");
}

void Slider::SetValue(float value) const {
    // Rounding comes before the clamp, so the result stays in range even where a bound is not
    // whole: in 0 to 2.5, 2.5 rounds to 3 and is brought back to 2.5. NaN ends up as the minimum.
    const float rounded = Get("wholeNumbers").ToBool() ? std::round(value) : value;
    Set("value", std::max(MinValue(), std::min(rounded, MaxValue())));
}

void Slider::SetValueWithoutNotify(float value) const {
    Silently(*this, [&] { SetValue(value); });
}

float Slider::MinValue() const {
    return NumberOf(*this, "minValue");
}

float Slider::MaxValue() const {
    return NumberOf(*this, "maxValue");
}

void Slider::SetRange(float min, float max) const {
    Set("minValue", min);
    Set("maxValue", max);
    // Pulls the value into the new range once both bounds are written: 8 becomes 5 when 0 to 10
    // shrinks to 0 to 5. Listeners can hear of it, as this is the notifying setter.
    SetValue(Value());
}

Event<float>& Slider::ValueChanged() const {
    RelayChanges(*this, "valueChanged", [slider = *this] { slider.State().NumberChanged.Invoke(slider.Value()); });
    return State().NumberChanged;
}

RectTransform ScrollRect::Content() const {
    return Get("content").ToNode().Rect();
}

bool ScrollRect::IsVertical() const {
    return Get("vertical").ToBool();
}

Vector2 ScrollRect::ContentSize() const {
    return {NumberOf(*this, "contentWidth"), NumberOf(*this, "contentHeight")};
}

void ScrollRect::SetContentLength(float length) const {
    Set(IsVertical() ? "contentHeight" : "contentWidth", length);
}

float ScrollRect::Offset() const {
    return NumberOf(*this, IsVertical() ? "contentY" : "contentX");
}

void ScrollRect::SetOffset(float offset) const {
    // NaN and infinity become 0; a finite offset is passed on without a clamp.
    Set(IsVertical() ? "contentY" : "contentX", std::isfinite(offset) ? offset : 0.0f);
}

float ScrollRect::NormalizedPosition() const {
    const float length = ScrollableLength(*this);
    // Avoids dividing by 0 when the content fits, which then counts as at its start: 1 if
    // vertical, 0 if horizontal. With 300 to scroll, an offset of 75 gives 0.75 vertically, where
    // 1 is the top, and 0.25 horizontally.
    const float travelled = length > 0 ? Offset() / length : 0;
    return IsVertical() ? 1 - travelled : travelled;
}

void ScrollRect::SetNormalizedPosition(float position) const {
    // Undoes NormalizedPosition: 0.75 in a vertical view with 300 to scroll gives 0.25 * 300 = 75.
    SetOffset((IsVertical() ? 1 - position : position) * ScrollableLength(*this));
}

float ScrollRect::Velocity() const {
    return NumberOf(*this, IsVertical() ? "verticalVelocity" : "horizontalVelocity");
}

void ScrollRect::StopMovement() const {
    QMetaObject::invokeMethod(&ItemOf(*this), "cancelFlick");
}

bool ScrollRect::IsDragging() const {
    return Get("dragging").ToBool();
}

void ScrollRect::SetMovementType(MovementType type) const {
    Set("elastic", type == MovementType::Elastic);
}

void ScrollRect::SetScrollingEnabled(bool isEnabled) const {
    Set("interactive", isEnabled);
}

Subscription ScrollRect::WatchScrolling(std::function<void()> listener) const {
    // The axis is looked up once, here, so the listener stays with this signal if `vertical`
    // changes later.
    return Watch(IsVertical() ? "contentYChanged" : "contentXChanged", std::move(listener));
}

bool CanvasGroup::IsInteractable() const {
    return State().IsGroupInteractable;
}

void CanvasGroup::SetInteractable(bool isInteractable) const {
    State().IsGroupInteractable = isInteractable;
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) const {
    // A disabled Qt Quick item also disables its children, so this reaches everything inside,
    // whereas SetInteractable only sets a flag.
    ItemOf(*this).setEnabled(blocks);
}

void Drawing::Clear() const {
    As<DrawingItem>(*this, "a Drawing").Clear();
}

void Drawing::Line(const std::vector<Vector2>& points, Color color, float width, bool isDashed) const {
    const QPen pen(ToQt(color), width, isDashed ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    Draw(*this, [pen, line = PolygonOf(points)](QPainter& painter) {
        painter.setPen(pen);
        painter.drawPolyline(line);
    });
}

void Drawing::Polygon(const std::vector<Vector2>& points, Color top, Color bottom) const {
    const QPolygonF polygon = PolygonOf(points);
    // On this canvas y grows upwards, but QRectF calls its smallest y the top, so bottomLeft() is
    // the highest point. With y from 10 to 50, the gradient runs from `top` at 50 to `bottom` at
    // 10.
    QLinearGradient shading(polygon.boundingRect().bottomLeft(), polygon.boundingRect().topLeft());
    shading.setStops({{0, ToQt(top)}, {1, ToQt(bottom)}});
    Draw(*this, [polygon, shading](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(shading);
        painter.drawPolygon(polygon);
    });
}

void Drawing::Disc(Vector2 center, float radius, Color color) const {
    Draw(*this, [=](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQt(color));
        painter.drawEllipse(QPointF(center.X, center.Y), radius, radius);
    });
}

void Drawing::Arc(Vector2 center, float radius, float startAngle, float sweep, Color color, float width) const {
    constexpr int StepsPerDegree = 16;
    Draw(*this, [=](QPainter& painter) {
        painter.setPen(QPen(ToQt(color), width, Qt::SolidLine, Qt::RoundCap));
        // Qt counts sixteenths of a degree from three o'clock, and with y upwards its positive
        // angles run clockwise. A start of 0 and a sweep of 90 give -1440 and 1440: the quarter
        // from twelve to three o'clock.
        painter.drawArc(QRectF(center.X - radius, center.Y - radius, 2 * radius, 2 * radius),
                        qRound((startAngle - 90) * StepsPerDegree), qRound(sweep * StepsPerDegree));
    });
}

void Drawing::Caption(Vector2 center, const std::string& text, float fontSize, Color color) const {
    Draw(*this, [=](QPainter& painter) {
        QFont font;
        // QFont needs a pixel size above 0, and 0.4 would round to 0.
        font.setPixelSize(std::max(qRound(fontSize), 1));
        font.setWeight(QFont::DemiBold);
        painter.setFont(font);
        painter.setPen(ToQt(color));
        // With y upwards, letters would come out upside down, so the painter is flipped about the
        // center. Flipping before moving would negate center.Y as well.
        painter.translate(center.X, center.Y);
        painter.scale(1, -1);
        // The small box only marks the middle; TextDontClip lets the text spread beyond it evenly.
        painter.drawText(QRectF(-1, -1, 2, 2), Qt::AlignCenter | Qt::TextDontClip, QString::fromStdString(text));
    });
}

} // namespace VEXO::inline Engine
