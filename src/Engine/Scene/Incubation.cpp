#include "Engine/Scene/Incubation.h"

#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"

#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlIncubator>

#include <algorithm>
#include <atomic>
#include <deque>

namespace VEXO::inline Engine {
namespace {

/// Puts what it builds into a holder that is never drawn.
class Incubator final : public QQmlIncubator {
public:
    explicit Incubator(QQuickItem& holder) : QQmlIncubator(Asynchronous), _holder(holder) {}

private:
    void setInitialState(QObject* object) override {
        object->setParent(&_holder);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(&_holder);
    }

    QQuickItem& _holder;
};

std::string ErrorsOf(const QList<QQmlError>& errors) {
    QStringList lines;
    for (const QQmlError& error : errors)
        lines.push_back(error.toString());
    return lines.join('\n').toStdString();
}

} // namespace

struct Incubation::State {
    State(QQmlComponent& source, const Node& parent)
        : Source(&source), Parent(&ItemOf(parent)), Holder(std::make_unique<QQuickItem>()), Builder(*Holder) {
        // Not a child object of the parent, which may be destroyed first.
        Holder->setParentItem(Parent);
        Holder->setVisible(false);
        Holder->setSize(Parent->size());
    }

    ~State() { Builder.clear(); }

    void Start() {
        if (std::exchange(IsStarted, true))
            return;
        QQmlComponent& component = *Source;
        QQmlContext* context = component.creationContext();
        component.create(Builder, context ? context : component.engine()->rootContext());
    }

    /// Kept for as long as the engine.
    QQmlComponent* Source;
    QPointer<QQuickItem> Parent;
    std::unique_ptr<QQuickItem> Holder;
    Incubator Builder;
    /// Completed while it was being built; their components are made with the rest.
    std::vector<QPointer<Script>> Scripts;
    bool IsStarted = false;
};

namespace {

/// Those that are still being built, oldest first. Only the first is handed to the QML engine, so that what the
/// engine completes belongs to it.
std::deque<Incubation::State*> underWay;

/// Set while a `FixedSteps` exists.
std::optional<int> fixedSteps;

QQmlIncubationController& Controller(QQmlComponent& component) {
    static QQmlIncubationController controller;
    if (component.engine()->incubationController() != &controller)
        component.engine()->setIncubationController(&controller);
    return controller;
}

} // namespace

Incubation::Incubation(const std::string& layoutName, const Node& parent)
    : _state(std::make_unique<State>(LayoutOf(layoutName), parent)) {
    underWay.push_back(_state.get());
}

Incubation::Incubation(Incubation&&) noexcept = default;
Incubation& Incubation::operator=(Incubation&&) noexcept = default;

Incubation::~Incubation() {
    if (_state)
        std::erase(underWay, _state.get());
}

bool Incubation::BuildFor(TimeSpan budget) {
    QElapsedTimer clock;
    clock.start();
    int stepsLeft = fixedSteps.value_or(0);
    while (!underWay.empty()) {
        State& state = *underWay.front();
        QQmlIncubationController& controller = Controller(*state.Source);
        state.Start();
        ComponentHost::CollectScriptsOf(state.Scripts, [&] {
            if (fixedSteps) {
                // Interrupted as soon as it may be, the engine takes a single step.
                std::atomic<bool> goesOn = false;
                for (; stepsLeft > 0 && state.Builder.isLoading(); --stepsLeft)
                    controller.incubateWhile(&goesOn);
                return;
            }
            const auto left = static_cast<int>(budget.TotalMilliseconds() - static_cast<double>(clock.elapsed()));
            if (state.Builder.isLoading() && left > 0)
                controller.incubateFor(left);
        });
        if (state.Builder.isLoading())
            return false;
        underWay.pop_front();
    }
    return true;
}

Incubation::FixedSteps::FixedSteps(int steps) : _before(std::exchange(fixedSteps, steps)) {}

Incubation::FixedSteps::~FixedSteps() {
    fixedSteps = _before;
}

bool Incubation::IsBuilt() const {
    if (_state->Builder.isError())
        throw FormatError(ErrorsOf(_state->Builder.errors()));
    return _state->Builder.isReady();
}

Node Incubation::Instantiate() {
    State& state = *_state;
    std::erase(underWay, &state);
    state.Start();
    ComponentHost::CollectScriptsOf(state.Scripts, [&] { state.Builder.forceCompletion(); });
    IsBuilt();
    if (!state.Parent)
        ThrowNullReference(typeid(QQuickItem*));
    auto* root = qobject_cast<QQuickItem*>(state.Builder.object());
    if (!root)
        throw FormatError(state.Source->url().fileName().toStdString() + ": the root is not an item");

    // From here on the root is ours to destroy.
    state.Builder.clear();
    try {
        ComponentHost::CreateScriptsOf([&] {
            for (const QPointer<Script>& script : std::exchange(state.Scripts, {})) {
                if (script)
                    ComponentHost::AddPending(*script);
            }
            root->setParent(state.Parent);
            root->setParentItem(state.Parent);
        });
    } catch (...) {
        ComponentHost::DestroyNow(*root);
        throw;
    }
    return NodeOf(root);
}

void Incubation::ThrowMissingComponent(const Node& root, const std::type_info& type) {
    ThrowMissingRootComponent(root, type);
}

} // namespace VEXO::inline Engine
