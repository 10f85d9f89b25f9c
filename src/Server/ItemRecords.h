#pragma once

#include "Engine/Base/BigInteger.h"
#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "Server/BaseResponse.h"

namespace VEXO::Server {

struct InboxItemsCount : BaseResponse {
    int Count = 0;
    static const Schema& Keys();
};

/// Asks for a page of the inbox.
struct InboxDataRequest {
    /// Absent lists every category.
    std::optional<std::vector<std::int64_t>> Categories;
    std::optional<bool> Ascending;
    /// The last entry of the page before.
    std::optional<std::string> From;
    static const Schema& Keys();
};

struct OpenInboxRequest {
    std::string Oid;
    static const Schema& Keys();
};

struct OpenFinalConfirmInboxRequest {
    std::int64_t ProductId = 0;
    std::int64_t PublisherOrderId = 0;
    static const Schema& Keys();
};

struct UseItemRequest {
    std::string Id;
    static const Schema& Keys();
};

struct UsePlayerPackRequest {
    struct UsePlayerPackRequestOptionals {
        std::string CurrentBasePriceInfo;
        std::vector<std::int64_t> SpIds;
        static const Schema& Keys();
    };

    std::string Id;
    /// The user's picks from a draft pack.
    Ref<UsePlayerPackRequestOptionals> Optionals;
    static const Schema& Keys();
};

struct MultiOpenRequestProgress {
    /// The items that the batch's earlier requests open.
    std::int64_t Current = 0;
    std::int64_t Total = 0;
    static const Schema& Keys();
};

struct ItemOpts_Train {
    /// Levels by trait id.
    std::optional<OrderedMap<std::string, std::int64_t>> Traits;
    static const Schema& Keys();
};

/// What a voucher gives.
struct ItemOpts {
    std::optional<std::int64_t> Spid;
    std::optional<std::int64_t> Grade;
    std::optional<std::int64_t> MatchCount;
    std::optional<std::string> EndDate;
    std::optional<std::string> TrainerType;
    Ref<ItemOpts_Train> Train;
    static const Schema& Keys();
};

/// An inventory item. A batch opening sends it back whole, so what the server left out stays absent.
struct Item {
    std::string Id;
    std::string Accountid;
    /// Its third and fourth digits are the item type.
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    DateTime CreatedAt;
    std::optional<DateTime> ExpireAt;
    bool IsNew = false;
    DateTime DeleteAt;
    std::optional<std::int64_t> DeleteBy;
    std::optional<std::string> Expand;
    Ref<ItemOpts> Opts;
    static const Schema& Keys();
};

struct MultiOpenRequestItem {
    std::int64_t Count = 0;
    std::string ItemId;
    Ref<Item> ItemData;
    static const Schema& Keys();
};

/// One request of a batch opening.
struct MultiOpenRequest {
    MultiOpenRequestProgress Progress;
    std::vector<MultiOpenRequestItem> Items;
    static const Schema& Keys();
};

struct LockerRoomMarkViewedRequest {
    std::optional<std::int64_t> ViewType;
    static const Schema& Keys();
};

struct RawItem {
    std::string Id;
    std::string Accountid;
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    DateTime CreatedAt;
    std::optional<DateTime> ExpireAt;
    bool IsNew = false;
    DateTime DeleteAt;
    std::optional<std::int64_t> DeleteBy;
    Json Opts;
    static const Schema& Keys();
};

struct InboxItem_Opts {
    std::optional<std::int64_t> EventId;
    std::string EventName;
    std::string SenderAid;
    std::string SenderName;
    std::string SenderMsg;
    std::optional<std::int64_t> ProductId;
    std::optional<std::int64_t> ProductCount;
    std::optional<std::int64_t> PublisherOrderId;
    std::optional<std::int64_t> PublisherPrice;
    std::string PublisherCurrency;
    std::optional<std::int64_t> ChainId;
    std::optional<std::int64_t> Step;
    /// An operator, shown in place of the sender.
    std::string GmId;
    std::string Reason;
    std::string Icon;
    std::string Title;
    std::string Desc;
    std::string MobilePublisherOrderId;
    std::optional<bool> Receptible;
    std::string Store;
    std::optional<bool> IsPackage;
    std::optional<bool> IsGooglePoint;
    static const Schema& Keys();
};

struct InboxItem {
    std::string Id;
    std::string Accountid;
    DateTime CreatedAt;
    std::optional<DateTime> ExpireAt;
    bool IsNew = false;
    /// A year after 8999 means never.
    DateTime DeleteAt;
    /// 2 event, 3 mission, 4 purchase, 5 gift; anything else is a reward.
    std::int64_t Category = 0;
    std::int64_t Source = 0;
    /// Counts by item code.
    OrderedMap<std::string, std::int64_t> Items;
    bool Refundable = false;
    std::string Uuid;
    Ref<InboxItem_Opts> Opts;
    Ref<Server::ItemOpts> ItemOpts;
    static const Schema& Keys();
};

/// A page of the inbox.
struct InboxItems {
    std::vector<Ref<InboxItem>> InboxItemsList;
    /// More entries follow.
    bool Next = false;
    static const Schema& Keys();
};

/// The ids of the entries that were received.
struct OpenedInboxItems {
    std::vector<std::string> OpenedInboxItemsList;
    bool Next = false;
    static const Schema& Keys();
};

/// What a random box or a package gave.
struct ItemUseResult {
    std::int64_t Itemcode = 0;
    std::int64_t Count = 0;
    static const Schema& Keys();
};

struct ItemUseResult_Package {
    std::vector<Ref<ItemUseResult>> Item;
    static const Schema& Keys();
};

/// Its key, like those of the other currency packs, is one name with a dot in it.
struct ItemUseResult_BpPack {
    BigInteger Currency_Money;
    static const Schema& Keys();
};

struct ItemUseResult_CpPack {
    std::int64_t Currency_CoachingPoint = 0;
    static const Schema& Keys();
};

struct ItemUseResult_SCPack {
    std::int64_t Currency_SupportersCoin = 0;
    static const Schema& Keys();
};

struct ItemUseResult_TCPack {
    std::int64_t Currency_TrainingCoin = 0;
    static const Schema& Keys();
};

struct ItemUseResult_LockerRoom_Diff {
    std::int64_t Code = 0;
    std::optional<DateTime> ExpireAt;
    static const Schema& Keys();
};

struct ItemUseResult_LockerRoom {
    std::int64_t Bpchange = 0;
    std::vector<Ref<ItemUseResult_LockerRoom_Diff>> Diff;
    static const Schema& Keys();
};

struct ItemUseResult_PlayerPack {
    std::optional<bool> Bound;
    std::int64_t Exp = 0;
    std::int64_t Grade = 0;
    std::int64_t Level = 0;
    std::int64_t Ovrboost = 0;
    std::int64_t Spid = 0;
    static const Schema& Keys();
};

struct PackPlayer {
    std::int64_t Spid = 0;
    BigInteger Price;
    static const Schema& Keys();
};

/// The players that a pack can give.
struct PackPlayers {
    std::vector<Ref<PackPlayer>> Players;
    /// Absent when the item's own count applies.
    std::optional<std::int64_t> Availables;
    static const Schema& Keys();
};

} // namespace VEXO::Server
