#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"

namespace VEXO::Server {

struct WebMallGachaRollRequest {
    std::string EventId;
    static const Schema& Keys();
};
using WebMallGachaReceiveAllAdditionalRewardsRequest = WebMallGachaRollRequest;
using WebMallGachaReceiveContinuousRewardRequest = WebMallGachaRollRequest;

struct WebMallGachaReceiveAccumulateRewardRequest {
    std::string EventId;
    int Index = 0;
    static const Schema& Keys();
};

struct WebMallPostVisitedEventTabsRequest {
    std::string TabId;
    std::vector<std::string> VisitedBannerIds;
    static const Schema& Keys();
};

struct WebmallEventTabBanner {
    std::string BannerId;
    bool Igr = false;
    std::string Image;
    /// An address for link type 1, a gacha's event id for type 3.
    std::string LinkInfo;
    int LinkType = 0;
    std::vector<std::int64_t> MPlatform;
    DateTime StartTime;
    /// Exclusive.
    DateTime EndTime;
    /// Flags by tier; the fifth is for mobile VIPs. Without any, the banner is never shown.
    std::vector<std::int64_t> Vip;
    /// Flags from Sunday on.
    std::vector<std::int64_t> Weekdays;
    static const Schema& Keys();
};

struct WebmallEventTab {
    int BannerType = 0;
    int PlatformGroup = 0;
    std::string TabId;
    std::string TabName;
    bool IsEnabled = false;
    std::vector<Ref<WebmallEventTabBanner>> Banners;
    static const Schema& Keys();
};

/// The event area of the web mall.
struct WebmallEventTabs {
    int SortingType = 0;
    std::vector<Ref<WebmallEventTab>> Tabs;
    static const Schema& Keys();
};

struct WebmallEventVisitedTabs {
    DateTime UpdatedAt;
    /// The banners seen, by tab id.
    OrderedMap<std::string, std::vector<std::string>> Tabs;
    static const Schema& Keys();
};

struct WebmallEventGachaAccumulateRewardItem {
    std::int64_t Count = 0;
    std::string Expand;
    std::int64_t Itemcode = 0;
    int RequiredCount = 0;
    static const Schema& Keys();
};

/// Rewards for the total number of rolls.
struct WebmallEventGacha_AccumulateReward {
    int Order = 0;
    int ResetType = 0;
    std::vector<Ref<WebmallEventGachaAccumulateRewardItem>> Rewards;
    static const Schema& Keys();
};

struct WebmallEventGachaAddImage_Mobile {
    std::string Name;
    std::int64_t Order = 0;
    static const Schema& Keys();
};
using WebmallEventGachaAddImage_Pc = WebmallEventGachaAddImage_Mobile;

struct WebmallEventGachaAddImage {
    Ref<WebmallEventGachaAddImage_Mobile> Mobile;
    Ref<WebmallEventGachaAddImage_Pc> Pc;
    static const Schema& Keys();
};

/// The reward for each multi roll.
struct WebmallEventGacha_ContinuousReward {
    std::int64_t Count = 0;
    std::string Expand;
    std::int64_t Itemcode = 0;
    int Order = 0;
    static const Schema& Keys();
};

struct WebmallEventGacha_GachaTemplate {
    int Order = 0;
    int Type = 0;
    static const Schema& Keys();
};

/// Colours are hexadecimal RRGGBB.
struct WebmallEventGacha_Theme {
    std::string AccumulateRewardBgImage;
    std::string BaseTextColor;
    std::string BasicItemBgImage;
    std::string BasicItemWinBgImage;
    std::string HighlightTextColor;
    std::string MultiRollBtnColor;
    std::string RareItemBgImage;
    std::string RareItemWinBgImage;
    std::string ReceiveBtnColor;
    std::string ReceiveTextColor;
    std::string SelectTextColor;
    std::string SingleRollBtnColor;
    static const Schema& Keys();
};

struct WebmallEventGacha {
    Ref<WebmallEventGacha_AccumulateReward> AccumulateReward;
    std::optional<bool> ApplyWhitelist;
    std::vector<Ref<WebmallEventGachaAddImage>> AddImages;
    Ref<WebmallEventGacha_ContinuousReward> ContinuousReward;
    DateTime EndTime;
    std::string EventId;
    std::string EventName;
    Ref<WebmallEventGacha_GachaTemplate> GachaTemplate;
    bool Igr = false;
    std::string MobileBgImage;
    std::string PcBgImage;
    std::vector<std::int64_t> Platform;
    DateTime StartTime;
    Ref<WebmallEventGacha_Theme> Theme;
    std::vector<std::int64_t> Vip;
    std::vector<std::int64_t> Weekdays;
    static const Schema& Keys();
};

struct WebmallEventGachaRollCost {
    std::int64_t Count = 0;
    std::string Expand;
    std::int64_t Itemcode = 0;
    /// 0 for an inventory item, anything else for a currency.
    int Type = 0;
    static const Schema& Keys();
};
using WebmallEventGachaBluemarble_SingleRollCost = WebmallEventGachaRollCost;
using WebmallEventGachaBluemarble_MultiRollCost = WebmallEventGachaRollCost;

struct WebmallEventGachaBluemarble_RollLimit {
    std::int64_t LimitCount = 0;
    /// A time of day.
    TimeSpan ResetTime;
    /// 1 never, 2 daily, 3 weekly.
    std::int64_t ResetType = 0;
    static const Schema& Keys();
};

struct WebmallEventGachaBluemarbleRewardItem {
    std::int64_t Count = 0;
    std::string Expand;
    std::int64_t Itemcode = 0;
    std::int64_t Id = 0;
    bool IsRare = false;
    static const Schema& Keys();
};

/// A gacha's board.
struct WebmallEventGachaBluemarble {
    std::string EventId;
    std::string InfoLink;
    Ref<WebmallEventGachaBluemarble_MultiRollCost> MultiRollCost;
    /// The rolls in one multi roll.
    int MultiRollLimit = 0;
    /// Absent means no cap.
    Ref<WebmallEventGachaBluemarble_RollLimit> RollLimit;
    /// The fourteen slots, in board order.
    std::vector<Ref<WebmallEventGachaBluemarbleRewardItem>> Rewards;
    Ref<WebmallEventGachaBluemarble_SingleRollCost> SingleRollCost;
    std::optional<std::int64_t> SingleRollShortageProductId;
    std::optional<std::int64_t> MultiRollShortageProductId;
    static const Schema& Keys();
};

/// The user's progress in the gacha that was opened last.
struct WebmallEventUser {
    std::string Accountid;
    DateTime AccumulateRewardRefreshAt;
    std::string EventId;
    bool IsEnded = false;
    /// By step index.
    OrderedMap<std::string, bool> ReceivedAccumulateRewards;
    std::int64_t ReceivedContinuousRewardCount = 0;
    /// The rolls in the current period of the cap.
    std::int64_t RollCount = 0;
    DateTime RollLimitRefreshAt;
    std::int64_t TotalRollCount = 0;
    std::int64_t MultiRollCount = 0;
    static const Schema& Keys();
};

struct WebmallEventGachaReward {
    std::int64_t Count = 0;
    std::string Expand;
    /// The slot that was hit.
    std::int64_t Id = 0;
    std::int64_t Itemcode = 0;
    static const Schema& Keys();
};

} // namespace VEXO::Server
