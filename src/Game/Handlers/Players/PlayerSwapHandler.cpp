#include "Game/Handlers/Players/PlayerSwapHandler.h"

#include "Game/ConstantData/TeamConstants.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"

#include <algorithm>
#include <functional>

namespace VEXO::Game {

namespace {

/// The people who have a card in the squad.
std::vector<std::int64_t> PeopleIn(const TeamSquadData& squad, const PlayerList& registeredPlayers) {
    // The squad is asked by card id, but the result holds the ids of persons. A card of the squad
    // that is not in `registeredPlayers` goes unnoticed.
    std::vector<std::int64_t> people;
    for (const auto& player : registeredPlayers) {
        if (squad.HasPlayer(player->ServerPlayerId()))
            people.push_back(player->Id);
    }
    return people;
}

// A card placed only in a slot beyond SUB gets no position, just like one that is not in the
// squad.
std::optional<PlayerPosition> SlotOf(const PlayerExpanded& player, const TeamSquadData& squad) {
    for (const auto& slot : squad.Positions()) {
        const auto position = PlayerPosition(slot->Pos);
        // An empty slot yields no id, which is unequal to that of any card.
        if (position <= PlayerPosition::SUB && squad.GetPlayerIdAtPosition(*slot) == player.ServerPlayerId())
            return position;
    }
    return std::nullopt;
}

} // namespace

bool PlayerSwapHandler::IsPlayerSwappable(const PlayerExpanded& first, const PlayerExpanded& second,
                                          const Ref<TeamSquadData>& squad) {
    // A card can't swap with itself, and between two reserves there is nothing to exchange.
    if (first.ServerPlayerId() == second.ServerPlayerId() || (first.IsReserve() && second.IsReserve()))
        return false;
    // The bench counts as off the pitch here, whereas IsSamePlayerInSquad counts it as inside the
    // squad. SUB itself belongs to both ranges.
    const auto isOffPitch = [&](const PlayerExpanded& player) {
        return PlayerPositionHandler::GetPlayerPositionInSquad(player, squad) >= PlayerPosition::SUB;
    };
    // A goalkeeper on the bench may change with an outfield player of the reserve, but not with a
    // starter.
    return ArePlayerTypesCompatible(first, second) || (isOffPitch(first) && isOffPitch(second));
}

// True for two goalkeepers and for two outfield players.
bool PlayerSwapHandler::ArePlayerTypesCompatible(const PlayerExpanded& first, const PlayerExpanded& second) {
    return first.IsGoalKeeper() == second.IsGoalKeeper();
}

bool PlayerSwapHandler::IsSamePlayerInSquad(const PlayerExpanded& first, const PlayerExpanded& second,
                                            const PlayerList& registeredPlayers, const Ref<TeamSquadData>& squad) {
    const bool isFirstInside = PlayerPositionHandler::GetPlayerPositionInSquad(first, squad) <= PlayerPosition::SUB;
    const bool isSecondInside = PlayerPositionHandler::GetPlayerPositionInSquad(second, squad) <= PlayerPosition::SUB;
    // With both cards inside or both outside, the squad gains nobody. Two cards of one person just
    // replace each other.
    if (isFirstInside == isSecondInside || first.Id == second.Id)
        return false;
    // Exactly one card is inside now, so the other is the one that enters. It clashes if another
    // card of its person is already there.
    const PlayerExpanded& entering = isFirstInside ? second : first;
    return std::ranges::count(PeopleIn(*squad, registeredPlayers), entering.Id) > 0;
}

bool PlayerSwapHandler::IsRegisteredPlayerInOtherTeamSquad(const PlayerExpanded& player, int currentTeamIndex,
                                                           const std::vector<Ref<TeamExpanded>>& teams,
                                                           const std::vector<Ref<Server::TeamSquadList>>& squadLists) {
    for (int index = 0; index < std::ssize(teams); ++index) {
        const auto& team = teams[index];
        // A team without squads has no current one to ask for, so it is passed over before
        // GetCurrentSquadId is called.
        if (index == currentTeamIndex || !team || team->SquadIds().empty())
            continue;
        // The group place can hold a team object whose state says that there is no team.
        if (index == TeamConstants::TeamIdxGroup && team->State() == TeamExpanded::NoTeamString)
            continue;
        // A selected squad without a list counts as not holding the card.
        const auto squad = std::ranges::find(squadLists, team->GetCurrentSquadId(), &Server::TeamSquadList::Id);
        if (squad != squadLists.end() && std::ranges::count((*squad)->Pids, player.ServerPlayerId()) > 0)
            return true;
    }
    return false;
}

std::optional<PlayerSwapHandler::Replacements>
PlayerSwapHandler::GetSquadToSwapPlayer(const PlayerExpanded& out, const Ref<PlayerExpanded>& in,
                                        const std::string& currentSquadId,
                                        const std::vector<Ref<TeamSquadData>>& squads,
                                        const PlayerList& registeredPlayers, const PlayerOvrCalculator& calculator) {
    Replacements replacements;
    // Without `in`, the current squad gets no entry at all, since the loop below skips it in
    // either case.
    if (in)
        replacements[currentSquadId] = in->ServerPlayerId();
    for (const auto& squad : squads) {
        const auto slot = SlotOf(out, *squad);
        if (!slot || squad->Id() == currentSquadId)
            continue;
        const auto replacement = FindSwapPlayer(out, in, *squad, *slot, registeredPlayers, calculator);
        // One slot that can't be filled cancels the whole result, including replacements already
        // found. An empty map is different: it means that no squad needs a replacement.
        if (!replacement)
            return std::nullopt;
        replacements[squad->Id()] = replacement->ServerPlayerId();
    }
    return replacements;
}

Ref<PlayerExpanded> PlayerSwapHandler::FindSwapPlayer(const PlayerExpanded& out, const Ref<PlayerExpanded>& in,
                                                      const TeamSquadData& squad, PlayerPosition slot,
                                                      const PlayerList& registeredPlayers,
                                                      const PlayerOvrCalculator& calculator) {
    // `in` is already meant for the current squad, so it is not offered to another one as a spare.
    // Without it, the leaving card is the one ruled out.
    const std::string& excludedId = (in ? *in : out).ServerPlayerId();
    const auto people = PeopleIn(squad, registeredPlayers);
    PlayerList candidates = registeredPlayers;
    // Dropping everyone whose person is already in the squad keeps a second card of that person
    // out.
    std::erase_if(candidates, [&](const auto& player) {
        return player->ServerPlayerId() == excludedId || !ArePlayerTypesCompatible(*player, out) ||
               std::ranges::count(people, player->Id) > 0;
    });

    // A bench slot has no line of its own, so the leaving card's preferred position supplies it.
    const auto line = PlayerPositionHandler::GetPositionGroup(
        PlayerPositionHandler::IsFieldPlayerPosition(slot) ? slot : out.PreferredPosition1());
    const auto isOfLine = [&](const Ref<PlayerExpanded>& player) {
        return PlayerPositionHandler::GetPositionGroup(player->PreferredPosition1()) == line;
    };
    // For an outfield card the line is a preference: a spare of the line rated 60 beats one of
    // another line rated 80, but with no spare of the line all stay in the running. For a
    // goalkeeper the line is a must.
    if (out.IsGoalKeeper() || std::ranges::any_of(candidates, isOfLine))
        std::erase_if(candidates, std::not_fn(isOfLine));
    // std::ranges::max may not be called on an empty range.
    if (candidates.empty())
        return nullptr;

    // Each card is rated at its own preferred position, not at the slot. The other parts of the
    // tuple break ties, so the choice does not depend on the order of the list.
    return std::ranges::max(candidates, {}, [&](const Ref<PlayerExpanded>& player) {
        const auto position = player->PreferredPosition1();
        return std::tuple(calculator.GetBaseOvrForPosition(*player, position), position, player->Id,
                          player->ServerPlayerId());
    });
}

bool PlayerSwapHandler::WillTeamSalaryBeOverCapAfterSwap(const PlayerExpanded& selected, PlayerStatus selectedStatus,
                                                         const PlayerExpanded& other, PlayerStatus otherStatus,
                                                         std::int64_t salary, std::int64_t salaryCap) {
    const bool isSelectedLeaving = selectedStatus == PlayerStatus::Field;
    // The salary changes only if exactly one of the two is a starter. An exchange within the pitch
    // or wholly outside it can't break the cap.
    if (isSelectedLeaving == (otherStatus == PlayerStatus::Field))
        return false;
    return isSelectedLeaving ? WillTeamSalaryBeOverCapAfterSwap(selected, other, salary, salaryCap)
                             : WillTeamSalaryBeOverCapAfterSwap(other, selected, salary, salaryCap);
}

bool PlayerSwapHandler::WillTeamSalaryBeOverCapAfterSwap(const PlayerExpanded& out, const PlayerExpanded& in,
                                                         std::int64_t salary, std::int64_t salaryCap) {
    // With salary 100, cap 110 and a leaving salary of 10, a card of 20 fits exactly and one of 21
    // is too much. If the team is at 120 already, the swap has to save at least 10.
    return in.Salary() - out.Salary() > salaryCap - salary;
}

bool PlayerSwapHandler::WillAllSwapsBeOverSalaryCap(const PlayerExpanded& reservePlayer,
                                                    const PlayerList& registeredPlayers, std::int64_t salary,
                                                    std::int64_t salaryCap) {
    // One compatible card whose swap stays within the cap makes the result false. Every registered
    // card is treated as a starter that leaves, without a look at its place.
    return std::ranges::all_of(registeredPlayers, [&](const auto& player) {
        return !ArePlayerTypesCompatible(reservePlayer, *player) ||
               WillTeamSalaryBeOverCapAfterSwap(*player, reservePlayer, salary, salaryCap);
    });
}

} // namespace VEXO::Game
