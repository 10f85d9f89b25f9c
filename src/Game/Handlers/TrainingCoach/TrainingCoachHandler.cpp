#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"

#include "Game/ConstantData/MenuConstants.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

bool TrainingCoachHandler::IsSpecialCoach(const Server::Trainer& coach) {
    return coach.Type == SpecialCoachType;
}

Ref<Server::TrainerInfo> TrainingCoachHandler::GetSquadAssignedTrainerInfo(const PlayerExpanded& player,
                                                                           const std::string& squadId) {
    if (squadId.empty())
        return nullptr;
    const auto* info = player.TrainersInfo().TryGet(squadId);
    return info ? *info : nullptr;
}

std::string TrainingCoachHandler::GetTraitSquadNameKey(GameMode gameMode, std::int64_t squadIndex) {
    constexpr std::array ClubSquadNames = {"$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_A", "$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_B",
                                           "$M_PLAYER_INFO_DETAIL_TRAIT_CLUB_C"};
    constexpr std::array GroupSquadNames = {"$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_A",
                                            "$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_B",
                                            "$M_PLAYER_INFO_DETAIL_TRAIT_ATEAM_C"};
    const auto& names = gameMode == GameMode::ClubTeam ? ClubSquadNames : GroupSquadNames;
    if (squadIndex < 0 || squadIndex >= std::ssize(names))
        return {};
    return names.at(static_cast<std::size_t>(squadIndex));
}

} // namespace VEXO::Game
