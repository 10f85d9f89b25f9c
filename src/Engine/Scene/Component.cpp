/*
 * Turns the scripts of layouts into components and runs them from creation to destruction. Scripts
 * wait in a queue until CreatePending makes, binds and creates their components. SyncActivity
 * alone decides whether a component runs and queues it for its start; StartPending then starts it
 * and enters it in the update lists, which RunUpdates walks and thins out. Nodes to be removed
 * wait until DestroyPending, which ends their components before their items go. The queues are
 * plain globals without a lock, so all of this belongs on one thread.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"

#include <QQmlContext>

#include <unordered_map>

namespace VEXO::inline Engine {
namespace {

using Components = std::vector<Handle<Component>>;

// Made at its first use, so that registering works even while the globals of other files are still
// being initialised.
auto& Factories() {
    static std::unordered_map<std::string, std::shared_ptr<Component> (*)()> factories;
    return factories;
}

// A script may be destroyed while it waits; its pointer then turns null and CreatePending skips
// it.
std::vector<QPointer<Script>> pendingScripts;
std::vector<Node> doomed;
Components awaitingStart;
Components updating;
Components lateUpdating;
Components fixedUpdating;

/// While the tree is being changed: the components whose node has become active or inactive.
Components* changedActivity = nullptr;

std::string FileOf(const Script* script) {
    return script ? qmlContext(script)->baseUrl().fileName().toStdString() : "A layout";
}

// An item without a parent has depth 1, its child 2, and no item at all 0.
int DepthOf(const QQuickItem* item) {
    return item ? 1 + DepthOf(item->parentItem()) : 0;
}

LayoutValue LookUp(const char* name, const QQuickItem& owner, const Script* script) {
    if (script) {
        // Properties that Script has itself come before this count, and an absent one gives -1, so
        // only those added in the layout pass. After them come the ids of the layout, and last the
        // owner's own properties.
        if (script->metaObject()->indexOfProperty(name) >= Script::staticMetaObject.propertyCount())
            return ValueOf(script->property(name));
        if (QObject* item = qmlContext(script)->objectForName(name))
            return ValueOf(QVariant::fromValue(item));
    }
    return ValueOf(owner.property(name));
}

} // namespace

void Detail::RegisterComponent(const char* name, std::shared_ptr<Component> (*create)()) {
    if (!Factories().emplace(name, create).second)
        throw ArgumentError(std::string("Two components are named ") + name);
}

void Detail::ThrowNoSuchComponent(const std::type_info& type) {
    throw FormatError("the item has no component " + NameOf(type));
}

// The flag is shared so that a copy of the pointer can still be read after the component is gone.
Component::Component() : _isAlive(std::make_shared<bool>(true)) {}

Component::~Component() {
    *_isAlive = false;
}

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    ComponentHost::SyncActivity(*this);
}

void Component::Keep(Subscription subscription) {
    // Once the component has ended, the subscription is let go of on return, since nothing would
    // clear it from the list any more.
    if (*_isAlive)
        _kept.push_back(std::move(subscription));
}

void ComponentHost::AddPending(Script& script) {
    pendingScripts.emplace_back(&script);
}

// Creates at once only what `make` queues. The scripts that waited before are set aside meanwhile
// and come back even when something throws.
void ComponentHost::CreateScriptsOf(const std::function<void()>& make) {
    auto others = std::exchange(pendingScripts, {});
    const ScopeExit restore([&] { pendingScripts = std::move(others); });
    make();
    CreatePending();
}

// Like CreateScriptsOf, but hands the queued scripts to the caller without creating them. What
// `scripts` held before stays in front, so several calls can fill one list.
void ComponentHost::CollectScriptsOf(std::vector<QPointer<Script>>& scripts, const std::function<void()>& make) {
    auto others = std::exchange(pendingScripts, std::move(scripts));
    const ScopeExit restore([&] { scripts = std::exchange(pendingScripts, std::move(others)); });
    make();
}

void ComponentHost::CreatePending() {
    // Qt completes scripts last to first. Inner ones go first, and equals in the order of their layout.
    auto pending = std::exchange(pendingScripts, {});
    std::erase_if(pending, [](const QPointer<Script>& script) { return !script; });
    std::ranges::reverse(pending);
    // Each owner's depth is found once, not at every comparison.
    std::vector<std::pair<int, Script*>> byDepth;
    byDepth.reserve(pending.size());
    for (Script* script : pending)
        byDepth.emplace_back(DepthOf(script->Owner), script);
    // Deepest first, with a stable sort to keep the reversed order among equals. Queued as second
    // (3), first (3), outer (2), they become outer, first, second by reversing, and first, second,
    // outer here.
    std::ranges::stable_sort(byDepth, std::greater(), &std::pair<int, Script*>::first);
    std::vector<Script*> scripts;
    scripts.reserve(byDepth.size());
    for (const auto& [depth, script] : byDepth)
        scripts.push_back(script);

    std::vector<std::shared_ptr<Component>> components;
    // Adopting, binding and creating are three separate passes: when the first field is bound or
    // the first OnCreate runs, every component of the batch is already on its node.
    for (const Script* script : scripts) {
        const auto factory = Factories().find(script->Type.toStdString());
        if (factory == Factories().end() || !script->Owner)
            throw FormatError(FileOf(script) + ": no component '" + script->Type.toStdString() + "' can be attached");
        Adopt(NodeOf(script->Owner), components.emplace_back(factory->second()));
    }
    for (std::size_t index = 0; index < scripts.size(); ++index)
        Bind(*components[index], scripts[index]);
    for (const auto& component : components)
        Create(*component);
}

void ComponentHost::Attach(const Node& node, std::shared_ptr<Component> component) {
    Adopt(node, component);
    Bind(*component, nullptr);
    Create(*component);
}

void ComponentHost::Adopt(const Node& node, const std::shared_ptr<Component>& component) {
    component->_node = node;
    node.State().Components.push_back(component);
    // The handle is tested before use, as the item may outlive the component. While ChangeActivity
    // is at work, the component is only noted down.
    QObject::connect(&ItemOf(node), &QQuickItem::visibleChanged, [handle = Handle(component.get())] {
        if (changedActivity)
            changedActivity->push_back(handle);
        else if (handle)
            SyncActivity(*handle);
    });
}

void ComponentHost::Bind(Component& component, Script* script) {
    // The fields are taken out, so a component is bound once. Without a script, only the owner's
    // properties are searched.
    for (const Detail::Field& field : std::exchange(component._fields, {})) {
        try {
            if (const LayoutValue value = LookUp(field.Name, ItemOf(component._node), script))
                field.Assign(field.Value, value);
            else if (!field.IsOptional)
                throw FormatError("there is no property or id of that name");
        } catch (const std::exception& error) {
            throw FormatError(FileOf(script) + ": cannot bind '" + field.Name + "' of " + NameOf(typeid(component)) +
                              ": " + error.what());
        }
    }
}

void ComponentHost::Create(Component& component) {
    Console::Guarded([&] {
        for (const auto& setUp : std::exchange(component._setUps, {}))
            setUp();
        component.OnCreate();
    });
    // Set after OnCreate, so that a change of visibility or of SetEnabled during it cannot enable
    // the component early.
    component._isCreated = true;
    SyncActivity(component);
}

// Waits until the whole change is made, so that OnEnable and OnDisable do not see a half-changed
// tree. A nested call gathers into its own list and then gives the outer one back. A component
// noted twice does no harm, as the second SyncActivity finds nothing new.
void ComponentHost::ChangeActivity(const std::function<void()>& change) {
    Components changed;
    {
        const ScopeExit restore([outer = std::exchange(changedActivity, &changed)] { changedActivity = outer; });
        change();
    }
    for (const Handle<Component>& component : changed) {
        if (component)
            SyncActivity(*component);
    }
}

void ComponentHost::SyncActivity(Component& component) {
    const bool shouldRun = component._isCreated && component._isEnabled && component._node.IsActive();
    // The new state is stored before the callback runs, so a nested call compares against it and
    // does not repeat the callback.
    if (std::exchange(component._isRunning, shouldRun) == shouldRun)
        return;
    // Turned off and on again before its start, a component is queued twice; StartPending starts
    // it once.
    if (shouldRun && !component._hasStarted)
        awaitingStart.push_back(&component);
    Console::Guarded([&] { shouldRun ? component.OnEnable() : component.OnDisable(); });
}

void ComponentHost::StartPending() {
    if (!pendingScripts.empty())
        Console::Guarded(&CreatePending);
    // Starting one component may activate others. They go into a fresh list and are started in the
    // next round of this loop.
    while (!awaitingStart.empty()) {
        // A component may measure its layout when it starts.
        PolishWindow(*CanvasItem().window());
        for (const Handle<Component>& component : std::exchange(awaitingStart, {})) {
            // The order matters: a component that is not running is dropped without being marked
            // as started, so SyncActivity queues it again when it is next enabled.
            if (!component || !component->_isRunning || std::exchange(component->_hasStarted, true))
                continue;
            // Each component enters all three lists; RunUpdates takes it out of those whose flag
            // it does not have.
            for (Components* list : {&updating, &lateUpdating, &fixedUpdating})
                list->push_back(component);
            Console::Guarded([&] { component->Start(); });
        }
    }
}

// The list must not grow during the walk, so StartPending, which adds to it, may not be called
// from within an update.
void ComponentHost::RunUpdates(Components& list, void (Component::*update)(), bool Component::* has) {
    for (const Handle<Component>& handle : list) {
        if (Component* component = handle.Get(); component && component->_isRunning)
            Console::Guarded([&] { (component->*update)(); });
    }
    // Removal waits until the walk is over. A component that is merely not running stays as long
    // as its flag is set.
    std::erase_if(list, [&](const Handle<Component>& handle) { return !handle || !((*handle).*has); });
}

void ComponentHost::Update() {
    RunUpdates(updating, &Component::Update, &Component::_hasUpdate);
}

void ComponentHost::LateUpdate() {
    RunUpdates(lateUpdating, &Component::LateUpdate, &Component::_hasLateUpdate);
}

void ComponentHost::FixedUpdate() {
    RunUpdates(fixedUpdating, &Component::FixedUpdate, &Component::_hasFixedUpdate);
}

void ComponentHost::DestroyLater(const Node& node) {
    doomed.push_back(node);
}

void ComponentHost::DestroyPending() {
    // An OnDestroy may doom further nodes, so this repeats until none are left. A node that went
    // along with its parent is skipped.
    while (!doomed.empty()) {
        for (const Node& node : std::exchange(doomed, {})) {
            if (node)
                DestroyNow(ItemOf(node));
        }
    }
}

void ComponentHost::DestroyNow(QQuickItem& root) {
    // Shared pointers keep the components in existence until this function returns, even after
    // their items are gone.
    std::vector<std::shared_ptr<Component>> components;
    for (QQuickItem* item : Subtree(root)) {
        if (const NodeState* state = FindState(item))
            components.insert(components.end(), state->Components.begin(), state->Components.end());
    }
    End(components);
    // A change of visibility inside the destructor would have nested layouts call their half-destroyed parent.
    root.setVisible(false);
    std::unique_ptr<QQuickItem>(&root).reset();
}

// Works in passes, so that each OnDestroy still finds the other components with their
// subscriptions and lifetimes intact.
void ComponentHost::End(const std::vector<std::shared_ptr<Component>>& components) {
    for (const auto& component : components) {
        // Clearing the flag first makes SyncActivity call OnDisable if the component was running.
        // Components never created, or already ended, get no callbacks.
        if (!std::exchange(component->_isCreated, false))
            continue;
        SyncActivity(*component);
        Console::Guarded([&] { component->OnDestroy(); });
    }
    for (const auto& component : components) {
        component->_kept.clear();
        *component->_isAlive = false;
    }
    for (const auto& component : components)
        component->EndLifetime();
}

} // namespace VEXO::inline Engine
