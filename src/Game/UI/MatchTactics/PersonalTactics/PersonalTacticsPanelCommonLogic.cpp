/*
 * Lists a squad's outfield players with their slots, and keeps the list, the pitch and the large
 * player display on the same selection. A derived panel fills `TeamSquadData`, `PlayersData` and
 * `PlayerPositions`, after which `OnPersonalTacticsUpdate` rebuilds the rows from the positions in
 * the store. Selecting a player also dispatches his slot, which the settings popup reads.
 */
#include "Game/UI/MatchTactics/PersonalTactics/PersonalTacticsPanelCommonLogic.h"

#include "Game/Navigation/SquadPopups.h"
#include "Game/Store/PersonalTactics/PersonalTacticsState.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/UI/FieldManagement/ShownSquad.h"

#include <algorithm>

namespace VEXO::Game::UI {

void PersonalTacticsPanelCommonLogic::Start() {
    if (SubscribeAtTheBase)
        Subscribe<PersonalTacticsState>(&PersonalTacticsPanelCommonLogic::OnPersonalTacticsUpdate);
}

void PersonalTacticsPanelCommonLogic::OnPersonalTacticsUpdate() {
    if (!TeamSquadData)
        return;
    // Must come before the rows are built, since `SlotAt` searches this list.
    _positions = GetState<PersonalTacticsState>().Positions;
    Field->SetDotPositions(TacticOverride ? *TacticOverride : *TeamSquadData->LatestTactic());

    SortedPlayers.clear();
    for (const auto& player : PlayersData) {
        const PlayerPosition position = PositionOf(player);
        const bool isOutfield = position > PlayerPosition::GK && position <= PlayerPosition::LW;
        // A player needs a slot here, because `SlotAt` is dereferenced for each row below. The
        // size limit applies before sorting, so any surplus is dropped in the order of
        // `PlayersData`, not by position.
        if (isOutfield && SlotAt(position) && SortedPlayers.size() < Players->size())
            SortedPlayers.push_back(player);
    }
    // Highest position first, so an `LW` leads the list. Players with equal positions keep their
    // order.
    std::ranges::stable_sort(SortedPlayers, std::greater(), [this](const auto& player) { return PositionOf(player); });

    for (int index = 0; index < std::ssize(*Players); ++index) {
        const auto& block = Players->at(index);
        // With 10 blocks and 9 players the last block is hidden and skipped.
        block->SetActive(index < std::ssize(SortedPlayers));
        if (!block->IsActiveSelf())
            continue;
        block->SetOverrideData(TeamColorOverrides());
        block->SetData(SortedPlayers[index], *SlotAt(PositionOf(SortedPlayers[index])), TeamSquadData);
        block->SetOnClick([this, index] { OnPlayerPressed(index); });
    }
    // The selection is an index, not a player, so after a rebuild it may fall on someone else;
    // highlight, display and dispatched slot have to be brought into line.
    UpdateSelectedPlayer();
}

void PersonalTacticsPanelCommonLogic::SelectFirstPlayer() {
    _selectedPlayerIndex = 0;
    UpdateSelectedPlayer();
}

void PersonalTacticsPanelCommonLogic::UpdateSelectedPlayer() {
    // `SortedPlayers` is never longer than `Players`, which keeps `at` in range.
    for (int index = 0; index < std::ssize(SortedPlayers); ++index)
        Players->at(index)->SetHighlight(index == _selectedPlayerIndex);
    // The index can outlast a list that became shorter, or meet an empty one; then the display and
    // the dispatched slot stay as they were.
    if (!TeamSquadData || _selectedPlayerIndex >= std::ssize(SortedPlayers))
        return;
    const Ref<PlayerExpanded> player = SortedPlayers[_selectedPlayerIndex];
    const PlayerPosition position = PositionOf(player);
    if (position == PlayerPosition::None)
        return;
    UpdateTopPlayerDisplay(player, position);
    if (const auto slot = SlotAt(position))
        Dispatch(PersonalTacticsSelectedPlayerUpdatedAction{slot});
}

void PersonalTacticsPanelCommonLogic::UpdateTopPlayerDisplay(const Ref<PlayerExpanded>& player,
                                                             PlayerPosition position) {
    _topPlayer->SetOverrideData(TeamColorOverrides());
    _topPlayer->RefreshComponents(player, TeamSquadData);
    Field->SetSelectedDot(position);
}

void PersonalTacticsPanelCommonLogic::OnPlayerPressed(int index) {
    _selectedPlayerIndex = index;
    // The popup's config carries no position, so the slot has to be dispatched before it opens, or
    // it would start with the previous player.
    UpdateSelectedPlayer();
    OpenPopup(PersonalTacticalSettingsHalfPopupConfig{.IsEditable = Editable}).Forget();
}

PlayerPosition PersonalTacticsPanelCommonLogic::PositionOf(const Ref<PlayerExpanded>& player) const {
    return PlayerPositions.ValueOr(player->ServerPlayerId(), PlayerPosition::None);
}

Ref<Server::Position> PersonalTacticsPanelCommonLogic::SlotAt(PlayerPosition position) const {
    return FindSlot(_positions, position);
}

PlayerInfoOverrides PersonalTacticsPanelCommonLogic::TeamColorOverrides() const {
    // An editable panel takes the colour boosts of the player's own team, a read-only one those of
    // the team being viewed.
    const ShownSquad shown = ShownSquad::Of(Editable ? TeamSource::Own : TeamSource::Viewed);
    return {.TeamColorBoostData = shown.Colors.SimulatedTeamColorBoostData};
}

} // namespace VEXO::Game::UI
