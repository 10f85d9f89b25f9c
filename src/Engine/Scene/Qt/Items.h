#pragma once

#include "Engine/Scene/Sprite.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <private/qquickrectangle_p.h>

#include <functional>
#include <vector>

/// The few types that layouts need and QML cannot express.
namespace VEXO {
inline namespace Engine {

/// Attaches a component to the item in which it is written.
class Script : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString type MEMBER Type)

public:
    QString Type;
    QPointer<QQuickItem> Owner;

private:
    // A frame's default property may move the script elsewhere, so its owner is noted first.
    void classBegin() override { Owner = qobject_cast<QQuickItem*>(parent()); }
    void componentComplete() override;
};

/// `count` items made from `source` ahead of their use, as its children. In a layout that an `Incubation` builds each
/// is built after the layout, in steps of its own, and not in the one step in which Qt makes the layout's objects;
/// elsewhere they are made as it is completed.
class Stock : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* source MEMBER Source)
    Q_PROPERTY(int count MEMBER Count)

public:
    QQmlComponent* Source = nullptr;
    int Count = 0;

    /// How many are still to be made.
    int Missing() const;
    /// Makes the next one at once.
    void MakeOne();

private:
    void componentComplete() override;
};

/// Stops the finger, and so is a button or a backdrop. The pointer router works it.
class Pressable : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER IsInteractable NOTIFY interactableChanged)
    Q_PROPERTY(bool pressed MEMBER IsPressed NOTIFY pressedChanged)

public:
    Pressable() { setAcceptedMouseButtons(Qt::LeftButton); }
    virtual void Click();

    bool IsInteractable = true;
    bool IsPressed = false;

signals:
    void interactableChanged();
    void pressedChanged();
    void clicked();

private:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override;
};

class Checkable : public Pressable {
    Q_OBJECT
    Q_PROPERTY(bool isOn MEMBER IsOn NOTIFY isOnChanged)
    Q_PROPERTY(QQuickItem* group READ Group WRITE SetGroup NOTIFY groupChanged)

public:
    Checkable();
    ~Checkable() override;

    static std::vector<QPointer<Checkable>> MembersOf(const QQuickItem* group);
    QQuickItem* Group() const { return _group; }
    void SetGroup(QQuickItem* group);
    void Switch(bool isOn, bool notify);
    void Click() override;

    bool IsOn = false;

signals:
    void isOnChanged();
    void groupChanged();

private:
    QPointer<QQuickItem> _group;
};

/// Shows a sprite, drawn for the pixels that it covers, tinted and partly filled without the help of shaders.
class Picture : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ IsEmpty NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _tint NOTIFY changed)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY changed)
    Q_PROPERTY(FillMode fillMode MEMBER _fillMode NOTIFY changed)
    Q_PROPERTY(qreal fillAmount MEMBER _fillAmount NOTIFY changed)
    Q_PROPERTY(FillMethod fillMethod MEMBER _fillMethod NOTIFY changed)
    // For a sprite sheet, whose cells count row by row.
    Q_PROPERTY(int rows MEMBER _rows NOTIFY changed)
    Q_PROPERTY(int columns MEMBER _columns NOTIFY changed)
    Q_PROPERTY(int frame MEMBER _frame NOTIFY changed)
    // The edge of the art, in its own pixels on every side, that keeps its size while the middle stretches.
    Q_PROPERTY(int border MEMBER _border NOTIFY changed)
    // The scale at which an ancestor shows it, where one scales a whole design down to fit: its art is drawn for twice
    // the pixels that it covers on the screen, and never for more than at its own size. Shrunk by half, thin strokes
    // keep the weight that they have in the design.
    Q_PROPERTY(qreal shownScale MEMBER _shownScale NOTIFY changed)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)
    enum FillMethod { Horizontal, Vertical, Radial };
    Q_ENUM(FillMethod)

    Picture();
    ~Picture() override;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite);
    QString Source() const { return QString::fromStdString(_sprite.Name()); }
    void SetSource(const QString& name) { SetSprite(name.isEmpty() ? Sprite() : Sprite::Load(name.toStdString())); }
    bool IsEmpty() const { return !_sprite; }
    /// The box on the screen that its art is drawn into, in pixels; empty for a sheet's cell or nine pieces, which
    /// are cut from the art at its own size.
    PixelSize ShownPixels() const;

signals:
    void changed();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    /// Starts drawing its vector art on a worker for the coming frame, once its size for that frame is known.
    void updatePolish() override;
    /// Pixels for each of its units, and the pixels that its art is drawn for.
    qreal PixelScale() const;
    QSize DrawnPixels() const;
    /// The size at which it draws its art for those pixels: the cells of a sheet together, or the nine pieces whole.
    QSize ArtPixels(QSize pixels) const;
    QImage Render(QSize pixels) const;
    void DrawSliced(QPainter& painter, QSize pixels) const;
    /// Lets go of the art drawn ahead for it, unless it has been taken.
    void ForgetArtAhead();

    Sprite _sprite;
    /// The art being drawn ahead for its next frame, and at what size.
    Sprite _aheadSprite;
    QSize _aheadPixels;
    QColor _tint = Qt::white;
    qreal _radius = 0;
    FillMode _fillMode = Fit;
    qreal _fillAmount = 1;
    FillMethod _fillMethod = Horizontal;
    int _rows = 1;
    int _columns = 1;
    int _frame = 0;
    int _border = 0;
    qreal _shownScale = 1;
};

/// The item behind `Rectangle`. Under the software renderer a rounded one is drawn as one antialiased shape: that
/// renderer's own puts each corner down as a small picture beside filled strips, and at a scale that ends them between
/// two pixels the background shows through where they meet, as a thin dark seam, and the corners come out jagged.
class RoundedRectangle : public QQuickRectangle {
    Q_OBJECT

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
};

/// The item behind `Drawing`. It paints its shapes into a picture of the pixels that it covers on the screen, which the
/// renderer then holds alone: Qt's painted item under the software renderer keeps a second copy of its pixels for a
/// texture that nothing draws.
class DrawingItem : public QQuickItem {
    Q_OBJECT

public:
    /// Paints with y growing upwards from the item's bottom edge.
    using Shape = std::function<void(QPainter&)>;

    DrawingItem();
    void Add(Shape shape);
    void Clear();

private:
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    std::vector<Shape> _shapes;
    /// Whether what it shows is older than its shapes, since it was hidden when they changed.
    bool _isPaintOwed = false;
    QMetaObject::Connection _windowWidth;
    QMetaObject::Connection _windowHeight;
};

/// Has a text find its implicit width whenever it is laid out. Qt's finds it only once it is asked for, by laying the
/// text out once more, and every layout around a label asks for it: set before the text is, it takes no layout of its
/// own.
void MeasureAsLaidOut(QQuickItem& label);

/// What `Label` calls to show its key.
class LabelKeys : public QObject {
    Q_OBJECT
    Q_PROPERTY(int revision MEMBER Revision NOTIFY revisionChanged)

public:
    static LabelKeys& Instance();

    /// The revision is only there to make the caller's binding depend on it.
    Q_INVOKABLE QString resolve(const QString& key, int revision) const;
    Q_INVOKABLE void show(QQuickItem* label, const QString& markup) const;

    std::function<std::string(const std::string&)> Resolver;
    int Revision = 0;

signals:
    void revisionChanged();
};

/// Lets a function listen to a signal that is known only by name.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    SignalRelay(QObject* parent, std::function<void()> listener) : QObject(parent), Listener(std::move(listener)) {}

    std::function<void()> Listener;

public slots:
    void relay();
};

} // namespace Engine
} // namespace VEXO
