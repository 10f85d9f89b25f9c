/*
 * Counts heap allocations while store frames run, and times how dispatching an action scales with
 * the number of registered action types. The replaced global operator new raises a counter for its
 * thread, which the frame benchmark reads before and after each frame. The numbered templates
 * supply as many distinct types as a benchmark needs, since stores and handlers are told apart by
 * their type.
 */
#include "Core/Store/BaseStore.h"
#include "Engine/Tasks/FrameLoop.h"
#include "bench/Quick.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {
thread_local std::int64_t allocations = 0;
}

void* operator new(std::size_t size) {
    ++allocations;
    // malloc may return null for a size of 0, where operator new must give a pointer, so one byte
    // is asked for.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    return std::malloc(size ? size : 1);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace VEXO {
namespace {

using namespace Core::Store;

template <int Number>
struct NumberedAction {};

template <int Number>
struct NumberedState : BaseState {
    class Store final : public IRawDataStore {
        const std::type_info& StateType() const override { return typeid(NumberedState); }
        BaseState& UntypedState() override { return _state; }
        void OnActivated() override {}
        void OnReset() override {}

        BaseState _state;
    };
};

/// `allocations` must be 0.
void FrameWithNinetyCleanStores(benchmark::State& state) {
    StoreRegistry registry;
    [&]<int... Numbers>(std::integer_sequence<int, Numbers...>) {
        registry.RegisterStores<NumberedState<Numbers>...>();
    }(std::make_integer_sequence<int, 90>());

    std::int64_t allocated = 0;
    for (auto _ : state) {
        const auto before = allocations;
        FrameLoop::RunFrame();
        // Only the frame lies between the two readings. The sum covers all iterations, so a single
        // allocation in any frame shows.
        allocated += allocations - before;
    }
    state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(FrameWithNinetyCleanStores);

/// Both sizes must cost the same, within 1.5 times.
void DispatchAmongActionTypes(benchmark::State& state) {
    const auto types = []<int... Numbers>(std::integer_sequence<int, Numbers...>) {
        return std::vector<const std::type_info*>{&typeid(NumberedAction<Numbers>)...};
    }(std::make_integer_sequence<int, 2000>());

    ActionDispatcher dispatcher;
    int delivered = 0;
    // The action dispatched below has index 5, so its handler is registered at both sizes, 10 and
    // 2000.
    for (int index = 0; index < state.range(); ++index)
        dispatcher.Register(&delivered, *types.at(index), ActionDispatcher::Tier::Reducer,
                            [&](const void*) { ++delivered; });

    for (auto _ : state)
        dispatcher.Dispatch(NumberedAction<5>{});
    benchmark::DoNotOptimize(delivered);
}
BENCHMARK(DispatchAmongActionTypes)->Apply(Bench::SizesOf<10, 2000>);

} // namespace
} // namespace VEXO
