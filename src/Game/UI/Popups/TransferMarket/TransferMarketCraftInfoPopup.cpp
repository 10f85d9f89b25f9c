/*
 * Shows what one card costs at each grade, with a button to buy it there if the config asks for
 * one. Start walks the grades from 1 to the maximum, joins the market's order book with the base
 * price from the config, and makes a row where both exist. A tapped purchase closes the popup and
 * passes the row's grade to the config's callback.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <algorithm>

namespace VEXO::Game::UI {

/// One grade of a card: the card at that grade and the cheapest price it is offered at, else its base price.
class TransferMarketCraftInfoListItem final : public TeamSquadPlayerDataSynchronizer {
public:
    void SetData(const Ref<PlayerExpanded>& player, const Ref<TeamSquadData>& squadData,
                 const Server::OrderSummary& orderSummary, const Server::BasePriceSummary& basePriceSummary, bool isBuy,
                 std::function<void(std::int64_t)> onBuyButtonClicked) {
        // The grade comes from the price summary and serves the card's display, the node's name
        // and the value given to the callback.
        const std::int64_t grade = basePriceSummary.Grade;
        PlayerInfoOverrides overrides;
        overrides.Grade = grade;
        SetOverrideData(overrides);
        RefreshComponents(player, squadData);
        GetNode().SetName("craft" + std::to_string(grade));
        // Offers of 500, 450 and 700 show 450. With no offers min_element returns the end, which
        // must not be read, so the base price is shown, or "0" if there is none.
        const auto cheapest = std::ranges::min_element(orderSummary.Sell, {}, &Server::OrderSummaryElement::Price);
        _sellingPrice->SetValue(cheapest != orderSummary.Sell.end() ? std::to_string((*cheapest)->Price)
                                                                    : basePriceSummary.Price.value_or("0"));
        _buyButton->SetActive(isBuy);
        _buyButton->SetOnClick([onBuyButtonClicked = std::move(onBuyButtonClicked), grade] {
            if (onBuyButtonClicked)
                onBuyButtonClicked(grade);
        });
    }

private:
    Bound<CurrencyValueDisplay> _sellingPrice{this, "sellingPrice"};
    Bound<Button> _buyButton{this, "buyButton"};
};
VEXO_COMPONENT(TransferMarketCraftInfoListItem)

/// The market's prices of a card at each grade that has a book; from the buy popup, a grade can be bought from here.
class TransferMarketCraftInfoPopup final : public Core::UI::PopupOf<TransferMarketCraftInfoPopupConfig> {
    void Start() override {
        // Wired before the config is checked, so that the popup can be closed even without one.
        _closeButton->SetOnClick([] { Close({}); });
        const auto config = GetConfig();
        if (!config)
            return;
        const auto& books = GetState<TransferMarketState>().OrderSummaries;
        const auto* grades = books.TryGet(config->Player->SpId());
        const std::int64_t maxGrade = GetState<StaticDataState>().MaxGrade();
        for (std::int64_t grade = 1; grade <= maxGrade; ++grade) {
            // The pointer is null for a grade without an entry, and the Ref it points to may
            // itself be empty, so both are tested below.
            const auto* book = grades ? grades->TryGet(grade) : nullptr;
            // The summaries are indexed by grade from 1 up: grade 3 reads index 2.
            const auto index = static_cast<std::size_t>(grade - 1);
            if (!book || !*book || index >= config->BasePriceSummaries.size()) {
                Core::Loggers::DefaultLogger.LogWarning("No order book or price for grade " + std::to_string(grade) +
                                                        " of player " + std::to_string(config->Player->SpId()) +
                                                        "; the grade is left out.");
                continue;
            }
            const auto row = _listItemPrefab->Instantiate<TransferMarketCraftInfoListItem>(*_listItemsParent);
            row->SetData(config->Player, config->TeamSquadData, **book, *config->BasePriceSummaries.at(index),
                         config->IsBuy, [callback = config->BuyButtonClickedCallback](std::int64_t chosen) {
                             // The callback was copied out of the config, so it can still run
                             // after Close.
                             Close({});
                             if (callback)
                                 callback(chosen);
                         });
        }
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Template> _listItemPrefab{this, "row"};
    Bound<Node> _listItemsParent{this, "listItems"};
};
VEXO_SCREEN(TransferMarketCraftInfoPopup)

} // namespace VEXO::Game::UI
