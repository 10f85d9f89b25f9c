#pragma once

#include "Engine/Base/TimeSpan.h"
#include "Engine/Scene/Node.h"

#include <atomic>
#include <functional>
#include <optional>

namespace VEXO::inline Engine {

/// The nodes of a layout, built a few milliseconds at a time by `BuildFor` while frames go on, out of sight and
/// without their components; `Instantiate` finishes them. Dropped before that, it destroys what it has built.
///
/// A `Repeater` inside makes its items in steps too, after its `count` has changed: a binding that reads them should
/// depend on something that changes as they come, such as their parent's `children`.
class Incubation {
public:
    /// Builds nothing yet; the nodes will go into `parent`. Throws as `Template::Load` does.
    Incubation(const std::string& layoutName, const Node& parent);
    Incubation(Incubation&&) noexcept;
    Incubation& operator=(Incubation&&) noexcept;
    ~Incubation();

    /// Builds the incubations under way, one after the other in the order in which they were made, for about
    /// `budget` of real time, or for the steps of a `FixedSteps`. Whether none is left.
    static bool BuildFor(TimeSpan budget);
    /// As `BuildFor`, but only until `isEnough` holds, which is asked before each of them; whether it holds.
    static bool BuildFor(TimeSpan budget, const std::function<bool()>& isEnough);
    /// As `BuildFor`, for work that can wait: it builds nothing while a callback waits for the main thread, and stops
    /// as soon as one is posted, or, after a slice of its own, once events wait for the main thread, such as the
    /// network's, unless a `FixedSteps` exists.
    static bool BuildWhileIdleFor(TimeSpan budget);

    /// Frees the script objects of destroyed layouts a little later, once no incubation is under way. Left alone, the
    /// script engine frees them when a later building runs short of room, in the middle of that building's frame.
    static void CollectGarbageWhenIdle();

    /// While one exists, each `BuildFor` takes a fixed number of steps (a binding, a completion, or the creation of a
    /// layout's objects) whatever its budget, so that how many frames a layout takes depends on the layout alone and
    /// not on the speed of the machine: for tests.
    class FixedSteps {
    public:
        static constexpr int DefaultSteps = 1000;

        explicit FixedSteps(int steps = DefaultSteps);
        FixedSteps(const FixedSteps&) = delete;
        FixedSteps& operator=(const FixedSteps&) = delete;
        ~FixedSteps();

    private:
        std::optional<int> _before;
    };

    /// Whether `BuildFor` has yet to come to its end, whether built or faulty.
    bool IsUnderWay() const;
    /// Whether both are under way, this one to be built before `other`.
    bool IsBuiltBefore(const Incubation& other) const;
    /// Whether all of its nodes have been built. Throws when the layout is faulty.
    bool IsBuilt() const;
    /// Builds what is left at once, moves the nodes into the parent and makes their components, as
    /// `Template::Instantiate` does. Throws, leaving nothing behind, when a field cannot be bound.
    Node Instantiate();
    template <class T>
    Handle<T> Instantiate() {
        const Node root = Instantiate();
        const Handle<T> component = root.GetComponent<T>();
        if (!component)
            ThrowMissingComponent(root, typeid(T));
        return component;
    }

    struct State;

private:
    [[noreturn]] static void ThrowMissingComponent(const Node& root, const std::type_info& type);
    /// Stops once `goesOn`, when given, is false.
    static bool Build(TimeSpan budget, const std::atomic<bool>* goesOn, const std::function<bool()>& isEnough);

    std::unique_ptr<State> _state;
};

} // namespace VEXO::inline Engine
