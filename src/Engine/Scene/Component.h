#pragma once

#include "Engine/Base/TimeSpan.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Widgets.h"
#include "Engine/Tasks/Task.h"

#include <map>

namespace VEXO::inline Engine {

class Sequence;

namespace Detail {

struct Field {
    const char* Name;
    bool IsOptional;
    void* Value;
    void (*Assign)(void* value, const LayoutValue& source);
};

void RegisterComponent(const char* name, std::shared_ptr<Component> (*create)());

} // namespace Detail

/// The behaviour of a node. A layout attaches one with `Script { type: "Name" }`, once its source file has said
/// `VEXO_COMPONENT(Name)`. The node owns it; everybody else holds a `Handle`.
///
/// Its life: fields bound and `OnCreate`, inner nodes before outer ones, active or not; `OnEnable` and `OnDisable`
/// as its node becomes active and inactive; `Start` once, before the first frame in which it is drawn; the updates
/// while it is enabled; `OnDestroy` at the end of the frame in which its node was destroyed, while the nodes and
/// components inside can still be used. Its coroutines end at their next `co_await` after that.
/// An exception from a hook is reported and stops nothing else.
class Component : public Lifetime {
public:
    Component();
    Component(const Component&) = delete;
    ~Component() override;

    const Node& GetNode() const { return _node; }
    RectTransform Rect() const { return _node.Rect(); }
    void SetActive(bool isActive) const { _node.SetActive(isActive); }
    bool IsActiveSelf() const { return _node.IsActiveSelf(); }
    /// Destroys its node at the end of the frame.
    void Destroy() const { _node.Destroy(); }

    /// A component that is switched off behaves as if its node were inactive.
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return _isRunning; }
    bool HasStarted() const { return _hasStarted; }

    /// Holds a subscription until the component is destroyed.
    void Keep(Subscription subscription);

    std::shared_ptr<const bool> AliveFlag() const { return _isAlive; }
    void AddField(const Detail::Field& field) { _fields.push_back(field); }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// For the constructor of a base class: runs just before `OnCreate`, so no derived class has to call its base.
    void WhenCreated(std::function<void()> setUp) { _setUps.push_back(std::move(setUp)); }

private:
    friend class ComponentHost;

    // A component that does not override one of these is not asked again.
    virtual void Update() { _hasUpdate = false; }
    virtual void LateUpdate() { _hasLateUpdate = false; }
    virtual void FixedUpdate() { _hasFixedUpdate = false; }

    Node _node;
    std::shared_ptr<bool> _isAlive;
    std::vector<Detail::Field> _fields;
    std::vector<std::function<void()>> _setUps;
    std::vector<Subscription> _kept;
    bool _isCreated = false;
    bool _isEnabled = true;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
    bool _hasFixedUpdate = true;
};

namespace Detail {

template <class T, class... Candidates>
concept OneOf = (std::is_same_v<T, Candidates> || ...);

template <class T>
concept NodeType = OneOf<T, Node, RectTransform, Text, Image, Selectable, Button, Toggle, InputField, Slider,
                         ScrollRect, CanvasGroup, Drawing, Sequence>;

template <class T>
concept PlainValue = std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                     OneOf<T, std::string, Color, Vector2, Sprite, Template, TimeSpan, LayoutValue>;

[[noreturn]] void ThrowNoSuchComponent(const std::type_info& type);

/// How a `T` is held and read. Whatever is no value, node or collection is a component, which may thus be
/// merely declared where a field names it.
template <class T>
struct Binding {
    using Held = Handle<T>;

    static Held Read(const LayoutValue& source) {
        const Node node = source.ToNode();
        if (const Held component = node.GetComponent<T>())
            return component;
        if constexpr (requires { requires T::AttachesOnDemand; })
            return node.AddComponent<T>();
        ThrowNoSuchComponent(typeid(T));
    }
};

template <NodeType T>
struct Binding<T> {
    using Held = T;
    static T Read(const LayoutValue& source) { return T(source.ToNode()); }
};

template <PlainValue T>
struct Binding<T> {
    using Held = T;

    static T Read(const LayoutValue& source) {
        if constexpr (std::is_same_v<T, bool>)
            return source.ToBool();
        else if constexpr (std::is_arithmetic_v<T>)
            return static_cast<T>(source.ToNumber());
        else if constexpr (std::is_enum_v<T>)
            return static_cast<T>(static_cast<std::int64_t>(source.ToNumber()));
        else if constexpr (std::is_same_v<T, std::string>)
            return source.ToText();
        else if constexpr (std::is_same_v<T, Color>)
            return source.ToColor();
        else if constexpr (std::is_same_v<T, Vector2>)
            return source.ToVector();
        else if constexpr (std::is_same_v<T, Sprite>)
            return source.ToSprite();
        else if constexpr (std::is_same_v<T, Template>)
            return source.ToTemplate();
        else if constexpr (std::is_same_v<T, TimeSpan>)
            return TimeSpan::FromMilliseconds(source.ToNumber());
        else
            return source;
    }
};

template <class T>
struct Binding<std::vector<T>> {
    using Held = std::vector<typename Binding<T>::Held>;

    static Held Read(const LayoutValue& source) {
        Held list;
        for (const LayoutValue& entry : source.ToList())
            list.push_back(Binding<T>::Read(entry));
        return list;
    }
};

template <class Key, class T>
struct Binding<std::map<Key, T>> {
    using Held = std::map<Key, typename Binding<T>::Held>;

    static Held Read(const LayoutValue& source) {
        Held map;
        for (const std::string& key : source.Keys())
            map.emplace(Binding<Key>::Read(key), Binding<T>::Read(source[key]));
        return map;
    }
};

template <class T>
struct Binding<Handle<T>> : Binding<T> {};

} // namespace Detail

template <class T>
T LayoutValue::As() const {
    return Detail::Binding<T>::Read(*this);
}

/// Marks a field that the layout need not provide; it then stays empty.
inline constexpr struct IfPresentTag {
} IfPresent;

/// A field of a component that its layout fills, by name: from a property of the `Script`, or else the item with
/// that id in the same file, or else a property of the item that carries the script.
///
/// `T` is a number, enumeration, `std::string`, `Color`, `Vector2`, `TimeSpan` (written in milliseconds), `Sprite`,
/// `Template`, `LayoutValue`, node handle or component class, or a `std::vector` or `std::map` of these.
/// `*field` is the value, which for a component is its `Handle`. A component class that declares
/// `static constexpr bool AttachesOnDemand = true` is attached to the named item when that has none.
template <class T>
class Bound {
public:
    using Held = typename Detail::Binding<T>::Held;

    Bound(Component* owner, const char* name) { owner->AddField({name, false, &_value, &Assign}); }
    Bound(Component* owner, const char* name, IfPresentTag) { owner->AddField({name, true, &_value, &Assign}); }
    /// A value that the layout may override.
    Bound(Component* owner, const char* name, Held fallback) : Bound(owner, name, IfPresent) {
        _value = std::move(fallback);
    }
    Bound(const Bound&) = delete;

    const Held& operator*() const { return _value; }
    Held& operator*() { return _value; }
    operator const Held&() const { return _value; }

    auto* operator->() const {
        if constexpr (std::is_same_v<Held, Handle<T>>)
            return _value.operator->();
        else
            return &_value;
    }

    explicit operator bool() const
        requires std::is_class_v<Held>
    {
        return static_cast<bool>(_value);
    }

private:
    static void Assign(void* value, const LayoutValue& source) {
        *static_cast<Held*>(value) = Detail::Binding<T>::Read(source);
    }

    Held _value{};
};

} // namespace VEXO::inline Engine

/// Lets layouts attach the class by its name. Goes in its source file, inside its namespace.
#define VEXO_COMPONENT(Class)                                                                                          \
    [[maybe_unused]] static const bool Class##IsComponent =                                                            \
        (::VEXO::Engine::Detail::RegisterComponent(                                                                    \
             #Class, []() -> std::shared_ptr<::VEXO::Engine::Component> { return std::make_shared<Class>(); }),        \
         true);
