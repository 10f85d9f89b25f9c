#include "Core/UI/Popup.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/ConstantData/FeatureSetConstants.h"
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/ConstantData/ItemConstants.h"
#include "Game/ConstantData/TransferMarketConstants.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayerSortingHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Navigation/TradePopups.h"
#include "Game/Store/PlayerLock/PlayerLockActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/Store/TransferMarket/TransferMarketActions.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/OwnTeamOvr.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/Trade/ScouterDisplays.h"

#include <algorithm>
#include <utility>

namespace VEXO::Game::UI {
namespace {

using TradeEnums::ConditionType;
using TradeEnums::LimitReason;
using Sorting = PlayerSortingHandler;
using Reasons = std::vector<Ref<Server::ScouterConditionPart>>;

bool IsLocked(const PlayerExpanded& player) {
    return PlayerLockHandler::IsLockedPlayer(player.LockInfo(), TradeNow());
}

std::string LimitReasonKey(LimitReason reason) {
    switch (reason) {
    case LimitReason::PriceCheap:
        return "M_TRADE_PLAYERLIST_LOW_PRICE_PLAYER";
    case LimitReason::PriceExpensive:
        return "M_TRADE_PLAYERLIST_HIGH_PRICE_PLAYER";
    case LimitReason::BannedPlayer:
        return "M_TRADE_PLAYERLIST_ABUSE_PLAYER";
    }
    throw std::out_of_range("Unrecognized limit reason");
}

std::string ReasonLine(const Server::ScouterConditionPart& part) {
    const std::string players = part.PlayerNum ? std::to_string(*part.PlayerNum) : std::string();
    const std::int64_t value = part.Value.empty() ? 0 : part.Value.front();
    switch (TradeEnums::StringToConditionType(part.Type)) {
    case ConditionType::Class:
        return LocalizeKey("M_TRADE_SCOUTER_CON_CLASS_NUMBER", {players});
    case ConditionType::MinimumValue:
        return LocalizeKey("M_TRADE_SCOUTER_CON_PLAYER_VALUE", {std::to_string(value), players});
    case ConditionType::Grade:
        return LocalizeKey("M_TRADE_SCOUTER_CON_GRADE_NUMBER", {std::to_string(value), players});
    case ConditionType::TotalValue:
        return {};
    }
    return {};
}

/// What the candidates are found from, taken on the main thread for a worker. The list of cards is never changed, nor
/// is a card but for its price, which the store writes into the record that it shares: the prices are copied here.
struct CandidateSources {
    Ref<const PlayerList> Cards;
    /// `BasePrice` of each card of `Cards`, in its order.
    std::vector<std::optional<std::string>> Prices;
    Ref<Server::ScouterCondition> Condition;
    bool BoundCardsMayTrade = false;
    PlayerOvrCalculator Calculator;
    PlayerInfoOverrides Overrides;
    Ref<TeamSquadData> Squad;
};

/// An order of the list.
struct TradeOrder {
    Sorting::TradeSortingType Type = Sorting::TradeSortingType::Default;
    bool Ascending = true;
    bool operator==(const TradeOrder&) const = default;
};

struct FoundCandidates {
    std::vector<TradeSortKeys> Cards;
    /// Only for the cards that meet a part of the condition.
    Sorting::Recommendations Recommendations;
    /// In the order that was asked for.
    PlayerList Sorted;
};

/// The reserve cards that may go to a scouter, in the reserve's order, with the keys of their orders, and sorted.
FoundCandidates FindCandidates(const CandidateSources& sources, TradeOrder order) {
    const Sorting::DisplayedOvr ovr{sources.Calculator, sources.Overrides, sources.Squad};
    FoundCandidates found;
    std::vector<BigInteger> prices;
    for (std::size_t index = 0; index < sources.Cards->size(); ++index) {
        const Ref<PlayerExpanded>& player = sources.Cards->at(index);
        if (!player->IsReserve() || TimeLimitedPlayerHandler::IsPlayerTimeLimited(*player) || player->Grade() < 1 ||
            (BoundPlayerHandler::IsBoundPlayer(*player) && !sources.BoundCardsMayTrade))
            continue;
        const auto& price = sources.Prices.at(index);
        prices.push_back(price ? BigInteger::Parse(*price) : BigInteger());
        TradeSortKeys keys{.Player = player,
                           .Ovr = ovr.Calculator.GetDisplayOvrForPlayer(*player, ovr.Overrides, ovr.Squad)};
        if (sources.Condition) {
            auto reasons = TradeHandler::GetRecommendationReasons(*player, prices.back(), *sources.Condition);
            keys.Recommendations = reasons.size();
            if (!reasons.empty())
                found.Recommendations.insert_or_assign(player->ServerPlayerId(), std::move(reasons));
        }
        found.Cards.push_back(std::move(keys));
    }
    const auto ranks = PlayerOrdering::Ranks(prices);
    for (std::size_t index = 0; index < ranks.size(); ++index)
        found.Cards[index].PriceRank = ranks[index];
    found.Sorted = Sorting::GetTradeSortedPlayers(order.Type, order.Ascending, found.Cards);
    return found;
}

/// What a row shows of one card.
struct MaterialRow {
    Ref<PlayerExpanded> Player;
    bool IsSelected = false;
    bool IsHighlighted = false;
    bool CanBeSelected = false;
    std::optional<LimitReason> Limit;
    Reasons Recommendations;
};

} // namespace

/// One reserve card of the material list.
class TradeMaterialPlayerListItem final : public PlayerDataSynchronizer, public IScrollItem {
public:
    void SetData(int index, const MaterialRow& row, std::function<void(int, Ref<PlayerExpanded>)> onClicked) {
        Index = index;
        _row = row;
        const PlayerExpanded& player = *row.Player;
        const DateTime now = TradeNow();
        const PlayerLockState lockState = PlayerLockHandler::GetLockState(player.LockInfo(), now);
        const bool unlocked = lockState == PlayerLockState::Unlocked;
        RefreshComponents(row.Player);
        _onTapped = [index, player = row.Player, onClicked] { onClicked(index, player); };
        Button(GetNode()).SetOnClick([this] { _onTapped(); });
        // The tick box takes the taps that land on it, so it does what a tap on the rest of the row does. It shows
        // the selection, not the tap: a card whose training has to be reset first joins only once that is agreed.
        if (!std::exchange(_checkboxForwards, true)) {
            _checkbox->OnValueChanged([this](bool) {
                const LayoutValue animated = _checkbox->Get("animated");
                _checkbox->Set("animated", false);
                _checkbox->SetIsOnWithoutNotify(_row.IsSelected);
                _checkbox->Set("animated", animated);
                _onTapped();
            });
        }

        const bool lockFeature = IsFeatureOn(FeatureSetConstants::FeatureSetIdPlayerLock);
        bool unavailable = row.Limit.has_value();
        _lockButton->SetActive(lockFeature && row.IsHighlighted);
        _lockButton->SetInteractable(row.IsHighlighted && !row.IsSelected);
        _lockButton->SetOnClick([player = row.Player] { Dispatch(InitiatePlayerLockFlowAction{player}); });
        _lockIcon->SetActive(lockFeature && !unlocked);
        if (lockFeature) {
            unavailable = unavailable || !unlocked;
            _lockButtonIcon->SetSprite(ResourcesUtils::GetLockButtonIcon(lockState));
            _lockIcon->SetSprite(ResourcesUtils::GetLockStatusIcon(lockState));
        }

        GetNode().Set("highlighted", row.IsHighlighted);
        _inactiveOverlay->SetActive(unavailable && !row.IsHighlighted);
        _overpricedIcon->SetActive(row.Limit.has_value() && unlocked);
        _overpricedIcon->SetOnClick([this] { OnOverpricedIconClick(); });

        const bool selectable = !row.Limit && row.CanBeSelected && unlocked;
        _checkbox->SetInteractable(selectable);
        // A pooled row may have shown another card, so its box starts from this card's state without a stir; only
        // the highlighted card, the one just tapped, ticks or unticks before the user's eyes. A locked card takes no
        // tick, so its box stays still.
        const bool playsTick = selectable && row.IsHighlighted;
        _checkbox->Set("animated", false);
        if (playsTick)
            _checkbox->SetIsOnWithoutNotify(!row.IsSelected);
        _checkbox->Set("animated", playsTick);
        _checkbox->SetIsOnWithoutNotify(row.IsSelected);
        _purchaseButton->SetActive(row.IsHighlighted);
        _purchaseButton->SetOnClick([player = row.Player] {
            Dispatch(TransferMarketBuyPopUpRequestedAction{player, player->Grade() == 0 ? 1 : player->Grade(),
                                                           TransferOrderSource::Trade});
        });
        _priceTransform->SetActive(!row.IsHighlighted);
        _recommendedButton->SetActive(!unavailable && !row.Recommendations.empty());
        _recommendedButton->SetOnClick([this] { OnRecommendedButtonClicked(); });
    }

private:
    void OnOverpricedIconClick() const {
        if (!_row.Limit)
            return;
        const HintPositioningConfig where(*_overpricedIcon, HintOnBoundsPosition::UpRight, HintDirection::UpLeft);
        BaseHintData hint{.Title = LocalizeKey("M_TRADE_PLAYERLIST_TRADE_LIMIT_TITLE"),
                          .Description = LocalizeKey(LimitReasonKey(*_row.Limit))};
        hint.Overrides.PaddingOverride = BaseHintDataOverrides::Padding{30, 30, 30, 30};
        hint.Overrides.SpacingOverride = 30;
        ShowHint(where, hint);
    }

    void OnRecommendedButtonClicked() const {
        std::string lines;
        for (const auto& part : _row.Recommendations) {
            const std::string line = ReasonLine(*part);
            if (line.empty())
                continue;
            lines += (lines.empty() ? "" : "\n") + line;
        }
        ShowHint(HintPositioningConfig(*_recommendedButton),
                 BaseHintData{.Title = LocalizeKey("M_TRADE_PLAYERLIST_CON_PLAYER_OK"), .Description = lines});
    }

    Bound<Button> _lockButton{this, "lockButton"};
    Bound<Image> _lockButtonIcon{this, "lockButtonIcon"};
    Bound<Image> _lockIcon{this, "lockIcon"};
    Bound<Node> _inactiveOverlay{this, "inactiveOverlay"};
    Bound<Button> _overpricedIcon{this, "overpricedIcon"};
    Bound<Toggle> _checkbox{this, "checkboxToggleView"};
    std::function<void()> _onTapped;
    bool _checkboxForwards = false;
    Bound<Button> _purchaseButton{this, "purchaseButton"};
    Bound<Node> _priceTransform{this, "priceTransform"};
    Bound<Button> _recommendedButton{this, "recommendedButton"};
    MaterialRow _row;
};
VEXO_COMPONENT(TradeMaterialPlayerListItem)

/// The reserve cards that may go to the selected scouter, with those that meet its condition marked. The selection
/// lives in the trade's state; this only asks for changes.
class TradeMaterialPlayerHalfPopup final : public Core::UI::HalfPopupOf<TradeMaterialPlayerHalfPopupConfig> {
    /// What the candidates and their recommendations were found from.
    struct CandidatesOf {
        Ref<const PlayerList> Cards;
        /// Prices change within the same list, and the list may be sorted by them.
        std::uint64_t PriceChanges = 0;
        Ref<Server::Scouter> Scouter;
        Ref<Server::ScouterCondition> Condition;

        bool operator==(const CandidatesOf&) const = default;
    };

    void Start() override {
        _scouterMaxValueLimit = GetConfig()->ScouterMaxValueLimit;
        _confirmButton->OnClick([this] { ClosePopup(); });
        _autoSelectToggle->OnValueChanged([this](bool isOn) { OnAutoSelectToggleValueChanged(isOn); });
        // A tap on the order in use turns its direction round.
        for (std::size_t index = 0; index < _sorterToggles->size(); ++index) {
            Button(_sorterToggles->at(index)).OnClick([this, index] {
                if (index == _sortKey)
                    FlipOrder();
                else
                    SelectSorter(index);
            });
        }
        SelectSorter(0);
        Subscribe(&TradeMaterialPlayerHalfPopup::OnDataUpdated,
                  {Core::Store::StoreSubscription::To<PlayersState>(),
                   Core::Store::StoreSubscription::To<TradeState>(TradeState::DataGroupMaterialsScreen)});
    }

    void OnAndroidBackButton() override { ClosePopup(); }

    void ClosePopup() override {
        if (BeginClosing(_isClosing))
            Close();
    }

    static const std::vector<std::string>& Selection() { return GetState<TradeState>().SelectedMaterials; }

    void OnDataUpdated() {
        if (_isClosing)
            return;
        const Ref<Server::Scouter> scouter = GetState<TradeState>().SelectedScouter;
        const auto condition = scouter ? TradeHandler::GetCurrentConditions(*scouter, TradeNow()) : nullptr;
        // A tick changes only the selection: the reserve of thousands is not looked over and sorted again for it.
        const auto& players = GetState<PlayersState>();
        CandidatesOf inputs{players.ExpandedPlayers.Get(), players.ServerPlayersChanges, scouter, condition};
        if (inputs == _candidatesOf) {
            UpdateScroll();
            UpdateAutoSelectToggle();
            return;
        }
        _candidatesOf = std::move(inputs);
        const Sorting::DisplayedOvr ovr = OwnTeamOvr();
        CandidateSources sources{.Cards = _candidatesOf.Cards,
                                 .Condition = condition,
                                 .BoundCardsMayTrade = BoundPlayerHandler::CheckContentsEnable(
                                     BoundPlayerSettings::EnableTrade, GetState<StaticDataState>().BoundPlayerInfo),
                                 .Calculator = ovr.Calculator,
                                 .Overrides = ovr.Overrides,
                                 .Squad = ovr.Squad};
        sources.Prices.reserve(sources.Cards->size());
        for (const auto& player : *sources.Cards)
            sources.Prices.push_back(player->BasePrice());
        FindCandidatesOnWorker(_candidatesOf, std::move(sources)).Forget();
    }

    /// Rating a season's reserve takes a frame's time and more, so it is found on a worker, the list showing its
    /// loading state meanwhile. A change that comes before the answer asks again, and only the latest answer is shown.
    Task<> FindCandidatesOnWorker(CandidatesOf of, CandidateSources sources) {
        _isFinding = true;
        _list->ShowLoading();
        const TradeOrder order = Order();
        FoundCandidates found =
            co_await RunOnWorker([sources = std::move(sources), order] { return FindCandidates(sources, order); });
        if (of != _candidatesOf || _isClosing)
            co_return;
        _isFinding = false;
        _candidates = std::move(found.Cards);
        _recommendations = std::move(found.Recommendations);
        // The order may have been changed meanwhile.
        if (order == Order()) {
            _availablePlayers = std::move(found.Sorted);
            UpdateScroll();
        } else {
            UpdateScrollSort();
        }
        if (std::exchange(_autoSelectWaits, false))
            AutoSelect();
        else
            UpdateAutoSelectToggle();
    }

    void SelectSorter(std::size_t index) {
        _sortKey = index;
        for (std::size_t other = 0; other < _sorterToggles->size(); ++other)
            _sorterToggles->at(other).SetIsOnWithoutNotify(other == index);
        UpdateScrollSort();
    }

    void FlipOrder() {
        _ascending = !_ascending;
        SelectSorter(_sortKey);
        _order->Set("ascending", _ascending);
    }

    TradeOrder Order() const { return {static_cast<Sorting::TradeSortingType>(_sortKey), _ascending}; }

    void UpdateScrollSort() {
        _availablePlayers = Sorting::GetTradeSortedPlayers(Order().Type, Order().Ascending, _candidates);
        UpdateScroll();
    }

    /// The list releases every row that it had, also those past the end of a shorter list, before it takes the new.
    void UpdateScroll() {
        if (_isFinding)
            return;
        _list->Show<TradeMaterialPlayerListItem>(
            static_cast<int>(_availablePlayers.size()), [this](TradeMaterialPlayerListItem& item, int index) {
                item.SetData(index, RowOf(_availablePlayers.at(index)),
                             [this](int at, Ref<PlayerExpanded> player) { OnItemClicked(at, std::move(player)); });
            });
    }

    MaterialRow RowOf(const Ref<PlayerExpanded>& player) const {
        const std::string& id = player->ServerPlayerId();
        const bool selected = std::ranges::find(Selection(), id) != Selection().end();
        const auto& config = GetState<StaticDataState>().RecycleConfig;
        const auto reasons = _recommendations.find(id);
        return {.Player = player,
                .IsSelected = selected,
                .IsHighlighted = _highlightedPlayerId == id,
                .CanBeSelected = selected || std::ssize(Selection()) < TradeConstants::MaxSelectablePlayers,
                .Limit = TradeHandler::GetTradeLimitReason(*player, _scouterMaxValueLimit,
                                                           GetState<TradeState>().RecycleStatus,
                                                           config ? config->TradeInputPlayerValueMin : 0),
                .Recommendations = reasons == _recommendations.end() ? Reasons{} : reasons->second};
    }

    void UpdateAutoSelectToggle() {
        if (_isAutoSelectOn && !_autoSelectWaits && Selection().empty()) {
            _autoSelectToggle->SetIsOnWithoutNotify(false);
            _isAutoSelectOn = false;
        }
    }

    void OnItemClicked(int, Ref<PlayerExpanded> player) {
        _highlightedPlayerId = player->ServerPlayerId();
        if (IsLocked(*player)) {
            UpdateScroll();
            return;
        }
        if (std::ranges::find(Selection(), _highlightedPlayerId) != Selection().end()) {
            Dispatch(TradeMaterialRemovedAction{_highlightedPlayerId});
            return;
        }
        if (RowOf(player).Limit || std::ssize(Selection()) >= TradeConstants::MaxSelectablePlayers)
            return;
        Dispatch(TradeMaterialPlayerHalfPopupPlayerItemClickedAction{player});
    }

    void OnAutoSelectToggleValueChanged(bool isOn) {
        _isAutoSelectOn = isOn;
        _autoSelectWaits = false;
        if (!isOn) {
            Dispatch(TradeMaterialClearedAction{});
            return;
        }
        // Turned on while the candidates are still being found, it selects from them once they are in, not from the
        // list that they replace.
        if (_isFinding) {
            _autoSelectWaits = true;
            return;
        }
        AutoSelect();
    }

    void AutoSelect() {
        std::vector<std::string> collected;
        for (const auto& player : _availablePlayers) {
            if (std::ssize(Selection()) + std::ssize(collected) >= TradeConstants::MaxSelectablePlayers)
                break;
            const std::string& id = player->ServerPlayerId();
            if (std::ranges::find(Selection(), id) != Selection().end() || IsLocked(*player) || RowOf(player).Limit ||
                PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*player))
                continue;
            collected.push_back(id);
        }
        Dispatch(TradeMaterialMultipleAddedAction{std::move(collected)});
    }

    Bound<AdaptiveScroll> _list{this, "list"};
    Bound<Button> _confirmButton{this, "confirmButton"};
    Bound<Toggle> _autoSelectToggle{this, "autoSelectToggle"};
    Bound<std::vector<Toggle>> _sorterToggles{this, "sorterToggles"};
    Bound<Node> _order{this, "sortingTab"};
    BigInteger _scouterMaxValueLimit;
    CandidatesOf _candidatesOf;
    std::vector<TradeSortKeys> _candidates;
    PlayerList _availablePlayers;
    Sorting::Recommendations _recommendations;
    std::string _highlightedPlayerId;
    std::size_t _sortKey = 0;
    bool _ascending = true;
    bool _isAutoSelectOn = false;
    /// Until the latest candidates are found, the list shows its loading state.
    bool _isFinding = false;
    /// The auto-select was turned on while the candidates were being found.
    bool _autoSelectWaits = false;
    bool _isClosing = false;
};
VEXO_COMPONENT(TradeMaterialPlayerHalfPopup)
VEXO_SCREEN_OF(MaterialPlayersTradeSelectionHalfPopup, true, "MaterialPlayersTradeSelectionHalfPopup")

} // namespace VEXO::Game::UI
