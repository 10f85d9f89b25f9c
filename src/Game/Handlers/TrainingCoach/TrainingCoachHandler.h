#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace VEXO::Server {
struct Trainer;
struct TrainerInfo;
struct TrainerCandidateInfo;
struct StaticPLAYER_GROWTH;
struct StaticTRAININGCOACH_TRAITS;
struct Team;
} // namespace VEXO::Server

namespace VEXO::Game {

struct PlayerExpanded;
enum class GameMode : std::int32_t;

/// A coach's level: the sum of his traits' levels, and of their highest levels.
struct CoachLevelInfo {
    std::int64_t CurrentLevel = 0;
    std::int64_t MaxLevel = 0;
    bool operator==(const CoachLevelInfo&) const = default;
};

/// What raising one trait costs, summed over the levels on the way.
struct TraitGrowthCost {
    std::int64_t CpCost = 0;
    std::int64_t BpCost = 0;
    std::int64_t MaterialACost = 0;
    std::int64_t MaterialBCost = 0;
    std::int64_t MaterialCCost = 0;
    bool operator==(const TraitGrowthCost&) const = default;
};

/// The rules of training coaches.
class TrainingCoachHandler {
public:
    /// Trait rows by trait id; a null row for an unknown trait.
    using TraitRows = OrderedMap<std::string, Ref<Server::StaticTRAININGCOACH_TRAITS>>;

    static constexpr auto NormalCoachType = "train";
    static constexpr auto SpecialCoachType = "special_train";

    /// The name and the description of a tendency; empty for an unknown one.
    static std::string GetTendencyTranslationKeyById(std::int64_t tendencyId) {
        return TendencyKey("$TR_COACH_INFO_POPUP_TRAIT_TENDENCY_", tendencyId);
    }
    static std::string GetTendencyDescTranslationKeyById(std::int64_t tendencyId) {
        return TendencyKey("$M_TRAINING_TRAIT_TENDENCY_", tendencyId);
    }

    static bool IsSpecialCoach(const Server::Trainer& coach);

    /// The rows of every level above the current one up to the desired one. With the coach books integrated only the
    /// first book counts. Throws `FormatError` for a level without a row.
    static TraitGrowthCost CalculateTrainerTraitGrowthCost(const Server::StaticPLAYER_GROWTH& growth,
                                                           std::int64_t currentLevel, std::int64_t desiredLevel,
                                                           bool coachBooksIntegrated);
    /// A coach without traits has nothing left to grow.
    static bool CheckIfAllTraitsMaxLevel(const Server::Trainer& coach, const TraitRows& traits,
                                         const Server::StaticPLAYER_GROWTH& growth);
    /// A coach without classes trains any player.
    static bool IsCoachAssignable(const Server::Trainer& coach, const PlayerExpanded& player);
    /// The cards that the coach trains, by squad id; null for a coach whose record has no such map.
    static const OrderedMap<std::string, std::string>* GetTrainees(const Server::Trainer& coach);
    /// A reserve coach trains nobody: his map of trainees is there and empty. One without the map is not in reserve.
    static bool IsReserveCoach(const Server::Trainer& coach);
    /// Whether the coach trains a card in any squad.
    static bool IsTraining(const Server::Trainer& coach);
    /// The card that the coach trains in that squad.
    static std::optional<std::string> GetTrainerAssignedPlayerId(const Server::Trainer& coach,
                                                                 const std::string& squadId);
    /// The coaches that train in each squad of the first two teams; empty with fewer teams.
    static std::map<std::string, std::vector<Ref<Server::Trainer>>>
    BuildReserveTrainersSquadList(const std::vector<Ref<Server::Trainer>>* coaches,
                                  const std::vector<Ref<Server::Team>>& teams);

    /// How far a trait of a candidate or a coach of that grade grows: a normal trait (type 1) to the grade's
    /// `TraitMaxLevel`, any other to its `VersusTraitMaxLevel`; a special coach's other traits to his own cap "2"
    /// where he has one. An unknown grade caps nothing above 0.
    static std::int64_t GetTraitMaxLevel(const Server::TrainerCandidateInfo& candidate,
                                         const Ref<Server::StaticTRAININGCOACH_TRAITS>& trait,
                                         const Server::StaticPLAYER_GROWTH& growth);
    static std::int64_t GetTraitMaxLevel(const Server::Trainer& coach,
                                         const Ref<Server::StaticTRAININGCOACH_TRAITS>& trait,
                                         const Server::StaticPLAYER_GROWTH& growth);
    static CoachLevelInfo MakeCoachLevelInfo(const Server::TrainerCandidateInfo& candidate, const TraitRows& traits,
                                             const Server::StaticPLAYER_GROWTH& growth);
    static CoachLevelInfo MakeCoachLevelInfo(const Server::Trainer& coach, const TraitRows& traits,
                                             const Server::StaticPLAYER_GROWTH& growth);

    /// The coach that trains the card in that squad; null for an empty squad id, or when none does.
    static Ref<Server::TrainerInfo> GetSquadAssignedTrainerInfo(const PlayerExpanded& player,
                                                                const std::string& squadId);
    /// Names a squad by its place in its team, as the club's or the fantasy team's; empty for an index beyond three.
    static std::string GetTraitSquadNameKey(GameMode gameMode, std::int64_t squadIndex);

private:
    static std::string TendencyKey(const char* prefix, std::int64_t tendencyId) {
        constexpr std::array Names = {"ATTACK", "COMMON", "DEFENSE", "GK"};
        if (tendencyId < 1 || tendencyId > std::ssize(Names))
            return {};
        return prefix + std::string(Names.at(tendencyId - 1));
    }
};

} // namespace VEXO::Game
