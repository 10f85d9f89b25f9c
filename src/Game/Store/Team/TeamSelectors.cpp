/*
 * Combines the team, menu and card stores into streams about the team of the current game mode.
 * The mode picks a team; the team, the squad lists and the club's formation give a squad; the
 * squad and the cards give salary and prices. Squads are built here from the stored records,
 * without relying on those that the team store writes into its teams. The later streams are built
 * on the earlier ones, so a missing team also holds back the squad and the sums that depend on it.
 */
#include "Game/Store/Team/TeamSelectors.h"

#include "Game/Handlers/Players/CardIndex.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Store/Menu/MenuState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Team/TeamState.h"

namespace VEXO::Game {

namespace {

// `CombineLatest` joins two streams at a time here, so a third is brought in by pairing the first
// two.
constexpr auto Pair = [](const auto& first, const auto& second) { return std::pair(first, second); };

/// The squad at that index, or else the selected one.
Observable<Ref<TeamSquadData>> SelectSquad(const TeamSelectors::Registry& registry, std::optional<int> presetIndex,
                                           const CancellationToken& token) {
    const auto build = [presetIndex](const auto& teamAndRecords, const Ref<SQLite::Formation>& formation) {
        // The team is copied, so giving it new squads leaves the one in the store as it is.
        TeamExpanded team = *teamAndRecords.first;
        team.TeamSquadDataList =
            TeamsHandler::GetTeamsSquadData(team.SquadIds(), *teamAndRecords.second, formation, team.DbTeamTactic);
        // A null squad is dropped by `WhereNotNull` below, and subscribers keep the last squad
        // they were given.
        return presetIndex ? team.FindSquad(*presetIndex) : team.SelectedTeamSquadData();
    };
    // Renaming a tactic replaces neither the team list nor the squad lists. The formation's
    // stream, which emits after each reducer, is what gets the squad built again then.
    const auto& teams = registry.GetStore<TeamState::Store>();
    return TeamSelectors::SelectCurrentTeam(registry, token)
        .CombineLatest(teams.SelectTeamSquadLists(token), Pair)
        .CombineLatest(teams.SelectClubTeamFormation(token), build)
        .WhereNotNull();
}

} // namespace

Observable<TeamSelectors::TeamWithMode> TeamSelectors::SelectCurrentTeamWithMode(const Registry& registry,
                                                                                 CancellationToken token) {
    const auto pick = [](const Ref<TeamList>& teams, GameMode mode) {
        // With one team in the list, index 1 gives a null team, which the `Where` below drops. The
        // same check covers the empty list that the store starts with.
        const int index = TeamIndexOf(mode);
        return TeamWithMode{index < std::ssize(*teams) ? teams->at(index) : nullptr, mode};
    };
    return registry.GetStore<TeamState::Store>()
        .SelectExpandedTeams(token)
        .CombineLatest(registry.GetStore<MenuState::Store>().SelectGameMode(token), pick)
        .Where([](const TeamWithMode& current) { return static_cast<bool>(current.Team); });
}

Observable<Ref<TeamExpanded>> TeamSelectors::SelectCurrentTeam(const Registry& registry, CancellationToken token) {
    return SelectCurrentTeamWithMode(registry, std::move(token)).Select(&TeamWithMode::Team);
}

Observable<Ref<TeamSquadData>> TeamSelectors::SelectCurrentTeamSquadData(const Registry& registry,
                                                                         CancellationToken token) {
    // Without an index the selected squad is looked up in each build, so the stream moves along
    // when another preset is chosen.
    return SelectSquad(registry, std::nullopt, token);
}

Observable<Ref<TeamSquadData>> TeamSelectors::SelectTeamSquadData(const Registry& registry, int presetIndex,
                                                                  CancellationToken token) {
    // The stream stays with this preset, whichever one the team has selected.
    return SelectSquad(registry, presetIndex, token);
}

Observable<std::int64_t> TeamSelectors::SelectCurrentTeamSalary(const Registry& registry, CancellationToken token) {
    return SelectSalaryOf(SelectCurrentTeamSquadData(registry, token), registry, token);
}

Observable<TeamSelectors::ClubInfo> TeamSelectors::SelectClubInfo(const Registry& registry, CancellationToken token) {
    return SelectClubInfoOf(SelectCurrentTeamSquadData(registry, token), registry, token);
}

Observable<std::int64_t> TeamSelectors::SelectSalaryOf(const Observable<Ref<TeamSquadData>>& squad,
                                                       const Registry& registry, CancellationToken token) {
    const auto cards = [](const PlayersState& state) { return state.ExpandedPlayers.Get(); };
    const auto salary = [](const Ref<const PlayerList>& players, const Ref<TeamSquadData>& shown) {
        return CardIndex::Of(players)->TeamSalary(shown);
    };
    // The salary is summed again for a new card list or a new squad. A change written into the
    // cards of the same list does not set it off, unlike in `SelectClubInfoOf`.
    return registry.GetStore<PlayersState::Store>()
        .SelectReactiveDistinct(cards, std::move(token))
        .CombineLatest(squad, salary);
}

Observable<TeamSelectors::ClubInfo> TeamSelectors::SelectClubInfoOf(const Observable<Ref<TeamSquadData>>& squad,
                                                                    const Registry& registry, CancellationToken token) {
    using Cards = std::pair<Ref<const PlayerList>, Ref<const PlayerList>>;
    const auto summarize = [](const auto& modeAndSquad, const Cards& cards) {
        const auto& [mode, shown] = modeAndSquad;
        const auto& [players, registeredCards] = cards;
        // The three prices are taken from the registered cards, while the salary uses the index of
        // the expanded ones.
        const PlayerList& registered = *registeredCards;
        return ClubInfo{.GameMode = mode,
                        .CurrentTeamSalary = CardIndex::Of(players)->TeamSalary(shown),
                        .GroupTotalBp = PlayersHandler::GetBpSum(registered),
                        .FieldBp = PlayersHandler::GetPlayersBasePriceByStatus(registered, shown, PlayerStatus::Field),
                        .SubstituteBp =
                            PlayersHandler::GetPlayersBasePriceByStatus(registered, shown, PlayerStatus::Substitute)};
    };
    // Prices are written into the cards, so this follows every change of their store and not only a new list.
    const auto players = registry.GetStore<PlayersState::Store>().SelectReactive(
        [](const PlayersState& state) { return Cards(state.ExpandedPlayers.Get(), state.RegisteredCards); }, token);
    // Nothing is emitted until the mode, the squad and the cards have each given a value; after
    // that, a new value from one of them gives a new summary with the latest of the others.
    return registry.GetStore<MenuState::Store>()
        .SelectGameMode(token)
        .CombineLatest(squad, Pair)
        .CombineLatest(players, summarize);
}

} // namespace VEXO::Game
