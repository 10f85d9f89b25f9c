#pragma once

#include "Game/Handlers/Players/PlayerRules.h"

namespace VEXO::Game::UI {

/// One row of a list of the user's cards. Lists never change a row: they copy it when they need other flags.
struct PlayerManagementScrollItemContent {
    /// The row of a card, with the marks that follow from the card itself at `now`.
    static PlayerManagementScrollItemContent Of(Ref<PlayerExpanded> card, PlayerPosition position, int ovr,
                                                DateTime now);
    /// Sets the marks that follow from the time: the lock's state and whether a time-limited card has run out.
    void MarkAt(DateTime now);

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
};

using PlayerRows = std::vector<PlayerManagementScrollItemContent>;

} // namespace VEXO::Game::UI
