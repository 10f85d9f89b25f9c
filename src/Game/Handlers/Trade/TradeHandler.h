#pragma once

#include "Engine/Base/BigInteger.h"
#include "Game/Handlers/Trade/TradeEnums.h"
#include "Game/Players/PlayerExpanded.h"
#include "Server/RecycleRecords.h"
#include "Server/Static/TradeRows.h"

namespace VEXO::Game {

/// The server's three switches that gate the trade.
struct TradeFeatureOptions {
    bool IsClubFeatureSetEnabled = false;
    bool IsGroupFeatureSetEnabled = false;
    bool IsFeatureSetBlocked = false;

    bool IsEnabled() const { return IsClubFeatureSetEnabled && IsGroupFeatureSetEnabled && !IsFeatureSetBlocked; }
};

/// What keeps a scouter from taking a trade now: `Ready` takes one, `Gone` (blocked or past its end) leaves its slot
/// empty, and each of the others is what his overlay tells the user.
enum class ScouterHold { Ready, Gone, GameRoomOnly, NotOpenYet, MembersOnly, Resting, NoTradesLeft };

/// The rules of the trade. Every date is the synchronized server time, compared in UTC.
class TradeHandler {
public:
    static ScouterHold GetScouterHold(const Server::Scouter& scouter, DateTime currentDate, std::int64_t vipLevel);
    static bool IsUsable(const Ref<Server::Scouter>& scouter, DateTime currentDate, std::int64_t vipLevel);
    static bool IsExpired(const Server::Scouter& scouter, DateTime currentDate);
    static bool IsBeforeStartDate(const Server::Scouter& scouter, DateTime currentDate);
    static bool IsInCooldown(const Server::Scouter& scouter, DateTime currentDate);
    /// 0 or less without a cool time left.
    static int GetRemainingCoolTimeMinutes(const Server::Scouter& scouter, DateTime currentDate);

    /// The "current" condition, or "next" once it has started; null without one.
    static Ref<Server::ScouterCondition> GetCurrentConditions(const Server::Scouter& scouter,
                                                              DateTime synchronizedDate);
    /// The parts that the one player helps with, in their order; a total never counts. `price` is the card's
    /// `BasePriceOf`, read beforehand where the card's record may be written meanwhile.
    static std::vector<Ref<Server::ScouterConditionPart>>
    GetRecommendationReasons(const PlayerExpanded& player, const BigInteger& price,
                             const Server::ScouterCondition& conditions);
    static bool IsConditionFulfilled(const Server::ScouterConditionPart& condition, const PlayerExpanded& player,
                                     const BigInteger& price);
    static bool IsConditionFulfilled(const Server::ScouterConditionPart& condition, const PlayerList& players);
    /// Every part of the condition is met by the materials together.
    static bool IsConditionMatched(const Server::ScouterCondition& condition, const PlayerList& players);

    static bool IsTradeFeatureEnabled(const Ref<Server::RecycleStatus>& status) { return status && status->Enable; }
    static bool IsTradeFeatureAvailable(const Ref<Server::RecycleStatus>& status, const TradeFeatureOptions& options) {
        return options.IsEnabled() && IsTradeFeatureEnabled(status);
    }
    static bool IsVipEffectAvailableInTrade(const Ref<Server::RecycleStatus>& status,
                                            const Ref<Server::StaticRECYCLE_CONFIG>& configuration,
                                            const TradeFeatureOptions& options);

    /// The cards of the chosen ids, in their order. An id whose card has gone since it was chosen is left out.
    static PlayerList ExpandMaterials(const std::vector<std::string>& materials, const PlayerList& expandedPlayers);
    /// 0 for a card without a base price.
    static BigInteger BasePriceOf(const PlayerExpanded& player);
    static BigInteger TotalBasePrice(const PlayerList& players);
    static bool IsBlockedPlayer(std::int64_t spId, std::int64_t grade, const Ref<Server::RecycleStatus>& status);
    /// None when the card may be offered to a scouter that takes cards of at most `scouterMaxValueLimit`.
    static std::optional<TradeEnums::LimitReason> GetTradeLimitReason(const PlayerExpanded& player,
                                                                      const BigInteger& scouterMaxValueLimit,
                                                                      const Ref<Server::RecycleStatus>& status,
                                                                      std::int64_t minimumValue);
    /// The number of offers that this many materials earn, with the VIP's extra one.
    static int OfferCount(const Server::StaticRECYCLE_CONFIG& configuration, std::int64_t materialCount, bool vipBonus);
};

} // namespace VEXO::Game
