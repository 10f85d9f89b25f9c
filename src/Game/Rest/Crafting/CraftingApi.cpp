/*
 * Translates the user's craft choices into requests on the queued channel. The two configuration
 * reads and `Craft` return requests that the caller still has to send, whereas `RetryCrafting`
 * sends its own at once. Both crafting calls put the live performance version in the path and the
 * rest in the body.
 */
#include "Game/Rest/Crafting/CraftingApi.h"

#include "Engine/Base/Strings.h"
#include "Game/Rest/ReplyResources.h"

namespace VEXO::Game {

ApiRequest<> CraftingApi::GetCraftProtectionConfig() {
    return As(Provider().PushGetAsync("/player/craft/bp/protection/config"));
}

ApiRequest<> CraftingApi::GetCraftProtectionSpidConfig(std::int64_t spid) {
    return As(Provider().PushGetAsync(Path("/player/craft/bp/protection/config/{}", spid)));
}

std::optional<ApiRequest<Server::ExtendedBaseResponse>> CraftingApi::Craft(const CraftOrder& order,
                                                                           const std::string& livePerformanceVersion) {
    // `Target` and each material are dereferenced without a test, so the order must hold real
    // cards by now.
    Server::CraftingRequest body{.Target = {order.Target->Id, order.Target->Grade, order.Target->BasePrice},
                                 .ItemId = order.ProtectItemId,
                                 .BpProtection = order.BpProtection,
                                 .BpProtectionEventCodes = order.BpProtectionEventCodes};
    for (const auto& material : order.Materials)
        body.MList.push_back({material->Id, material->Grade});
    if (order.BoostEvent) {
        // The event carries its id as text but the body needs a number: "1201" becomes the single
        // code 1201, while "abc" ends the call with no request made. Without a boost event,
        // `BoostEventCodes` keeps its default.
        const auto eventCode = Strings::TryParseInt64(order.BoostEvent->Id);
        if (!eventCode)
            return std::nullopt;
        body.BoostEventCodes = {*eventCode};
    }
    return As<Server::ExtendedBaseResponse>(
        Provider().PushPostAsync(Path("/player/craft/{}", livePerformanceVersion), body));
}

ApiTask<Server::ExtendedBaseResponse> CraftingApi::RetryCrafting(const std::string& retryItemId,
                                                                 const std::string& contextId,
                                                                 const std::string& livePerformanceVersion) {
    // The retry names the item and the context instead of repeating the target and materials.
    const Server::CraftingRetryRequest body{retryItemId, contextId};
    return GetResult<Server::ExtendedBaseResponse>(
        Provider().PushPostAsync(Path("/player/craft/retry/{}", livePerformanceVersion), body));
}

} // namespace VEXO::Game
