#pragma once

#include "Engine/Tasks/Task.h"
#include "Game/ConstantData/StaticTables.h"

namespace VEXO::Game {

/// Fetches item rows on demand. It remembers nothing, so two calls may ask for the same code.
class StaticDataApiWrapper {
public:
    /// Asks for the codes that `cachedItems` lacks, each once, and sends nothing when there are none. The rows are in
    /// `StaticDataState::Items` when it completes. After a failure, which the central handler shows, they stay missing.
    Task<> FetchStaticItems(StaticTable<Server::StaticITEM> cachedItems, std::vector<std::string> itemCodes,
                            bool blockWhileWaiting, CancellationToken token = {}) const;
};

} // namespace VEXO::Game
