/*
 * Builds a squad by hand from literal numbers, so that a test can work out a rating or a position
 * on paper. The constructor makes the cards, passes them through the game's own squad handler and
 * then sets up the calculator. It reads `Formation`, which its default initializer in the header
 * has already filled through `FormationOf`.
 */
#include "tests/Support/HandMadeSquad.h"

#include "Game/Handlers/Teams/FormationsHandler.h"

namespace VEXO::Tests {

using namespace Game;

HandMadeSquad::HandMadeSquad() {
    Server::TeamSquadList record{.Tid = "team", .Kickers = {"p9", "p10"}, .Captain = "p9", .Id = "squad"};
    record.Positions = FormationsHandler::GetPositionsFromFormation(*Formation);
    // Runs to 18 inclusive: 0 to 10 take the formation's positions, 11 to 17 complete the squad,
    // and 18 joins `Players` but not `Pids`.
    for (int number = 0; number <= 18; ++number) {
        const auto row = MakeRef<SQLite::PlayerLp>();
        row->PreferredPosition1 = number < 11 ? Formation->Positions()[number] : 25;
        row->ClubTeamId = 1000 + number;
        row->Nationality = 100 + number;
        row->Finishing = row->Stamina = 70;
        const Server::Player card{
            .Id = "p" + std::to_string(number), .State = "registered", .Spid = 300'000'000 + number};
        Players.push_back(RefOf(PlayerExpanded{RefOf(card), row, number, 300}));
        if (number < 18)
            record.Pids.push_back(card.Id);
    }
    Squad = TeamsHandler::GetTeamsSquadData({"squad"}, {RefOf(record)}, Formation, nullptr).at(0);

    CraftRewards = ParseJson<PlayerOvrCalculator::CraftRewards>(R"({"0": {}, "1": {"ovr": 3, "skillmoves_lv": 1}})");
    Calculator.Initialize(CraftRewards, ParseJson<PlayerOvrCalculator::Levels>(R"({"0": {}, "1": {}})"), 150);
    Calculator.UpdateOvrFormulas(Formulas());
}

OvrFormulas HandMadeSquad::Formulas() {
    OvrFormulas formulas;
    // With both attributes at 70 this gives 0.6 × 70 + 0.4 × 70 = 70.
    for (int position = 0; position < PlayerConstants::PitchPositionCount; ++position)
        formulas[PlayerPosition(position)] = {{PlayerAttributeId::Finishing, 60}, {PlayerAttributeId::Stamina, 40}};
    return formulas;
}

Ref<SQLite::Formation> HandMadeSquad::FormationOf(const SQLite::Formation::Slots<std::int64_t>& positions) {
    Json row{{"formationid", 7}};
    for (int slot = 0; slot < std::ssize(positions); ++slot) {
        const std::string number = std::to_string(slot);
        row["position" + number] = positions[slot];
        // Each slot gets its own offsets, exact in binary: slot 8 has x 0.5 and y 0.25.
        row["offset" + number + "x"] = slot / 16.0;
        row["offset" + number + "y"] = slot / 32.0;
    }
    return FromJson<Ref<SQLite::Formation>>(row);
}

// Worked out afresh on each call, so changes a test makes to `Players` or `Squad` count.
PlayerPositions HandMadeSquad::Positions() const {
    return PlayerPositionHandler::GetPlayersPositionsInSquad(Players, Squad);
}

} // namespace VEXO::Tests
