#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/BigInteger.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferOrderRecords.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace VEXO::Game {

struct PlayerExpanded;
struct ItemExpanded;
class BuyOrderExpanded;

/// Types a price between two limits; only its three leading digits are typed.
struct TransferMarketPriceInputPopupConfig {
    static constexpr const char* PopupName = "TransferMarketPriceInputPopup";

    struct Result : Core::UI::PopupResult {
        /// None when the popup closed without a price within the limits.
        std::optional<BigInteger> Price;
    };

    BigInteger MinPrice;
    BigInteger MaxPrice;
    BigInteger CurrentPrice;
};

/// The cards of a sale that the server refused, each with its refusal.
struct TransferMarketPopUpExceptionConfig {
    static constexpr const char* PopupName = "TransferMarketPopupException";

    std::vector<std::pair<Ref<PlayerExpanded>, Ref<Server::TradeSellResult_Fail>>> DummyPlayersDict;
};

/// A coupon offered for one sold order, with what it takes off the fee.
struct TransferMarketSelectCouponItemData {
    Ref<ItemExpanded> CouponItem;
    std::int64_t Count = 0;
    BigInteger Discount;
};

/// Collects one sold order.
struct TransferMarketPopUpReceiveBpConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpReceiveBp";

    struct Result : Core::UI::PopupResult {
        bool IsConfirmed = false;
        std::string OrderId;
        /// The item id of the coupon to use.
        std::optional<std::string> CouponId;
    };

    Ref<PlayerExpanded> Player;
    Ref<Server::TradePreviewOrder> OrderPreview;
    int TopVipLevel = 0;
};

/// Collects every sold order at once.
struct TransferMarketPopUpReceiveAllBpConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpReceiveAllBp";

    struct Result : Core::UI::PopupResult {
        bool IsConfirmed = false;
        std::vector<Server::TransferMarketReceiveBpOrderData> Data;
    };

    std::vector<std::pair<Ref<Server::TradePreviewOrder>, Ref<PlayerExpanded>>> CompletedSaleOrders;
};

/// Chooses the coupon of one sold order; hands the choice to its opener and answers nothing.
struct TransferMarketSelectCouponHalfPopupConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpSelectCoupon";

    std::vector<Ref<TransferMarketSelectCouponItemData>> Coupons;
    std::function<void(Ref<TransferMarketSelectCouponItemData>)> ApplyCouponHandler;
    std::optional<std::string> SelectedCouponItemId;
};

/// Shows the players that completed buy orders brought into the club.
struct TransferMarketPopUpReceivePlayersConfig {
    static constexpr const char* PopupName = "TransferMarketPopupReceivePlayers";

    std::vector<Ref<BuyOrderExpanded>> CompletedBoughtOrders;
    std::optional<std::string> TitleKey;
    /// How many players were asked for.
    std::optional<int> TotalCount;
};

/// Shows time-limited players that completed buy orders brought in, with their prices.
struct TransferMarketPopUpBuyTimeLimitedPlayerConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpBuyTimeLimitedPlayer";

    std::vector<Ref<BuyOrderExpanded>> Data;
};

} // namespace VEXO::Game
