#include "Engine/Scene/Qt/Items.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Scene/Markup.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Stage.h"

#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>
#include <private/qquickrectangle_p_p.h>
#include <private/qquicktext_p_p.h>

#include <algorithm>
#include <array>

namespace VEXO::inline Engine {
namespace {

std::vector<Checkable*> allToggles;

/// The part of `area` that a fill has not reached yet.
QPainterPath UnfilledPart(const QRectF& area, Picture::FillMethod method, qreal amount) {
    QPainterPath part;
    if (method == Picture::Horizontal) {
        part.addRect(area.adjusted(area.width() * amount, 0, 0, 0));
    } else if (method == Picture::Vertical) {
        part.addRect(area.adjusted(0, 0, 0, -area.height() * amount));
    } else {
        part.moveTo(area.center());
        part.arcTo(area.adjusted(-area.width(), -area.height(), area.width(), area.height()), 90, 360 * (1 - amount));
    }
    return part;
}

void Multiply(QImage& image, const QColor& tint) {
    const QRgb factor = qPremultiply(tint.rgba());
    for (int y = 0; y < image.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
            if (pixel != 0)
                pixel = qRgba(qRed(pixel) * qRed(factor) / 255, qGreen(pixel) * qGreen(factor) / 255,
                              qBlue(pixel) * qBlue(factor) / 255, qAlpha(pixel) * qAlpha(factor) / 255);
        }
    }
}

/// A rounded rectangle, painted where the software renderer paints, in the item's own coordinates.
class RoundedShapeNode : public QSGRenderNode {
public:
    explicit RoundedShapeNode(QQuickWindow* window) : _window(window) {}

    QRectF Area;
    qreal Radius = 0;
    QBrush Fill;
    QColor BorderColor;
    qreal BorderWidth = 0;

    void render(const RenderState* state) override {
        auto* painter = static_cast<QPainter*>(
            _window->rendererInterface()->getResource(_window, QSGRendererInterface::PainterResource));
        // The region is what may be painted, in window pixels, the clips of the items above already taken in. The
        // renderer hands over an empty one for a shape wholly clipped away, and a painter given an empty region
        // paints everywhere, so such a shape is not painted at all.
        const QRegion* clip = state->clipRegion();
        if (!painter || !clip || clip->isEmpty())
            return;
        painter->save();
        painter->resetTransform();
        painter->setClipRegion(*clip, Qt::IntersectClip);
        painter->setTransform(matrix()->toTransform());
        painter->setOpacity(inheritedOpacity());
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        QPainterPath outline;
        outline.addRoundedRect(Area, Radius, Radius);
        const qreal border = std::min({BorderWidth, Area.width() / 2, Area.height() / 2});
        if (border <= 0 || !BorderColor.alpha()) {
            painter->fillPath(outline, Fill);
        } else {
            const qreal inner = std::max(Radius - border, 0.0);
            QPainterPath inside;
            inside.addRoundedRect(Area.adjusted(border, border, -border, -border), inner, inner);
            // Two shapes that share an antialiased edge let the background through along it, so an opaque fill goes
            // over the whole border colour instead of inside a ring.
            painter->fillPath(Fill.isOpaque() ? outline : outline.subtracted(inside), BorderColor);
            painter->fillPath(inside, Fill);
        }
        painter->restore();
    }

    StateFlags changedStates() const override { return {}; }
    RenderingFlags flags() const override { return BoundedRectRendering; }
    QRectF rect() const override { return Area; }

private:
    QQuickWindow* _window;
};

/// Reads the fields as Qt's own rectangle does on the render thread: `QQuickRectangle::border()` would make the pen
/// there, an object that belongs to that thread and cannot be the rectangle's child, and `gradient()` copies a script
/// value, which takes a slot in the script engine of the main thread.
QBrush FillOf(const QQuickRectanglePrivate& rectangle, const QRectF& area) {
    const auto* gradient = qobject_cast<QQuickGradient*>(rectangle.gradient.toQObject());
    if (!gradient)
        return rectangle.color;
    QLinearGradient fill(area.topLeft(),
                         gradient->orientation() == QQuickGradient::Vertical ? area.bottomLeft() : area.topRight());
    fill.setStops(gradient->gradientStops());
    return fill;
}

} // namespace

QSGNode* RoundedRectangle::updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) {
    const bool paintsItself =
        radius() > 0 && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    if (node && (node->type() == QSGNode::RenderNodeType) != paintsItself) {
        delete node;
        node = nullptr;
    }
    if (!paintsItself)
        return QQuickRectangle::updatePaintNode(node, data);

    const auto& fields = *static_cast<const QQuickRectanglePrivate*>(QQuickItemPrivate::get(this));
    const QQuickPen* pen = fields.pen && fields.pen->isValid() ? fields.pen : nullptr;
    if (width() <= 0 || height() <= 0 || (!fields.gradient.isQObject() && !fields.color.alpha() && !pen)) {
        delete node;
        return nullptr;
    }
    auto* shape = node ? static_cast<RoundedShapeNode*>(node) : new RoundedShapeNode(window());
    shape->Area = boundingRect();
    shape->Radius = std::min({radius(), width() / 2, height() / 2});
    shape->Fill = FillOf(fields, shape->Area);
    shape->BorderWidth = pen ? pen->width() : 0;
    shape->BorderColor = pen ? pen->color() : QColor(Qt::transparent);
    shape->markDirty(QSGNode::DirtyMaterial);
    return shape;
}

void Script::componentComplete() {
    ComponentHost::AddPending(*this);
}

int Stock::Missing() const {
    return Source ? std::max(Count - static_cast<int>(childItems().size()), 0) : 0;
}

void Stock::MakeOne() {
    QQmlContext* context = Source->creationContext() ? Source->creationContext() : qmlContext(this);
    QObject* object = Source->beginCreate(context);
    if (!object)
        throw FormatError(Source->errorString().trimmed().toStdString());
    object->setParent(this);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setParentItem(this);
    Source->completeCreate();
}

void Stock::componentComplete() {
    QQuickItem::componentComplete();
    if (!BuildInIncubation(*this)) {
        while (Missing() > 0)
            MakeOne();
    }
}

void Pressable::Click() {
    emit clicked();
    if (NodeState* state = FindState(this))
        state->Clicked.Invoke();
}

void Pressable::wheelEvent(QWheelEvent* event) {
    // The wheel moves the list that holds a button, but never one that lies under a backdrop.
    bool isInScrollView = false;
    for (QQuickItem* item = parentItem(); item; item = item->parentItem())
        isInScrollView |= item->inherits("QQuickFlickable");
    event->setAccepted(!isInScrollView);
}

Checkable::Checkable() {
    allToggles.push_back(this);
}

Checkable::~Checkable() {
    std::erase(allToggles, this);
}

std::vector<QPointer<Checkable>> Checkable::MembersOf(const QQuickItem* group) {
    std::vector<QPointer<Checkable>> members;
    for (Checkable* toggle : allToggles) {
        if (group && toggle->_group == group)
            members.emplace_back(toggle);
    }
    return members;
}

void Checkable::SetGroup(QQuickItem* group) {
    _group = group;
    emit groupChanged();
}

void Checkable::Switch(bool isOn, bool notify) {
    if (IsOn == isOn)
        return;
    IsOn = isOn;
    emit isOnChanged();
    for (Checkable* other : MembersOf(isOn ? Group() : nullptr)) {
        if (other && other != this)
            other->Switch(false, notify);
    }
    if (NodeState* state = FindState(this); state && notify)
        state->Toggled.Invoke(isOn);
}

void Checkable::Click() {
    if (!IsOn || !_group || _group->property("allowSwitchOff").toBool())
        Switch(!IsOn, true);
    Pressable::Click();
}

Picture::Picture() {
    setFlag(ItemHasContents);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, signal, this, &QQuickItem::update);
    connect(this, &Picture::changed, this, &QQuickItem::update);
    connect(&CanvasItem(), &QQuickItem::scaleChanged, this, &QQuickItem::update);
    // A change that redraws it is drawn ahead, in the polish before the frame's sync.
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged, &QQuickItem::visibleChanged})
        connect(this, signal, this, &QQuickItem::polish);
    connect(this, &Picture::changed, this, &QQuickItem::polish);
    connect(&CanvasItem(), &QQuickItem::scaleChanged, this, &QQuickItem::polish);
}

Picture::~Picture() {
    ForgetArtAhead();
}

void Picture::SetSprite(const Sprite& sprite) {
    if (_sprite == sprite)
        return;
    _sprite = sprite;
    emit changed();
}

PixelSize Picture::ShownPixels() const {
    if (_border > 0 || _rows > 1 || _columns > 1)
        return {};
    const QSize pixels = DrawnPixels();
    return {pixels.width(), pixels.height()};
}

qreal Picture::PixelScale() const {
    return Stage::CanvasScale() * std::clamp(2 * _shownScale, 0.0, 1.0);
}

QSize Picture::DrawnPixels() const {
    return (size() * PixelScale()).toSize();
}

/// The render thread draws a picture's art in the sync of the frame that first shows it at a size, while the main
/// thread waits: the market's vector art, one picture after another, held a sync for 25 ms. What a picture will
/// draw is known once its size for the frame is, so its art is drawn on workers from the polish on, the pictures beside
/// each other and beside the rest of the main thread's frame, and the sync takes what they drew.
void Picture::updatePolish() {
    const QSize pixels = DrawnPixels();
    // A hidden picture, as on a tab not shown yet, is not drawn until it is shown.
    if (!_sprite || pixels.isEmpty() || !isVisible())
        return;
    const QSize art = ArtPixels(pixels);
    if (_aheadSprite == _sprite && _aheadPixels == art)
        return;
    ForgetArtAhead();
    DrawAhead(_sprite, art);
    _aheadSprite = _sprite;
    _aheadPixels = art;
}

void Picture::ForgetArtAhead() {
    if (_aheadSprite)
        ForgetDrawnAhead(_aheadSprite, _aheadPixels);
    _aheadSprite = {};
}

QSGNode* Picture::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    delete node;
    const QSize pixels = DrawnPixels();
    // What was drawn ahead for it is taken by now, or not needed.
    const ScopeExit forget([this] { ForgetArtAhead(); });
    if (!_sprite || pixels.isEmpty())
        return nullptr;
    QSGImageNode* image = window()->createImageNode();
    image->setTexture(window()->createTextureFromImage(Render(pixels), QQuickWindow::TextureCanUseAtlas));
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
    image->setSourceRect(QRectF({}, pixels));
    image->setRect(boundingRect());
    return image;
}

/// By `Picture::FillMode`.
constexpr Qt::AspectRatioMode Scalings[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding, Qt::IgnoreAspectRatio};

QSize Picture::ArtPixels(QSize pixels) const {
    const int columns = std::max(_columns, 1);
    const int rows = std::max(_rows, 1);
    if (_border > 0 && columns == 1 && rows == 1)
        return (QSizeF(_sprite.Width(), _sprite.Height()) * PixelScale()).toSize().expandedTo({1, 1});
    const QSizeF cell(qreal(_sprite.Width()) / columns, qreal(_sprite.Height()) / rows);
    const QSize drawn = DrawnSize(cell, pixels, Scalings[_fillMode]);
    return {drawn.width() * columns, drawn.height() * rows};
}

QImage Picture::Render(QSize pixels) const {
    const int columns = std::max(_columns, 1);
    const int rows = std::max(_rows, 1);
    const bool sliced = _border > 0 && columns == 1 && rows == 1;
    const QSizeF cell(qreal(_sprite.Width()) / columns, qreal(_sprite.Height()) / rows);
    const QSize drawn = DrawnSize(cell, pixels, Scalings[_fillMode]);
    const QImage sheet = sliced ? QImage() : Rasterize(*_sprite.Data(), ArtPixels(pixels));
    // The whole art at the size of the item, whole: the sheet itself, shared with the cache until a tint changes it.
    if (!sliced && columns == 1 && rows == 1 && drawn == pixels && _fillAmount >= 1 && _radius <= 0) {
        QImage image = sheet;
        if (_tint != Qt::white)
            Multiply(image, _tint);
        return image;
    }
    const QPoint cellOrigin(_frame % columns * drawn.width(), _frame / columns % rows * drawn.height());

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    if (sliced)
        DrawSliced(painter, pixels);
    else
        painter.drawImage(QPoint(pixels.width() - drawn.width(), pixels.height() - drawn.height()) / 2, sheet,
                          QRect(cellOrigin, drawn));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    if (_fillAmount < 1)
        painter.fillPath(UnfilledPart(image.rect(), _fillMethod, std::max(_fillAmount, 0.0)), Qt::black);
    if (_radius > 0) {
        QPainterPath corners;
        corners.addRect(image.rect());
        corners.addRoundedRect(image.rect(), _radius * PixelScale(), _radius * PixelScale());
        painter.fillPath(corners, Qt::black);
    }
    painter.end();
    if (_tint != Qt::white)
        Multiply(image, _tint);
    return image;
}

/// Nine pieces: the corners at the art's own size, the edges stretched along their length, the middle both ways. A
/// picture narrower than two edges shares its width between them, as the art does when it is narrower.
void Picture::DrawSliced(QPainter& painter, QSize pixels) const {
    const qreal scale = PixelScale();
    const QImage art = Rasterize(*_sprite.Data(), ArtPixels(pixels));
    const auto cuts = [edge = _border * scale](qreal length) {
        const qreal kept = std::min(edge, length / 2);
        return std::array<qreal, 4>{0, kept, length - kept, length};
    };
    const auto fromX = cuts(art.width());
    const auto fromY = cuts(art.height());
    const auto toX = cuts(pixels.width());
    const auto toY = cuts(pixels.height());
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRectF to(QPointF(toX[column], toY[row]), QPointF(toX[column + 1], toY[row + 1]));
            const QRectF from(QPointF(fromX[column], fromY[row]), QPointF(fromX[column + 1], fromY[row + 1]));
            if (!to.isEmpty() && !from.isEmpty())
                painter.drawImage(to, art, from);
        }
    }
    painter.restore();
}

DrawingItem::DrawingItem() {
    setFlag(ItemHasContents);
    for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
        connect(this, signal, this, &QQuickItem::update);
}

void DrawingItem::Add(Shape shape) {
    _shapes.push_back(std::move(shape));
    update();
}

void DrawingItem::Clear() {
    _shapes.clear();
    update();
}

/// Paints as many pixels as the item covers on the screen, as Qt's painted item would at that texture size. One
/// pixel per canvas unit would be four times as many in a window of half the canvas's size.
QSGNode* DrawingItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    // Qt syncs the content of hidden items too, and paints them while the main thread waits: a screen built out of
    // sight would paint its drawings in that wait. A hidden drawing is painted once it shows (`itemChange`).
    if (!isVisible()) {
        _isPaintOwed = true;
        return node;
    }
    _isPaintOwed = false;
    delete node;
    const QSize area(qRound(width()), qRound(height()));
    if (area.isEmpty() || _shapes.empty())
        return nullptr;
    const qreal scale = QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length() * window()->effectiveDevicePixelRatio();
    const QSize pixels = QSizeF(width() * scale, height() * scale).toSize().expandedTo({1, 1});

    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.scale(qreal(pixels.width()) / area.width(), qreal(pixels.height()) / area.height());
    painter.translate(0, height());
    painter.scale(1, -1);
    for (const Shape& shape : _shapes) {
        painter.save();
        shape(painter);
        painter.restore();
    }
    painter.end();

    QSGImageNode* picture = window()->createImageNode();
    picture->setTexture(window()->createTextureFromImage(image));
    picture->setOwnsTexture(true);
    picture->setFiltering(QSGTexture::Linear);
    picture->setRect(QRectF({}, area));
    return picture;
}

/// A resized window scales the canvas, and so the pixels that the item needs.
void DrawingItem::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemVisibleHasChanged && data.boolValue && _isPaintOwed)
        update();
    if (change == ItemSceneChange) {
        disconnect(_windowWidth);
        disconnect(_windowHeight);
        if (data.window) {
            _windowWidth = connect(data.window, &QWindow::widthChanged, this, [this] { update(); });
            _windowHeight = connect(data.window, &QWindow::heightChanged, this, [this] { update(); });
        }
    }
    QQuickItem::itemChange(change, data);
}

LabelKeys& LabelKeys::Instance() {
    static LabelKeys instance;
    return instance;
}

QString LabelKeys::resolve(const QString& key, int) const {
    QString markup = key;
    if (Resolver)
        Console::Guarded([&] { markup = QString::fromStdString(Resolver(key.toStdString())); });
    return markup;
}

void MeasureAsLaidOut(QQuickItem& label) {
    if (auto* text = qobject_cast<QQuickText*>(&label))
        static_cast<QQuickTextPrivate&>(*QQuickItemPrivate::get(text)).requireImplicitSize = true;
}

void LabelKeys::show(QQuickItem* label, const QString& markup) const {
    MeasureAsLaidOut(*label);
    const std::string source = markup.toStdString();
    const bool hasTags = markup.contains('<');
    const auto links = label->property("links").toBool() ? Markup::Links::Keep : Markup::Links::Drop;
    const auto fontSize = static_cast<float>(label->property("font").value<QFont>().pixelSize());

    // The label is emptied first, so that no text is ever read in the other one's format.
    if (QQmlProperty format(label, "textFormat"); hasTags != (format.read().toInt() != Qt::PlainText)) {
        constexpr int StyledText = 4;
        QQmlProperty::write(label, "text", QString());
        format.write(hasTags ? StyledText : Qt::PlainText);
    }
    QQmlProperty::write(label, "markup", hasTags ? markup : QString());
    QQmlProperty::write(label, "text",
                        hasTags ? QString::fromStdString(Markup::ToStyledText(source, fontSize, links)) : markup);
}

void SignalRelay::relay() {
    // A copy, since the listener may unsubscribe itself.
    if (const auto listener = Listener)
        Console::Guarded(listener);
}

} // namespace VEXO::inline Engine
