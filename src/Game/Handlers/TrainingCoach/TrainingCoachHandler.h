#pragma once

#include "Engine/Base/Ref.h"

#include <array>
#include <cstdint>
#include <string>

namespace VEXO::Server {
struct Trainer;
struct TrainerInfo;
} // namespace VEXO::Server

namespace VEXO::Game {

struct PlayerExpanded;
enum class GameMode : std::int32_t;

/// The rules of training coaches.
class TrainingCoachHandler {
public:
    static constexpr auto NormalCoachType = "train";
    static constexpr auto SpecialCoachType = "special_train";

    /// Empty for an unknown tendency.
    static std::string GetTendencyTranslationKeyById(std::int64_t tendencyId) {
        constexpr std::array Names = {"ATTACK", "COMMON", "DEFENSE", "GK"};
        if (tendencyId < 1 || tendencyId > std::ssize(Names))
            return {};
        return std::string("$TR_COACH_INFO_POPUP_TRAIT_TENDENCY_") + Names.at(tendencyId - 1);
    }

    static bool IsSpecialCoach(const Server::Trainer& coach);

    /// The coach that trains the card in that squad; null for an empty squad id, or when none does.
    static Ref<Server::TrainerInfo> GetSquadAssignedTrainerInfo(const PlayerExpanded& player,
                                                                const std::string& squadId);
    /// Names a squad by its place in its team, as the club's or the fantasy team's; empty for an index beyond three.
    static std::string GetTraitSquadNameKey(GameMode gameMode, std::int64_t squadIndex);
};

} // namespace VEXO::Game
