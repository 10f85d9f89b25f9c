#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Server/Static/GrowthRows.h"

#include <gmock/gmock.h>

namespace VEXO::Game {
namespace {

using testing::ElementsAre;

Ref<Server::Trainer> Coach(std::string id, std::string type, std::optional<std::vector<std::string>> trainees) {
    Ref<Server::Trainer_Train> train;
    if (trainees) {
        train = MakeRef<Server::Trainer_Train>();
        for (const auto& squad : *trainees)
            train->Players[squad] = "card";
    }
    return MakeRef<Server::Trainer>(Server::Trainer{.Id = std::move(id), .Type = std::move(type), .Train = train});
}

std::vector<std::string> IdsOf(const std::optional<TrainerList>& trainers) {
    std::vector<std::string> ids;
    for (const auto& trainer : trainers.value())
        ids.push_back(trainer->Id);
    return ids;
}

TEST(TrainingCoachTest, OnlyCoachesAreKeptAndThoseWhoTrainNobodyAreInReserve) {
    const TrainerList trainers = {Coach("busy", "train", {{"squad"}}), Coach("special", "special_train", {{}}),
                                  Coach("scout", "scout", {{}}), Coach("idle", "train", {{}}),
                                  Coach("unknown", "train", std::nullopt)};
    const auto withoutSpecial = TrainingCoachFlow::FilterCoaches(trainers, false);
    EXPECT_THAT(IdsOf(withoutSpecial.TrainingCoaches), ElementsAre("busy", "idle", "unknown"));
    EXPECT_THAT(IdsOf(withoutSpecial.ReserveTrainers), ElementsAre("idle"));
    const auto withSpecial = TrainingCoachFlow::FilterCoaches(trainers, true);
    EXPECT_THAT(IdsOf(withSpecial.TrainingCoaches), ElementsAre("busy", "special", "idle", "unknown"));
    EXPECT_THAT(IdsOf(withSpecial.ReserveTrainers), ElementsAre("special", "idle"));
}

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

Ref<Server::TrainerCandidateInfo> Candidate(std::int64_t code) {
    return MakeRef<Server::TrainerCandidateInfo>(Server::TrainerCandidateInfo{.Code = code});
}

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
    TrainingCoachState::Store::ExchangeCandidates(state);
    EXPECT_EQ(state.CurrentCandidate, current);
    EXPECT_EQ(state.ResetAt, DateTime(2026, 3, 2, 5, 0, 0));
}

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
        auto train = MakeRef<Server::Trainer_Train>();
        train->Traits["1"] = 2;
        train->Traits["15"] = 1;
        train->Traits["99"] = 1;
        Server::Trainer coach{.Type = type, .Grade = 3, .Train = train};
        if (versusCap)
            coach.MaxLevels["2"] = *versusCap;
        return coach;
    }

    Server::StaticPLAYER_GROWTH growth;
    TrainingCoachHandler::TraitRows traits;
};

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

TEST_F(CoachLevelTest, ACandidateIsCappedByHisGradeAndACoachWithoutTraitsHasNoLevel) {
    Server::TrainerCandidateInfo candidate{.Grade = 3};
    candidate.Traits["1"] = 3;
    candidate.Traits["15"] = 2;
    EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(candidate, traits, growth), (CoachLevelInfo{5, 9}));
    candidate.Grade = 8;
    EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(candidate, traits, growth), (CoachLevelInfo{5, 0}));
    EXPECT_EQ(TrainingCoachHandler::MakeCoachLevelInfo(Server::Trainer{.Grade = 3}, traits, growth), CoachLevelInfo{});
}

} // namespace
} // namespace VEXO::Game
