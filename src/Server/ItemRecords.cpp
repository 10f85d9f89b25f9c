#include "Server/ItemRecords.h"

namespace VEXO::Server {

VEXO_DERIVED_RECORD(InboxItemsCount, BaseResponse, Key("count", &InboxItemsCount::Count))

VEXO_RECORD(InboxDataRequest, Key("category", &InboxDataRequest::Categories), Key("asc", &InboxDataRequest::Ascending),
            Key("from", &InboxDataRequest::From))

VEXO_RECORD(OpenInboxRequest, Key("oid", &OpenInboxRequest::Oid))

VEXO_RECORD(OpenFinalConfirmInboxRequest, Key("product_id", &OpenFinalConfirmInboxRequest::ProductId),
            Key("publisher_order_id", &OpenFinalConfirmInboxRequest::PublisherOrderId))

VEXO_RECORD(UseItemRequest, Key("id", &UseItemRequest::Id))

VEXO_RECORD(UsePlayerPackRequest::UsePlayerPackRequestOptionals,
            Key("curr", &UsePlayerPackRequestOptionals::CurrentBasePriceInfo),
            Key("spids", &UsePlayerPackRequestOptionals::SpIds))

VEXO_RECORD(UsePlayerPackRequest, Key("id", &UsePlayerPackRequest::Id), Key("opts", &UsePlayerPackRequest::Optionals))

VEXO_RECORD(MultiOpenRequestProgress, Key("curr", &MultiOpenRequestProgress::Current),
            Key("total", &MultiOpenRequestProgress::Total))

VEXO_RECORD(ItemOpts_Train, Key("traits", &ItemOpts_Train::Traits))

VEXO_RECORD(ItemOpts, Key("spid", &ItemOpts::Spid), Key("grade", &ItemOpts::Grade),
            Key("match_count", &ItemOpts::MatchCount), Key("end_date", &ItemOpts::EndDate),
            Key("trainer_type", &ItemOpts::TrainerType), Key("train", &ItemOpts::Train))

VEXO_RECORD(Item, Key("_id", &Item::Id), Key("accountid", &Item::Accountid), Key("itemcode", &Item::Itemcode),
            Key("count", &Item::Count), Key("created_at", &Item::CreatedAt), Key("expire_at", &Item::ExpireAt),
            Key("is_new", &Item::IsNew), Key("delete_at", &Item::DeleteAt), Key("delete_by", &Item::DeleteBy),
            Key("expand", &Item::Expand), Key("opts", &Item::Opts))

VEXO_RECORD(MultiOpenRequestItem, Key("count", &MultiOpenRequestItem::Count),
            Key("itemid", &MultiOpenRequestItem::ItemId), Key("data", &MultiOpenRequestItem::ItemData))

VEXO_RECORD(MultiOpenRequest, Key("progress", &MultiOpenRequest::Progress), Key("items", &MultiOpenRequest::Items))

VEXO_RECORD(LockerRoomMarkViewedRequest, Key("type", &LockerRoomMarkViewedRequest::ViewType))

VEXO_RECORD(RawItem, Key("_id", &RawItem::Id), Key("accountid", &RawItem::Accountid),
            Key("itemcode", &RawItem::Itemcode), Key("count", &RawItem::Count), Key("created_at", &RawItem::CreatedAt),
            Key("expire_at", &RawItem::ExpireAt), Key("is_new", &RawItem::IsNew), Key("delete_at", &RawItem::DeleteAt),
            Key("delete_by", &RawItem::DeleteBy), Key("opts", &RawItem::Opts))

VEXO_RECORD(InboxItem_Opts, Key("event_id", &InboxItem_Opts::EventId), Key("event_name", &InboxItem_Opts::EventName),
            Key("sender_aid", &InboxItem_Opts::SenderAid), Key("sender_name", &InboxItem_Opts::SenderName),
            Key("sender_msg", &InboxItem_Opts::SenderMsg), Key("product_id", &InboxItem_Opts::ProductId),
            Key("product_count", &InboxItem_Opts::ProductCount),
            Key("publisher_order_id", &InboxItem_Opts::PublisherOrderId),
            Key("publisher_price", &InboxItem_Opts::PublisherPrice),
            Key("publisher_currency", &InboxItem_Opts::PublisherCurrency), Key("chain_id", &InboxItem_Opts::ChainId),
            Key("step", &InboxItem_Opts::Step), Key("gm_id", &InboxItem_Opts::GmId),
            Key("reason", &InboxItem_Opts::Reason), Key("icon", &InboxItem_Opts::Icon),
            Key("title", &InboxItem_Opts::Title), Key("desc", &InboxItem_Opts::Desc),
            Key("mobile_publisher_order_id", &InboxItem_Opts::MobilePublisherOrderId),
            Key("receptible", &InboxItem_Opts::Receptible), Key("store", &InboxItem_Opts::Store),
            Key("is_package", &InboxItem_Opts::IsPackage), Key("is_google_point", &InboxItem_Opts::IsGooglePoint))

VEXO_RECORD(InboxItem, Key("_id", &InboxItem::Id), Key("accountid", &InboxItem::Accountid),
            Key("created_at", &InboxItem::CreatedAt), Key("expire_at", &InboxItem::ExpireAt),
            Key("is_new", &InboxItem::IsNew), Key("delete_at", &InboxItem::DeleteAt),
            Key("category", &InboxItem::Category), Key("source", &InboxItem::Source), Key("items", &InboxItem::Items),
            Key("refundable", &InboxItem::Refundable), Key("uuid", &InboxItem::Uuid), Key("opts", &InboxItem::Opts),
            Key("item_opts", &InboxItem::ItemOpts))

VEXO_RECORD(InboxItems, Key("inbox_items", &InboxItems::InboxItemsList), Key("next", &InboxItems::Next))

VEXO_RECORD(OpenedInboxItems, Key("opened_inbox_items", &OpenedInboxItems::OpenedInboxItemsList),
            Key("next", &OpenedInboxItems::Next))

VEXO_RECORD(ItemUseResult, Key("itemcode", &ItemUseResult::Itemcode), Key("count", &ItemUseResult::Count))

VEXO_RECORD(ItemUseResult_Package, Key("item", &ItemUseResult_Package::Item))

VEXO_RECORD(ItemUseResult_BpPack, Key("currency.money", &ItemUseResult_BpPack::Currency_Money))

VEXO_RECORD(ItemUseResult_CpPack, Key("currency.coaching_point", &ItemUseResult_CpPack::Currency_CoachingPoint))

VEXO_RECORD(ItemUseResult_SCPack, Key("currency.supporters_coin", &ItemUseResult_SCPack::Currency_SupportersCoin))

VEXO_RECORD(ItemUseResult_TCPack, Key("currency.training_coin", &ItemUseResult_TCPack::Currency_TrainingCoin))

VEXO_RECORD(ItemUseResult_LockerRoom_Diff, Key("code", &ItemUseResult_LockerRoom_Diff::Code),
            Key("expire_at", &ItemUseResult_LockerRoom_Diff::ExpireAt))

VEXO_RECORD(ItemUseResult_LockerRoom, Key("bpChange", &ItemUseResult_LockerRoom::Bpchange),
            Key("diff", &ItemUseResult_LockerRoom::Diff))

VEXO_RECORD(ItemUseResult_PlayerPack, Key("bound", &ItemUseResult_PlayerPack::Bound),
            Key("exp", &ItemUseResult_PlayerPack::Exp), Key("grade", &ItemUseResult_PlayerPack::Grade),
            Key("level", &ItemUseResult_PlayerPack::Level), Key("ovrboost", &ItemUseResult_PlayerPack::Ovrboost),
            Key("spid", &ItemUseResult_PlayerPack::Spid))

VEXO_RECORD(PackPlayer, Key("spid", &PackPlayer::Spid), Key("price", &PackPlayer::Price))

VEXO_RECORD(PackPlayers, Key("players", &PackPlayers::Players), Key("availables", &PackPlayers::Availables))

} // namespace VEXO::Server
