#pragma once

#include "Engine/Base/Errors.h"
#include "Engine/Base/Event.h"
#include "Engine/Scene/LayoutValue.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VEXO::inline Engine {

class Component;
class RectTransform;
struct NodeState;
struct PointerEvent;
struct TemplateData;
enum class PointerEventType;

/// A reference to a component from anywhere but its own node. It tests false once the component has been
/// destroyed, and following it then throws `NullReferenceError`.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* component) : _component(component), _isAlive(component ? component->AliveFlag() : nullptr) {}

    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// The component, or null.
    T* Get() const { return _isAlive && *_isAlive ? _component : nullptr; }
    T* operator->() const {
        if (!Get())
            ThrowNullReference(typeid(T*));
        return _component;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return _isAlive == other._isAlive; }

    /// The same component as a `U`, or empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* _component = nullptr;
    std::shared_ptr<const bool> _isAlive;
};

/// A weak handle to one item of a layout; copies name the same item. It tests false when it is empty or the item
/// is gone, and using it then throws `NullReferenceError`, except where a method says otherwise.
class Node {
public:
    Node() = default;
    explicit Node(std::shared_ptr<NodeState> state) : _state(std::move(state)) {}

    /// The root of everything on display.
    static Node Canvas();
    /// A bare item that covers its parent.
    static Node Create(const std::string& name, const Node& parent);

    explicit operator bool() const;
    bool operator==(const Node& other) const { return _state == other._state; }

    /// The name given by code, or else the item's id in its layout.
    std::string Name() const;
    void SetName(const std::string& name) const;

    /// An inactive node is not drawn, takes no room and no input, and its components get no updates.
    void SetActive(bool isActive) const;
    bool IsActiveSelf() const;
    /// Whether it and all of its ancestors are active; false when it is gone.
    bool IsActive() const;

    /// Takes effect at the end of the frame. Does nothing when the node is gone.
    void Destroy() const;
    void DestroyChildren() const;

    Node Parent() const;
    /// Keeps the node's position relative to its parent, or else where it is on the canvas.
    void SetParent(const Node& parent, bool keepWorldPosition = false) const;
    std::vector<Node> Children() const;
    bool IsInside(const Node& ancestor) const;
    /// Later siblings are laid out after, and drawn over, earlier ones.
    int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsLastSibling() const;
    /// Among siblings a higher order is drawn on top, whatever their indexes.
    void SetSortingOrder(int order) const;
    int SortingOrder() const;
    /// The first node of that name at or below this one, active ones first; empty when there is none.
    Node Find(const std::string& name) const;
    std::vector<Node> FindAll(const std::string& name) const;

    RectTransform Rect() const;

    /// Opacity of the node with all that it holds.
    float Alpha() const;
    void SetAlpha(float alpha) const;
    /// The `color` of a label, picture, rectangle or control.
    Color GetColor() const;
    void SetColor(Color color) const;

    /// Any property that the layout declares, for looks that follow a state: `card.Set("selected", true)`.
    void Set(const char* property, const LayoutValue& value) const;
    LayoutValue Get(const char* property) const;
    bool Has(const char* property) const;
    /// Listens to a signal of the item, such as "heightChanged".
    Subscription Watch(const char* signal, std::function<void()> listener) const;

    /// Makes the node take pointer input, and listens for as long as it lives. See Pointer.h.
    void OnPointer(PointerEventType type, std::function<void(const PointerEvent&)> listener) const;
    bool HandlesPointer(PointerEventType type) const;
    /// Delivers an event to this node alone, as if the finger had caused it.
    void SendPointer(PointerEventType type, const PointerEvent& event) const;

    /// Empty when the node has no such component.
    template <class T>
    Handle<T> GetComponent() const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, Search::Self));
    }
    /// Looks at this node, then below it, depth first.
    template <class T>
    Handle<T> GetComponentInChildren() const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, Search::Down));
    }
    template <class T>
    Handle<T> GetComponentInParent() const {
        return dynamic_cast<T*>(FindComponent(&Is<T>, Search::Up));
    }
    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren() const {
        std::vector<Handle<T>> found;
        for (Component* component : ComponentsInChildren()) {
            if (T* match = dynamic_cast<T*>(component))
                found.push_back(match);
        }
        return found;
    }
    /// Attaches a component as a `Script` would; its fields are bound to the item's properties.
    template <class T, class... Arguments>
    Handle<T> AddComponent(Arguments&&... arguments) const {
        auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        Attach(component);
        return component.get();
    }

    /// For the engine.
    NodeState& State() const;

private:
    enum class Search { Self, Down, Up };

    template <class T>
    static bool Is(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }

    Component* FindComponent(bool (*matches)(Component*), Search search) const;
    std::vector<Component*> ComponentsInChildren() const;
    void Attach(std::shared_ptr<Component> component) const;

    std::shared_ptr<NodeState> _state;
};

/// A node's geometry, with y growing upwards. Leave an item that code moves or sizes free of layout anchors.
///
/// The anchors are fractions of the parent and the pivot is a fraction of the node; all three start at the
/// top-left corner (0, 1), unless the item declares `property point anchor` or `property point pivot`. A node
/// that code has placed keeps its pivot at its anchored position when it or its parent changes size.
class RectTransform : public Node {
public:
    RectTransform() = default;
    explicit RectTransform(Node node) : Node(std::move(node)) {}

    Vector2 Size() const;
    float Width() const { return Size().X; }
    float Height() const { return Size().Y; }
    /// In a row, column or grid layout this sets the size that the node asks for.
    void SetSize(Vector2 size) const;
    void SetWidth(float width) const;
    void SetHeight(float height) const;
    /// The size that its content asks for.
    Vector2 PreferredSize() const;
    /// Brings the layouts in and around the node up to date, so that sizes can be read at once.
    void RebuildLayout() const;

    /// From the anchor to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) const;
    /// From the parent's pivot to the pivot.
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position) const;
    /// The pivot on the canvas.
    Vector2 WorldPosition() const;
    void SetWorldPosition(Vector2 position) const;
    Bounds WorldBounds() const;
    /// Between the canvas and the node's own space, whose origin is its pivot.
    Vector2 ToLocal(Vector2 worldPoint) const;
    Vector2 ToWorld(Vector2 localPoint) const;

    Vector2 Pivot() const;
    /// Keeps the anchored position, so the node moves.
    void SetPivot(Vector2 pivot) const;
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    /// Along an axis on which they differ the node spans them. Keeps the anchored position.
    void SetAnchors(Vector2 min, Vector2 max) const;
    /// Covers the parent.
    void Stretch() const;

    /// Scale and rotation turn about the item's `transformOrigin`, by default its centre.
    float Scale() const;
    void SetScale(float scale) const;
    /// Degrees, anticlockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;
};

/// A layout, or a `Component` inside one, from which nodes are made.
class Template {
public:
    Template() = default;
    explicit Template(std::shared_ptr<const TemplateData> data) : _data(std::move(data)) {}

    /// The layout `<name>.qml`, wherever it lies under src/ or content/. Throws when it is missing or faulty.
    static Template Load(const std::string& name);
    /// Starts reading the layout, and what it uses, on Qt's loader thread, so that the main thread can do other work
    /// until `Load` asks for it; `Load` then waits for what is left. Nothing happens for a missing or loaded layout.
    static void LoadAhead(const std::string& name);
    static bool Exists(const std::string& name);
    static std::vector<std::string> AllNames();
    /// A layout given as text, for tests and previews. Never pass text from outside the program.
    static Template FromSource(const std::string& source);
    /// Has `Load` give this template under that name from now on; for tests.
    void Define(const std::string& name) const;

    explicit operator bool() const { return _data != nullptr; }

    /// Makes the nodes and their components. Throws, leaving nothing behind, when a field cannot be bound.
    Node Instantiate(const Node& parent) const;
    /// The same, giving the component of the new root.
    template <class T>
    Handle<T> Instantiate(const Node& parent) const {
        const Node root = Instantiate(parent);
        const Handle<T> component = root.GetComponent<T>();
        if (!component)
            ThrowMissingComponent(root, typeid(T));
        return component;
    }

private:
    [[noreturn]] static void ThrowMissingComponent(const Node& root, const std::type_info& type);

    std::shared_ptr<const TemplateData> _data;
};

} // namespace VEXO::inline Engine
