#pragma once

#include "Game/Players/PlayerExpanded.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game {

/// The club to show with one of a card's two pictures.
struct PicturedClub {
    bool IsActionShot = false;
    std::int64_t Spid = 0;
    SQLite::PlayerClubHistory History;
};

/// The registered cards and the reserve of a list of cards, in its order.
struct CardsByState {
    Ref<const PlayerList> Registered;
    Ref<const PlayerList> Reserve;

    /// Any thread.
    static CardsByState Of(const PlayerList& cards);
};
/// The rows that `cards` were made from, each once, in their order. Any thread.
DatabasePlayerList DatabaseRowsOf(const PlayerList& cards);
struct PlayersUpdatedAction {
    ServerPlayerList ServerPlayers;
    /// The cards of records that did not change are those of the list before.
    PlayerList ExpandedPlayers;
    /// The spids that have no row, and so no card.
    std::vector<std::int64_t> MissingPlayers;
    /// `ExpandedPlayers` split already, on a worker; the store splits them itself when it is absent.
    std::optional<CardsByState> Split;
    /// The local database's rows of the cards, each once, in the cards' order: made with the split, and by the store
    /// without it.
    DatabasePlayerList DatabasePlayers;
};
struct BlacklistedPlayersReceivedAction {
    Ref<Server::BlockedPlayerInfo> BlacklistedPlayers;
};
struct PlayerClubHistoriesRetrieved {
    std::vector<PicturedClub> PlayerClubHistories;
};
struct PlayerInfoPopupClosedAction {};
struct HandlePlayersIntensiveTrainingAction {};
struct PlayerUnlockNotificationTimerExpiredAction {
    std::string ServerPlayerId;
    std::string PlayerName;
};

struct UpdatePlayerBasePriceRequestAction {};
struct CraftingFailedDueToBasePriceChangedAction {};
struct UpdatedPlayerBasePriceAction {
    std::vector<Ref<Server::BasePriceSummary>> BasePriceSummary;
};

struct RegisterPlayerRequestedAction {
    Ref<PlayerExpanded> Player;
};
struct RegisterPlayerSucceededAction {};
struct RegisterPlayerFailedAction {};

struct UnregisterPlayerRequestedAction {
    Ref<PlayerExpanded> Player;
    std::string CurrentSquadId;
};
struct UnregisterPlayerConfirmedAction {
    Ref<PlayerExpanded> Player;
    std::string CurrentSquadId;
};
struct UnregisterPlayerCancelledAction {};
struct UnregisterPlayerFailedAction {};
struct UnregisterPlayerSucceededAction {};
/// The card has left the registry, and others have taken its places in the squads.
struct UnregisterPlayerSwapSucceededAction {};
struct UnregisterPlayerSwapFailedAction {
    /// A key, the server's reason, or empty.
    std::string Reason;
};

} // namespace VEXO::Game
