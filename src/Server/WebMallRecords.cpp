/*
 * Binds the web mall records to their JSON keys, in three groups: event tabs with their banners,
 * the gacha with its board, and the user's progress. Tabs hold banners, and a banner of link type
 * 3 leads by event id to a gacha. WebmallEventGacha, WebmallEventGachaBluemarble and
 * WebmallEventUser are separate records that each carry 'event_id', which is what relates look,
 * board and progress. 'tabs' has two shapes: a list of tab records in WebmallEventTabs, and a map
 * from tab id to banner ids in WebmallEventVisitedTabs.
 */
#include "Server/WebMallRecords.h"

namespace VEXO::Server {

// This one entry serves three requests, since the requests for the continuous reward and for all
// additional rewards are aliases of the roll request; a key added here joins all of them. The
// single and multi roll costs share an entry in the same way, as do the mobile and pc images. By
// contrast, 'count', 'expand' and 'itemcode' are written out separately in five records, so a
// change to that trio has to be repeated in each. Some keys differ from their members by more than
// case: Index, for instance, is 'idx'.
VEXO_RECORD(WebMallGachaRollRequest, Key("event_id", &WebMallGachaRollRequest::EventId))

VEXO_RECORD(WebMallGachaReceiveAccumulateRewardRequest,
            Key("event_id", &WebMallGachaReceiveAccumulateRewardRequest::EventId),
            Key("idx", &WebMallGachaReceiveAccumulateRewardRequest::Index))

VEXO_RECORD(WebMallPostVisitedEventTabsRequest, Key("tab_id", &WebMallPostVisitedEventTabsRequest::TabId),
            Key("visited_banner_ids", &WebMallPostVisitedEventTabsRequest::VisitedBannerIds))

VEXO_RECORD(WebmallEventTabBanner, Key("banner_id", &WebmallEventTabBanner::BannerId),
            Key("igr", &WebmallEventTabBanner::Igr), Key("image", &WebmallEventTabBanner::Image),
            Key("link_info", &WebmallEventTabBanner::LinkInfo), Key("link_type", &WebmallEventTabBanner::LinkType),
            Key("m_platform", &WebmallEventTabBanner::MPlatform), Key("start_time", &WebmallEventTabBanner::StartTime),
            Key("end_time", &WebmallEventTabBanner::EndTime), Key("vip", &WebmallEventTabBanner::Vip),
            Key("weekdays", &WebmallEventTabBanner::Weekdays))

VEXO_RECORD(WebmallEventTab, Key("banner_type", &WebmallEventTab::BannerType),
            Key("platform_group", &WebmallEventTab::PlatformGroup), Key("tab_id", &WebmallEventTab::TabId),
            Key("tab_name", &WebmallEventTab::TabName), Key("is_enabled", &WebmallEventTab::IsEnabled),
            Key("banners", &WebmallEventTab::Banners))

VEXO_RECORD(WebmallEventTabs, Key("sorting_type", &WebmallEventTabs::SortingType), Key("tabs", &WebmallEventTabs::Tabs))

VEXO_RECORD(WebmallEventVisitedTabs, Key("updated_at", &WebmallEventVisitedTabs::UpdatedAt),
            Key("tabs", &WebmallEventVisitedTabs::Tabs))

VEXO_RECORD(WebmallEventGachaAccumulateRewardItem, Key("count", &WebmallEventGachaAccumulateRewardItem::Count),
            Key("expand", &WebmallEventGachaAccumulateRewardItem::Expand),
            Key("itemcode", &WebmallEventGachaAccumulateRewardItem::Itemcode),
            Key("required_count", &WebmallEventGachaAccumulateRewardItem::RequiredCount))

VEXO_RECORD(WebmallEventGacha_AccumulateReward, Key("order", &WebmallEventGacha_AccumulateReward::Order),
            Key("reset_type", &WebmallEventGacha_AccumulateReward::ResetType),
            Key("rewards", &WebmallEventGacha_AccumulateReward::Rewards))

VEXO_RECORD(WebmallEventGachaAddImage_Mobile, Key("name", &WebmallEventGachaAddImage_Mobile::Name),
            Key("order", &WebmallEventGachaAddImage_Mobile::Order))

VEXO_RECORD(WebmallEventGachaAddImage, Key("mobile", &WebmallEventGachaAddImage::Mobile),
            Key("pc", &WebmallEventGachaAddImage::Pc))

VEXO_RECORD(WebmallEventGacha_ContinuousReward, Key("count", &WebmallEventGacha_ContinuousReward::Count),
            Key("expand", &WebmallEventGacha_ContinuousReward::Expand),
            Key("itemcode", &WebmallEventGacha_ContinuousReward::Itemcode),
            Key("order", &WebmallEventGacha_ContinuousReward::Order))

VEXO_RECORD(WebmallEventGacha_GachaTemplate, Key("order", &WebmallEventGacha_GachaTemplate::Order),
            Key("type", &WebmallEventGacha_GachaTemplate::Type))

VEXO_RECORD(WebmallEventGacha_Theme,
            Key("accumulate_reward_bg_image", &WebmallEventGacha_Theme::AccumulateRewardBgImage),
            Key("base_text_color", &WebmallEventGacha_Theme::BaseTextColor),
            Key("basic_item_bg_image", &WebmallEventGacha_Theme::BasicItemBgImage),
            Key("basic_item_win_bg_image", &WebmallEventGacha_Theme::BasicItemWinBgImage),
            Key("highlight_text_color", &WebmallEventGacha_Theme::HighlightTextColor),
            Key("multi_roll_btn_color", &WebmallEventGacha_Theme::MultiRollBtnColor),
            Key("rare_item_bg_image", &WebmallEventGacha_Theme::RareItemBgImage),
            Key("rare_item_win_bg_image", &WebmallEventGacha_Theme::RareItemWinBgImage),
            Key("receive_btn_color", &WebmallEventGacha_Theme::ReceiveBtnColor),
            Key("receive_text_color", &WebmallEventGacha_Theme::ReceiveTextColor),
            Key("select_text_color", &WebmallEventGacha_Theme::SelectTextColor),
            Key("single_roll_btn_color", &WebmallEventGacha_Theme::SingleRollBtnColor))

VEXO_RECORD(WebmallEventGacha, Key("accumulate_reward", &WebmallEventGacha::AccumulateReward),
            Key("apply_whitelist", &WebmallEventGacha::ApplyWhitelist),
            Key("add_images", &WebmallEventGacha::AddImages),
            Key("continuous_reward", &WebmallEventGacha::ContinuousReward),
            Key("end_time", &WebmallEventGacha::EndTime), Key("event_id", &WebmallEventGacha::EventId),
            Key("event_name", &WebmallEventGacha::EventName), Key("gacha_template", &WebmallEventGacha::GachaTemplate),
            Key("igr", &WebmallEventGacha::Igr), Key("mobile_bg_image", &WebmallEventGacha::MobileBgImage),
            Key("pc_bg_image", &WebmallEventGacha::PcBgImage), Key("platform", &WebmallEventGacha::Platform),
            Key("start_time", &WebmallEventGacha::StartTime), Key("theme", &WebmallEventGacha::Theme),
            Key("vip", &WebmallEventGacha::Vip), Key("weekdays", &WebmallEventGacha::Weekdays))

VEXO_RECORD(WebmallEventGachaRollCost, Key("count", &WebmallEventGachaRollCost::Count),
            Key("expand", &WebmallEventGachaRollCost::Expand), Key("itemcode", &WebmallEventGachaRollCost::Itemcode),
            Key("type", &WebmallEventGachaRollCost::Type))

VEXO_RECORD(WebmallEventGachaBluemarble_RollLimit,
            Key("limit_count", &WebmallEventGachaBluemarble_RollLimit::LimitCount),
            Key("reset_time", &WebmallEventGachaBluemarble_RollLimit::ResetTime),
            Key("reset_type", &WebmallEventGachaBluemarble_RollLimit::ResetType))

VEXO_RECORD(WebmallEventGachaBluemarbleRewardItem, Key("count", &WebmallEventGachaBluemarbleRewardItem::Count),
            Key("expand", &WebmallEventGachaBluemarbleRewardItem::Expand),
            Key("itemcode", &WebmallEventGachaBluemarbleRewardItem::Itemcode),
            Key("id", &WebmallEventGachaBluemarbleRewardItem::Id),
            Key("is_rare", &WebmallEventGachaBluemarbleRewardItem::IsRare))

VEXO_RECORD(WebmallEventGachaBluemarble, Key("event_id", &WebmallEventGachaBluemarble::EventId),
            Key("info_link", &WebmallEventGachaBluemarble::InfoLink),
            Key("multi_roll_cost", &WebmallEventGachaBluemarble::MultiRollCost),
            Key("multi_roll_limit", &WebmallEventGachaBluemarble::MultiRollLimit),
            Key("roll_limit", &WebmallEventGachaBluemarble::RollLimit),
            Key("rewards", &WebmallEventGachaBluemarble::Rewards),
            Key("single_roll_cost", &WebmallEventGachaBluemarble::SingleRollCost),
            Key("single_roll_shortage_product_id", &WebmallEventGachaBluemarble::SingleRollShortageProductId),
            Key("multi_roll_shortage_product_id", &WebmallEventGachaBluemarble::MultiRollShortageProductId))

VEXO_RECORD(WebmallEventUser, Key("accountid", &WebmallEventUser::Accountid),
            Key("accumulate_reward_refresh_at", &WebmallEventUser::AccumulateRewardRefreshAt),
            Key("event_id", &WebmallEventUser::EventId), Key("is_ended", &WebmallEventUser::IsEnded),
            Key("received_accumulate_rewards", &WebmallEventUser::ReceivedAccumulateRewards),
            Key("received_continuous_reward_count", &WebmallEventUser::ReceivedContinuousRewardCount),
            Key("roll_count", &WebmallEventUser::RollCount),
            Key("roll_limit_refresh_at", &WebmallEventUser::RollLimitRefreshAt),
            Key("total_roll_count", &WebmallEventUser::TotalRollCount),
            Key("multi_roll_count", &WebmallEventUser::MultiRollCount))

VEXO_RECORD(WebmallEventGachaReward, Key("count", &WebmallEventGachaReward::Count),
            Key("expand", &WebmallEventGachaReward::Expand), Key("id", &WebmallEventGachaReward::Id),
            Key("itemcode", &WebmallEventGachaReward::Itemcode))

} // namespace VEXO::Server
