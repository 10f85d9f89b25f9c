#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

struct PlayerExpansion {
    /// One for each record that has a row, in the records' order.
    PlayerList Cards;
    std::vector<std::int64_t> MissingSpids;
};

/// Makes cards of anyone's server records, with this week's form once it is ready. The reading and the building happen
/// off the main thread. Fails while the database or the static tables are not there.
Task<PlayerExpansion> ExpandPlayers(ServerPlayerList players);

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
Task<PlayerPatch> PatchPlayers(ServerPlayerList records, ServerPlayerList before, Ref<const PlayerList> cards);

/// Makes cards of players whom the user does not own, such as the contents of a pack.
class PlayerDummiesCreator {
public:
    using CardMaker = std::function<Ref<Server::Player>(std::int64_t spid)>;

    /// By spid, in the order given. A spid that the database lacks is left out.
    static Task<OrderedMap<std::int64_t, Ref<PlayerExpanded>>>
    CreateExpandedDummyPlayers(std::vector<std::int64_t> spids, CardMaker cardMaker);
};

} // namespace VEXO::Game
