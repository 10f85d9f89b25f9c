#pragma once

#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "SQLite/Formation.h"

namespace VEXO::Tests {

/// A squad in 4-4-2 whose every number is known. Its cards are "p0" to "p17" in slot order, and "p18" is registered but
/// outside it. Card n is person n, of a club and a nation of his own, at grade 0.
///
/// Everywhere a rating is 60% finishing and 40% stamina, both of which are 70. Grade 1 adds 3, and one skill star.
struct HandMadeSquad {
    HandMadeSquad();

    static Ref<SQLite::Formation> FormationOf(const SQLite::Formation::Slots<std::int64_t>& positions);
    /// The same at every position on the pitch.
    static Game::OvrFormulas Formulas();
    Game::PlayerPositions Positions() const;

    Ref<SQLite::Formation> Formation = FormationOf({0, 3, 4, 6, 7, 12, 13, 15, 16, 24, 26});
    Game::PlayerList Players;
    Ref<Game::TeamSquadData> Squad;
    Game::PlayerOvrCalculator::CraftRewards CraftRewards;
    Game::PlayerOvrCalculator Calculator;
};

} // namespace VEXO::Tests
