#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"

namespace VEXO::Game {

class PlayerOvrCalculator;

/// Decides whether two cards may change places, and who stands in for a card that leaves the registry.
class PlayerSwapHandler {
public:
    /// The id of the card that comes in, by squad id.
    using Replacements = OrderedMap<std::string, std::string>;

    /// A goalkeeper and an outfield player may only swap off the pitch.
    static bool IsPlayerSwappable(const PlayerExpanded& first, const PlayerExpanded& second,
                                  const Ref<TeamSquadData>& squad);
    static bool ArePlayerTypesCompatible(const PlayerExpanded& first, const PlayerExpanded& second);
    /// Whether the swap would bring a second card of one person into the squad.
    static bool IsSamePlayerInSquad(const PlayerExpanded& first, const PlayerExpanded& second,
                                    const PlayerList& registeredPlayers, const Ref<TeamSquadData>& squad);
    /// Only the other team's selected squad counts.
    static bool IsRegisteredPlayerInOtherTeamSquad(const PlayerExpanded& player, int currentTeamIndex,
                                                   const std::vector<Ref<TeamExpanded>>& teams,
                                                   const std::vector<Ref<Server::TeamSquadList>>& squadLists);

    /// `in`, if given, takes the place in the current squad, and the best spare card takes it in each other one.
    /// None when some squad has nobody to take it.
    static std::optional<Replacements> GetSquadToSwapPlayer(const PlayerExpanded& out, const Ref<PlayerExpanded>& in,
                                                            const std::string& currentSquadId,
                                                            const std::vector<Ref<TeamSquadData>>& squads,
                                                            const PlayerList& registeredPlayers,
                                                            const PlayerOvrCalculator& calculator);
    /// The best spare card for the slot, one of its line if possible; or null.
    static Ref<PlayerExpanded> FindSwapPlayer(const PlayerExpanded& out, const Ref<PlayerExpanded>& in,
                                              const TeamSquadData& squad, PlayerPosition slot,
                                              const PlayerList& registeredPlayers,
                                              const PlayerOvrCalculator& calculator);

    /// The salary is that of the starters. Reaching the cap exactly is allowed.
    static bool WillTeamSalaryBeOverCapAfterSwap(const PlayerExpanded& selected, PlayerStatus selectedStatus,
                                                 const PlayerExpanded& other, PlayerStatus otherStatus,
                                                 std::int64_t salary, std::int64_t salaryCap);
    static bool WillTeamSalaryBeOverCapAfterSwap(const PlayerExpanded& out, const PlayerExpanded& in,
                                                 std::int64_t salary, std::int64_t salaryCap);
    /// True as well when there is nobody to swap with.
    static bool WillAllSwapsBeOverSalaryCap(const PlayerExpanded& reservePlayer, const PlayerList& registeredPlayers,
                                            std::int64_t salary, std::int64_t salaryCap);
};

} // namespace VEXO::Game
