/*
 * Lets the player set a filter, a price ceiling and a count, then sends one purchase for the cards
 * listed in the popup state. Filter widgets dispatch their changes to that state, and the
 * subscription made in `Start` brings the new state back through `OnFilterUpdated`. Price and
 * count live in the tab itself, so `ChangeCount` and `InputPrice` redraw the amounts and check the
 * button on their own. `Init` hooks up the filters, and `InitializeAfterStateUpdate` reads their
 * limits from the state, so the state must be filled before it runs.
 */
#include "Game/UI/AgentSystem/PlayerSelect/AgentBulkPurchasePlayersTab.h"

#include "Game/Handlers/AgentSystem/AgentSystemHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/AgentPlayerSelectPopups.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/AgentSystem/AgentPlayerSelectPopupState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/Hint/HintData.h"
#include "Game/UI/Hint/HintManager.h"

#include <algorithm>

namespace VEXO::Game::UI {

using PopupState = AgentPlayerSelectPopupState;

// The tests run in order and the first failure wins, so a player short of both money and trade
// slots is told about the money. Exact matches pass: a count of 3 is accepted with 3 free slots,
// and money equal to the cost is enough. Free places may come in negative when a limit is already
// exceeded, which still fails against a count of at least 1.
std::optional<std::string> BulkPurchaseWarning(bool hasPlayers, const BigInteger& money, const BigInteger& cost,
                                               std::int64_t freeTradeSlots, std::int64_t freeReservePlaces, int count) {
    if (!hasPlayers)
        return "M_AGENT_GROWTH_UX_FILTER_020";
    if (money < cost)
        return "M_TRANSFER_MARKET_TRADEPOPUP_WARNING_BP";
    if (freeTradeSlots < count)
        return "M_TRANSFER_MARKET_TRADEPOPUP_WARNING_BUYCOUNT";
    if (freeReservePlaces < count)
        return "M_TRANSFER_MARKET_TRADEPOPUP_ERROR_PLAYERMAX";
    return std::nullopt;
}

void AgentBulkPurchasePlayersTab::Init(std::function<void()> searchAgain) {
    _searchAgain = std::move(searchAgain);
    // Each filter reports only its own part, and the handlers merge that part into the filter held
    // in the state.
    _classFilter->SetOnFilterChanged(
        [this](std::set<std::int64_t> classes) { OnClassFilterChanged(std::move(classes)); });
    _craftLevelFilter->SetOnFilterChanged([this](int min, int max) { OnCraftLevelFilterChanged(min, max); });
    _ovrFilter->SetOnFilterChanged(
        [this](std::optional<std::int64_t> min, std::optional<std::int64_t> max) { OnOvrFilterChanged(min, max); });
}

void AgentBulkPurchasePlayersTab::OnClassFilterChanged(std::set<std::int64_t> classIds) {
    // The action starts as a copy of the current filter because it carries the grade and OVR
    // bounds too. Starting from a blank one would drop what the other two widgets have set.
    auto filter = PlayerSelectPopupFilterChangedAction::Of(GetState<PopupState>());
    filter.Classes = std::move(classIds);
    Dispatch(filter);
}

void AgentBulkPurchasePlayersTab::OnCraftLevelFilterChanged(int minGrade, int maxGrade) {
    auto filter = PlayerSelectPopupFilterChangedAction::Of(GetState<PopupState>());
    filter.MinGrade = minGrade;
    filter.MaxGrade = maxGrade;
    Dispatch(filter);
}

void AgentBulkPurchasePlayersTab::OnOvrFilterChanged(std::optional<std::int64_t> minOvr,
                                                     std::optional<std::int64_t> maxOvr) {
    auto filter = PlayerSelectPopupFilterChangedAction::Of(GetState<PopupState>());
    filter.MinOvr = minOvr;
    filter.MaxOvr = maxOvr;
    Dispatch(filter);
}

// Without a condition the class filter gets no list of classes to choose from, while the grade and
// OVR ranges still come from the state.
void AgentBulkPurchasePlayersTab::InitializeAfterStateUpdate(Ref<Server::RequestPlayerCondition> condition) {
    _playerCondition = std::move(condition);
    const auto& state = GetState<PopupState>();
    _classFilter->SetAvailableClasses(_playerCondition ? state.ClassList() : std::nullopt);
    _craftLevelFilter->SetRange(state.MinGrade, state.MaxGrade);
    // The OVR range is set by a task that is not awaited, so this method can return before that
    // filter is ready.
    _ovrFilter->SetRange(state.MinOvrLimit, state.MaxOvrLimit).Forget();
}

void AgentBulkPurchasePlayersTab::Start() {
    _retrySearchButton->SetOnClick([this] {
        // The button is hooked up here and the callback arrives through `Init`, so a tap without a
        // callback must do nothing.
        if (_searchAgain)
            _searchAgain();
    });
    _bulkPurchaseButton->SetOnClick([this] { Purchase().Forget(); });
    _priceInputButton->SetOnClick([this] { InputPrice().Forget(); });
    _countTooltipButton->SetOnClick([this] {
        Core::ServiceLocator::Get<HintManager>().ShowHint(
            {*_countTooltipButton, HintOnBoundsPosition::Right, HintDirection::Right},
            BaseHintData{.Description =
                             Core::ServiceLocator::Get<Localization>().GetString("M_AGENT_GROWTH_UX_FILTER_017")});
    });
    _countDecreaseButton->SetOnClick([this] { ChangeCount(-1); });
    _countIncreaseButton->SetOnClick([this] { ChangeCount(1); });
    // Draws the starting price and count, which no state change would bring in.
    RefreshAmounts();
    Subscribe<PopupState>(&AgentBulkPurchasePlayersTab::OnFilterUpdated);
}

// The total is an upper bound, the price ceiling times the count: 250,000,000 for each of 4 cards
// shows 1,000,000,000.
void AgentBulkPurchasePlayersTab::RefreshAmounts() const {
    _maxPricePerPlayerDisplay->SetValue(_price);
    _countDisplay->SetText(std::to_string(_count));
    _totalEstimatedCostDisplay->SetValue(_price * BigInteger(_count));
}

void AgentBulkPurchasePlayersTab::ChangeCount(int by) {
    // Steps past either end are absorbed: at 10, one more gives 11 and is cut back to 10; at 1,
    // one less stays 1.
    _count = std::clamp(_count + by, 1, MaxCount);
    RefreshAmounts();
    // A new count changes the cost as well as the slots and places needed, so the warning may
    // appear or go away.
    UpdatePurchaseButton();
}

void AgentBulkPurchasePlayersTab::OnFilterUpdated() {
    const auto& state = GetState<PopupState>();
    // A card without a price counts as the cheapest, and leaves the estimate empty; a price of 0 is told as one.
    std::optional<BigInteger> lowest;
    // `min_element` returns the end of an empty list, which must not be dereferenced, hence the
    // test first.
    if (!state.Players.empty()) {
        const auto cheapest = std::ranges::min_element(state.Players, {}, [](const Ref<PlayerExpanded>& card) {
            return BigInteger::TryParse(card->BasePrice().value_or("0")).value_or(BigInteger());
        });
        lowest = BigInteger::TryParse((*cheapest)->BasePrice().value_or(""));
    }
    _estimatedMinimumBasePriceValue->SetText(lowest ? CurrencyFormatHandler::FormatCurrency(*lowest) : "");
    _classFilter->SetSelectedClasses(state.Classes);
    _craftLevelFilter->SetMinMaxValue(state.MinGrade, state.MaxGrade);
    // The state keeps 64-bit bounds and the widget takes `int`. An absent bound stays absent
    // instead of turning into 0.
    const auto narrow = [](std::optional<std::int64_t> bound) {
        return bound ? std::optional<int>(static_cast<int>(*bound)) : std::nullopt;
    };
    _ovrFilter->SetMinMaxValue(narrow(state.MinOvr), narrow(state.MaxOvr));
    UpdatePurchaseButton();
}

void AgentBulkPurchasePlayersTab::UpdatePurchaseButton() const {
    const auto& state = GetState<PopupState>();
    const auto& market = GetState<TransferMarketState>();
    const auto& statics = GetStore<StaticDataState::Store>();
    const std::int64_t maxOrders = GetState<StaticDataState>().MaxTradeOrders();
    // Money that can't be parsed counts as 0, so the purchase is refused for lack of money rather
    // than let through.
    const auto money = BigInteger::TryParse(GetState<AccountState>().Currency().Money).value_or(BigInteger());
    // Buy and sell orders share one limit: with 30 allowed, 12 buying and 15 selling, 3 are free,
    // so a count of 4 is refused. Reserve places are worked out the same way from the cards
    // already held.
    const auto warning = BulkPurchaseWarning(
        !state.Players.empty(), money, _price * BigInteger(_count),
        maxOrders - std::ssize(market.ServerBuyOrders) - std::ssize(market.ServerSellOrders),
        statics.GetGroupReserveMaxPlayers() - std::ssize(*GetState<PlayersState>().ReserveCards), _count);
    // The price estimate and the warning replace each other, so exactly one of the two containers
    // is active.
    _estimatedMinimumBasePriceContainer->SetActive(!warning);
    _warningMessageContainer->SetActive(warning.has_value());
    if (warning)
        _warningMessage->SetText(Core::ServiceLocator::Get<Localization>().GetString(*warning));
    Button(*_bulkPurchaseButton).SetInteractable(!warning);
}

Task<> AgentBulkPurchasePlayersTab::InputPrice() {
    const auto result = co_await OpenPopup(AgentPriceInputPopupConfig{.Price = _price});
    // A popup closed without a price leaves the old one in force.
    if (!result.Price)
        co_return;
    // A lower entry is raised to the minimum: 40,000,000 becomes 100,000,000.
    _price = std::max(*result.Price, _minimumPrice);
    RefreshAmounts();
    UpdatePurchaseButton();
}

// Asks for confirmation, then dispatches the purchase. The filter values are copied before the
// popup opens, so the request carries the same bounds that the player was shown, even if the state
// changes meanwhile.
Task<> AgentBulkPurchasePlayersTab::Purchase() {
    const auto& state = GetState<PopupState>();
    const auto classes = state.ClassList();
    const std::int64_t minGrade = state.MinGrade;
    const std::int64_t maxGrade = state.MaxGrade;
    const std::int64_t minOvr = state.MinOvrOrLimit();
    const std::int64_t maxOvr = state.MaxOvrOrLimit();
    const auto confirmed = co_await OpenPopup(AgentBulkPurchaseConfirmPopupConfig{.MinGrade = minGrade,
                                                                                  .MaxGrade = maxGrade,
                                                                                  .MinOvr = minOvr,
                                                                                  .MaxOvr = maxOvr,
                                                                                  .Classes = classes,
                                                                                  .PricePerPlayer = _price,
                                                                                  .Count = _count});
    if (!confirmed.Ok)
        co_return;
    AgentPlayerSelectBulkPurchaseRequestedAction purchase{.Count = _count,
                                                          .PriceMax = _price,
                                                          .ClassIds = classes,
                                                          .GradeMin = minGrade,
                                                          .GradeMax = maxGrade,
                                                          .OvrMin = minOvr,
                                                          .OvrMax = maxOvr};
    // The state is fetched again because the popup was awaited in between. `SpIds` and `Grades`
    // run in parallel: the entries at one index belong to the same card, so both must be filled
    // together.
    for (const auto& card : GetState<PopupState>().Players) {
        purchase.SpIds.push_back(card->SpId());
        purchase.Grades.push_back(card->Grade());
    }
    // The answer may come after the tab is destroyed or hidden. The handle is tested before use,
    // and a bare `this` in the callback could dangle.
    const Handle<AgentBulkPurchasePlayersTab> self = this;
    purchase.PlayerReceiveCallback = [self](int count) {
        if (self && self->IsActiveAndEnabled())
            self->OnReceiveSuccess(count);
    };
    Dispatch(std::move(purchase));
}

void AgentBulkPurchasePlayersTab::OnReceiveSuccess(int count) {
    // With nothing received the player gets a notice, and the owner's callback is not run.
    if (count < 1) {
        OpenPopup(GenericInfoPopupConfig{.PopupTitle = "$M_AGENT_GROWTH_UX_FILTER_023",
                                         .PopupDescription = "$M_AGENT_GROWTH_UX_FILTER_024",
                                         .EnabledButtons = InfoButtons::Confirm | InfoButtons::Close,
                                         .IsAndroidBackButtonAllowed = true})
            .Forget();
        return;
    }
    if (OnReceiveSuccessCallback)
        OnReceiveSuccessCallback();
}

VEXO_COMPONENT(AgentBulkPurchasePlayersTab)

} // namespace VEXO::Game::UI
