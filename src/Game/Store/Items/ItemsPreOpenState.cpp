/*
 * Keeps what the pre-open screens show, written only by the actions registered here. Server lists
 * are replaced whole, while the cards are first set, then added to or repriced one by one.
 * Clearing empties all four fields, so that nothing of one pack shows for the next.
 */
#include "Game/Store/Items/ItemsPreOpenState.h"

#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackActions.h"

namespace VEXO::Game {

void ItemsPreOpenState::Store::OnActivated() {
    Register([](const CoachPackPreUseInfoUpdatedAction& action, ItemsPreOpenState& state) {
        state.CoachesPreUseInfo = action.Info ? *action.Info : std::vector<Ref<Server::SpecialCoach>>{};
    });
    Register([](const PlayerPackPreUseInfoUpdatedAction& action, ItemsPreOpenState& state) {
        state.PackPlayers = action.PackPlayers;
    });
    Register([](const TeamPackagePreUseInfoUpdatedAction& action, ItemsPreOpenState& state) {
        state.TeamPackagePlayers = action.TeamPackagePlayers;
    });
    // Replaces the whole map, so cards added for a draft pack before this are lost.
    Register([](const UpdateExpandedPlayersForPreOpenSelectionAction& action, ItemsPreOpenState& state) {
        state.ExpandedPlayersWithPrices = action.ExpandedPlayers;
    });
    // A draft pack's nominations: a card for each spid, the one there first kept.
    Register([](const AddPlayerExpandedForDraftPlayerPackAction& action, ItemsPreOpenState& state) {
        state.ExpandedPlayersWithPrices.try_emplace(action.Player->SpId(), action.Player);
    });
    // Cards already held win over these, so a card that has its price is not overwritten by an
    // unpriced one.
    Register([](const UnpricedDraftPackPlayersBuiltAction& action, ItemsPreOpenState& state) {
        for (const auto& [spid, card] : action.ExpandedPlayers)
            state.ExpandedPlayersWithPrices.try_emplace(spid, card);
    });
    // Writes prices into the held cards themselves and adds none: with spids 1 and 2 held, an
    // update for 2 and 3 reprices only 2.
    Register([](const FilteredExpandedPlayersChangedAction& action, ItemsPreOpenState& state) {
        if (!action.ExpandedPlayers)
            return;
        for (const auto& [spid, card] : *action.ExpandedPlayers)
            if (const auto* held = state.ExpandedPlayersWithPrices.TryGet(spid))
                (*held)->ServerPlayer->BasePrice = card->ServerPlayer->BasePrice;
    });
    Register([](const ClearPreUseInfoAction&, ItemsPreOpenState& state) {
        state.PackPlayers = nullptr;
        state.TeamPackagePlayers = nullptr;
        state.CoachesPreUseInfo = {};
        state.ExpandedPlayersWithPrices = {};
    });
}

} // namespace VEXO::Game
