#include "Engine/Scene/Incubation.h"

#include "Engine/Base/Platform.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Scene/Qt/Internals.h"
#include "Engine/Scene/Qt/Items.h"
#include "Engine/Tasks/FrameLoop.h"
#include "Engine/Tasks/Waits.h"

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

    ~State() {
        // An incubator that is destroyed leaves its work in the engine's queue; cleared, it drops what it built.
        if (Item)
            Item->clear();
        Builder.clear();
    }

    void Start() {
        if (std::exchange(IsStarted, true))
            return;
        QQmlComponent& component = *Source;
        QQmlContext* context = component.creationContext();
        component.create(Builder, context ? context : component.engine()->rootContext());
    }

    /// The builder of the stock's next item once the one before is done, or null when every stock is full or an item
    /// could not be built, which `IsBuilt` then tells of.
    Incubator* NextItem() {
        if (Item && Item->isLoading())
            return Item.get();
        if (Item && Item->isError())
            return nullptr;
        if (Item) {
            // The item stays where its builder put it.
            Item->clear();
            Item.reset();
        }
        while (!Stocks.empty() && (!Stocks.front() || Stocks.front()->Missing() == 0))
            Stocks.pop_front();
        if (Stocks.empty())
            return nullptr;
        Stock& stock = *Stocks.front();
        Item = std::make_unique<Incubator>(stock);
        QQmlContext* context = stock.Source->creationContext();
        stock.Source->create(*Item, context ? context : qmlContext(&stock));
        return Item.get();
    }

    /// Kept for as long as the engine.
    QQmlComponent* Source;
    QPointer<QQuickItem> Parent;
    std::unique_ptr<QQuickItem> Holder;
    Incubator Builder;
    /// Completed while it was being built; their components are made with the rest.
    std::vector<QPointer<Script>> Scripts;
    /// Completed while it was being built, and filled after its layout, one item at a time.
    std::deque<QPointer<Stock>> Stocks;
    std::unique_ptr<Incubator> Item;
    bool IsStarted = false;
};

namespace {

/// Those that are still being built, oldest first. Only the first is handed to the QML engine, so that what the
/// engine completes belongs to it.
std::deque<Incubation::State*> underWay;

/// In milliseconds, the engine's unit: how long building that can wait goes on before it looks for events.
constexpr int SliceBetweenEvents = 1;

/// Set while a `FixedSteps` exists.
std::optional<int> fixedSteps;

/// The engine of the layouts built so far.
QPointer<QQmlEngine> layoutEngine;

/// The incubation whose objects are being completed, which takes the stocks among them.
Incubation::State* completing = nullptr;

/// Runs `build` for the incubation, which collects the scripts and stocks that it completes.
void BuildAs(Incubation::State& state, const std::function<void()>& build) {
    Incubation::State* const before = std::exchange(completing, &state);
    const ScopeExit restore([&] { completing = before; });
    ComponentHost::CollectScriptsOf(state.Scripts, build);
}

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
    layoutEngine = _state->Source->engine();
}

Incubation::Incubation(Incubation&&) noexcept = default;
Incubation& Incubation::operator=(Incubation&&) noexcept = default;

Incubation::~Incubation() {
    if (_state)
        std::erase(underWay, _state.get());
}

bool Incubation::BuildFor(TimeSpan budget) {
    return Build(budget, nullptr, {});
}

bool Incubation::BuildFor(TimeSpan budget, const std::function<bool()>& isEnough) {
    return Build(budget, nullptr, isEnough);
}

bool Incubation::BuildWhileIdleFor(TimeSpan budget) {
    return Build(budget, fixedSteps ? nullptr : &FrameLoop::NothingPosted(), {});
}

bool Incubation::Build(TimeSpan budget, const std::atomic<bool>* goesOn, const std::function<bool()>& isEnough) {
    QElapsedTimer clock;
    clock.start();
    int stepsLeft = fixedSteps.value_or(0);
    // Work that can wait gives way to the events that come for the main thread as well, after a slice of its own: the
    // engine looks only at a flag, so it is asked for a slice at a time, and the events between them.
    const bool yieldsToEvents = goesOn != nullptr;
    bool hasBuilt = false;
    const auto hasTime = [&] {
        if (goesOn && !goesOn->load())
            return false;
        if (yieldsToEvents && hasBuilt && Platform::AreEventsWaiting())
            return false;
        return fixedSteps ? stepsLeft > 0 : static_cast<double>(clock.elapsed()) < budget.TotalMilliseconds();
    };
    const auto build = [&](QQmlIncubationController& controller, QQmlIncubator& builder) {
        if (fixedSteps) {
            // Interrupted as soon as it may be, the engine takes a single step.
            std::atomic<bool> oneStep = false;
            for (; stepsLeft > 0 && builder.isLoading(); --stepsLeft)
                controller.incubateWhile(&oneStep);
            return;
        }
        while (builder.isLoading() && hasTime()) {
            const auto left = static_cast<int>(budget.TotalMilliseconds() - static_cast<double>(clock.elapsed()));
            if (left <= 0)
                return;
            hasBuilt = true;
            // The engine only reads the flag, between two of its steps.
            if (!yieldsToEvents) {
                controller.incubateFor(left);
                return;
            }
            controller.incubateWhile(const_cast<std::atomic<bool>*>(goesOn), std::min(left, SliceBetweenEvents));
        }
    };
    while (!underWay.empty() && !(isEnough && isEnough())) {
        if (!hasTime())
            return false;
        State& state = *underWay.front();
        QQmlIncubationController& controller = Controller(*state.Source);
        state.Start();
        bool isDone = false;
        BuildAs(state, [&] {
            build(controller, state.Builder);
            if (state.Builder.isLoading())
                return;
            // A faulty layout is done with, and `IsBuilt` tells of it.
            isDone = state.Builder.isError();
            if (isDone)
                return;
            // Then the stocks' items, each a layout of its own.
            while (Incubator* item = state.NextItem()) {
                if (!hasTime())
                    return;
                build(controller, *item);
            }
            isDone = true;
        });
        if (!isDone)
            return false;
        underWay.pop_front();
    }
    return true;
}

void Incubation::CollectGarbageWhenIdle() {
    static bool isPending = false;
    if (std::exchange(isPending, true))
        return;
    // After the screen's entrance and its first data.
    constexpr int Later = 16;
    []() -> Task<> {
        co_await DelayFrames(Later);
        co_await WaitUntil([] { return underWay.empty(); });
        isPending = false;
        if (layoutEngine)
            layoutEngine->collectGarbage();
    }()
                .Forget();
}

Incubation::FixedSteps::FixedSteps(int steps) : _before(std::exchange(fixedSteps, steps)) {}

Incubation::FixedSteps::~FixedSteps() {
    fixedSteps = _before;
}

bool Incubation::IsUnderWay() const {
    return std::ranges::count(underWay, _state.get()) > 0;
}

bool Incubation::IsBuiltBefore(const Incubation& other) const {
    const auto mine = std::ranges::find(underWay, _state.get());
    return mine != underWay.end() && std::find(std::next(mine), underWay.end(), other._state.get()) != underWay.end();
}

bool Incubation::IsBuilt() const {
    if (_state->Builder.isError())
        throw FormatError(ErrorsOf(_state->Builder.errors()));
    if (_state->Item && _state->Item->isError())
        throw FormatError(ErrorsOf(_state->Item->errors()));
    return _state->Builder.isReady() && !_state->Item &&
           std::ranges::all_of(_state->Stocks,
                               [](const QPointer<Stock>& stock) { return !stock || !stock->Missing(); });
}

Node Incubation::Instantiate() {
    State& state = *_state;
    std::erase(underWay, &state);
    state.Start();
    BuildAs(state, [&] {
        state.Builder.forceCompletion();
        if (!state.Builder.isReady())
            return;
        while (Incubator* item = state.NextItem())
            item->forceCompletion();
    });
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

bool BuildInIncubation(Stock& stock) {
    if (!completing)
        return false;
    completing->Stocks.emplace_back(&stock);
    return true;
}

void Incubation::ThrowMissingComponent(const Node& root, const std::type_info& type) {
    ThrowMissingRootComponent(root, type);
}

} // namespace VEXO::inline Engine
