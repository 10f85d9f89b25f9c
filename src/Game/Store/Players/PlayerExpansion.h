#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/Players/PlayerExpanded.h"

namespace VEXO::Game {

struct PlayerExpansion {
    /// One for each record that has a row, in the records' order.
    PlayerList Cards;
    DatabasePlayerList Rows;
    std::vector<std::int64_t> MissingSpids;
};

/// Makes cards of anyone's server records, with this week's form once it is ready. The reading and the building happen
/// off the main thread. Fails while the database or the static tables are not there.
Task<PlayerExpansion> ExpandPlayers(ServerPlayerList players);

/// Makes cards of players whom the user does not own, such as the contents of a pack.
class PlayerDummiesCreator {
public:
    using CardMaker = std::function<Ref<Server::Player>(std::int64_t spid)>;

    /// By spid, in the order given. A spid that the database lacks is left out.
    static Task<OrderedMap<std::int64_t, Ref<PlayerExpanded>>>
    CreateExpandedDummyPlayers(std::vector<std::int64_t> spids, CardMaker cardMaker);
};

} // namespace VEXO::Game
