#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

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

} // namespace
} // namespace VEXO::Game
