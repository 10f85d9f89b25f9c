#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/PlayerManagement/PlayerManagementScrollItemContent.h"

namespace VEXO::Game::UI {

/// The orders of the player lists. Every step puts the greater value first unless it says otherwise; a reverse
/// comparer negates its whole chain, tie-breaks included. Each comparer orders the `Key` that its `KeyOf` takes from a
/// row, once for each row of a sort.
namespace PlayerManagementOrder {

using Row = PlayerManagementScrollItemContent;

/// OVR, then the card's id.
struct PlayerBaseComparer {
    struct Key {
        int Ovr = 0;
        std::int64_t Id = 0;
    };
    static Key KeyOf(const Row& row);
    int Compare(const Key& x, const Key& y) const;
};
/// The position in the squad (candidates, substitutes, then the slots down to the goalkeeper), the first preferred
/// position, then the base chain.
struct PlayerDefaultComparer {
    struct Key {
        int Position = 0;
        int Preferred = 0;
        PlayerBaseComparer::Key Base;
    };
    static Key KeyOf(const Row& row);
    int Compare(const Key& x, const Key& y) const;
};
struct PlayerPositionComparer : PlayerDefaultComparer {};
/// OVR, salary, then the base chain.
struct PlayerOvrComparer {
    struct Key {
        std::int64_t Salary = 0;
        PlayerBaseComparer::Key Base;
    };
    static Key KeyOf(const Row& row);
    int Compare(const Key& x, const Key& y) const;
};
/// Grade, then the base chain.
struct PlayerCraftComparer {
    struct Key {
        std::int64_t Grade = 0;
        PlayerBaseComparer::Key Base;
    };
    static Key KeyOf(const Row& row);
    int Compare(const Key& x, const Key& y) const;
};
/// Locked, waiting, unlocked; then the base chain.
struct PlayerLockComparer {
    struct Key {
        int LockState = 0;
        PlayerBaseComparer::Key Base;
    };
    static Key KeyOf(const Row& row);
    int Compare(const Key& x, const Key& y) const;
};
/// Base price (0 for a time-limited card or none), OVR, then the LOWER card id first.
struct PlayerValueComparer {
    struct Key {
        BigInteger Value;
        PlayerBaseComparer::Key Base;
    };
    static Key KeyOf(const Row& row);
    int Compare(const Key& x, const Key& y) const;
};

template <class Forward>
struct ReverseComparer : Forward {
    int Compare(const typename Forward::Key& x, const typename Forward::Key& y) const {
        return -Forward::Compare(x, y);
    }
};
using PlayerDefaultReverseComparer = ReverseComparer<PlayerDefaultComparer>;
using PlayerPositionReverseComparer = ReverseComparer<PlayerPositionComparer>;
using PlayerOvrReverseComparer = ReverseComparer<PlayerOvrComparer>;
using PlayerCraftReverseComparer = ReverseComparer<PlayerCraftComparer>;
using PlayerLockReverseComparer = ReverseComparer<PlayerLockComparer>;
using PlayerValueReverseComparer = ReverseComparer<PlayerValueComparer>;

template <class Forward, class Reverse>
ComparerPair<Row> PairOf() {
    using Key = typename Forward::Key;
    return ComparerPair<Row>::Keyed(
        &Forward::KeyOf, [](const Key& x, const Key& y) { return Forward().Compare(x, y); },
        [](const Key& x, const Key& y) { return Reverse().Compare(x, y); }, true);
}

} // namespace PlayerManagementOrder

/// The sorters of one player list. A sorter that the layout leaves out is not offered.
class PlayerManagementSorters final : public Core::UI::ComponentEx,
                                      public SortersGroup<PlayerManagementScrollItemContent> {
public:
    void Setup(std::function<void()> toggleChangedCallback = {}) override;
    void SetDefaultSort() override;

private:
    Bound<Sorter> _defaultSorter{this, "defaultSorter", IfPresent};
    Bound<Sorter> _ovrSorter{this, "ovrSorter", IfPresent};
    Bound<Sorter> _positionSorter{this, "positionSorter", IfPresent};
    Bound<Sorter> _craftSorter{this, "craftSorter", IfPresent};
    Bound<Sorter> _lockSorter{this, "lockSorter", IfPresent};
    Bound<Sorter> _valueSorter{this, "valueSorter", IfPresent};
    Bound<bool> _skipLockSorter{this, "skipLockSorter", false};
    Bound<bool> _defaultSortOvr{this, "defaultSortOvr", false};
    Bound<bool> _defaultSortValue{this, "defaultSortValue", false};
    Bound<bool> _defaultSortAscending{this, "defaultSortAscending", true};
};

} // namespace VEXO::Game::UI
