#pragma once

#include "Game/Rest/Api.h"

namespace VEXO::Game {

/// Fetches static tables in the selected language. They are in `StaticDataState` by the time a call completes.
class StaticDataApi final : public BaseApi {
public:
    /// Every table but the items, the theme and the weekly live performance. Asked for ahead, its tables are stored
    /// once the read ahead's records are released.
    ApiTask<> FetchStaticDataBulk(CancellationToken token = {}, std::optional<ReadAhead> ahead = std::nullopt);
    /// Sends the codes as they are; `StaticDataApiWrapper` asks only for those that are missing.
    ApiTask<> FetchStaticItems(std::vector<std::string> itemCodes, CancellationToken token = {});
};

} // namespace VEXO::Game
