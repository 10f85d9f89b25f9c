#pragma once

#include <cstdint>
#include <optional>

namespace VEXO::Game::UI {

/// The bookkeeping of a list whose rows a worker finds and sorts while the list shows its loading state. Each asking
/// is numbered, so that only the latest answer is taken, and keeps the order that the worker sorted by: a tab or an
/// order tapped meanwhile is applied once the answer is in, by sorting it again.
///
///     const auto asking = _sorting.Ask(CurrentOrder());
///     Found found = co_await RunOnWorker([sources] { return Find(sources); });
///     if (!_sorting.Take(asking))
///         co_return;
///     asking.IsSortedAs(CurrentOrder()) ? Show(std::move(found.Sorted)) : SortAndShow(std::move(found.Cards));
template <class Order>
class SortedOnWorker {
public:
    struct Asking {
        std::uint64_t Number = 0;
        /// None when the worker leaves the sort to the list.
        std::optional<Order> SortedBy;

        /// Whether the worker's order is still the one in use.
        bool IsSortedAs(const Order& inUse) const { return SortedBy == inUse; }
    };

    /// Begins an asking; the answers of those before it will be dropped.
    Asking Ask(std::optional<Order> sortedBy) {
        _isWaiting = true;
        return {.Number = ++_askings, .SortedBy = std::move(sortedBy)};
    }
    /// Whether the answer is that of the latest asking; the list then stops waiting.
    bool Take(const Asking& asking) {
        if (asking.Number != _askings)
            return false;
        _isWaiting = false;
        return true;
    }
    bool IsWaiting() const { return _isWaiting; }

private:
    std::uint64_t _askings = 0;
    bool _isWaiting = false;
};

} // namespace VEXO::Game::UI
