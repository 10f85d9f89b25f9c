#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/PlayerManagement/PlayerManagementScrollItemContent.h"

namespace VEXO::Game::UI {

/// The orders of the player lists. Every step puts the greater value first unless it says otherwise; a reverse
/// comparer negates its whole chain, tie-breaks included.
namespace PlayerManagementOrder {

using Row = PlayerManagementScrollItemContent;

/// OVR, then the card's id.
struct PlayerBaseComparer {
    int Compare(const Row& x, const Row& y) const;
};
/// The position in the squad (candidates, substitutes, then the slots down to the goalkeeper), the first preferred
/// position, then the base chain.
struct PlayerDefaultComparer : PlayerBaseComparer {
    int Compare(const Row& x, const Row& y) const;
};
struct PlayerPositionComparer : PlayerDefaultComparer {};
/// OVR, salary, then the base chain.
struct PlayerOvrComparer : PlayerBaseComparer {
    int Compare(const Row& x, const Row& y) const;
};
/// Grade, then the base chain.
struct PlayerCraftComparer : PlayerBaseComparer {
    int Compare(const Row& x, const Row& y) const;
};
/// Locked, waiting, unlocked; then the base chain.
struct PlayerLockComparer : PlayerBaseComparer {
    int Compare(const Row& x, const Row& y) const;
};
/// Base price (0 for a time-limited card or none), OVR, then the LOWER card id first.
struct PlayerValueComparer : PlayerBaseComparer {
    int Compare(const Row& x, const Row& y) const;
};

template <class Forward>
struct ReverseComparer : Forward {
    int Compare(const Row& x, const Row& y) const { return -Forward::Compare(x, y); }
};
using PlayerDefaultReverseComparer = ReverseComparer<PlayerDefaultComparer>;
using PlayerPositionReverseComparer = ReverseComparer<PlayerPositionComparer>;
using PlayerOvrReverseComparer = ReverseComparer<PlayerOvrComparer>;
using PlayerCraftReverseComparer = ReverseComparer<PlayerCraftComparer>;
using PlayerLockReverseComparer = ReverseComparer<PlayerLockComparer>;
using PlayerValueReverseComparer = ReverseComparer<PlayerValueComparer>;

template <class Forward, class Reverse>
ComparerPair<Row> PairOf() {
    return {[](const Row& x, const Row& y) { return Forward().Compare(x, y); },
            [](const Row& x, const Row& y) { return Reverse().Compare(x, y); }, true};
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
