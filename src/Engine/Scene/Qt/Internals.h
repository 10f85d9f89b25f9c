#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Pointer.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <QVariant>

#include <array>
#include <map>
#include <optional>

/// What the scene's sources share, and nobody else sees.
namespace VEXO::inline Engine {

class Script;
class Stock;
struct TweenState;

struct LayoutValueData {
    QVariant Value;
};

struct TemplateData {
    QPointer<QQmlComponent> Source;
};

/// Exactly one of the three is set.
struct SpriteData {
    QImage Pixels;
    QByteArray Svg;
    QString Glyph;

    std::string Name;
    QSize Size;
};

/// Where code has put a node; see `RectTransform`.
struct Placement {
    Vector2 AnchorMin{0, 1};
    Vector2 AnchorMax{0, 1};
    Vector2 Pivot{0, 1};
    /// Empty while the layout decides where the node is.
    std::optional<Vector2> Position;
    /// Along a stretched axis: how much larger the node is than the span of its anchors.
    Vector2 SizeDelta;
    QMetaObject::Connection ParentWidth;
    QMetaObject::Connection ParentHeight;
};

/// What the engine keeps for an item that code has a handle to. It outlives the item for as long as handles do.
struct NodeState {
    /// Null once the item is gone.
    QQuickItem* Item = nullptr;
    std::vector<std::shared_ptr<Component>> Components;
    std::optional<Placement> Place;

    std::array<Event<PointerEvent>, static_cast<std::size_t>(PointerEventType::Exit) + 1> Pointer;
    bool TakesPointer = false;
    bool IsGroupInteractable = true;

    Event<> Clicked;
    Event<bool> Toggled;
    Event<std::string> TextChanged;
    Event<float> NumberChanged;
    Event<std::string> CueReached;
    /// Whether the control's own change signal has been connected to one of the events above.
    bool IsRelayingChanges = false;
    bool IsSilent = false;

    std::shared_ptr<TweenState> Timeline;

    void ClearListeners();
};

/// Empty for null.
Node NodeOf(QQuickItem* item);
/// Null when code never had a handle to the item.
NodeState* FindState(const QQuickItem* item);
inline QQuickItem& ItemOf(const Node& node) {
    return *node.State().Item;
}
/// The item, then all below it, depth first.
std::vector<QQuickItem*> Subtree(QQuickItem& root);
/// Settles every layout that is out of date.
void PolishWindow(QQuickWindow& window);

LayoutValue ValueOf(QVariant value);
Color FromQt(const QColor& color);
QColor ToQt(Color color);
/// Between the window's coordinates and the canvas's.
Vector2 SceneToCanvas(QPointF point);
QPointF CanvasToScene(Vector2 point);

/// Has the incubation that is completing the stock build its items later, in steps of their own. False when no
/// incubation is building it.
bool BuildInIncubation(Stock& stock);

/// What `Template::Load(name)` gives.
QQmlComponent& LayoutOf(const std::string& name);
/// Destroys the new nodes of a layout whose root lacks a component of that type, and says so.
[[noreturn]] void ThrowMissingRootComponent(const Node& root, const std::type_info& type);

/// The sprite drawn at a size in pixels.
QImage Rasterize(const SpriteData& sprite, QSize size);
/// Has vector art drawn on a worker, for `Rasterize` to take when it asks for that size; if no worker has come to it by
/// then, `Rasterize` draws it itself.
void DrawAhead(const Sprite& sprite, QSize size);
/// Lets go of art drawn ahead at that size that nothing has taken, as when the picture that asked for it is gone.
void ForgetDrawnAhead(const Sprite& sprite, QSize size);
/// The size at which a picture of `pixels` draws art of `cell` units with that fill.
QSize DrawnSize(QSizeF cell, QSize pixels, Qt::AspectRatioMode fill);

/// The layouts below src/ and content/, by name. Any thread, once made.
const std::map<std::string, QUrl>& LayoutFiles();
/// Has Qt's loader take the build's compilation of a layout (generated/layouts/NAME.qmlc) while it is newer than its
/// source. Each layout is compiled on its own, so a change to a type that it uses is seen when it is loaded.
void UseCompiledLayouts();

/// Runs the life cycle of components, for the stage.
class ComponentHost {
public:
    /// Makes, binds and creates the components of the scripts that were completed since the last call.
    static void CreatePending();
    /// Runs `make`, and then does so for the scripts that it completed.
    static void CreateScriptsOf(const std::function<void()>& make);
    static void AddPending(Script& script);
    /// Runs `make`, and adds the scripts that it completed to `scripts` rather than to the pending ones.
    static void CollectScriptsOf(std::vector<QPointer<Script>>& scripts, const std::function<void()>& make);
    static void Attach(const Node& node, std::shared_ptr<Component> component);

    /// Makes a change to the tree, and only then enables and disables the components that it affects.
    static void ChangeActivity(const std::function<void()>& change);
    static void SyncActivity(Component& component);

    static void StartPending();
    static void Update();
    static void LateUpdate();
    static void FixedUpdate();

    static void DestroyLater(const Node& node);
    static void DestroyPending();
    static void DestroyNow(QQuickItem& root);
    static void End(const std::vector<std::shared_ptr<Component>>& components);

private:
    static void Adopt(const Node& node, const std::shared_ptr<Component>& component);
    static void Bind(Component& component, Script* script);
    static void Create(Component& component);
    static void RunUpdates(std::vector<Handle<Component>>& list, void (Component::*update)(), bool Component::* has);
};

/// Turns the window's mouse events into the game's pointer events. Qt still sees them afterwards, which is how
/// scroll views and text fields work.
namespace PointerRouter {

void Press(Vector2 position);
void Move(Vector2 position);
void Release(Vector2 position);
void Cancel();
void KeyChanged(int key, bool isDown);
void BeginFrame();
void Reset();

} // namespace PointerRouter

namespace Tweens {

void Advance(TimeSpan delta);
void Reset();
bool IsAnyRunning();

} // namespace Tweens

/// The item that `Node::Canvas` names. Throws when there is no stage.
QQuickItem& CanvasItem();

} // namespace VEXO::inline Engine
