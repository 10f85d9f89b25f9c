/*
 * Sends the inbox and inventory calls, all on the queued channel, where a request waits for those
 * ahead of it. No method hands back a request to configure, so how failures are treated is settled
 * here, call by call. Item uses attach an interceptor that asks `IItemsApiErrorHandler` first:
 * single uses and player packs share one, batches have another. Calls that return a plain value
 * unpack it from the reply, and the remaining ones return the whole `ApiResult`.
 */
#include "Game/Rest/Items/ItemsApi.h"

#include "Game/Rest/Items/IItemsApiErrorHandler.h"
#include "Server/CommonRecords.h"

namespace VEXO::Game {
namespace {

// The value of `sortIndex` that asks for ascending order; any other index gives descending.
constexpr int OldestFirst = 1;

// The handler is looked up when a call fails, not when it is sent, so it has to be registered by
// then. It is offered network failures too, though its answer counts only for server errors.
bool InterceptUseError(const ApiError& error) {
    return Core::ServiceLocator::Get<IItemsApiErrorHandler>().TryInterceptItemUseError(error);
}

bool InterceptMultiUseError(const ApiError& error) {
    return Core::ServiceLocator::Get<IItemsApiErrorHandler>().TryInterceptItemMultiUseError(error);
}

} // namespace

Task<Ref<Server::InboxItems>> ItemsApi::GetInboxItems(const std::vector<std::int64_t>& categories, int sortIndex,
                                                      const std::optional<std::string>& fromId) {
    // An empty list is sent as an absent value rather than as an empty filter. With no categories
    // and `sortIndex` 1, the body has no `Categories` and `Ascending` is true.
    const Server::InboxDataRequest body{.Categories = categories.empty() ? std::nullopt : std::optional(categories),
                                        .Ascending = sortIndex == OldestFirst,
                                        .From = fromId};
    // `AsRead` marks the request as a read, which its POST verb would not show.
    return GetFirstResource<Server::InboxItems>(Provider().PushPostAsync("/inbox", body).AsRead());
}

Task<std::optional<int>> ItemsApi::GetInboxItemsCount() {
    const auto result = co_await GetResult<Server::InboxItemsCount>(
        Provider().PushGetAsync("/inbox/count").WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
    // An absent value means that the count is unknown, which a caller can tell from a real count
    // of 0. `Data` is touched only after a success.
    co_return result.IsSuccess ? std::optional(result.Data->Count) : std::nullopt;
}

ApiTask<> ItemsApi::OpenInbox(const std::string& id) {
    // The id goes into both the path and the body.
    return GetResult(Provider()
                         .PushPostAsync(Path("/inbox/open/{}", id), Server::OpenInboxRequest{id})
                         .WithErrorHandling(ErrorHandlingConfig::SuppressServer()));
}

ApiTask<> ItemsApi::OpenFinalConfirmInbox(const std::string& id, std::int64_t productId, std::int64_t orderId) {
    // Here the body holds just the product and the order; the entry itself is named by the path
    // alone.
    const Server::OpenFinalConfirmInboxRequest body{productId, orderId};
    return GetResult(Provider().PushPostAsync(Path("/inbox/open/{}", id), body));
}

ApiTask<> ItemsApi::OpenInboxAll() {
    return GetResult(Provider().PushPostAsync("/inbox/open/all", Server::EmptyRequest{}));
}

ApiTask<> ItemsApi::GetInventories() {
    return GetResult(Provider().PushGetAsync("/item"));
}

ApiTask<> ItemsApi::SetInventoryItemsViewed() {
    // Both kinds of failure are kept from the user, as nobody asked for this update by hand.
    return GetResult(Provider()
                         .PushPutAsync("/item/viewed", Server::EmptyRequest{})
                         .WithErrorHandling(ErrorHandlingConfig::SuppressAll()));
}

ApiTask<> ItemsApi::CheckMultiItem() {
    return GetResult(Provider().PushPutAsync("/item/check/multi", Server::EmptyRequest{}));
}

ApiTask<Server::ExtendedBaseResponse> ItemsApi::GetPackPlayers(const std::string& id) {
    return GetResult<Server::ExtendedBaseResponse>(Provider().PushGetAsync(Path("/item/{}/packplayers", id)));
}

ApiTask<Server::ExtendedBaseResponse> ItemsApi::GetTeamPackagePlayers(std::int64_t itemCode) {
    return GetResult<Server::ExtendedBaseResponse>(Provider().PushGetAsync(Path("/item/{}/teampackage", itemCode)));
}

ApiTask<> ItemsApi::CheckOvrPackAvailable(const std::string& id) {
    return GetResult(Provider().PushGetAsync(Path("/item/{}/ovrpackplayers", id)));
}

ApiTask<Server::ExtendedBaseResponse> ItemsApi::UseItem(const std::string& id, int count) {
    // Id "a1" with count 3 posts to `/item/a1/use/3`. The template overload of `UseItem` goes
    // through this one, so its refusals reach the same interceptor.
    return GetResult<Server::ExtendedBaseResponse>(
        Provider().PushPostAsync(Path("/item/{}/use/{}", id, count), Server::UseItemRequest{id}), InterceptUseError);
}

ApiTask<Server::PlayerPackUseResponse> ItemsApi::UsePlayerPack(const std::string& id, int count,
                                                               const std::string& lpVersion) {
    // `Optionals` stays unset, which is the only difference in the body from a pack opened with
    // picks.
    return SendPlayerPackUse({.Id = id}, count, lpVersion);
}

ApiTask<Server::PlayerPackUseResponse> ItemsApi::UseCandidatePlayerPack(const std::string& id, int count,
                                                                        const std::string& lpVersion,
                                                                        const std::vector<std::int64_t>& spIds,
                                                                        const std::string& currentBasePrice) {
    const Server::UsePlayerPackRequest::UsePlayerPackRequestOptionals picks{currentBasePrice, spIds};
    return SendPlayerPackUse({.Id = id, .Optionals = RefOf(picks)}, count, lpVersion);
}

Task<Ref<std::vector<Ref<Server::Trainer>>>> ItemsApi::UseCoachPack(const std::string& id, int count) {
    // Naming the type picks the template overload, which returns the item's result instead of the
    // whole reply.
    return UseItem<std::vector<Ref<Server::Trainer>>>(id, count);
}

ApiTask<Server::PlayerPackUseResponse> ItemsApi::SendPlayerPackUse(const Server::UsePlayerPackRequest& body, int count,
                                                                   const std::string& lpVersion) {
    // The id is read from the body, so path and body cannot name different packs.
    const RestPath path = Path("/item/{}/use/{}/lp/{}", body.Id, count, lpVersion);
    return GetResult<Server::PlayerPackUseResponse>(Provider().PushPostAsync(path, body), InterceptUseError);
}

// The request and version are taken by value because this is a coroutine: its frame then owns
// them, even if the caller's own are gone before it finishes.
Task<MultiPlayerPackAnswer> ItemsApi::UseMultiPlayerPack(Server::MultiOpenRequest request, std::string lpVersion) {
    const auto reply = co_await SendMultiUse(request, lpVersion);
    MultiPlayerPackAnswer answer{ResourcesOf<std::vector<Ref<Server::ItemUseResult_PlayerPack>>>(
        reply, Server::ResourceEnums::MultiItemUseResult)};
    // The lengthened loans are a separate, optional resource of the same reply. Without it
    // `Extended` stays an empty map, so callers need no null test.
    if (const auto extended = ResourceOf<ExtendedLoans>(reply, Server::ResourceEnums::OverlappedTimeLimitedInfo))
        answer.Extended = *extended;
    co_return answer;
}

ApiTask<Server::ExtendedBaseResponse> ItemsApi::SendMultiUse(const Server::MultiOpenRequest& body,
                                                             const std::string& lpVersion) {
    // Both batch calls, `UseMultiItem` and `UseMultiPlayerPack`, pass through here, so they share
    // the batch interceptor and differ only in what they unpack.
    return GetResult<Server::ExtendedBaseResponse>(
        Provider().PushPostAsync(Path("/item/use/multi/{}", lpVersion), body), InterceptMultiUseError);
}

} // namespace VEXO::Game
