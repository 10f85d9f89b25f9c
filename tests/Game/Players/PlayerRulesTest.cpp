/*
 * Checks the rules for player cards, from ratings, positions and salaries to loans, pictures,
 * sorting, swaps and kick roles, against small hand-built data. The helpers at the top build a
 * card, a squad, a rating calculator and a string of ids, and the tests combine them and compare
 * results with figures worked out by hand. Cards and squads are shared references, so a test often
 * builds a card first and then edits its server or database record, and the later calls see the
 * edit. One test puts a fake query service in the global service locator and takes it out again on
 * leaving.
 */
#include "Core/ServiceLocator.h"
#include "Engine/Base/ScopeExit.h"
#include "Game/Handlers/PlayerRole/PlayerRoleHandler.h"
#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/InstructionsHandler.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Handlers/Players/PlayerSwapHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Players/IPlayerQueries.h"
#include "Game/Teams/TeamColorBoostData.h"
#include "Server/MatchRecords.h"
#include "Server/Static/StaticData.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using enum PlayerPosition;
using Attribute = PlayerAttributeId;
using testing::ElementsAre;

// A fixed moment stands in for the clock, so expiry and lock limits can be tested exactly at, just
// before and just after it.
const DateTime Now = DateTime::Utc(2026, 5, 1, 12);

/// A registered card whose two pace attributes are both `pace`.
Ref<PlayerExpanded> MakeCard(const std::string& id, std::int64_t person, PlayerPosition position, int pace = 50) {
    // Only the preferred position and the two pace columns are filled. A test that needs a salary,
    // stars or a price sets it on the returned card's records.
    SQLite::PlayerLp row;
    row.PreferredPosition1 = static_cast<int>(position);
    row.Acceleration = row.SprintSpeed = pace;
    // The person number is also the tail of the Spid: person 7 gives 300000007. Two cards with
    // different ids but the same person therefore stand for duplicates of one player.
    const auto record =
        RefOf(Server::Player{.Id = id, .State = "registered", .Spid = 300'000'000 + person, .Level = 1});
    return PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(record, RefOf(row), id, {}, {}, 0, person);
}

// Builds a squad from card ids and their slots, in the order the map holds them. The ids need not
// belong to a card that exists, which some tests use on purpose.
Ref<TeamSquadData> MakeSquad(const std::string& id, const OrderedMap<std::string, PlayerPosition>& slots) {
    const auto squad = RefOf(Server::TeamSquadList{.Id = id});
    for (const auto& [cardId, position] : slots) {
        // The slot's index is the number of ids stored so far, so this line must run before the id
        // is pushed. The first card gets index 0 and Pids[index] stays the id of that slot.
        squad->Positions.push_back(RefOf(Server::Position{std::ssize(squad->Pids), static_cast<int>(position)}));
        squad->Pids.push_back(cardId);
    }
    // The one tactic holds the same position objects as the squad itself, so the two views of the
    // line-up agree.
    return RefOf(TeamSquadData{squad, {RefOf(Server::Tactic{.Positions = squad->Positions})}});
}

/// Pace counts half and half everywhere but at centre back, where only acceleration does.
PlayerOvrCalculator MakeCalculator(int maxOvr = 150) {
    OvrFormulas formulas;
    // Casting 0 up to PitchPositionCount - 1 gives each pitch position a formula. Bench, reserve
    // and group positions get none.
    for (int position = 0; position < PlayerConstants::PitchPositionCount; ++position)
        formulas[PlayerPosition(position)] = {{Attribute::Acceleration, 50}, {Attribute::SprintSpeed, 50}};
    // This has to follow the loop, which would otherwise overwrite it with the even split. With
    // acceleration 81 and sprint speed 80, CB rates 81 while ST rates 80.
    formulas[CB] = {{Attribute::Acceleration, 100}};

    PlayerOvrCalculator calculator;
    // Grade 1 adds 3 and level 2 adds 1, while grade 0 and level 1 add nothing. Cards from
    // MakeCard are level 1, so without further edits their final rating equals their base rating.
    calculator.Initialize(ParseJson<PlayerOvrCalculator::CraftRewards>(R"({"0": {"ovr": 0}, "1": {"ovr": 3}})"),
                          ParseJson<PlayerOvrCalculator::Levels>(R"({"1": {"ovrboost": 0}, "2": {"ovrboost": 1}})"),
                          maxOvr);
    calculator.UpdateOvrFormulas(formulas);
    return calculator;
}

// Joins the ids without a separator. The tests that use it give their cards one-letter ids, so a
// string such as "cab" shows both which cards came back and in what order.
std::string IdsOf(const PlayerList& players) {
    std::string ids;
    for (const auto& player : players)
        ids += player->ServerPlayerId();
    return ids;
}

TEST(PlayerRating, AddsEveryKindOfBoostAndRoundsDown) {
    const auto calculator = MakeCalculator();
    const auto card = MakeCard("a", 1, ST, 80);
    card->DatabasePlayer->Acceleration = 81;
    // (81 + 80) / 2 is 80.5, which must come out as 80.
    EXPECT_EQ(calculator.GetBaseOvrForPosition(*card, ST), 80);
    EXPECT_EQ(calculator.GetBaseOvrForPosition(*card, CB), 81);
    // These positions have no formula of their own, so the card is rated at its preferred
    // position, ST, and gets 80 again.
    for (const auto offPitch : {SUB, RESERVE, GROUP_FW, None})
        EXPECT_EQ(calculator.GetBaseOvrForPosition(*card, offPitch), 80);
    // The display rating follows the slot the squad gives the card: at CB only acceleration
    // counts, hence 81.
    EXPECT_EQ(calculator.GetDisplayOvrForPlayer(*card, {}, MakeSquad("s", {{"a", CB}})), 81);

    // The card's own grade adds 3 to both attributes from here on, in every call below that
    // doesn't override the grade.
    card->ServerPlayer->Grade = 1;
    // The training loss of 9 is dropped by itself and not set off against the grade: acceleration
    // becomes 81 + 3 = 84 and sprint speed 80 + 3 + 5 = 88.
    card->IntensiveTraining = TrainingBoosts{{Attribute::SprintSpeed, 5}, {Attribute::Acceleration, -9}};
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, ST), 86); // (84 + 88) / 2
    // With only the grade boost asked for, training is left out: (84 + 83) / 2 is 83.5, rounded
    // down to 83.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, PlayerBoostType::GradeBoost, ST), 83);
    // Overrides replace the card's own grade and level: acceleration is 81 + 0 + 1 + 2 = 84 and
    // sprint speed 80 + 0 + 1 + 2 + 5 = 88, so the mean is 86.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, ST, {.Grade = 0, .Level = 2, .TeamColorBoost = 2}), 86);
    // The same card would reach 86, but this calculator's maximum of 85 caps it.
    EXPECT_EQ(MakeCalculator(85).GetFinalOvrForPosition(*card, ST), 85);

    // Boosts that sum to less than nothing lower the attribute, but not the rating.
    EXPECT_EQ(calculator.GetFinalAttributeValue(*card, Attribute::Acceleration, {.TeamColorBoost = -5}), 79);
    // The grade's 3 and the team colour's -5 sum to -2. The attribute alone drops to 79, but the
    // rating counts that sum as 0 and stays at 81.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, CB, {.TeamColorBoost = -5}), 81);
    // A grade without a row in the rewards is an error and is not treated as a boost of 0.
    EXPECT_THROW(calculator.GetFinalOvrForPosition(*card, ST, {.Grade = 7}), KeyNotFoundError);
}

TEST(PlayerRating, FindsAGradesAndALevelsRowByTheNumberAsItIsWritten) {
    OvrFormulas formulas;
    formulas[ST] = {{Attribute::Acceleration, 100}};
    PlayerOvrCalculator calculator;
    // The rows are keyed by text. The odd spellings here, "01" and "+2", would match grade 1 and
    // level 2 if the keys were parsed as numbers instead of compared as written.
    calculator.Initialize(
        ParseJson<PlayerOvrCalculator::CraftRewards>(R"({"0": {"ovr": 0}, "01": {"ovr": 9}, "2": {"ovr": 2}})"),
        ParseJson<PlayerOvrCalculator::Levels>(
            R"({"1": {"ovrboost": 1}, "+2": {"ovrboost": 5}, "-3": {"ovrboost": 4}})"),
        150);
    calculator.UpdateOvrFormulas(formulas);
    const auto card = MakeCard("a", 1, ST, 80);
    // 80 for acceleration, 2 for grade 2 and 1 for level 1.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, ST, {.Grade = 2, .Level = 1}), 83);
    // A negative level is looked up like any other: "-3" is how -3 is written, so its row is found
    // and adds 4.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, ST, {.Grade = 0, .Level = -3}), 84);
    // "01" and "+2" are not the rows of 1 and 2.
    EXPECT_THROW(calculator.GetFinalOvrForPosition(*card, ST, {.Grade = 1, .Level = 1}), KeyNotFoundError);
    EXPECT_THROW(calculator.GetFinalOvrForPosition(*card, ST, {.Grade = 0, .Level = 2}), KeyNotFoundError);
}

TEST(PlayerRating, ATeamColourCountsForItsCardsAndItsPositions) {
    // Naming colour inside its own initializer is legal because decltype only needs the type and
    // reads no value. The list mixes rows that apply to a forward with a CB row and an
    // "overallrating" row that must not add to an attribute.
    const TeamColorBoostInfo colour{.TeamColorBoostId = 7, .Boosts = ParseJson<decltype(colour.Boosts)>(R"([
        {"position": "ALL", "type": "ovr", "value": 1}, {"position": "fw", "type": "acceleration", "value": 10},
        {"position": "CB", "type": "ovr", "value": 100}, {"position": "ST", "type": "overallrating", "value": 50}])")};
    // Only card "a" is listed as having colours. It has two, 7 and 8, but the data holds boosts
    // for 7 alone, so 8 adds nothing.
    const PlayerInfoOverrides overrides{
        .TeamColorBoostData = RefOf(SimulatedTeamColorBoostData{{{"a", {{7, 1}, {8, 1}}}}, {{.Data = {colour}}}})};
    const auto calculator = MakeCalculator();
    const auto card = MakeCard("a", 1, ST);

    // At ST the ALL row adds 1 to both attributes and the fw row adds 10 to acceleration, giving
    // 61 and 51. The 50 from "overallrating" is not counted, or the result would be far higher.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*card, ST, overrides), 56); // (61 + 51) / 2
    // Card "b" has no entry in the colour data, so it stays at its base of 50.
    EXPECT_EQ(calculator.GetFinalOvrForPosition(*MakeCard("b", 2, ST), ST, overrides), 50);
    // No position is passed, so the squad's slot decides. At CB the ALL row and the CB row apply,
    // 1 + 100, and the forwards' 10 for acceleration does not.
    EXPECT_EQ(calculator.GetBoost(*card, PlayerBoostType::TeamColorBoost, Attribute::Acceleration, overrides,
                                  MakeSquad("s", {{"a", CB}})),
              101);
}

TEST(PlayerAttributes, EveryNameReadsItsOwnColumn) {
    for (const auto attribute : PlayerAttributeHandler::AllAttributes) {
        const std::string name = PlayerAttributeHandler::PlayerAttributeIdToString(attribute);
        // Only the named column is set to 77, so an attribute wired to another column would read
        // something else and fail.
        const auto row = FromJson<SQLite::Player>(Json{{name, 77}});
        EXPECT_EQ(PlayerAttributeHandler::GetPlayerAttributeValue(row, attribute), 77) << name;
        EXPECT_EQ(PlayerAttributeHandler::StringToPlayerAttributeId(name), attribute);
    }
    EXPECT_THROW(PlayerAttributeHandler::StringToPlayerAttributeId("overallrating"), ArgumentError);
    // No attribute has a name for "none", nor for a value past the last one, the overall rating's column among them.
    for (const int value : {-1, PlayerConstants::AttributeCount}) {
        // The message is checked as well as the type, so the error is caught by hand. ADD_FAILURE
        // makes the test fail if the call returns instead of throwing.
        try {
            PlayerAttributeHandler::PlayerAttributeIdToString(static_cast<PlayerAttributeId>(value));
            ADD_FAILURE() << value << " has a name";
        } catch (const ArgumentError& error) {
            EXPECT_EQ(error.what(), "attributeId is out of range: " + std::to_string(value));
        }
    }
}

TEST(PlayerPositions, CodesAndGroups) {
    using Handler = PlayerPositionHandler;
    EXPECT_EQ(Handler::PlayerPositionsToString({ST, GROUP_DF, CANDIDATE}), "ST, DF, CANDIDATE");
    // Codes are read without regard to case, and "ALL" names the group of all positions. "none" is
    // refused even though None is an enumerator.
    EXPECT_EQ(Handler::PlayerPositionStringToEnum("all"), GROUP_ALL);
    EXPECT_THROW(Handler::PlayerPositionStringToEnum("none"), ArgumentError);
    // An integer that is no position maps to None, whereas an unknown text code throws.
    EXPECT_EQ(Handler::IntegerToPlayerPositionEnum(444), None);
    EXPECT_EQ(Handler::GetPositionGroup(LWB), GROUP_DF);
    EXPECT_EQ(Handler::GetPositionGroup(LAM), GROUP_MF);
    EXPECT_EQ(Handler::PlayerPositionToGroup(CF), PlayerPositionGroup::Forward);

    // Returns the instruction groups of a position as one string, each code followed by a space,
    // so a group that is missing, extra or out of order shows up in the comparison.
    const auto groupsAt = [](PlayerPosition position) {
        std::string codes;
        for (const auto& group : InstructionsHandler::GetInstructionLocalizationKeys(position).InstructionGroups)
            codes += EnumName(group.InstructionGroupType) + " ";
        return codes;
    };
    EXPECT_EQ(groupsAt(CF), "AR DP IN SR ");
    EXPECT_EQ(groupsAt(LM), "CC DS IN PF SC SR ");
    // Goalkeepers and substitutes have no instruction groups, so both strings are empty.
    EXPECT_EQ(groupsAt(GK) + groupsAt(SUB), "");
}

TEST(PlayerPositions, StatusSalaryAndPlaceFollowTheSquad) {
    const PlayerList cards = {MakeCard("a", 1, ST), MakeCard("b", 2, CM), MakeCard("c", 3, CB), MakeCard("d", 4, GK)};
    for (const auto& card : cards)
        card->DatabasePlayer->Salary = 10 * card->Id;
    // The state is what sets "d" apart from "c": neither is in the squad, but they must land under
    // different statuses.
    cards[3]->ServerPlayer->State = "transfered";
    const auto squad = MakeSquad("s", {{"a", LW}, {"b", SUB}});

    // Collects one string per status, in the order of the enum. Every card must appear under
    // exactly one of them.
    std::vector<std::string> byStatus;
    for (const auto status : EnumValues<PlayerStatus>())
        byStatus.push_back(IdsOf(PlayersHandler::GetPlayersByStatus(cards, squad, status)));
    EXPECT_THAT(byStatus, ElementsAre("a", "b", "c", "d"));
    // Only "a" holds a pitch slot. "b" is a substitute, so its 20 is left out of the sum.
    EXPECT_EQ(PlayersHandler::GetTeamSalary(cards, squad), 10);
    EXPECT_EQ(PlayersHandler::CheckIfMainPlayersAreDuplicated(cards, squad), "$PLAYER_REDUPLICATION_ERROR_POPUP_INFO");
    // The two lookups differ for a card outside the squad: this one answers SUB, the next one
    // CANDIDATE.
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPosition(*cards[2], *squad), SUB);
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*cards[2], squad), CANDIDATE);

    const auto side = MakeRef<Server::MatchSide>();
    // A match side carries its own copy of the line-up, made here from the squad's tactic and ids.
    side->Squad = RefOf(Server::PresetSquad{.Tactics = {{"0", squad->LatestTactic()}}, .Pids = squad->PlayerIds()});
    // The flag picks the side to read, so the other one may be null. "a" is in the line-up and
    // gets its slot, LW; "b" sits on the bench and gets its preferred position, CM.
    EXPECT_EQ(PlayerPositionHandler::GetPlayerMatchPosition(true, *cards[0], side, nullptr), LW);
    EXPECT_EQ(PlayerPositionHandler::GetPlayerMatchPosition(false, *cards[1], nullptr, side), CM);
}

// Runs the cached index and the plain walk over the same cards, so that a change to either one's
// rules shows up as a disagreement.
TEST(PlayerPositions, TheCardIndexAgreesWithAWalkOverEveryCard) {
    const auto card = [](const std::string& id, std::int64_t salary, const std::string& state = "registered") {
        const auto made = MakeCard(id, salary, ST);
        made->DatabasePlayer->Salary = salary;
        made->ServerPlayer->State = state;
        return made;
    };
    // "m" has a slot but no card in any case below, and "c" is a substitute, so the squad also
    // covers slots that must add nothing.
    const auto squad = MakeSquad("s", {{"a", LW}, {"b", CM}, {"c", SUB}, {"m", ST}, {"r", GK}});
    struct Case {
        std::string Name;
        PlayerList Cards;
        Ref<TeamSquadData> Squad;
        std::int64_t Salary;
        std::string Members;
    };
    // In the first case "a" and "b" cost 4 + 2 = 6, "x" is not in the squad and "c" is on the
    // bench. The members come out as "abc", in slot order, although the cards are listed as x, b,
    // a, c. A repeated id is paid for twice, 4 + 2 + 32, but listed once.
    const std::vector<Case> cases = {
        {"the squad's own", {card("x", 1), card("b", 2), card("a", 4), card("c", 8)}, squad, 6, "abc"},
        {"a reserve card costs nothing", {card("a", 4), card("r", 16, "reserve")}, squad, 4, "ar"},
        {"an id twice costs twice", {card("a", 4), card("b", 2), card("a", 32)}, squad, 38, "ab"},
        {"no squad", {card("a", 4)}, nullptr, 0, ""},
        {"no slots", {card("a", 4)}, MakeSquad("e", {}), 0, ""},
    };
    for (const auto& [name, cards, shown, salary, members] : cases) {
        SCOPED_TRACE(name);
        const auto index = CardIndex::Of(MakeRef<const PlayerList>(cards));
        EXPECT_EQ(index->TeamSalary(shown), salary);
        EXPECT_EQ(PlayersHandler::GetTeamSalary(cards, shown), salary);
        // TeamSalary accepts a null squad and returns 0, but MembersOf takes a reference, so it
        // can only be asked when there is a squad.
        if (shown)
            EXPECT_EQ(IdsOf(index->MembersOf(*shown)), members);
    }

    // A new list of cards or a new squad is looked at afresh; the same list is indexed once.
    auto cards = MakeRef<const PlayerList>(PlayerList{card("a", 4), card("b", 2)});
    const auto index = CardIndex::Of(cards);
    EXPECT_TRUE(CardIndex::Of(cards) == index);
    EXPECT_EQ(index->TeamSalary(squad), 6);
    // "b" moves to the bench in this squad, so only the 4 of "a" counts. The sum of 6 just worked
    // out for the other squad must not be reused.
    EXPECT_EQ(index->TeamSalary(MakeSquad("t", {{"a", ST}, {"b", SUB}})), 4);
    // The new list has the same ids and length but another salary for "b". The index must
    // therefore depend on the list object and not on its ids: 4 + 64 = 68.
    cards = MakeRef<const PlayerList>(PlayerList{card("a", 4), card("b", 64)});
    EXPECT_FALSE(CardIndex::Of(cards) == index);
    EXPECT_EQ(CardIndex::Of(cards)->TeamSalary(squad), 68);
}

/// What a card reads from its two records where either leaves a value out, as the server and the database may.
TEST(PlayerCard, ReadsItsRecordsWhereTheyLeaveValuesOut) {
    // Parsing the records from JSON leaves every value that isn't written unset, which filling the
    // structs by hand would make less plain.
    const auto card = [](const std::string& server, const std::string& row) {
        return PlayersHandler::ConvertDatabaseAndServerPlayerToExpanded(
            RefOf(ParseJson<Server::Player>(server)), RefOf(ParseJson<SQLite::PlayerLp>(row)), "a", {}, {}, 0, 1);
    };
    // Only the state "reserve" gives 30. The other states tried below give 28.
    EXPECT_EQ(static_cast<int>(card(R"({"state": "reserve"})", "{}")->ReservePosition()), 30);
    for (const char* state : {"registered", "dummy", ""})
        EXPECT_EQ(static_cast<int>(card(R"({"state": ")" + std::string(state) + R"("})", "{}")->ReservePosition()), 28)
            << state;

    const auto bare = card("{}", "{}");
    // A missing preferred position reads as -1, and such a card does not count as a goalkeeper.
    EXPECT_EQ(static_cast<int>(bare->PreferredPosition1()), -1);
    EXPECT_FALSE(bare->IsGoalKeeper());
    EXPECT_FALSE(bare->IsJoinedMultisquadLeague());
    EXPECT_FALSE(bare->Bound());
    EXPECT_FALSE(
        card(R"({"playing_multisquad_league": "000000000000000000000000"})", "{}")->IsJoinedMultisquadLeague());
    EXPECT_TRUE(card(R"({"playing_multisquad_league": "65f0c0ffee0000000000a1b2"})", "{}")->IsJoinedMultisquadLeague());
    EXPECT_TRUE(card(R"({"bound": true})", "{}")->Bound());

    // The stars of the row and the extra ones from the server add up: 3 + 1 = 4. Without the row's
    // stars the server's are ignored too.
    EXPECT_EQ(card(R"({"skill_moves": 1})", R"({"skillmoves": 3})")->SkillMoves(), 4);
    EXPECT_EQ(card(R"({"skill_moves": 1})", "{}")->SkillMoves(), 0) << "a row without stars gives none";

    // The action shot's version is written into the record that the card shares, unless the card is a clone.
    const auto shared = card(R"({"actionshot_version": 1})", "{}");
    // The clone gets a server record of its own, so writing version 2 to it leaves the first card
    // at 1.
    const auto clone = shared->CloneWithUpdatedServerPlayer();
    clone->SetActionshotVersion(2);
    EXPECT_EQ(shared->ActionshotVersion(), 1);
    // Copying the card copies its reference to the record and not the record, so a version written
    // through the copy is seen by the original.
    const auto sameRecord = RefOf(*shared);
    sameRecord->SetActionshotVersion(3);
    EXPECT_EQ(shared->ActionshotVersion(), 3);
}

TEST(PlayerRules, LoansExpireAndAreWorthNothing) {
    const auto owned = MakeCard("a", 1, ST);
    // This price is 2 to the power of 64, one more than an unsigned 64-bit integer can hold, so
    // the sums need big integers.
    owned->ServerPlayer->BasePrice = "18446744073709551616";
    // The clone has its own server record, so marking it as a loan below does not turn the owned
    // card into one.
    const auto loan = owned->CloneWithUpdatedServerPlayer();
    loan->ServerPlayer->IsTimeLimited = true;
    // The owned card is listed twice and counts twice, giving 2 to the power of 65. The flagged
    // loan and the card without a price add nothing.
    EXPECT_EQ(PlayersHandler::GetBpSum(PlayerList{owned, loan, owned, MakeCard("b", 2, ST)}).ToString(),
              "36893488147419103232");
    // A card's shown value is nothing only where its row marks it lent, which takes the loan's limits too.
    EXPECT_EQ(TimeLimitedPlayerHandler::ValueOf(*owned), "18446744073709551616");
    // The flag alone is enough for the sum above to skip the card, but ValueOf also needs a limits
    // record.
    EXPECT_EQ(TimeLimitedPlayerHandler::ValueOf(*loan), "18446744073709551616") << "flagged, without limits";

    // A loan expires when its matches are used up or its end is reached. An end equal to Now has
    // already expired, one second later has not, and a record without either limit does not
    // expire.
    const std::pair<Server::TimeLimitedInfo, bool> cases[] = {
        {{}, false}, {{Now + 1_h, 0}, true}, {{Now, 3}, true}, {{Now + 1_s, 3}, false}};
    for (const auto& [limits, isExpired] : cases) {
        loan->ServerPlayer->TimeLimitedInfo = RefOf(limits);
        EXPECT_EQ(TimeLimitedPlayerHandler::ValueOf(*loan), "0");
        // The card sits on the bench, so substitutes are checked too.
        EXPECT_EQ(TimeLimitedPlayerHandler::IsSquadContainsExpiredPlayer({loan}, *MakeSquad("s", {{"a", SUB}}), Now),
                  isExpired);
    }
    // What is left of a loan compares by value, and reads as its two limits.
    loan->ServerPlayer->TimeLimitedInfo = RefOf(Server::TimeLimitedInfo{Now + 26_h + 5_s, 3});
    const auto left = TimeLimitedPlayerHandler::GetTimeLimitedPlayerRemainCondition(*loan, Now);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(left, (TimeLimitedPlayerRemainCondition{3, 26_h + 5_s}));
    // 26 hours and 5 seconds print as one day, two hours and five seconds. A limit that isn't set
    // prints as nothing.
    EXPECT_EQ(left->ToString(), "TimeLimitedPlayerRemainCondition { MatchCount = 3, RemainingTime = 1.02:00:05 }");
    EXPECT_EQ(TimeLimitedPlayerRemainCondition{}.ToString(),
              "TimeLimitedPlayerRemainCondition { MatchCount = , RemainingTime =  }");
}

TEST(PlayerRules, FiguresAfterCraftingAddWhatTheNewGradeAndLevelBringOverTheCardsOwn) {
    const auto rewards = ParseJson<PlayersHandler::CraftRewards>(R"({"0": {"ovr": 0, "skillmoves_lv": 0},
        "2": {"ovr": 2, "skillmoves_lv": 1}, "5": {"ovr": 6, "skillmoves_lv": 2}})");
    const auto levels =
        ParseJson<PlayersHandler::Levels>(R"({"1": {"ovrboost": 0}, "3": {"ovrboost": 1}, "5": {"ovrboost": 3}})");
    EXPECT_EQ(PlayersHandler::GetPlayerMaxLevel(levels), 5);
    // Without any rows there is no highest level, and the answer is -1.
    EXPECT_EQ(PlayersHandler::GetPlayerMaxLevel({}), -1);

    struct Case {
        std::int64_t Grade, Level, TargetGrade, TargetLevel;
        std::int64_t Ovrboost, SkillMoves;
    };
    // The card has 3 stars in its row, 1 more from the server, and an ovrboost of 4.
    const Case cases[] = {
        {0, 0, 5, 5, 4 + 6 + 3, 3 + 1 + 2}, {2, 3, 5, 5, 4 + 6 - 2 + 3 - 1, 3 + 1 + 2 - 1}, {2, 3, 2, 3, 4, 3 + 1},
        {5, 5, 0, 1, 4 - 6 - 3, 3 + 1 - 2}, {2, 0, 5, 3, 4 + 6 - 2 + 1, 3 + 1 + 1},
    };
    for (const auto& [grade, level, targetGrade, targetLevel, ovrboost, skillMoves] : cases) {
        SCOPED_TRACE(std::to_string(grade) + "/" + std::to_string(level) + " to " + std::to_string(targetGrade) + "/" +
                     std::to_string(targetLevel));
        const auto card = MakeCard("a", 1, ST);
        card->DatabasePlayer->SkillMoves = 3;
        card->ServerPlayer->SkillMoves = 1;
        card->ServerPlayer->Ovrboost = 4;
        card->ServerPlayer->Grade = grade;
        card->ServerPlayer->Level = level;
        EXPECT_EQ(PlayersHandler::CalculatePlayerOvrBoost(*card, rewards, levels, targetGrade, targetLevel), ovrboost);
        EXPECT_EQ(PlayersHandler::CalculatePlayerSkillMove(*card, rewards, targetGrade), skillMoves);
    }
    // A grade or level without its row is a broken table.
    EXPECT_ANY_THROW(PlayersHandler::CalculatePlayerSkillMove(*MakeCard("a", 1, ST), rewards, 4));
}

TEST(PlayerRules, AConditionIsTheOneOfItsContext) {
    using Context = CurrentPlayerConditionContext;
    // Conditions are keyed by the name of the context. 3 is level 3 and 6 is the fixed condition.
    const PlayersHandler::Conditions conditions = {{"club", 3}, {"group_ranked", 6}};
    EXPECT_EQ(PlayersHandler::GetCurrentCondition(conditions, Context::Club), PlayerCondition::ConditionLv3);
    EXPECT_EQ(PlayersHandler::GetCurrentCondition(conditions, Context::GroupRanked), PlayerCondition::ConditionLvFix);
    // No entry for the context falls back to level 1, but an entry with a value outside the known
    // ones, such as 0 or 7, throws.
    EXPECT_EQ(PlayersHandler::GetCurrentCondition({}, Context::GroupRanked), PlayerCondition::ConditionLv1);
    for (const std::int64_t unknown : {0, 7})
        EXPECT_THROW(PlayersHandler::GetCurrentCondition({{"club", unknown}}, Context::Club), ArgumentError);
    // An unsupported context throws too, and does not take the fallback for a missing entry.
    EXPECT_THROW(PlayersHandler::GetCurrentCondition(conditions, Context(2)), ArgumentError);
}

TEST(PlayerRules, LockStates) {
    // The first time starts the lock and the second, if set, ends it. A lock is in force from the
    // very moment it starts. With an end set the card waits to be unlocked, and it already counts
    // as unlocked when less than two seconds remain: 1999 ms is unlocked, 2 s is still waiting.
    const std::pair<Server::Lock, PlayerLockState> cases[] = {
        {{}, PlayerLockState::Unlocked},
        {{Now}, PlayerLockState::Locked},
        {{Now + 1_s}, PlayerLockState::Unlocked},
        {{Now - 1_min, Now + 1999_ms}, PlayerLockState::Unlocked},
        {{Now - 1_min, Now + 2_s}, PlayerLockState::UnlockWaiting},
    };
    for (const auto& [lock, state] : cases)
        EXPECT_EQ(PlayerLockHandler::GetLockState(RefOf(lock), Now), state);
    // 89 seconds count as 1 minute; the started second minute is not rounded up.
    EXPECT_EQ(PlayerLockHandler::GetRemainingPlayerLockTotalMinutes(RefOf(Server::Lock{Now, Now + 89_s}), Now), 1);
}

TEST(PlayerRules, TraitsComeFromBitsAndSlots) {
    // 1025 has bits 0 and 10 set, and bit 0 of the second number is id 30. Both numbers are read
    // at each bit, so 30 comes before 10. The sign bit added by INT_MIN must not yield an id.
    EXPECT_THAT(TraitsHandler::DecodeTraitBitsIntoIds(1025 | INT_MIN, 1), ElementsAre(0, 30, 10));

    const StaticTraits known = {RefOf(Server::StaticPLAYERTRAIT{.TraitId = 0, .OnlyAi = true}),
                                RefOf(Server::StaticPLAYERTRAIT{.TraitId = 30})};
    // The bits give ids 0, 30 and 10: 0 is dropped as AI only and 10 because it isn't among the
    // known traits. The gained list is filled up to three entries with -2, and the applied list
    // leaves the negative entries out.
    const auto traits = TraitsHandler::GetTraits({.Traits = {7, -1}}, known, 3, 1025, 1);
    EXPECT_THAT(traits.OwnTraits, ElementsAre(30));
    EXPECT_THAT(traits.GainedTraits, ElementsAre(7, -1, -2));
    EXPECT_THAT(traits.AppliedTraits, ElementsAre(30, 7));
}

TEST(PlayerRules, PicturesAndLicences) {
    // An action picture keeps its version in the name, while an ordinary one keeps only the
    // number. A name without a number gives an empty string.
    EXPECT_EQ(PlayersHandler::GetPlayerPhotoFileName("common/playersAction/p200001_25.png"), "200001_25");
    EXPECT_EQ(PlayersHandler::GetPlayerPhotoFileName("common/players/p17_x.png"), "17");
    EXPECT_EQ(PlayersHandler::GetPlayerPhotoFileName("common/players/not_found.png"), "");

    // The config is keyed by the millions of the Spid: 200000001 falls under "200", and 300000001
    // finds no row and gives false.
    const auto configs = RefOf(Server::StaticRows<Server::StaticCONFIG_CLASS_CONFIG>{
        {"200",
         RefOf(Server::StaticCONFIG_CLASS_CONFIG{.ActionshotOriginalVersion = 24, .ActionshotVersionUse = true})}});
    EXPECT_TRUE(PlayersHandler::ShouldUseActionShotVersion(25, 200'000'001, configs, nullptr, std::nullopt));
    EXPECT_FALSE(PlayersHandler::ShouldUseActionShotVersion(25, 200'000'001, configs, nullptr, 24));
    EXPECT_FALSE(PlayersHandler::ShouldUseActionShotVersion(25, 300'000'001, configs, nullptr, std::nullopt));

    const SQLite::Player row{.SpId = 5, .LicenseKr = 1, .LicenseCn = 2};
    const auto blocked = MakeRef<Server::BlockedPlayerInfo>();
    // Here 1 means licensed and 2 does not. The country code is matched exactly, so "KR" finds
    // nothing and counts as unlicensed.
    EXPECT_TRUE(PlayersHandler::IsPlayerLicenced(row, "kr", blocked));
    EXPECT_FALSE(PlayersHandler::IsPlayerLicenced(row, "cn", blocked));
    EXPECT_FALSE(PlayersHandler::IsPlayerLicenced(row, "KR", blocked));
    // An entry in the block list outweighs the row's licence. The record is shared and edited in
    // place, so this must come after the checks that expect no block.
    blocked->LicenseOff = RefOf(Server::LicenseOff{{5}});
    EXPECT_FALSE(PlayersHandler::IsPlayerLicenced(row, "kr", blocked));
}

/// The rows that the club of a picture is looked up in, and the looks.
struct PicturedRows final : IPlayerQueries {
    OrderedMap<std::int64_t, SQLite::PlayerLp> Players;
    OrderedMap<std::string, SQLite::PlayerClubHistory> Histories;
    // Mutable because the queries are const and still have to record what they were asked.
    mutable std::vector<std::string> Asked;

    Task<Core::Database::Rows<SQLite::PlayerLp>> ReadSearchPlayerDatabase(std::int64_t spid, bool) const override {
        // The key is noted before the lookup, so reads that find nothing are recorded as well.
        Asked.push_back(std::to_string(spid));
        Core::Database::Rows<SQLite::PlayerLp> rows;
        if (const auto* row = Players.TryGet(spid))
            rows.push_back(RefOf(*row));
        return TaskFromResult(std::move(rows));
    }

    Task<Core::Database::Rows<SQLite::PlayerClubHistory>>
    ReadPlayerClubTeamLeagueHistory(std::int64_t playerId, const std::string& version) const override {
        // Histories are keyed as person, underscore, version, for example "12345_25".
        const std::string key = std::to_string(playerId) + "_" + version;
        Asked.push_back(key);
        Core::Database::Rows<SQLite::PlayerClubHistory> rows;
        if (const auto* row = Histories.TryGet(key))
            rows.push_back(RefOf(*row));
        return TaskFromResult(std::move(rows));
    }
};

TEST(PlayerRules, APicturesClubIsThatOfItsVersionOrOfThePictureCard) {
    // Class 801 and person 12345. The current card of the same person is 300012345.
    constexpr std::int64_t Spid = 801'012'345;
    const auto rows = MakeRef<PicturedRows>();
    const auto row = [](std::optional<std::int64_t> team, std::optional<std::int64_t> league) {
        SQLite::PlayerLp made;
        made.ClubTeamId = team;
        made.ClubLeagueId = league;
        return made;
    };
    // The card's own row, with club 6 and league 60, is a decoy: it must not be read while a
    // current card exists. The other rows cover a missing league and a club stored as -1.
    rows->Players = {{300'012'345, row(5, 2028)},
                     {801'012'345, row(6, 60)},
                     {80'112'345, row(7, std::nullopt)},
                     {90'112'345, row(-1, -1)}};
    rows->Histories = {{"12345_25", {.Clubleagueid = 40, .Clubteamid = 4}}};
    Core::ServiceLocator::Register<IPlayerQueries>(rows);
    // The locator is global, so the fake must be taken out however the test ends, or later tests
    // would find it.
    const ScopeExit unregister([] { Core::ServiceLocator::Unregister<IPlayerQueries>(); });

    struct Case {
        std::optional<std::string> Picture;
        std::int64_t Spid;
        std::pair<std::int64_t, std::int64_t> Club;
        std::vector<std::string> Asked;
    };
    // Club is the expected team and league, where 10 and 20 are the values passed in. Without a
    // picture they come back with no read at all. A row without a league keeps the given 20, but a
    // stored -1 is a value and replaces it. A missing history or row gives -1 for both.
    const std::vector<Case> cases = {
        {std::nullopt, Spid, {10, 20}, {}},
        // A version's history is the card's own person's; the picture's first part is not read.
        {"99999999_25", Spid, {4, 40}, {"12345_25"}},
        {"200001_26", Spid, {-1, -1}, {"12345_26"}},
        // The world league keeps the card's own club.
        {"headshot", Spid, {10, 2028}, {"300012345"}},
        {"123456", Spid, {10, 2028}, {"300012345"}},
        {"", Spid, {10, 2028}, {"300012345"}},
        // Without a current card, the card itself.
        {"headshot", 101'054'321, {-1, -1}, {"300054321", "101054321"}},
        {"80112345", Spid, {7, 20}, {"80112345"}},
        {"90112345", Spid, {-1, -1}, {"90112345"}},
        {"70112345", Spid, {-1, -1}, {"70112345"}},
    };
    for (const auto& [picture, spid, club, asked] : cases) {
        SCOPED_TRACE(picture.value_or("no picture") + " of " + std::to_string(spid));
        // The fake is shared by all cases, so reads from the one before have to be cleared first.
        rows->Asked.clear();
        const auto found = PlayersHandler::GetTeamIdAndLeagueIdByActionShotId(false, picture, spid, 10, 20).GetResult();
        EXPECT_EQ(std::pair(found.Clubteamid, found.Clubleagueid), club);
        // Compares the whole list, so an extra read or a different order fails even if the club is
        // right.
        EXPECT_EQ(rows->Asked, asked);
    }
}

TEST(PlayerSorting, IsStableInBothDirections) {
    using Sorting = PlayerSortingHandler;
    using Type = Sorting::SortingType;
    const auto calculator = MakeCalculator();
    const Sorting::DisplayedOvr ovr{calculator};
    const PlayerList cards = {MakeCard("a", 7, ST, 80), MakeCard("b", 9, GK, 80), MakeCard("c", 3, ST, 90)};
    // Prices past 64 bits, so comparing them needs big integers.
    cards[0]->ServerPlayer->BasePrice = cards[1]->ServerPlayer->BasePrice = "100000000000000000000";
    cards[2]->ServerPlayer->BasePrice = "50";

    EXPECT_EQ(IdsOf(Sorting::GetSortedPlayers({Type::Default, false}, cards, ovr, Now)), "cab");
    // "a" and "b" both rate 80 and keep the order they were given in.
    EXPECT_EQ(IdsOf(Sorting::GetSortedPlayers({Type::Ovr, true}, cards, ovr, Now)), "abc");
    // The goalkeeper comes first by position; the two strikers tie there and are split by rating,
    // 90 before 80.
    EXPECT_EQ(IdsOf(Sorting::GetDoubleSortedPlayers({Type::Position, true}, {Type::Ovr, false}, cards, ovr, {})),
              "bca");
    EXPECT_THROW(Sorting::GetDoubleSortedPlayers({Type::Ovr}, {Type::Lock}, cards, ovr, {}), ArgumentError);

    const auto d = MakeCard("d", 4, ST), e = MakeCard("e", 5, ST);
    const PlayerList pointed = {cards[0], cards[1], cards[2], d, e};
    // Negative points, a negative zero that ties with zero, and a card left out that counts as 0.
    const CraftingMaterialPoints points({{cards[0], -1.5}, {cards[1], 0.0}, {cards[2], -0.0}, {d, 2.0}});
    // "b", "c" and "e" all count as 0 and stay in that order in both directions. Reversing the
    // ascending list to get the descending one would turn them into "ecb".
    EXPECT_EQ(IdsOf(Sorting::GetSortedPlayersByMaterialPoints(pointed, true, points).ToList()), "abced");
    EXPECT_EQ(IdsOf(Sorting::GetSortedPlayersByMaterialPoints(pointed, false, points).ToList()), "dbcea");

    // The first name starts with a full-width letter. Comparing raw characters would give "bca",
    // with the capital first and the full-width letter last; the expected order puts "adam" ahead
    // of both.
    cards[0]->Name = "ｚoe";
    cards[1]->Name = "ZOE";
    cards[2]->Name = "adam";
    EXPECT_EQ(IdsOf(Sorting::GetSortedPlayersByName(cards, true).ToList()), "cab");
}

TEST(PlayerSorting, EachTradeOrderBreaksItsTiesAsTheTradeListDoes) {
    using Type = PlayerSortingHandler::TradeSortingType;
    struct Card {
        const char* Id;
        std::int64_t Person;
        PlayerPosition Position;
        const char* Price;
        int Ovr;
        std::int64_t Grade;
        std::size_t Recommendations;
    };
    // Ties on every key but the last of each order, and a price past 64 bits.
    const Card table[] = {{"a", 5, ST, "100", 80, 2, 1},
                          {"b", 7, GK, "100", 80, 1, 0},
                          {"c", 3, ST, "100", 90, 2, 2},
                          {"d", 7, ST, "50", 80, 3, 0},
                          {"e", 9, ST, "100000000000000000000", 70, 1, 1}};
    std::vector<BigInteger> prices;
    for (const Card& card : table)
        prices.push_back(BigInteger::Parse(card.Price));
    // Turns the big prices into plain ranks, so the sort compares small numbers. The ranks match
    // the table by index, which is why both loops walk it in the same order.
    const auto priceRanks = PlayerOrdering::Ranks(prices);
    std::vector<TradeSortKeys> cards;
    for (std::size_t index = 0; index < std::size(table); ++index) {
        const Card& card = table[index];
        const auto player = MakeCard(card.Id, card.Person, card.Position);
        player->ServerPlayer->Grade = card.Grade;
        cards.push_back({player, priceRanks.at(index), card.Ovr, card.Recommendations});
    }

    const struct {
        Type Order;
        const char* Ascending;
        const char* Descending;
    } orders[] = {
        {Type::Default, "dbace", "ecbad"},  {Type::Price, "dbace", "ecbad"}, {Type::Ovr, "eabdc", "cabde"},
        {Type::Position, "beadc", "cdaeb"}, {Type::Grade, "beacd", "dacbe"}, {Type::Recommended, "bdaec", "caebd"},
    };
    for (const auto& order : orders) {
        EXPECT_EQ(IdsOf(PlayerSortingHandler::GetTradeSortedPlayers(order.Order, true, cards)), order.Ascending)
            << static_cast<int>(order.Order);
        EXPECT_EQ(IdsOf(PlayerSortingHandler::GetTradeSortedPlayers(order.Order, false, cards)), order.Descending)
            << static_cast<int>(order.Order);
    }
}

TEST(PlayerSwapRules, KeepersDuplicatesAndTheCap) {
    const auto striker = MakeCard("a", 1, ST), keeper = MakeCard("b", 2, GK), sub = MakeCard("c", 3, CM);
    const auto strikerAgain = MakeCard("d", 1, ST);
    const PlayerList all = {striker, keeper, sub, strikerAgain};
    const auto squad = MakeSquad("s", {{"a", ST}, {"b", SUB}, {"c", SUB}});

    // Both cards are on the bench, so the keeper may change places with an outfield player.
    // Trading with the striker in the ST slot is refused.
    EXPECT_TRUE(PlayerSwapHandler::IsPlayerSwappable(*keeper, *sub, squad));
    EXPECT_FALSE(PlayerSwapHandler::IsPlayerSwappable(*keeper, *striker, squad));
    // A card does not swap with itself, nor one reserve card with another, however alike.
    const auto reserve = MakeCard("e", 5, CM), otherReserve = MakeCard("f", 6, CM);
    for (const auto& card : {reserve, otherReserve})
        card->ServerPlayer->State = PlayerStates::Reserve;
    EXPECT_FALSE(PlayerSwapHandler::IsPlayerSwappable(*sub, *sub, squad));
    EXPECT_FALSE(PlayerSwapHandler::IsPlayerSwappable(*reserve, *otherReserve, squad));
    EXPECT_TRUE(PlayerSwapHandler::IsPlayerSwappable(*reserve, *sub, squad));
    // Both cards are of person 1, but the one in the squad is the one that leaves, so no duplicate
    // remains. Swapping "c" instead would leave "a" and "d" together, whichever of the two is
    // passed first.
    EXPECT_FALSE(PlayerSwapHandler::IsSamePlayerInSquad(*striker, *strikerAgain, all, squad));
    EXPECT_TRUE(PlayerSwapHandler::IsSamePlayerInSquad(*sub, *strikerAgain, all, squad));
    EXPECT_TRUE(PlayerSwapHandler::IsSamePlayerInSquad(*strikerAgain, *sub, all, squad));

    striker->DatabasePlayer->Salary = 10;
    sub->DatabasePlayer->Salary = 20;
    // Swaps the 20 salary substitute with the 10 salary striker in a team that costs 100. The
    // salaries must be set before it is called.
    const auto isOver = [&](PlayerStatus strikerStatus, std::int64_t cap) {
        return PlayerSwapHandler::WillTeamSalaryBeOverCapAfterSwap(*sub, PlayerStatus::Substitute, *striker,
                                                                   strikerStatus, 100, cap);
    };
    // A striker on the field makes the new total 100 - 10 + 20 = 110. Exactly reaching the cap is
    // allowed, one less is not.
    EXPECT_FALSE(isOver(PlayerStatus::Field, 110));
    EXPECT_TRUE(isOver(PlayerStatus::Field, 109));
    // Neither card is on the field, so the total stays at 100.
    EXPECT_FALSE(isOver(PlayerStatus::Reserved, 109));
}

TEST(PlayerSwapRules, OtherSquadsGetTheBestSpareOfTheSameLine) {
    const auto calculator = MakeCalculator();
    // "in" is the card chosen for the current squad. "twin", further down, is the same person as
    // "out" and rates 95, so it would win in other squads if duplicates weren't passed over.
    const auto out = MakeCard("out", 1, CB), in = MakeCard("in", 2, CB, 99), keeper = MakeCard("gk", 3, GK);
    const PlayerList all = {out,
                            in,
                            keeper,
                            MakeCard("rb", 4, RB, 60),
                            MakeCard("lb", 5, LB, 60),
                            MakeCard("st", 6, ST, 90),
                            MakeCard("twin", 1, CB, 95)};
    const std::vector squads = {MakeSquad("now", {{"out", CB}}), MakeSquad("bench", {{"out", SUB}, {"gk", GK}}),
                                MakeSquad("front", {{"out", LW}}), MakeSquad("midfield", {{"out", CM}}),
                                MakeSquad("without", {})};

    // The current squad gets the chosen card. On the bench the line comes from the card's own
    // position, CB, so a defender steps in. No midfielder is spare, so "midfield" gets the best
    // card left, the striker. "without" doesn't hold the card and has no entry.
    const PlayerSwapHandler::Replacements expected = {
        {"now", "in"}, {"bench", "lb"}, {"front", "st"}, {"midfield", "st"}};
    EXPECT_EQ(PlayerSwapHandler::GetSquadToSwapPlayer(*out, in, "now", squads, all, calculator), expected);
    // The keeper guards the goal of "bench" and no other card is a goalkeeper. The result is then
    // empty as a whole.
    EXPECT_FALSE(PlayerSwapHandler::GetSquadToSwapPlayer(*keeper, nullptr, "now", squads, all, calculator));
}

TEST(PlayerRoles, CompetencyIsTheGradedMeanOfTheKicksAttributes) {
    const auto card = MakeCard("a", 1, ST);
    // A reference to the card's own row, so the values set below are the ones the competency is
    // worked out from.
    auto& row = *card->DatabasePlayer;
    row.Penalties = row.ShotPower = row.Finishing = 70;
    row.FreeKickAccuracy = 71;
    row.Curve = row.LongPassing = row.ShortPassing = 111;

    // The grades reach from 0 for attributes of 70 to 5 for attributes of 111. "Captain" is no
    // kick and gives 0 instead of an error.
    const std::pair<const char*, int> grades[] = {
        {"PenaltyKick", 0}, {"LeftFreeKick", 2}, {"RightCornerKick", 5}, {"MidrangeFreeKick", 0}, {"Captain", 0}};
    for (const auto& [role, grade] : grades)
        EXPECT_EQ(PlayerRoleHandler::CalculatePlayerRoleCompetency(*card, role), grade) << role;
}

} // namespace
} // namespace VEXO::Game
