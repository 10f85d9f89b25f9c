/*
 * Checks the rules for hired coaches and for recruiting new ones, mostly on records built by hand,
 * without server or screen. The handler and flow functions sort coaches, name things, and sum
 * levels, caps and costs. The store functions change a TrainingCoachState in place: they exchange
 * the slate of candidates and raise or restore a team level. RecruitmentSlateClock decides from
 * frame to frame when that exchange is due, and the filter state keeps the choices of each coach
 * list apart.
 */
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachRecruitment.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Server/Static/GrowthRows.h"
#include "Server/TeamRecords.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;

/// Without trainees the record has no train part; with `mapless` it has one without the map of trainees.
Ref<Server::Trainer> Coach(std::string id, std::string type, std::optional<std::vector<std::string>> trainees,
                           bool mapless = false) {
    Ref<Server::Trainer_Train> train;
    if (trainees || mapless)
        train = MakeRef<Server::Trainer_Train>();
    // An empty vector still creates the map, which is how a test says that the coach trains
    // nobody, as opposed to that being unknown.
    if (trainees) {
        train->Players.emplace();
        for (const auto& squad : *trainees)
            (*train->Players)[squad] = "card";
    }
    return MakeRef<Server::Trainer>(Server::Trainer{.Id = std::move(id), .Type = std::move(type), .Train = train});
}

// value() throws when the list is absent, so a missing list fails the test instead of passing for
// an empty one.
std::vector<std::string> IdsOf(const std::optional<TrainerList>& trainers) {
    std::vector<std::string> ids;
    for (const auto& trainer : trainers.value())
        ids.push_back(trainer->Id);
    return ids;
}

// The reserve takes only a coach whose map of trainees is there and empty. "unknown" and "mapless"
// lack the map, so they are listed as coaches but not held to be idle. The flag lets special
// coaches into both lists, and the scout is in neither.
TEST(TrainingCoachTest, OnlyCoachesAreKeptAndThoseWhoTrainNobodyAreInReserve) {
    const TrainerList trainers = {
        Coach("busy", "train", {{"squad"}}),     Coach("special", "special_train", {{}}),
        Coach("scout", "scout", {{}}),           Coach("idle", "train", {{}}),
        Coach("unknown", "train", std::nullopt), Coach("mapless", "train", std::nullopt, true)};
    const auto withoutSpecial = TrainingCoachFlow::FilterCoaches(trainers, false);
    EXPECT_THAT(IdsOf(withoutSpecial.TrainingCoaches), ElementsAre("busy", "idle", "unknown", "mapless"));
    EXPECT_THAT(IdsOf(withoutSpecial.ReserveTrainers), ElementsAre("idle"));
    const auto withSpecial = TrainingCoachFlow::FilterCoaches(trainers, true);
    EXPECT_THAT(IdsOf(withSpecial.TrainingCoaches), ElementsAre("busy", "special", "idle", "unknown", "mapless"));
    EXPECT_THAT(IdsOf(withSpecial.ReserveTrainers), ElementsAre("special", "idle"));
}

// Places 0 to 2 become the letters A to C, and a place outside them gives an empty key. A mode of
// None is named like the fantasy team.
TEST(TrainingCoachTest, NamesTheSquadByTeamAndPlace) {
    const std::vector<std::tuple<GameMode, std::int64_t, std::string>> cases = {
        {GameMode::ClubTeam, 0, "$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_A"},
        {GameMode::ClubTeam, 2, "$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_C"},
        {GameMode::FantasyTeam, 1, "$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_B"},
        {GameMode::None, 0, "$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_A"},
        {GameMode::ClubTeam, 3, ""},
        {GameMode::FantasyTeam, -1, ""},
    };
    for (const auto& [mode, index, key] : cases)
        EXPECT_EQ(TrainingCoachHandler::GetTraitSquadNameKey(mode, index), key) << index;
}

// The ids start at 1, so 0 and 5 lie just outside and give empty keys for both name and
// description.
TEST(TrainingCoachTest, NamesAndDescribesTheFourTendencies) {
    const std::vector<std::tuple<std::int64_t, std::string, std::string>> cases = {
        {1, "$TR_COACH_INFO_POPUP_TRAIT_TENDENCY_ATTACK", "$M_TRAINING_TRAIT_TENDENCY_ATTACK"},
        {4, "$TR_COACH_INFO_POPUP_TRAIT_TENDENCY_GK", "$M_TRAINING_TRAIT_TENDENCY_GK"},
        {0, "", ""},
        {5, "", ""},
    };
    for (const auto& [tendency, name, description] : cases) {
        EXPECT_EQ(TrainingCoachHandler::GetTendencyTranslationKeyById(tendency), name) << tendency;
        EXPECT_EQ(TrainingCoachHandler::GetTendencyDescTranslationKeyById(tendency), description) << tendency;
    }
}

Ref<Server::TrainerCandidateInfo> Candidate(std::int64_t code) {
    return MakeRef<Server::TrainerCandidateInfo>(Server::TrainerCandidateInfo{.Code = code});
}

// The exchange moves the next slate into the current one, empties its place and sets the reset a
// day on, from 1 March 05:00 to 2 March 05:00.
TEST(TrainingCoachTest, TheNextSlateTakesOverOnceAndTheResetMovesOnADay) {
    TrainingCoachState state;
    state.NextCandidate = MakeRef<Server::TrainerCandidate_Next>(
        Server::TrainerCandidate_Next{.A = {Candidate(4)}, .B = {Candidate(5)}, .C = {}});
    state.ResetAt = DateTime(2026, 3, 1, 5, 0, 0);
    TrainingCoachState::Store::ExchangeCandidates(state);
    ASSERT_TRUE(state.CurrentCandidate);
    EXPECT_EQ(state.CurrentCandidate->A.at(0)->Code, 4);
    EXPECT_EQ(state.CurrentCandidate->B.at(0)->Code, 5);
    EXPECT_FALSE(state.NextCandidate);
    EXPECT_EQ(state.ResetAt, DateTime(2026, 3, 2, 5, 0, 0));

    const auto current = state.CurrentCandidate;
    // With no next slate a second call must change nothing; otherwise the current candidates would
    // be lost and the reset would drift by a day with every call.
    TrainingCoachState::Store::ExchangeCandidates(state);
    EXPECT_EQ(state.CurrentCandidate, current);
    EXPECT_EQ(state.ResetAt, DateTime(2026, 3, 2, 5, 0, 0));
}

// With three teams the valid indexes are 0 to 2. Both -1 and 3, one past the end, leave the levels
// as they were and do not grow the list.
TEST(TrainingCoachTest, ATeamLevelIsRaisedOnlyForATeamThatThereIs) {
    const std::vector<std::pair<int, std::vector<std::int64_t>>> cases = {
        {0, {4, 2, 3}}, {2, {1, 2, 4}}, {3, {1, 2, 3}}, {-1, {1, 2, 3}}};
    for (const auto& [team, levels] : cases) {
        TrainingCoachState state;
        state.TrainerTeamInfos->RecruiterTeamLevels = {1, 2, 3};
        TrainingCoachState::Store::RaiseTeamLevel(state, team, 4);
        EXPECT_EQ(state.TrainerTeamInfos->RecruiterTeamLevels, levels) << team;
    }
}

// Supplies the caps for the level tests: grade 3 allows 6 for trait 1, of type 1, and 3 for trait
// 15, of type 2. Its own Coach hides the free function of that name inside these tests, and builds
// coaches by traits instead of trainees.
class CoachLevelTest : public testing::Test {
protected:
    CoachLevelTest() {
        growth.HiringCondition["3"] = MakeRef<Server::StaticPLAYER_GROWTH_HiringCondition>(
            Server::StaticPLAYER_GROWTH_HiringCondition{.Grade = 3, .TraitMaxLevel = 6, .VersusTraitMaxLevel = 3});
        traits["1"] =
            MakeRef<Server::StaticTRAININGCOACH_TRAITS>(Server::StaticTRAININGCOACH_TRAITS{.TraitId = 1, .Type = 1});
        traits["15"] =
            MakeRef<Server::StaticTRAININGCOACH_TRAITS>(Server::StaticTRAININGCOACH_TRAITS{.TraitId = 15, .Type = 2});
    }
    Server::Trainer Coach(const char* type, std::optional<std::int64_t> versusCap) const {
        // A new train part for each call, so a test may change the levels of one coach without
        // touching another. The levels add up to 2 + 1 + 1 = 4.
        auto train = MakeRef<Server::Trainer_Train>();
        train->Traits["1"] = 2;
        train->Traits["15"] = 1;
        train->Traits["99"] = 1;
        Server::Trainer coach{.Type = type, .Grade = 3, .Train = train};
        // The coach's own caps are keyed by trait type, and "2" is the type of the versus traits.
        if (versusCap)
            coach.MaxLevels["2"] = *versusCap;
        return coach;
    }

    Server::StaticPLAYER_GROWTH growth;
    TrainingCoachHandler::TraitRows traits;
};

// The own cap of 7 replaces the grade's 3 for both versus traits, giving 6 + 7 + 7 = 20 where a
// plain coach has 12. It counts for the type "special_train" only; a plain coach with the same
// entry keeps his 12.
TEST_F(CoachLevelTest, ASpecialCoachsOwnCapBoundsHisOtherTraitsOnly) {
    // Normal trait 1, versus trait 15, and 99 without a row, which counts as a versus trait.
    const std::vector<std::tuple<const char*, std::optional<std::int64_t>, CoachLevelInfo>> cases = {
        {"train", std::nullopt, {4, 6 + 3 + 3}},
        {"train", 7, {4, 6 + 3 + 3}},
        {"special_train", 7, {4, 6 + 7 + 7}},
        {"special_train", std::nullopt, {4, 6 + 3 + 3}},
    };
    for (const auto& [type, cap, level] : cases)
        EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(Coach(type, cap), traits, growth), level) << type;
}

// The candidate has levels 3 + 2 = 5 under caps 6 + 3 = 9. Grade 8 has no hiring condition, so the
// cap falls to 0 while the levels still add up. A trainer without a train part yields the default
// value.
TEST_F(CoachLevelTest, ACandidateIsCappedByHisGradeAndACoachWithoutTraitsHasNoLevel) {
    Server::TrainerCandidateInfo candidate{.Grade = 3};
    candidate.Traits["1"] = 3;
    candidate.Traits["15"] = 2;
    EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(candidate, traits, growth), (CoachLevelInfo{5, 9}));
    candidate.Grade = 8;
    EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(candidate, traits, growth), (CoachLevelInfo{5, 0}));
    EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(Server::Trainer{.Grade = 3}, traits, growth), CoachLevelInfo{});
}

// Reaching the cap exactly is enough: 6, 3 and 3. A coach without traits has none below its cap
// and so counts as done.
TEST_F(CoachLevelTest, ACoachIsDoneGrowingOnlyWhenEveryTraitIsAtItsCap) {
    auto coach = Coach("train", std::nullopt);
    EXPECT_FALSE(TrainingCoachHandler::CheckIfAllTraitsMaxLevel(coach, traits, growth));
    coach.Train->Traits["1"] = 6;
    coach.Train->Traits["15"] = 3;
    coach.Train->Traits["99"] = 3;
    EXPECT_TRUE(TrainingCoachHandler::CheckIfAllTraitsMaxLevel(coach, traits, growth));
    EXPECT_TRUE(TrainingCoachHandler::CheckIfAllTraitsMaxLevel(Server::Trainer{.Grade = 3}, traits, growth));
}

// Each row holds the cost of reaching its level, so the sum runs from the level after the start up
// to the target: 3 to 5 adds rows 4 and 5, 10 + 20 CP. A target at or below the start costs
// nothing.
TEST(TrainingCoachTest, GrowthSumsTheLevelsOnTheWayAndCountsTheBooksThatAreNotMerged) {
    Server::StaticPLAYER_GROWTH growth;
    // BP is a thousand times CP, so a mix-up of the two costs shows at once.
    const auto row = [](std::int64_t cp, std::vector<std::pair<std::int64_t, std::int64_t>> books) {
        auto condition = MakeRef<Server::StaticPLAYER_GROWTH_GrowthCondition>(
            Server::StaticPLAYER_GROWTH_GrowthCondition{.CostBp = cp * 1000, .CostCp = cp});
        for (const auto& [code, count] : books)
            condition->Materials.push_back(RefOf(Server::StaticItemCount{.Itemcode = code, .Count = count}));
        return condition;
    };
    growth.GrowthCondition["4"] = row(10, {{101800004, 1}, {101800005, 2}});
    growth.GrowthCondition["5"] = row(20, {{101800004, 3}, {101800006, 4}, {999, 9}});
    // The last three numbers count the books ending in 4, 5 and 6. From 3 to 5 that is 1 + 3, 2
    // and 4; the item 999 is not counted. When merged, only the first book is counted.
    const std::vector<std::tuple<std::int64_t, std::int64_t, bool, TraitGrowthCost>> cases = {
        {3, 3, false, {}},
        {5, 4, false, {}},
        {3, 4, false, {10, 10000, 1, 2, 0}},
        {3, 5, false, {30, 30000, 4, 2, 4}},
        {3, 5, true, {30, 30000, 4, 0, 0}},
    };
    for (const auto& [from, to, integrated, cost] : cases)
        EXPECT_EQ(TrainingCoachHandler::CalculateTrainerTraitGrowthCost(growth, from, to, integrated), cost)
            << from << " to " << to << (integrated ? " merged" : "");
    // Level 6 has no row, and a gap on the way throws instead of giving too low a cost.
    EXPECT_THROW(TrainingCoachHandler::CalculateTrainerTraitGrowthCost(growth, 3, 6, false), FormatError);
}

// An empty class list means no restriction; a list with entries needs the player's class, 105,
// among them.
TEST(TrainingCoachTest, ACoachWithoutClassesFitsAnyPlayerAndOtherwiseOnlyHisClasses) {
    PlayerExpanded player{.ClassId = 105};
    const std::vector<std::pair<std::vector<std::int64_t>, bool>> cases = {
        {{}, true}, {{105}, true}, {{101, 105}, true}, {{101}, false}};
    for (const auto& [classes, fits] : cases)
        EXPECT_EQ(TrainingCoachHandler::IsCoachAssignable(Server::Trainer{.Class = classes}, player), fits)
            << classes.size();
}

// Each squad of the two teams gets an entry, even s2, which no coach trains, so a lookup by squad
// id finds it. A coach of two squads stands in both. With fewer than two teams or no coach list
// the whole map is empty.
TEST(TrainingCoachTest, TheCoachesOfEachSquadComeFromTheFirstTwoTeams) {
    const TrainerList coaches = {Coach("a", "train", {{"s1", "s4"}}), Coach("b", "train", {{"s1"}}),
                                 Coach("c", "train", std::nullopt)};
    const auto team = [](std::vector<std::string> squads) {
        return MakeRef<Server::Team>(Server::Team{.Squadids = std::move(squads)});
    };
    const auto squads =
        TrainingCoachHandler::BuildReserveTrainersSquadList(&coaches, {team({"s1", "s2"}), team({"s4"})});
    ASSERT_EQ(squads.size(), 3U);
    EXPECT_THAT(IdsOf(squads.at("s1")), ElementsAre("a", "b"));
    EXPECT_TRUE(squads.at("s2").empty());
    EXPECT_THAT(IdsOf(squads.at("s4")), ElementsAre("a"));
    EXPECT_TRUE(TrainingCoachHandler::BuildReserveTrainersSquadList(&coaches, {team({"s1"})}).empty());
    EXPECT_TRUE(TrainingCoachHandler::BuildReserveTrainersSquadList(nullptr, {team({"s1"}), team({})}).empty());
    // The trainee map runs from squad id to the player's id. A squad he does not train and a
    // missing train part both give nullopt.
    EXPECT_EQ(TrainingCoachHandler::GetTrainerAssignedPlayerId(*coaches[0], "s4"), "card");
    EXPECT_EQ(TrainingCoachHandler::GetTrainerAssignedPlayerId(*coaches[0], "s2"), std::nullopt);
    EXPECT_EQ(TrainingCoachHandler::GetTrainerAssignedPlayerId(*coaches[2], "s1"), std::nullopt);
}

// Whole days are dropped, so a day and three hours reads as 3 hours 0 minutes. When hours and
// minutes are both 0 the text for seconds is taken, without a number; that also happens at exactly
// one day.
TEST(TrainingCoachTest, TheCountdownShowsHoursAndMinutesOfTheDay) {
    const std::vector<std::pair<TimeSpan, KeyedText>> cases = {
        {2_h + 5_min, {"$TR_COACH_RECRUIT_REMAIN_TIME_HOUR", {"2", "5"}}},
        {45_min, {"$TR_COACH_RECRUIT_REMAIN_TIME_MINUTE", {"45"}}},
        {30_s, {"$TR_COACH_RECRUIT_REMAIN_TIME_SEC", {}}},
        {TimeSpan::FromDays(1) + 3_h, {"$TR_COACH_RECRUIT_REMAIN_TIME_HOUR", {"3", "0"}}},
        {TimeSpan::FromDays(1), {"$TR_COACH_RECRUIT_REMAIN_TIME_SEC", {}}},
    };
    for (const auto& [remaining, text] : cases)
        EXPECT_EQ(TrainingCoachRecruitment::RemainingTimeText(remaining), text) << remaining.TotalMinutes();
    // The price is the first number plus the second times the third: 50 + 300 * 2 = 650.
    EXPECT_EQ(TrainingCoachRecruitment::InstantRecruitmentPrice(50, 300, 0), 50);
    EXPECT_EQ(TrainingCoachRecruitment::InstantRecruitmentPrice(50, 300, 2), 650);
}

// The clock keeps state between frames, so the order of these calls matters. No reset time, or one
// still a second away, means Wait; the moment of the reset itself already counts as expired.
TEST(TrainingCoachTest, AnExpiredSlateIsExchangedOnceAndWithoutANextOneANewSlateIsAskedFor) {
    using Step = RecruitmentSlateClock::Step;
    const DateTime resetAt = DateTime::FromUnixMilliseconds(1'000'000'000);
    RecruitmentSlateClock clock;
    EXPECT_EQ(clock.OnFrame(std::nullopt, resetAt, true), Step::Wait);
    EXPECT_EQ(clock.OnFrame(resetAt, resetAt - 1_s, true), Step::Wait);
    EXPECT_EQ(clock.OnFrame(resetAt, resetAt, true), Step::Exchange);
    // The exchange moved the reset a day on; that day runs out with no next slate.
    const DateTime nextReset = resetAt + TimeSpan::FromDays(1);
    // Without a next slate the exchange cannot move the reset on, so the same expired time comes
    // back each frame. The clock has to remember that it has acted on it, or it would send a
    // request per frame.
    EXPECT_EQ(clock.OnFrame(nextReset, nextReset + 1_s, false), Step::ExchangeAndRequest);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(clock.OnFrame(nextReset, nextReset + 2_s, false), Step::Wait) << frame;
    const DateTime served = nextReset + 1_h;
    EXPECT_EQ(clock.OnFrame(served, nextReset + 3_s, true), Step::Wait);
}

// The level goes back to 2 only while it is still the 3 that the upgrade had set. A 5 in its place
// came from elsewhere and stays.
TEST(TrainingCoachTest, ARefusedUpgradeIsTakenBackUnlessTheServerHasSetTheLevelSince) {
    const std::vector<std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>>> cases = {{{1, 3, 1}, {1, 2, 1}},
                                                                                                {{1, 5, 1}, {1, 5, 1}}};
    for (const auto& [before, after] : cases) {
        TrainingCoachState state;
        state.TrainerTeamInfos->RecruiterTeamLevels = before;
        TrainingCoachState::Store::RestoreTeamLevel(state, {.TeamIndex = 1, .RaisedLevel = 3, .PreviousLevel = 2});
        EXPECT_EQ(state.TrainerTeamInfos->RecruiterTeamLevels, after) << before[1];
    }
    TrainingCoachState state;
    state.TrainerTeamInfos->RecruiterTeamLevels = {3};
    // Index 4 is outside the single team, so nothing changes although the level matches
    // RaisedLevel.
    TrainingCoachState::Store::RestoreTeamLevel(state, {.TeamIndex = 4, .RaisedLevel = 3, .PreviousLevel = 2});
    EXPECT_EQ(state.TrainerTeamInfos->RecruiterTeamLevels, std::vector<std::int64_t>{3});
}

// A list without an entry of its own reads as the full range 1 to 10 and no traits. Choosing
// traits for the management tab must not show up in the assignment tab.
TEST(TrainingCoachTest, EachCoachListKeepsItsOwnFilters) {
    TrainingCoachFiltersState state;
    for (const auto source : {CoachFilterSource::CoachManagementTab, CoachFilterSource::CoachAssignmentTab}) {
        EXPECT_EQ(state.GetGradeRange(source), (CoachGradeRange{1, 10}));
        EXPECT_TRUE(state.GetSelectedTraitIds(source).empty());
    }
    state.SelectedTraitIds[CoachFilterSource::CoachManagementTab] = {3, 7};
    state.GradeRange[CoachFilterSource::CoachManagementTab] = {2, 4};
    EXPECT_TRUE(state.GetSelectedTraitIds(CoachFilterSource::CoachAssignmentTab).empty());
    EXPECT_THAT(state.GetSelectedTraitIds(CoachFilterSource::CoachManagementTab), ElementsAre(3, 7));
}

} // namespace
} // namespace VEXO::Game
