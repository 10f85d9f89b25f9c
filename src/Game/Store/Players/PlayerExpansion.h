#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

struct PlayerExpansion {
    /// One for each record that has a row, in the records' order.
    PlayerList Cards;
    std::vector<std::int64_t> MissingSpids;
};

struct CardRows;

/// What making cards of some records reads from the database, their rows and their players' names and club histories,
/// read ahead of the moment that the cards can be built: reading needs no store, so a reply that waits for its turn
/// can have it read meanwhile.
struct CardReading {
    std::vector<std::int64_t> Spids;
    bool WithForm = false;
    /// Empty when the database was not there or a read failed, so that the cards read again. Never fails.
    Task<std::optional<Ref<CardRows>>> Rows;
};

/// Starts reading for `players`' cards.
CardReading ReadForCards(const ServerPlayerList& players);

/// Makes cards of anyone's server records, with this week's form once it is ready. The reading and the building happen
/// off the main thread. Fails while the database or the static tables are not there.
///
/// What was read `ahead` is taken when it read these records' rows from the table that they would be read from now;
/// otherwise they are read again.
Task<PlayerExpansion> ExpandPlayers(ServerPlayerList players, std::optional<CardReading> ahead = std::nullopt);

/// Makes cards of server records joined with database rows already read, matched by spid: one row may serve several
/// records. Only the players' names and club histories are read; the building happens off the main thread.
Task<PlayerExpansion> ExpandPlayersWithRows(ServerPlayerList players, DatabasePlayerList rows);

/// The user's cards after the server changed their records.
struct PlayerPatch {
    /// The new records, where each one that equals the record of the same id before is that record again.
    ServerPlayerList Records;
    /// One for each record that has a row, in the records' order. Only the cards of new and changed records are new.
    PlayerList Cards;
    std::vector<std::int64_t> MissingSpids;
    /// The cards that were built.
    PlayerList Built;
};

/// Builds the cards of those `records` that are not in `before`, by identity or by content, and keeps the `cards` built
/// for the others: the broker replaces each record that a change touches, and a whole new list of records is compared
/// with the old one member by member. The comparing and the joining happen off the main thread.
/// When nothing is kept, the cards are made of what was read `ahead`, if it fits (see `ExpandPlayers`).
Task<PlayerPatch> PatchPlayers(ServerPlayerList records, ServerPlayerList before, Ref<const PlayerList> cards,
                               std::optional<CardReading> ahead = std::nullopt);

/// Makes cards of players whom the user does not own, such as the contents of a pack.
class PlayerDummiesCreator {
public:
    using CardMaker = std::function<Ref<Server::Player>(std::int64_t spid)>;

    /// By spid, in the order given. A spid that the database lacks is left out.
    static Task<OrderedMap<std::int64_t, Ref<PlayerExpanded>>>
    CreateExpandedDummyPlayers(std::vector<std::int64_t> spids, CardMaker cardMaker);
};

} // namespace VEXO::Game
