/*
 * Lets the user compose buy orders for one card, and afterwards shows what a purchase came to. The
 * buy popup dispatches requests for data and draws what then stands in the market and price states
 * it subscribes to. The grade on show follows the summary in the store, so picking another grade
 * merely asks for new data. Closing hands a result to the opener: a default one on cancel, a
 * filled one from the buy button. The completion popup subscribes to nothing and fills itself
 * once, at start, from its config and the stores.
 */
#include "Core/Logger/Loggers.h"
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/TransferMarketPopups.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/Store/Tutorial/TutorialActions.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/CommonComponents/TabNavigation.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/TransferMarket/OrderDisplays.h"
#include "Game/UI/TransferMarket/PriceGraphs.h"
#include "Server/TransferPriceRecords.h"

namespace VEXO::Game::UI {

namespace {

constexpr auto ConfigMissing = "Unable to load the config of [TransferMarketPopUpBuy]";

} // namespace

/// The grades of a card, one badge each; the chosen one is ringed.
class GradeDropdownController final : public DropdownController<Grade2> {
public:
    // Rows count from 0 and grades from 1: with a highest grade of 13, rows 0 to 12 stand for
    // grades 1 to 13.
    static std::int64_t IndexToGrade(int index) { return index + 1; }

    // Data given before the dropdown is initialized is dropped, not kept for later. The grade and
    // the callback must be stored before CreateItems, because OnItemCreated compares each row with
    // the stored grade.
    void UpdateData(std::int64_t selectedGrade, std::function<void(std::int64_t)> onGradeItemClicked) {
        if (!IsInitialized())
            return;
        _selectedGrade = selectedGrade;
        _onGradeItemClicked = std::move(onGradeItemClicked);
        _dropdownButton->SetKey("$M_TRANSFER_MARKET_GRADE", {std::to_string(selectedGrade)});
        _dropdown->CleanUp();
        _dropdown->CreateItems(NumberOfItems());
    }

private:
    int NumberOfItems() const override { return static_cast<int>(GetState<StaticDataState>().MaxGrade()); }

    void OnItemCreated(int index, const Handle<Grade2>& row) override {
        const std::int64_t grade = IndexToGrade(index);
        row->SetActive(true);
        row->GetNode().SetName("grade" + std::to_string(grade));
        row->SetData(grade);
        row->SetSelected(grade == _selectedGrade);
        // The list closes before the choice is passed on, since the choice asks for new market
        // data, and that data rebuilds these very rows through UpdateData.
        row->GetButton().SetOnClick([this, grade] {
            Close();
            if (_onGradeItemClicked)
                _onGradeItemClicked(grade);
        });
    }

    // The click handler captures this controller, so it goes when the row is handed back.
    void OnItemReleased(const Handle<Grade2>& row) override {
        row->GetButton().ClearOnClick();
        row->SetActive(false);
    }

    std::function<void(std::int64_t)> _onGradeItemClicked;
    // No row can match -1, as grades start at 1.
    std::int64_t _selectedGrade = -1;
};
VEXO_COMPONENT(GradeDropdownController)

/// Places buy orders for one card at one grade. It never calls the server: its opener places what it answers.
class TransferMarketPopUpBuy final : public Core::UI::PopupOf<TransferMarketPopUpBuyConfig> {
    enum class TransferMarketOrderTabs { OrderList, Graph };

    void Start() override {
        const auto config = GetConfig();
        if (!config) {
            Core::Loggers::DefaultLogger.LogError(ConfigMissing);
            return;
        }
        // Both are set before the subscriptions below, because OnMarketChanged and the button
        // handlers read the card from here rather than from the config.
        _player = config->Player;
        _restartedOrder = config->RestartedOrder;
        Dispatch(TransferMarketBuyPopUpDataRequestedAction{_player, config->Grade});

        _closeButton->SetOnClick([] { Close({}); });
        _cancelButton->SetOnClick([] { Close({}); });
        _gradeDropdownController->Initialize();
        // An order placed again keeps its card: only its price is new.
        _gradeDropdownController->SetInteractable(!_restartedOrder);
        _playerCraftInfoButton->SetInteractable(!_restartedOrder);
        // A grade picked in the craft info popup takes the same path as one picked in the
        // dropdown: both end in UpdatePlayerCraftLevel. The squad is read at the click, not when
        // this popup opens.
        _playerCraftInfoButton->SetOnClick([this] {
            Dispatch(TransferMarketCraftInfoPopupRequestedAction{
                _player, GetState<CurrentTeamDerivativeState>().Squad, true,
                [this](std::int64_t grade) { UpdatePlayerCraftLevel(grade); }});
        });
        _orderListTabButton->AddOnClickAction([this] { SwitchTab(TransferMarketOrderTabs::OrderList); });
        _priceGraphTabButton->AddOnClickAction([this] { SwitchTab(TransferMarketOrderTabs::Graph); });
        SwitchTab(TransferMarketOrderTabs::OrderList);
        // The click handler is bound in OnMarketChanged, once there is a summary whose grade can
        // be bought.
        _buyButton->SetInteractable(false);

        Subscribe<TransferMarketState>(&TransferMarketPopUpBuy::OnMarketChanged);
        Subscribe<TransferMarketPriceState>(&TransferMarketPopUpBuy::OnPriceHistoryChanged);

        // Fills the price display from the order being placed again. The deposit is the unit price
        // times the count, so 3 copies at 1200 give 3600; the count is wrapped to keep the product
        // in BigInteger.
        if (_restartedOrder) {
            const int count = _restartedOrder->Count();
            _combinedBuyPrice->SetAmount(count, false);
            _combinedBuyPrice->SetPrice(_restartedOrder->Price());
            _combinedBuyPrice->KeepPriceOnFirstSummary();
            _combinedBuyPrice->SetBpDeposit(_restartedOrder->Price() * BigInteger(count));
            _combinedBuyPrice->SetReplacedOrders(count);
        }
        // The order list is brought forward before the action goes out, so the help starts from
        // the same tab whichever one was open.
        _helpButton->SetOnClick([this] {
            SwitchTab(TransferMarketOrderTabs::OrderList);
            Dispatch(PlayerBuyPopupHelpButtonClickedAction{});
        });
        Observe(_combinedBuyPrice->AllDataInitialized, [this] { DataInitialized = true; });
    }

    // The price history is asked for once the opening animation is over, and for the grade in the
    // config. Later grades are requested by UpdatePlayerCraftLevel.
    void OnOpenAnimationFinished() override {
        const auto config = GetConfig();
        if (!config) {
            Core::Loggers::DefaultLogger.LogError(ConfigMissing);
            return;
        }
        Dispatch(TradeBasePriceHistoryUpdateRequestAction{config->Player, config->Grade});
    }

    void OnScreenUpdateFinishedOneShot() override { Dispatch(PlayerBuyPopupScreenUpdateFinishedAction{}); }

    // An open dropdown takes the first press for itself; the popup closes on the next one.
    void OnAndroidBackButton() override {
        if (_gradeDropdownController->IsOpen()) {
            _gradeDropdownController->Close();
            return;
        }
        Close({});
    }

    // Runs on market state changes and redraws from the base summary. Without a summary, what is
    // on screen stays. The grade comes from the summary and not from the last choice: after
    // picking grade 5 while grade 3 is shown, the card, the orders and the buy button all stay at
    // 3 until the summary for 5 is in the store.
    void OnMarketChanged() {
        const Ref<Server::BasePriceSummary> summary = GetState<TransferMarketState>().SelectedPlayerBaseSummary;
        if (!summary)
            return;
        const std::int64_t grade = summary->Grade;
        _gradeDropdownController->UpdateData(grade, [this](std::int64_t chosen) { UpdatePlayerCraftLevel(chosen); });
        _playerInfo->SetPlayer(_player, grade);
        _ordersList->Setup(_player, grade);
        // Bound anew with each summary, so the grade bought is the one displayed. Amount and price
        // are read at the click and include the user's last edits.
        _buyButton->SetOnClick([this, grade] {
            Close({.IsConfirmed = true,
                   .Amount = _combinedBuyPrice->Amount(),
                   .Grade = static_cast<int>(grade),
                   .Price = _combinedBuyPrice->CurrentPrice()});
        });
    }

    void OnPriceHistoryChanged() { _priceGraphContainer->Setup(GetState<TransferMarketPriceState>().TradeHistory); }

    // Changes nothing in the popup itself. The summary comes back through OnMarketChanged and the
    // history through OnPriceHistoryChanged, so both must be requested or the graph would stay at
    // the former grade.
    void UpdatePlayerCraftLevel(std::int64_t grade) const {
        Dispatch(TradeBasePriceSummaryUpdateRequestedAction{_player, grade});
        Dispatch(TradeBasePriceHistoryUpdateRequestAction{_player, grade});
    }

    // One flag drives both contents, so exactly one of them is active.
    void SwitchTab(TransferMarketOrderTabs tab) {
        const bool showsGraph = tab == TransferMarketOrderTabs::Graph;
        _tabNavigation->SetSelectedButton(showsGraph ? *_priceGraphTabButton : *_orderListTabButton);
        _orderListContent->SetActive(!showsGraph);
        _priceGraphContainer->SetActive(showsGraph);
    }

    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _cancelButton{this, "cancelButton"};
    Bound<Button> _buyButton{this, "buyButton"};
    Bound<Button> _helpButton{this, "helpButton"};
    Bound<Button> _playerCraftInfoButton{this, "playerCraftInfoButton"};
    Bound<GradeDropdownController> _gradeDropdownController{this, "gradeDropdown"};
    Bound<TransferMarketOrderPlayerInfo> _playerInfo{this, "playerInfo"};
    Bound<TransferMarketOrdersList> _ordersList{this, "ordersList"};
    Bound<TransferMarketOrderCombinedBuyPriceDisplay> _combinedBuyPrice{this, "combinedBuyPrice"};
    Bound<TabNavigation> _tabNavigation{this, "tabs"};
    Bound<TabButton> _orderListTabButton{this, "orderListTab"};
    Bound<TabButton> _priceGraphTabButton{this, "priceGraphTab"};
    Bound<Node> _orderListContent{this, "orderListContent"};
    Bound<PriceGraphContainer> _priceGraphContainer{this, "priceGraphContainer"};

    Ref<PlayerExpanded> _player;
    // Null for a new order. When set, the grade dropdown and the craft info button are disabled.
    Ref<IExpandedOrder> _restartedOrder;
};
VEXO_SCREEN(TransferMarketPopUpBuy)

/// Tells what was bought: the card at the grade bought, the count, what it cost and what is left.
class TransferMarketBuyCompletePopup final : public Core::UI::PopupOf<TransferMarketPopUpBuyCompleteConfig> {
    void Start() override {
        // The closing buttons are bound before the config is checked, so the popup can be
        // dismissed even when it has none.
        _closeButton->SetOnClick([] { Close({}); });
        _confirmButton->SetOnClick([] { Close({}); });
        const auto config = GetConfig();
        if (!config)
            return;
        PlayerCardOptions options{.IsRestoreActive = false, .UseActionShotOnPortrait = true};
        // The card is drawn at the grade bought, whatever grade the player object itself carries.
        options.Overrides.Grade = config->Grade;
        _playerCard->Setup(config->Player, options).Forget();
        const auto& rewards = GetState<StaticDataState>().PlayerCraftReward;
        // Skill moves are worked out for the grade bought when the reward table is loaded;
        // otherwise the card's own value is shown.
        _starRatingDisplay->ShowSkillMoves(
            rewards ? PlayersHandler::CalculatePlayerSkillMove(*config->Player, *rewards, config->Grade)
                    : config->Player->SkillMoves());
        _title->SetText(config->Message);
        _playerCount->SetText("X" + std::to_string(config->Amount));
        // Money that a waiting order holds comes back if it is cancelled: it is not called spent.
        _bpUsedLabel->SetKey(config->Waiting == 0                ? "$M_TRANSFER_MARKET_BP_USED"
                             : config->Waiting >= config->Amount ? "$M_TRANSFER_MARKET_BP_HELD"
                                                                 : "$M_TRANSFER_MARKET_BP_USED_AND_HELD");
        _bpUsed->SetValue(config->BpUsed);
        // The balance is a string and may be empty, in which case a zero is displayed.
        _bpRemaining->SetValue(GetState<AccountState>().Currency().Money.empty()
                                   ? std::string("0")
                                   : GetState<AccountState>().Currency().Money);
        _infoButton->SetActive(config->ShowInfoButton);
        _infoButton->SetOnClick([] {
            Dispatch(OrdersTabRequestedAction{});
            Close({});
        });
    }

    void OnAndroidBackButton() override { Close({}); }

    Bound<PlayerCardContainer> _playerCard{this, "playerCard"};
    Bound<StarRatingDisplay> _starRatingDisplay{this, "starRating"};
    Bound<LocalizedText> _bpUsedLabel{this, "bpUsedLabel"};
    Bound<CurrencyDisplay> _bpUsed{this, "bpUsed"};
    Bound<CurrencyDisplay> _bpRemaining{this, "bpRemaining"};
    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _playerCount{this, "playerCount"};
    Bound<Button> _infoButton{this, "infoButton"};
    Bound<Button> _closeButton{this, "closeButton"};
    Bound<Button> _confirmButton{this, "confirmButton"};
};
VEXO_SCREEN(TransferMarketBuyCompletePopup)

} // namespace VEXO::Game::UI
