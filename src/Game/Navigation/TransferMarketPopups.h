#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/BigInteger.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Server/TransferMarketRecords.h"

namespace VEXO::Game {

struct PlayerExpanded;
class IExpandedOrder;

/// Buys one card at one grade, or buys again what an expired order asked for.
struct TransferMarketPopUpBuyConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpBuy";

    struct Result : Core::UI::PopupResult {
        bool IsConfirmed = false;
        std::optional<int> Amount;
        std::optional<int> Grade;
        /// The price of one card.
        std::optional<BigInteger> Price;
        bool ClosedByLpUpdate = false;
    };

    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    /// When set, the popup starts with the order's count and price, and its grade cannot change.
    Ref<IExpandedOrder> RestartedOrder;
};

/// Tells what was bought, with the way to the orders tab.
struct TransferMarketPopUpBuyCompleteConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpBuyComplete";

    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    int Amount = 0;
    /// The price of one card.
    BigInteger Price;
    std::string Message;
    bool ShowInfoButton = true;
};

/// The prices that the sale popup offers.
struct SellPopupPriceData {
    BigInteger MinPrice;
    BigInteger MaxPrice;
    BigInteger BasePrice;
    BigInteger FairPrice;
};

/// Sells one card or many at once.
struct TransferMarketPopUpSaleConfig {
    static constexpr const char* PopupName = "TransferMarketPopUpSale";

    enum class Outcome { Confirmed, Cancelled, RequestRelease };

    struct Result : Core::UI::PopupResult {
        Outcome Outcome = Outcome::Cancelled;
        bool IsConfirmed = false;
        /// Only a confirmed result carries the rest.
        std::optional<TransferOrderSellPriceType> PriceType;
        std::optional<std::vector<Server::TransferMarketSellPlayerInfo>> PlayersToSell;
        std::optional<TransferOrderSellType> OrderSellType;
    };

    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    SellPopupPriceData PriceData;
    std::int64_t ContractsCount = 0;
    std::optional<TransferOrderSellPlace> OrderSource;
    Ref<IExpandedOrder> RestartedOrder;
};

} // namespace VEXO::Game
