#pragma once

#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"

namespace VEXO::Game::UI {

/// One row of a list of the user's cards. Lists never change a row: they copy it when they need other flags.
struct PlayerManagementScrollItemContent {
    /// The row of a card, with the marks that follow from the card itself at `now`.
    static PlayerManagementScrollItemContent Of(Ref<PlayerExpanded> card, PlayerPosition position, int ovr,
                                                DateTime now);
    /// The same row without the marks that follow from the time, which `MarkAt` sets.
    static PlayerManagementScrollItemContent Unmarked(Ref<PlayerExpanded> card, PlayerPosition position, int ovr);
    /// Sets the marks that follow from the time: the lock's state and whether a time-limited card has run out. The
    /// value order then reads the card's base price from its record.
    void MarkAt(DateTime now);
    /// The same on a worker, with the card's base price read beforehand on the store's thread, which writes the prices
    /// into the records: the value order reads that one.
    void MarkAt(DateTime now, BigInteger basePrice);
    /// Whether `MarkAt(now)` would leave the marks as they are.
    bool MarksHoldAt(DateTime now) const;

    Ref<PlayerExpanded> Player;
    /// In the current squad: a pitch slot, `SUB`, or `CANDIDATE` when the squad's tactic does not hold the card.
    PlayerPosition Position = PlayerPosition::CANDIDATE;
    int Ovr = 0;
    PlayerLockState LockState = PlayerLockState::Unlocked;
    bool IsTimeLimited = false;
    bool IsBound = false;
    /// Set by the list: a swap with the focused card, or any swap of this substitute, breaks the salary cap.
    bool SwapResultOverSalaryCap = false;
    /// The row can be pressed.
    bool IsActive = true;
    /// A time-limited card that has run out.
    bool IsDimmed = false;
    /// The base price read beforehand for a sort on a worker; none to read it from the card.
    std::optional<BigInteger> BasePrice;
};

using PlayerRows = std::vector<PlayerManagementScrollItemContent>;

/// What places and rates the rows of the user's cards, besides the cards themselves: the squad's cards and the
/// positions of its slots, and the rating tables. A list of rows made against the same can be kept. The squad is
/// kept as its content, since a squad being edited changes in place.
struct RowsRatedAgainst {
    static RowsRatedAgainst Now(const Ref<TeamSquadData>& squad);

    bool HasSquad = false;
    std::vector<std::string> SquadCards;
    PlayerPositions Slotted;
    PlayerOvrCalculator Rules;

    /// The card's place as `GetPlayersPositionsInSquad` gives it, found among the squad's slots alone: its slot, else
    /// `CANDIDATE`; without a squad, its preferred position.
    PlayerPosition PositionOf(const PlayerExpanded& card) const;

    bool operator==(const RowsRatedAgainst& other) const {
        return HasSquad == other.HasSquad && SquadCards == other.SquadCards && Slotted == other.Slotted &&
               Rules.RatesAlike(other.Rules);
    }
};

} // namespace VEXO::Game::UI
