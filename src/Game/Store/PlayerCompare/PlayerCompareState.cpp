/*
 * Runs the comparison of two players from the first pick to the closing of the popup. The store
 * keeps both entries and whether a comparison is in progress, while the flow opens and closes the
 * popup on the same actions. A level, grade and boost confirmed in a player's tooltip are written
 * into the matching entry as a preview. The selector leads from the first pick back to the player
 * in the current list.
 */
#include "Game/Store/PlayerCompare/PlayerCompareState.h"

#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersState.h"

namespace VEXO::Game {

namespace {

// The first pick survives without its previews, so it can be compared with another player. The
// second entry stays until a new pick, a cancellation or the next request.
void OnCompleted(const PlayerCompareCompletedAction&, PlayerCompareState& state) {
    if (auto first = state.FirstPlayerDisplayData.Get()) {
        first->Reset();
        // The reset was made on a local value and reaches the state only by this assignment.
        state.FirstPlayerDisplayData = first;
    }
    state.ComparisonInProgress = false;
}

/// Whether the preview was meant for this entry.
bool TryPreview(const PlayerInfoTooltipPopupConfirmedAction& preview, PlayerCompareState::Entry& entry) {
    auto data = entry.Get();
    // An empty entry matches no preview, so a tooltip confirmed outside a comparison changes
    // nothing.
    if (!data || data->ServerPlayerId() != preview.ServerPlayerId)
        return false;
    data->Level = preview.Level;
    data->Grade = preview.Grade;
    data->TeamColorBoostOverride = preview.TeamColorBoostOverride;
    entry = data;
    return true;
}

} // namespace

void PlayerCompareState::Store::OnActivated() {
    Register([](const FirstPlayerToCompareSelectedAction& action, PlayerCompareState& state) {
        state.FirstPlayerDisplayData = PlayerCompareData(action.Player);
        // A new first pick starts over, so the former opponent must not linger beside it.
        state.SecondPlayerDisplayData = std::nullopt;
    });
    Register<PlayerCompareCanceledAction>([](PlayerCompareState& state) {
        state.FirstPlayerDisplayData = std::nullopt;
        state.SecondPlayerDisplayData = std::nullopt;
    });
    Register([](const PlayerCompareRequestedAction& action, PlayerCompareState& state) {
        state.SecondPlayerDisplayData = PlayerCompareData(action.SecondPlayer);
        state.ComparisonInProgress = true;
    });
    Register(OnCompleted);
    Register([](const PlayerInfoTooltipPopupConfirmedAction& action, PlayerCompareState& state) {
        // The first entry has precedence: if both hold the same player, only the first takes the
        // preview.
        if (!TryPreview(action, state.FirstPlayerDisplayData))
            TryPreview(action, state.SecondPlayerDisplayData);
    });
}

void PlayerCompareFlow::OnActivated() {
    Register<PlayerCompareRequestedAction>([] { OpenPopup(PlayerComparePopupConfig{}).Forget(); });
    Register<PlayerCompareCompletedAction>([] { ClosePopup<PlayerComparePopupConfig>(); });
}

Observable<Ref<PlayerExpanded>>
PlayerCompareSelectors::SelectFirstPlayerToCompare(const Core::Store::StoreRegistry& registry,
                                                   CancellationToken token) {
    const auto firstPick = registry.GetStore<PlayerCompareState::Store>().SelectReactive(
        [](const PlayerCompareState& state) { return state.FirstPlayerDisplayData.Get(); }, token);
    // Combining both streams looks the player up again when either the list or the pick changes,
    // so the result does not keep an outdated player object.
    return registry.GetStore<PlayersState::Store>().SelectExpandedPlayers(token).CombineLatest(
        firstPick, [](const PlayerList& players, const std::optional<PlayerCompareData>& pick) {
            // Null stands for no pick, which lets subscribers notice a cancellation.
            return pick ? FindPlayer(players, pick->ServerPlayerId()) : nullptr;
        });
}

} // namespace VEXO::Game
