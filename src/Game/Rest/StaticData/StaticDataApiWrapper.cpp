/*
 * Narrows a list of item codes to those not yet cached and fetches them in one request, optionally
 * behind a loading overlay.
 */
#include "Game/Rest/StaticData/StaticDataApiWrapper.h"

#include "Core/UI/LoadingOverlayService.h"
#include "Game/Rest/StaticData/StaticDataApi.h"

#include <unordered_set>

namespace VEXO::Game {

Task<> StaticDataApiWrapper::FetchStaticItems(StaticTable<Server::StaticITEM> cachedItems,
                                              std::vector<std::string> itemCodes, bool blockWhileWaiting,
                                              CancellationToken token) const {
    std::vector<std::string> missing;
    std::unordered_set<std::string> seen;
    for (const auto& code : itemCodes) {
        // With A cached, asking for A, B, B, C sends B, C: insert reports false for the second B.
        if (!cachedItems->contains(code) && seen.insert(code).second)
            missing.push_back(code);
    }
    if (missing.empty())
        co_return;

    auto request = Core::ServiceLocator::Get<StaticDataApi>().FetchStaticItems(std::move(missing), token);
    // The overlay wraps the request before it is awaited, so it covers the wait.
    if (blockWhileWaiting)
        request = Core::UI::WithLoadingOverlay(std::move(request));
    co_await std::move(request);
}

} // namespace VEXO::Game
