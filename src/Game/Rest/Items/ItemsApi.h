#pragma once

#include "Game/Rest/Api.h"
#include "Game/Rest/ReplyResources.h"
#include "Server/ItemRecords.h"
#include "Server/ItemUseRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/TrainerRecords.h"

namespace VEXO::Game {

/// The loans already in the club that an opening lengthened instead of giving a second card, by card id, with their
/// limits before it.
using ExtendedLoans = OrderedMap<std::string, Ref<Server::OverlappedTimeLimitedInfoElement>>;

/// What a batch of player packs gave: the draws of each kind of pack, at its item code, and the loans lengthened.
struct MultiPlayerPackAnswer {
    std::vector<ResourceAtPath<std::vector<Ref<Server::ItemUseResult_PlayerPack>>>> Grants;
    ExtendedLoans Extended;
};

/// The inventory and the inbox. A refusal to use an item is shown by `IItemsApiErrorHandler`. The calls that return a
/// plain value return an empty one after any failure.
class ItemsApi final : public BaseApi {
public:
    /// No categories means all of them. Sort index 1 is oldest first; `fromId` is the last entry of the page before.
    Task<Ref<Server::InboxItems>> GetInboxItems(const std::vector<std::int64_t>& categories, int sortIndex,
                                                const std::optional<std::string>& fromId = {});
    /// Fails silently.
    Task<std::optional<int>> GetInboxItemsCount();
    /// A refusal is the caller's to show.
    ApiTask<> OpenInbox(const std::string& id);
    /// For an entry that delivers a purchase.
    ApiTask<> OpenFinalConfirmInbox(const std::string& id, std::int64_t productId, std::int64_t orderId);
    ApiTask<> OpenInboxAll();

    ApiTask<> GetInventories();
    /// Fails silently.
    ApiTask<> SetInventoryItemsViewed();
    ApiTask<> CheckMultiItem();

    ApiTask<Server::ExtendedBaseResponse> GetPackPlayers(const std::string& id);
    ApiTask<Server::ExtendedBaseResponse> GetTeamPackagePlayers(std::int64_t itemCode);
    ApiTask<> CheckOvrPackAvailable(const std::string& id);

    /// What an item of a kind such as "specialcoach" can give.
    template <class T>
    Task<Ref<T>> GetPreUseInfo(const std::string& kind, std::int64_t itemCode) {
        return GetFirstResource<T>(Provider().PushGetAsync(Path("/item/{}/{}/info", kind, itemCode)));
    }

    ApiTask<Server::ExtendedBaseResponse> UseItem(const std::string& id, int count);
    ApiTask<Server::PlayerPackUseResponse> UsePlayerPack(const std::string& id, int count,
                                                         const std::string& lpVersion);
    /// Opens a draft pack with the user's picks, made at the daily prices named `currentBasePrice`.
    ApiTask<Server::PlayerPackUseResponse> UseCandidatePlayerPack(const std::string& id, int count,
                                                                  const std::string& lpVersion,
                                                                  const std::vector<std::int64_t>& spIds,
                                                                  const std::string& currentBasePrice);
    Task<Ref<std::vector<Ref<Server::Trainer>>>> UseCoachPack(const std::string& id, int count);

    /// What the item gave.
    template <class T>
    Task<Ref<T>> UseItem(std::string id, int count) {
        co_return ResourceOf<T>(co_await UseItem(id, count), Server::ResourceEnums::ItemUseResult);
    }

    /// What each kind of item in the request gave; the paths are the item codes.
    template <class T>
    Task<std::vector<ResourceAtPath<T>>> UseMultiItem(Server::MultiOpenRequest request, std::string lpVersion) {
        co_return ResourcesOf<T>(co_await SendMultiUse(request, lpVersion), Server::ResourceEnums::MultiItemUseResult);
    }
    Task<MultiPlayerPackAnswer> UseMultiPlayerPack(Server::MultiOpenRequest request, std::string lpVersion);
    /// The whole reply of a batch's request, failure included.
    static ApiTask<Server::ExtendedBaseResponse> SendMultiUse(const Server::MultiOpenRequest& body,
                                                              const std::string& lpVersion);

private:
    static ApiTask<Server::PlayerPackUseResponse> SendPlayerPackUse(const Server::UsePlayerPackRequest& body, int count,
                                                                    const std::string& lpVersion);
};

} // namespace VEXO::Game
