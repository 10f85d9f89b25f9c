#pragma once

#include "Core/UI/IScreenManager.h"
#include "Engine/Base/BigInteger.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferPriceRecords.h"

#include <functional>

namespace VEXO::Game {

struct PlayerExpanded;
struct TeamSquadData;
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

/// The market's base price of a card at every grade; opened from the buy popup, it can switch that to a grade.
struct TransferMarketCraftInfoPopupConfig {
    static constexpr const char* PopupName = "TransferMarketCraftInfoPopup";

    Ref<PlayerExpanded> Player;
    Ref<TeamSquadData> TeamSquadData;
    bool IsBuy = false;
    /// One for each grade from the first upwards.
    std::vector<Ref<Server::BasePriceSummary>> BasePriceSummaries;
    std::function<void(std::int64_t grade)> BuyButtonClickedCallback;
};

/// Tells what was bought, with the way to the orders tab.
struct TransferMarketPopUpBuyCompleteConfig {
    static constexpr const char* PopupName = "TransferMarketBuyCompletePopup";

    Ref<PlayerExpanded> Player;
    std::int64_t Grade = 1;
    int Amount = 0;
    /// What the cards took of the balance, all together.
    BigInteger BpUsed;
    /// How many of the orders wait in the book: what they took is held, not spent.
    int Waiting = 0;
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
