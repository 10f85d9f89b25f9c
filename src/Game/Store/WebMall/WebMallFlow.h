#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/Store/WebMall/WebMallActions.h"

namespace VEXO::Game {

/// Takes in the web mall's resources, fetches the item rows of its gachas ahead, and reports the banners that the
/// user has seen.
class WebMallFlow final : public Core::Store::BaseFlow {
    void OnActivated() override;

    void OnWebMallEventTabVisited(const ShopEventProductsTabOpenedAction& action);
    void OnWebMallEventGachasUpdated(const WebMallEventGachasUpdatedAction& action);
    void OnWebMallEventGachaBluemarblesUpdated(const WebMallEventGachaBluemarblesUpdatedAction& action);
    void FetchAhead(const std::vector<std::int64_t>& itemCodes) const;
};

} // namespace VEXO::Game
