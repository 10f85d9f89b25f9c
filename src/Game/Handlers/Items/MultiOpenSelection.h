#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace VEXO::Game {

/// The items ticked for opening together, each with the quantity that it adds, in the order they were ticked. The
/// quantities together never pass the cap: the item that reaches it adds only what is left.
class MultiOpenSelection {
public:
    /// How many of an item the inventory still holds, or nothing when it has left the list.
    using CountOf = std::function<std::optional<std::int64_t>(const std::string& id)>;

    void SetCap(std::int64_t cap) { _cap = cap; }
    std::int64_t Cap() const { return _cap; }
    /// A cap of 0 is reached from the start: nothing can be ticked.
    bool IsCapReached() const { return _sum >= _cap; }
    std::int64_t Sum() const { return _sum; }
    bool IsEmpty() const { return _entries.empty(); }
    std::size_t Size() const { return _entries.size(); }
    const std::vector<std::pair<std::string, int>>& Entries() const { return _entries; }
    /// The quantity ticked, or nothing when the item is not ticked.
    std::optional<int> QuantityOf(const std::string& id) const;

    /// Refused for an item already ticked, an item no longer listed (`count` empty) or a reached cap.
    bool TryAdd(const std::string& id, std::optional<std::int64_t> count);
    void Remove(const std::string& id);
    void Clear();
    /// Ticks the same items again in their order, bounded anew by what is held and the cap; items that have left the
    /// list drop out.
    void Recalculate(const CountOf& countOf);

private:
    void Resum();

    std::vector<std::pair<std::string, int>> _entries;
    std::int64_t _sum = 0;
    std::int64_t _cap = 0;
};

/// How one cell of the inventory shows itself in multi-open mode.
struct MultiOpenCellStatus {
    bool IsTicked = false;
    bool IsDimmed = false;
    std::string QuantityKey;
    std::vector<std::int64_t> Bindings;

    bool operator==(const MultiOpenCellStatus&) const = default;
};

MultiOpenCellStatus GetMultiOpenCellStatus(bool isMultiOpenEnabled, const MultiOpenSelection& selection,
                                           const std::string& id, std::int64_t count);

} // namespace VEXO::Game
