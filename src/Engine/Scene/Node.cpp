/*
 * Puts shared handles and a y-up coordinate system over the tree of Qt Quick items. NodeOf ties an
 * item to one NodeState, which stays in `states` until Qt destroys the item, and Node and
 * RectTransform reach the item through that state. A Placement holds anchors, pivot and position;
 * once code has placed an item, signal connections work out its Qt coordinates anew when it or its
 * parent changes size. Changes of parent or visibility run inside ComponentHost::ChangeActivity.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <limits>
#include <private/qquickitem_p.h>
#include <private/qquickwindow_p.h>

#include <unordered_map>

namespace VEXO::inline Engine {
namespace {

// Keyed by address, so an entry has to leave when its item dies, or a new item at the same address
// would inherit the old state. Handles share ownership and may outlast the entry.
std::unordered_map<const QQuickItem*, std::shared_ptr<NodeState>> states;

/// Accepts a press for an item that takes none by itself, so that Qt offers it to nothing underneath.
class PressStopper : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonPress; }
};

/// Makes an object that belongs to `parent`, as Qt's objects do.
template <class T, class Parent, class... Arguments>
T* MakeChild(Parent* parent, Arguments&&... arguments) {
    // The constructor hands the object to `parent`, which deletes it, so the unique_ptr must let
    // go.
    return std::make_unique<T>(parent, std::forward<Arguments>(arguments)...).release();
}

// A name set by code wins over the id: an item with id `card` answers to "card" until
// SetName("first"), and then to "first" alone.
QString NameOfItem(const QQuickItem& item) {
    const QQmlContext* context = qmlContext(&item);
    return item.objectName().isEmpty() && context ? context->nameForObject(&item) : item.objectName();
}

bool IsLayout(const QQuickItem& item) {
    return item.inherits("QQuickLayout");
}

bool IsInLayout(const QQuickItem& item) {
    return item.parentItem() && IsLayout(*item.parentItem());
}

// Descends through layouts directly inside layouts. A plain or hidden item ends the descent on its
// branch.
void PolishNestedLayouts(const QQuickItem& layout) {
    for (QQuickItem* child : layout.childItems()) {
        if (child->isVisible() && IsLayout(*child)) {
            child->polish();
            PolishNestedLayouts(*child);
        }
    }
}

Vector2 SizeOf(const QQuickItem& item) {
    return {static_cast<float>(item.width()), static_cast<float>(item.height())};
}

Vector2 ParentSizeOf(const QQuickItem& item) {
    return item.parentItem() ? SizeOf(*item.parentItem()) : Vector2{};
}

void Resize(QQuickItem& item, Qt::Orientation axis, float length) {
    const bool isWidth = axis == Qt::Horizontal;
    // A layout sets the sizes of its children, so a width written alone would be lost at its next
    // pass; the preferred size is what it reads. `Layout` is an attached type whose name is
    // resolved through the item's QML context, hence the check for one.
    if (IsInLayout(item) && qmlContext(&item))
        QQmlProperty::write(&item, isWidth ? "Layout.preferredWidth" : "Layout.preferredHeight", length,
                            qmlContext(&item));
    // Written inside a layout too, so that the new size can be read back before the layout has
    // run.
    QQmlProperty::write(&item, isWidth ? "width" : "height", length);
}

Placement& PlacementOf(const Node& node) {
    NodeState& state = node.State();
    // Filled on first use. The item's own `anchor` and `pivot` properties are read this once, and
    // later changes to them have no effect here.
    if (!state.Place) {
        state.Place.emplace();
        if (node.Has("anchor"))
            state.Place->AnchorMin = state.Place->AnchorMax = node.Get("anchor").ToVector();
        if (node.Has("pivot"))
            state.Place->Pivot = node.Get("pivot").ToVector();
    }
    return *state.Place;
}

/// From the parent's bottom-left corner.
Vector2 AnchorPoint(const QQuickItem& item, const Placement& place) {
    // Where the anchors differ, the pivot picks the point between them: with anchors 0 and 1,
    // pivot 0.5 and a parent 200 wide, the point lies at 100.
    return (place.AnchorMin + (place.AnchorMax - place.AnchorMin) * place.Pivot) * ParentSizeOf(item);
}

Vector2 PivotPoint(const QQuickItem& item, const Placement& place) {
    // Qt measures y down from the parent's top. In a parent 100 high, an item at y 10 and 20 high
    // has its bottom edge at 100 - 10 - 20 = 70.
    const Vector2 bottomLeft{static_cast<float>(item.x()),
                             static_cast<float>(ParentSizeOf(item).Y - item.y() - item.height())};
    return bottomLeft + place.Pivot * SizeOf(item);
}

void MoveIntoPlace(QQuickItem& item, const Placement& place) {
    // Without a position the item still belongs to its QML, and inside a layout the layout
    // decides. The position stays stored in that case, and SetParent applies it once the item has
    // left the layout.
    if (!place.Position || IsInLayout(item))
        return;
    // PivotPoint in reverse. In a 200 by 100 parent, anchor (0, 1), pivot (0, 1), position (10,
    // -5) and size 50 by 20 give a bottom-left of (10, 75), which is y = 100 - 75 - 20 = 5 in Qt.
    const Vector2 bottomLeft = AnchorPoint(item, place) + *place.Position - place.Pivot * SizeOf(item);
    item.setPosition({bottomLeft.X, ParentSizeOf(item).Y - bottomLeft.Y - item.height()});
}

void FitIntoPlace(QQuickItem& item, const Placement& place) {
    // SizeDelta is what the item has beyond its span: anchors 0 and 1 in a parent 200 wide with a
    // delta of -20 give 180.
    const Vector2 size = (place.AnchorMax - place.AnchorMin) * ParentSizeOf(item) + place.SizeDelta;
    // Equal anchors span nothing, so on that axis the item keeps the size that its content or code
    // gave it.
    if (place.AnchorMin.X != place.AnchorMax.X)
        item.setWidth(size.X);
    if (place.AnchorMin.Y != place.AnchorMax.Y)
        item.setHeight(size.Y);
    // Needed even though a size change moves the item by itself: the size may be unchanged while
    // the parent, anchors or position are not.
    MoveIntoPlace(item, place);
}

void FollowParent(QQuickItem& item, Placement& place) {
    // Also called after a change of parent, when the old connections would go on fitting the item
    // to a parent it has left.
    QObject::disconnect(place.ParentWidth);
    QObject::disconnect(place.ParentHeight);
    if (!item.parentItem())
        return;
    // Holds references, which stay good because the connections end with the item, their context
    // object, and the Placement lives in the item's state.
    const auto fit = [&item, &place] { FitIntoPlace(item, place); };
    place.ParentWidth = QObject::connect(item.parentItem(), &QQuickItem::widthChanged, &item, fit);
    place.ParentHeight = QObject::connect(item.parentItem(), &QQuickItem::heightChanged, &item, fit);
}

/// From now on code, not the layout, says where the item is.
void Place(QQuickItem& item, Placement& place, Vector2 position) {
    // An unset position marks the first placement. Connecting on later calls as well would pile up
    // duplicate handlers.
    if (!place.Position) {
        for (const auto signal : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            QObject::connect(&item, signal, &item, [&item, &place] { MoveIntoPlace(item, place); });
        FollowParent(item, place);
    }
    // Has to come before the fit, since MoveIntoPlace returns early while there is no position.
    place.Position = position;
    FitIntoPlace(item, place);
}

// In Qt's item coordinates, from the top-left with y down: pivot (0.5, 0) of a 100 by 40 item is
// (50, 40).
QPointF PivotInItem(const Node& node) {
    const Vector2 pivot = PlacementOf(node).Pivot;
    return {pivot.X * ItemOf(node).width(), (1 - pivot.Y) * ItemOf(node).height()};
}

// Lists a parent before its children, which gives the searches by name and by component their
// depth-first order.
void CollectSubtree(QQuickItem& item, std::vector<QQuickItem*>& items) {
    items.push_back(&item);
    for (QQuickItem* child : item.childItems())
        CollectSubtree(*child, items);
}

} // namespace

Node NodeOf(QQuickItem* item) {
    if (!item)
        return {};
    // Every handle to an item shares this one state, and that is why Node can compare states to
    // tell whether two handles name the same item.
    std::shared_ptr<NodeState>& state = states[item];
    if (!state) {
        state = std::make_shared<NodeState>();
        state->Item = item;
        QObject::connect(item, &QObject::destroyed, [item] {
            // The entry leaves the map and Item becomes null before the components end, so code
            // that runs while they end finds its handles already false. By this signal the object
            // is no longer a whole QQuickItem; its pointer serves as a key and nothing more.
            const std::shared_ptr<NodeState> gone = std::move(states.extract(item).mapped());
            gone->Item = nullptr;
            // The list is emptied first, so nothing that runs meanwhile can find these components
            // through the state.
            ComponentHost::End(std::exchange(gone->Components, {}));
            // Listeners often hold a handle to this very node.
            gone->ClearListeners();
        });
    }
    return Node(state);
}

// A listener that captures a Node owns the state that owns the listener. Clearing breaks that
// cycle, which would otherwise keep the state in memory for good.
void NodeState::ClearListeners() {
    for (Event<PointerEvent>& event : Pointer)
        event.Clear();
    Clicked.Clear();
    Toggled.Clear();
    TextChanged.Clear();
    NumberChanged.Clear();
    CueReached.Clear();
    Timeline = nullptr;
}

// Unlike NodeOf it creates nothing, so walks over many items do not fill the map with empty
// states. Null means that no handle was ever made for the item.
NodeState* FindState(const QQuickItem* item) {
    const auto found = states.find(item);
    return found == states.end() ? nullptr : found->second.get();
}

// A snapshot of raw pointers, with the root first. It must not be kept while items can be deleted.
std::vector<QQuickItem*> Subtree(QQuickItem& root) {
    std::vector<QQuickItem*> items;
    CollectSubtree(root, items);
    return items;
}

void PolishWindow(QQuickWindow& window) {
    QQuickWindowPrivate& windowPrivate = *QQuickWindowPrivate::get(&window);
    QList<QPointer<QQuickItem>> layouts;
    // Noted beforehand, because polishItems empties this list. The QPointers turn null if
    // polishing deletes a layout.
    for (QQuickItem* item : std::as_const(windowPrivate.itemsToPolish)) {
        if (IsLayout(*item))
            layouts.append(item);
    }
    windowPrivate.polishItems();

    // Qt 6.4 can overlook a layout inside another when what it holds has changed but its own size has not.
    for (const auto& layout : std::as_const(layouts)) {
        if (layout)
            PolishNestedLayouts(*layout);
    }
    // The second pass carries out the polish requests that PolishNestedLayouts has just made.
    windowPrivate.polishItems();
}

Node Node::Canvas() {
    return NodeOf(&CanvasItem());
}

Node Node::Create(const std::string& name, const Node& parent) {
    const Node node = NodeOf(MakeChild<QQuickItem>(&ItemOf(parent)));
    node.SetName(name);
    // Counts as a placement by code, so the node goes on covering its parent when that is resized.
    node.Rect().Stretch();
    return node;
}

Node::operator bool() const {
    // False both for a default handle and for one whose item has been destroyed.
    return _state && _state->Item;
}

NodeState& Node::State() const {
    if (!*this)
        ThrowNullReference(typeid(Node*));
    return *_state;
}

std::string Node::Name() const {
    return NameOfItem(ItemOf(*this)).toStdString();
}

void Node::SetName(const std::string& name) const {
    ItemOf(*this).setObjectName(QString::fromStdString(name));
}

void Node::SetActive(bool isActive) const {
    QQuickItem& item = ItemOf(*this);
    // Writing through QQmlProperty also ends a binding on `visible`, which could otherwise undo
    // the change later.
    ComponentHost::ChangeActivity([&] { QQmlProperty::write(&item, QStringLiteral("visible"), isActive); });
}

bool Node::IsActiveSelf() const {
    // The item's own flag, whereas isVisible also takes in the ancestors. An active node under a
    // hidden parent gives true here and false from IsActive.
    return QQuickItemPrivate::get(&ItemOf(*this))->explicitVisible;
}

bool Node::IsActive() const {
    return *this && ItemOf(*this).isVisible();
}

void Node::Destroy() const {
    ComponentHost::DestroyLater(*this);
}

void Node::DestroyChildren() const {
    for (const Node& child : Children())
        child.Destroy();
}

Node Node::Parent() const {
    // The canvas counts as the top, so walks up the tree end there and never reach the items that
    // Qt keeps above it.
    return &ItemOf(*this) == &CanvasItem() ? Node() : NodeOf(ItemOf(*this).parentItem());
}

void Node::SetParent(const Node& parent, bool keepWorldPosition) const {
    QQuickItem& item = ItemOf(*this);
    // IsInside is also true for the node itself, so this rules out both loops, before anything has
    // changed.
    if (parent.IsInside(*this))
        throw ArgumentError("A node cannot be moved into itself.");
    // Read while the old parent still applies; afterwards the same coordinates would mean another
    // place.
    const Vector2 worldPosition = keepWorldPosition ? Rect().WorldPosition() : Vector2{};
    // QObject ownership and the visual parent are separate in Qt. Without this line the old parent
    // would still delete the item along with itself.
    item.setParent(&ItemOf(parent));
    ComponentHost::ChangeActivity([&] {
        item.setParentItem(&ItemOf(parent));
        // An item that code never placed just keeps its Qt x and y, now counted from the new
        // parent's top-left corner.
        if (std::optional<Placement>& place = State().Place; place && place->Position) {
            FollowParent(item, *place);
            FitIntoPlace(item, *place);
        }
        // Comes last, because the fit above moves the item to its old anchored position.
        if (keepWorldPosition)
            Rect().SetWorldPosition(worldPosition);
    });
}

std::vector<Node> Node::Children() const {
    std::vector<Node> children;
    for (QQuickItem* child : ItemOf(*this).childItems()) {
        // A Repeater is itself an item among the siblings it makes. Leaving it out keeps it from
        // being counted in indexes or destroyed by DestroyChildren.
        if (!child->inherits("QQuickRepeater"))
            children.push_back(NodeOf(child));
    }
    return children;
}

bool Node::IsInside(const Node& ancestor) const {
    // isAncestorOf is false for the item itself, hence the comparison.
    return *this == ancestor || ItemOf(ancestor).isAncestorOf(&ItemOf(*this));
}

int Node::SiblingIndex() const {
    const std::vector<Node> siblings = Parent().Children();
    return static_cast<int>(std::ranges::find(siblings, *this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) const {
    std::vector<Node> others = Parent().Children();
    // With the node taken out, `index` is its final place: moving A to 1 among A, B, C leaves B, C
    // and stacks A before C, giving B, A, C.
    std::erase(others, *this);
    // A negative index means first and one past the end means last. The test for empty matters for
    // an only child, where -1 would pass the comparison and `at(0)` would throw.
    if (index < std::ssize(others) && !others.empty())
        ItemOf(*this).stackBefore(&ItemOf(others.at(std::max(index, 0))));
    else if (!others.empty())
        ItemOf(*this).stackAfter(&ItemOf(others.back()));
}

void Node::SetAsLastSibling() const {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::SetSortingOrder(int order) const {
    ItemOf(*this).setZ(order);
}

int Node::SortingOrder() const {
    return static_cast<int>(ItemOf(*this).z());
}

std::vector<Node> Node::FindAll(const std::string& name) const {
    const QString wanted = QString::fromStdString(name);
    std::vector<Node> found;
    for (QQuickItem* item : Subtree(ItemOf(*this))) {
        // States are made for the matches alone.
        if (NameOfItem(*item) == wanted)
            found.push_back(NodeOf(item));
    }
    return found;
}

Node Node::Find(const std::string& name) const {
    const std::vector<Node> found = FindAll(name);
    const auto active = std::ranges::find_if(found, &Node::IsActive);
    return active != found.end() ? *active : found.empty() ? Node() : found.front();
}

RectTransform Node::Rect() const {
    return RectTransform(*this);
}

float Node::Alpha() const {
    return static_cast<float>(ItemOf(*this).opacity());
}

void Node::SetAlpha(float alpha) const {
    ItemOf(*this).setOpacity(alpha);
}

Color Node::GetColor() const {
    return Get("color").ToColor();
}

void Node::SetColor(Color color) const {
    Set("color", color);
}

// The name may be a dotted path such as `font.bold`, which Get and Has do not find, since they
// look up the plain name in the meta-object.
void Node::Set(const char* property, const LayoutValue& value) const {
    // Unlike a plain write, this one also ends the binding that the layout gave the property.
    if (!QQmlProperty::write(&ItemOf(*this), property, value ? value.Data()->Value : QVariant()))
        throw ArgumentError("'" + Name() + "' has no property '" + property + "' that takes this value.");
}

LayoutValue Node::Get(const char* property) const {
    if (!Has(property))
        throw ArgumentError("'" + Name() + "' has no property '" + property + "'.");
    return ValueOf(ItemOf(*this).property(property));
}

bool Node::Has(const char* property) const {
    return ItemOf(*this).metaObject()->indexOfProperty(property) >= 0;
}

Subscription Node::Watch(const char* signal, std::function<void()> listener) const {
    QQuickItem& item = ItemOf(*this);
    const QMetaObject& type = *item.metaObject();
    // Runs backwards because a type's own methods follow the inherited ones, so the most derived
    // match is found first.
    for (int index = type.methodCount() - 1; index >= 0; --index) {
        if (type.method(index).name() != signal)
            continue;
        // The relay is a child of the item and dies with it. The QPointer is then null, and ending
        // the subscription later deletes nothing.
        const QPointer relay = MakeChild<SignalRelay>(&item, std::move(listener));
        QMetaObject::connect(&item, index, relay, SignalRelay::staticMetaObject.indexOfSlot("relay()"));
        return Subscription([relay] { std::unique_ptr<SignalRelay>(relay.data()).reset(); });
    }
    throw ArgumentError("'" + Name() + "' has no signal '" + signal + "'.");
}

void Node::OnPointer(PointerEventType type, std::function<void(const PointerEvent&)> listener) const {
    QQuickItem& item = ItemOf(*this);
    // Once the buttons are set this is false, so further listeners do not add more filters. Items
    // that accept presses already are left to handle them.
    if (!item.acceptedMouseButtons()) {
        item.setAcceptedMouseButtons(Qt::LeftButton);
        item.installEventFilter(MakeChild<PressStopper>(&item));
    }
    State().TakesPointer = true;
    // Detached, so the listener stays until ClearListeners runs at the item's end.
    State().Pointer.at(static_cast<std::size_t>(type)).Subscribe(std::move(listener)).Detach();
}

std::vector<Component*> Node::ComponentsInChildren() const {
    std::vector<Component*> components;
    for (QQuickItem* item : Subtree(ItemOf(*this))) {
        if (const NodeState* state = FindState(item))
            std::ranges::transform(state->Components, back_inserter(components), [](auto& one) { return one.get(); });
    }
    return components;
}

Component* Node::FindComponent(bool (*matches)(Component*), Search search) const {
    if (search == Search::Down) {
        const std::vector<Component*> components = ComponentsInChildren();
        const auto found = std::ranges::find_if(components, matches);
        return found == components.end() ? nullptr : *found;
    }
    // Self stops after one turn because the next node is empty; Up goes on to the canvas and gives
    // the nearest match.
    for (Node node = NodeOf(&ItemOf(*this)); node; node = search == Search::Up ? node.Parent() : Node()) {
        for (const std::shared_ptr<Component>& component : node.State().Components) {
            if (matches(component.get()))
                return component.get();
        }
    }
    return nullptr;
}

void Node::Attach(std::shared_ptr<Component> component) const {
    ComponentHost::Attach(*this, std::move(component));
}

Vector2 RectTransform::Size() const {
    return SizeOf(ItemOf(*this));
}

void RectTransform::SetSize(Vector2 size) const {
    SetWidth(size.X);
    SetHeight(size.Y);
}

void RectTransform::SetWidth(float width) const {
    // Takes in the change before the resize, while Width still gives the old value. A node
    // spanning a 200 wide parent and set to 150 gets a delta of -50, and becomes 250 when the
    // parent grows to 300.
    PlacementOf(*this).SizeDelta.X += width - Width();
    Resize(ItemOf(*this), Qt::Horizontal, width);
}

void RectTransform::SetHeight(float height) const {
    PlacementOf(*this).SizeDelta.Y += height - Height();
    Resize(ItemOf(*this), Qt::Vertical, height);
}

Vector2 RectTransform::PreferredSize() const {
    return {static_cast<float>(ItemOf(*this).implicitWidth()), static_cast<float>(ItemOf(*this).implicitHeight())};
}

void RectTransform::RebuildLayout() const {
    // A layout's size depends on those around it as well as those inside, so all are settled together.
    PolishWindow(*ItemOf(*this).window());
}

// Measured from where the item is now, not from the stored position, so it also holds for items
// that QML or a layout has placed.
Vector2 RectTransform::AnchoredPosition() const {
    const Placement& place = PlacementOf(*this);
    return PivotPoint(ItemOf(*this), place) - AnchorPoint(ItemOf(*this), place);
}

void RectTransform::SetAnchoredPosition(Vector2 position) const {
    Place(ItemOf(*this), PlacementOf(*this), position);
}

Vector2 RectTransform::LocalPosition() const {
    const RectTransform parent = Parent().Rect();
    // Both points count from the parent's bottom-left. A pivot at (10, 75) in a 200 by 100 parent
    // with a centred pivot gives (-90, 25).
    return PivotPoint(ItemOf(*this), PlacementOf(*this)) - parent.Pivot() * parent.Size();
}

void RectTransform::SetLocalPosition(Vector2 position) const {
    // Local and anchored positions differ by a fixed offset, so moving one by the missing distance
    // moves the other equally.
    SetAnchoredPosition(AnchoredPosition() + position - LocalPosition());
}

Vector2 RectTransform::WorldPosition() const {
    // Goes through the parent's space, so the node's own scale and rotation do not shift the
    // result. The canvas has no parent and maps its own pivot.
    return Parent() ? Parent().Rect().ToWorld(LocalPosition()) : ToWorld({});
}

void RectTransform::SetWorldPosition(Vector2 position) const {
    SetLocalPosition(Parent().Rect().ToLocal(position));
}

Bounds RectTransform::WorldBounds() const {
    const QQuickItem& item = ItemOf(*this);
    const QRectF area = item.mapRectToScene(QRectF({}, item.size()));
    // With y down, the scene rectangle's bottom-left becomes the lowest corner on the canvas. For
    // a rotated node this is the upright box around it.
    return {SceneToCanvas(area.bottomLeft()), SceneToCanvas(area.topRight())};
}

Vector2 RectTransform::ToLocal(Vector2 worldPoint) const {
    // For a 100 by 40 item with a centred pivot, the item point (60, 10) is (10, -10) from the
    // pivot, and (10, 10) once y points up.
    const QPointF point = ItemOf(*this).mapFromScene(CanvasToScene(worldPoint)) - PivotInItem(*this);
    return {static_cast<float>(point.x()), static_cast<float>(-point.y())};
}

Vector2 RectTransform::ToWorld(Vector2 localPoint) const {
    return SceneToCanvas(ItemOf(*this).mapToScene(PivotInItem(*this) + QPointF(localPoint.X, -localPoint.Y)));
}

Vector2 RectTransform::Pivot() const {
    return PlacementOf(*this).Pivot;
}

void RectTransform::SetPivot(Vector2 pivot) const {
    // Read before the pivot changes, since it is measured to the pivot. With equal anchors, going
    // from pivot x 0 to 0.5 moves a 100 wide node 50 to the left.
    const Vector2 position = AnchoredPosition();
    PlacementOf(*this).Pivot = pivot;
    SetAnchoredPosition(position);
}

Vector2 RectTransform::AnchorMin() const {
    return PlacementOf(*this).AnchorMin;
}

Vector2 RectTransform::AnchorMax() const {
    return PlacementOf(*this).AnchorMax;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) const {
    const Vector2 position = AnchoredPosition();
    Placement& place = PlacementOf(*this);
    place.AnchorMin = min;
    place.AnchorMax = max;
    // Drops any earlier size difference, so a spanning axis comes out exactly as long as its span.
    place.SizeDelta = {};
    SetAnchoredPosition(position);
}

void RectTransform::Stretch() const {
    SetAnchors({0, 0}, {1, 1});
    // SetAnchors has kept the old offset, which would leave the node beside its parent's area
    // instead of over it.
    SetAnchoredPosition({});
}

float RectTransform::Scale() const {
    return static_cast<float>(ItemOf(*this).scale());
}

void RectTransform::SetScale(float scale) const {
    ItemOf(*this).setScale(scale);
}

float RectTransform::Rotation() const {
    // Qt counts clockwise degrees as positive, so the sign is turned here and in SetRotation.
    return static_cast<float>(-ItemOf(*this).rotation());
}

void RectTransform::SetRotation(float degrees) const {
    ItemOf(*this).setRotation(-degrees);
}

} // namespace VEXO::inline Engine
