/*
 * Shows two player cards next to each other in a popup, with their backgrounds, their numbers and
 * their price history. `UpdateView` drives it all: it reads both preview entries, turns each into
 * a card with overrides, and hands the pair to the two sides, the attribute list and the price
 * panel. Prices take a detour, as the popup dispatches a request and the price panel draws when
 * the price state changes. The attribute panel keeps both sides, because choosing a tab builds its
 * rows anew without the popup. `_isClosing` lets a single action, back or tooltip, leave the popup
 * until it is shown again.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Navigation/PlayerPopups.h"
#include "Game/Store/PlayerCompare/PlayerCompareState.h"
#include "Game/Store/PlayerTooltip/PlayerTooltipState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TransferMarket/TransferMarketPriceState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/PlayerComparison/PlayerCompareRows.h"
#include "Game/UI/PlayerInformation/PlayerInfoPanels.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/TransferMarket/PriceGraphs.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

const PlayerOvrCalculator& Calculator() {
    return Core::ServiceLocator::Get<PlayerOvrCalculator>();
}

Color PositionColor(PlayerPosition position) {
    return Core::ServiceLocator::Get<ColorTheme>().GetPositionColor(position);
}

} // namespace

// Keeps a card and its previewed values together, because the calculator takes both on each call:
// the card alone would give numbers that ignore the preview.
struct PlayerDataAndOverride {
    Ref<PlayerExpanded> Player;
    PlayerInfoOverrides Overrides;
};

/// Both cards' numbers in one list, under one position strip for the positions of both.
class PlayerCompareAttributesInfoPanel final : public Core::UI::ComponentEx {
public:
    // Both sides are stored before the tabs are touched, since the tab callback reads them. The
    // tabs are built on the first call; later calls keep them and refresh the tab in view, so a
    // new grade or level shows up in its numbers.
    void SetData(PlayerDataAndOverride left, PlayerDataAndOverride right) {
        _left = std::move(left);
        _right = std::move(right);
        if (!_isInitialized) {
            _isInitialized = true;
            const PlayerExpanded& l = *_left.Player;
            const PlayerExpanded& r = *_right.Player;
            // The order alternates left and right by rank, so both first choices come first. A
            // left card with ST and CM against a right one with CM and CAM starts the strip with
            // ST, CM, CAM.
            _attributeTabs->SetPositions(
                Distinct({l.PreferredPosition1(), r.PreferredPosition1(), l.PreferredPosition2(),
                          r.PreferredPosition2(), l.PreferredPosition3(), r.PreferredPosition3(),
                          l.PreferredPosition4(), r.PreferredPosition4()}),
                [this](AttributesPanelTabs tab) { FillRows(tab); });
        }
        _attributeTabs->RefreshTab();
    }

private:
    /// The same position twice gets one tab.
    static std::vector<PlayerPosition> Distinct(const std::vector<PlayerPosition>& positions) {
        // Keeps the first occurrence of each position and the order given, which sorting would
        // lose. With eight entries a linear search is enough.
        std::vector<PlayerPosition> distinct;
        for (const PlayerPosition position : positions) {
            if (std::ranges::find(distinct, position) == distinct.end())
                distinct.push_back(position);
        }
        return distinct;
    }

    void FillRows(AttributesPanelTabs tab) {
        // Rows go back to the pool they came from before the lists are cleared; otherwise their
        // handles would be lost and the old rows would stay among the new ones. Head rows and
        // ordinary rows need separate pools because their templates differ, though they share a
        // parent.
        for (const auto& row : _currentlyDisplayedItems)
            _playerInformationScrollItemPool.Release(row);
        for (const auto& row : _currentlyDisplayedBestCompare)
            _bestCompareScrollItemPool.Release(row);
        _currentlyDisplayedItems.clear();
        _currentlyDisplayedBestCompare.clear();
        _scrollRect->ScrollToStart();

        switch (tab) {
        case AttributesPanelTabs::Ovr:
            // Here each card is rated at its own first position, so the two halves of the head row
            // can name different ones. The attributes below are those of the left card's position
            // for both: a forward on the left and a defender on the right are compared on the
            // forward's attributes.
            AddHeadRow(_left.Player->PreferredPosition1(), _right.Player->PreferredPosition1());
            for (const PlayerAttributeId attribute :
                 PlayerInfoConfig::GetOvrAttributes(_left.Player->PreferredPosition1()))
                AddAttributeRow(attribute);
            break;
        case AttributesPanelTabs::PreferredPosition1:
        case AttributesPanelTabs::PreferredPosition2:
        case AttributesPanelTabs::PreferredPosition3:
        case AttributesPanelTabs::PreferredPosition4: {
            // Both cards are rated at the tab's position, even when it is a preferred position of
            // just one of them. The lookup relies on the tab strip having an entry for the tab
            // that it reports.
            const PlayerPosition position = _attributeTabs->PreferredPositions().at(tab);
            AddHeadRow(position, position);
            for (const PlayerAttributeId attribute : _playerInfoConfig.GetPlayerAttributesForPosition(position))
                AddAttributeRow(attribute);
            break;
        }
        case AttributesPanelTabs::OvrPerPosition:
            // This tab has no head row, since each of its rows is already an overall rating.
            for (const PlayerPosition position : _playerInfoConfig.PositionsToDisplay())
                AddPositionRow(position);
            break;
        default:
            // The previous rows are released by now, so an unknown tab leaves the list empty.
            throw ArgumentError("attributesPanelTabs");
        }
    }

    /// Position names are read from the language table, where they stand, in the head row and the position rows alike:
    /// the table of the menus' own texts has none of them.
    void AddHeadRow(PlayerPosition left, PlayerPosition right) {
        PlayerCompareBestScrollItemData data{
            .Values = {Calculator().GetFinalOvrForPosition(*_left.Player, left, _left.Overrides),
                       Calculator().GetFinalOvrForPosition(*_right.Player, right, _right.Overrides),
                       PositionColor(left), PositionColor(right)},
            .LeftKey = LocalizationKeys::GetPlayerPositionLocalizationKey(left),
            .RightKey = LocalizationKeys::GetPlayerPositionLocalizationKey(right)};
        data.Values.LocalizationTable = LocalizationTables::LanguageString;
        const auto row = _bestCompareScrollItemPool.Get();
        row->SetUp(data);
        _currentlyDisplayedBestCompare.push_back(row);
    }

    void AddAttributeRow(PlayerAttributeId attribute) {
        const int left = Calculator().GetFinalAttributeValue(*_left.Player, attribute, _left.Overrides);
        const int right = Calculator().GetFinalAttributeValue(*_right.Player, attribute, _right.Overrides);
        PlayerCompareScrollItemData data(left, right, _playerInfoConfig.GetAttributeValueColor(left),
                                         _playerInfoConfig.GetAttributeValueColor(right));
        // Attribute names keep the data's default table and carry a "$" before the key, whereas
        // position names go without it and switch to the language table.
        data.LocalizationKey = "$" + LocalizationKeys::GetPlayerAttributeLocalizationKey(attribute);
        AddRow(data);
    }

    void AddPositionRow(PlayerPosition position) {
        const int left = Calculator().GetFinalOvrForPosition(*_left.Player, position, _left.Overrides);
        const int right = Calculator().GetFinalOvrForPosition(*_right.Player, position, _right.Overrides);
        // Ratings are coloured on the same scale as attribute values, so a number has the same
        // colour in either kind of row; the position's own colour goes to its name.
        PlayerCompareScrollItemData data(left, right, _playerInfoConfig.GetAttributeValueColor(left),
                                         _playerInfoConfig.GetAttributeValueColor(right));
        data.LocalizationKey = LocalizationKeys::GetPlayerPositionLocalizationKey(position);
        data.LocalizationTable = LocalizationTables::LanguageString;
        data.DescriptionColor = PositionColor(position);
        AddRow(data);
    }

    void AddRow(const PlayerCompareScrollItemData& data) {
        const auto row = _playerInformationScrollItemPool.Get();
        row->SetUp(data);
        _currentlyDisplayedItems.push_back(row);
    }

    const PlayerInfoConfig& _playerInfoConfig = PlayerInfoConfig::Default();
    Bound<PlayerInfoPanelAttributeTabs> _attributeTabs{this, "attributeTabs"};
    Bound<ScrollRect> _scrollRect{this, "scrollRect"};
    ComponentPool<PlayerCompareScrollItem> _playerInformationScrollItemPool{this, "rowTemplate", "itemsParent"};
    ComponentPool<PlayerCompareBestScrollItem> _bestCompareScrollItemPool{this, "bestRowTemplate", "itemsParent"};
    std::vector<Handle<PlayerCompareScrollItem>> _currentlyDisplayedItems;
    std::vector<Handle<PlayerCompareBestScrollItem>> _currentlyDisplayedBestCompare;
    PlayerDataAndOverride _left;
    PlayerDataAndOverride _right;
    bool _isInitialized = false;
};
VEXO_COMPONENT(PlayerCompareAttributesInfoPanel)

/// Both cards' daily prices in one graph, under their names. The market flow fetches them whenever the popup asks.
class PlayerComparePriceInfoPanel final : public Core::UI::ComponentEx {
public:
    void Setup(Ref<PlayerExpanded> leftPlayer, Ref<PlayerExpanded> rightPlayer) {
        _leftPlayer = std::move(leftPlayer);
        _rightPlayer = std::move(rightPlayer);
        _leftPlayerDisplay->SetData(*_leftPlayer);
        _rightPlayerDisplay->SetData(*_rightPlayer);
        // Before `Start` the call fills in the names and keeps the cards, and drawing is left to
        // the subscription that `Start` makes.
        if (HasStarted())
            ShowGraph();
    }

private:
    void Start() override { Subscribe<TransferMarketPriceState>(&PlayerComparePriceInfoPanel::ShowGraph); }

    void ShowGraph() const {
        const auto& comparison = GetState<TransferMarketPriceState>().ComparisonData;
        // The graph needs the price data and both cards, which can arrive in either order, so both
        // paths end here and the later one draws. Until then the graph is left as it is.
        if (comparison && _leftPlayer && _rightPlayer)
            _comparisonGraphContainer->Setup(comparison->TradeHistory, comparison->TradeHistory2);
    }

    Bound<ComparisonPriceGraphContainer> _comparisonGraphContainer{this, "comparisonGraphContainer"};
    Bound<PlayerClassNameDisplay> _leftPlayerDisplay{this, "leftPlayerDisplay"};
    Bound<PlayerClassNameDisplay> _rightPlayerDisplay{this, "rightPlayerDisplay"};
    Ref<PlayerExpanded> _leftPlayer;
    Ref<PlayerExpanded> _rightPlayer;
};
VEXO_COMPONENT(PlayerComparePriceInfoPanel)

/// Two cards side by side, each at the grade, level and colour that its entry of `PlayerCompareState` previews.
class PlayerComparePopup final : public Core::UI::PopupOf<PlayerComparePopupConfig> {
    // Listens to the cards as well as to the previews, so a change to an owned card refreshes an
    // open comparison too.
    void Start() override { Subscribe<PlayersState, PlayerCompareState>(&PlayerComparePopup::UpdateView); }

    void OnShow() override { _isClosing = false; }
    void OnAndroidBackButton() override {
        // A second press before the popup has gone would dispatch the completion twice. `OnShow`
        // clears the flag, without which a popup shown again would ignore the button and the
        // tooltips.
        if (_isClosing)
            return;
        _isClosing = true;
        Dispatch(PlayerCompareCompletedAction{});
    }

    static PlayerInfoOverrides OverridesOf(const PlayerCompareData& entry) {
        // An explicit boost wins, even if it is 0. Without one, a card that is not registered gets
        // 0, and a registered card stays empty, which leaves its boost to whoever receives the
        // overrides. So an override of 3 gives 3 for any card.
        std::optional<std::int64_t> boost = entry.TeamColorBoostOverride;
        if (!boost && !PlayerPositionHandler::IsPlayerRegistered(*entry.Player))
            boost = 0;
        return {.Grade = entry.Grade,
                .Level = entry.Level,
                .TeamColorBoost = boost,
                .TeamColorBoostData = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData};
    }

    void UpdateView() {
        const auto& state = GetState<PlayerCompareState>();
        const auto first = state.FirstPlayerDisplayData.Get();
        const auto second = state.SecondPlayerDisplayData.Get();
        // A comparison needs both entries; while one is missing, the view keeps what it last
        // showed.
        if (!first || !second)
            return;
        // The panel gets its cards before the request goes out, so it already holds the right pair
        // when the price state changes. The left card comes first in the request as well, matching
        // the order in which the panel passes on the two histories.
        _comparePriceInfoPanel->Setup(first->Player, second->Player);
        Dispatch(
            TradeBaseComparisonPriceHistoryRequestAction{first->Player, first->Grade, second->Player, second->Grade});
        const PlayerDataAndOverride left{first->Player, OverridesOf(*first)};
        const PlayerDataAndOverride right{second->Player, OverridesOf(*second)};
        SetupBackgrounds(*left.Player, *right.Player);
        ShowSide(left, **_leftPlayerCard, **_leftPlayerSynchronizer, **_leftPlayerTooltipPanel);
        ShowSide(right, **_rightPlayerCard, **_rightPlayerSynchronizer, **_rightPlayerTooltipPanel);
        _attributesPanel->SetData(left, right);
    }

    void ShowSide(const PlayerDataAndOverride& side, PlayerCardContainer& card, const PlayerDataSynchronizer& displays,
                  PlayerInfoTooltipPanel& tooltip) {
        // Nothing waits for the card's setup to finish, so the displays and the tooltip below are
        // filled without it.
        card.Setup(side.Player, {.Overrides = side.Overrides}).Forget();
        displays.SetOverrideData(side.Overrides);
        displays.RefreshComponents(side.Player);
        // The callback holds its own copy of the side, so it outlives the locals of `UpdateView`
        // and opens the tooltip with the values shown here. The next update replaces it.
        tooltip.SetUp(side.Player, side.Overrides, [this, side] { RequestTooltip(side); });
    }

    void SetupBackgrounds(const PlayerExpanded& left, const PlayerExpanded& right) {
        const auto& classes = GetState<StaticDataState>().ConfigClassConfig;
        const auto leftEffect = PlayersHandler::GetCardEffectId(left.ClassId, classes);
        const auto rightEffect = PlayersHandler::GetCardEffectId(right.ClassId, classes);
        // All three are hidden first because the previous pair may have taken the other branch,
        // and its background would remain behind the new one.
        _totalBackgrounds.HideAll();
        _leftBackgrounds.HideAll();
        _rightBackgrounds.HideAll();
        // Cards with the same effect share one background across the popup, and two cards without
        // an effect count as the same. Otherwise each half gets its own.
        if (leftEffect == rightEffect) {
            _totalBackgrounds.Show(leftEffect, *_totalBackgroundContainer,
                                   ResourcesUtils::GetPlayerDetailsTotalBackground);
        } else {
            _leftBackgrounds.Show(leftEffect, *_leftBackgroundContainer, ResourcesUtils::GetPlayerDetailsBackground);
            _rightBackgrounds.Show(rightEffect, *_rightBackgroundContainer, ResourcesUtils::GetPlayerDetailsBackground);
        }
        // The tab bar has room for one effect: the left card's, or the right card's when the left
        // has none.
        _tabs->SetupBackground(leftEffect ? leftEffect : rightEffect);
    }

    void RequestTooltip(const PlayerDataAndOverride& side) {
        if (_isClosing)
            return;
        // Shares its flag with the back button, so a tap on a tooltip and a press of back cannot
        // both be dispatched.
        _isClosing = true;
        // Grade and level have to hold values here, as they are dereferenced without a test. The
        // boost may be empty and is passed on that way.
        Dispatch(PlayerInfoTooltipPopupRequestedAction{side.Player, *side.Overrides.Grade, *side.Overrides.Level,
                                                       side.Overrides.TeamColorBoost});
    }

    Bound<PlayerCardContainer> _leftPlayerCard{this, "leftPlayerCard"};
    Bound<PlayerDataSynchronizer> _leftPlayerSynchronizer{this, "leftPlayerDisplays"};
    Bound<PlayerInfoTooltipPanel> _leftPlayerTooltipPanel{this, "leftTooltipPanel"};
    Bound<PlayerCardContainer> _rightPlayerCard{this, "rightPlayerCard"};
    Bound<PlayerDataSynchronizer> _rightPlayerSynchronizer{this, "rightPlayerDisplays"};
    Bound<PlayerInfoTooltipPanel> _rightPlayerTooltipPanel{this, "rightTooltipPanel"};
    Bound<Node> _totalBackgroundContainer{this, "totalBackgroundContainer"};
    Bound<Node> _leftBackgroundContainer{this, "leftBackgroundContainer"};
    Bound<Node> _rightBackgroundContainer{this, "rightBackgroundContainer"};
    Bound<PlayerCompareAttributesInfoPanel> _attributesPanel{this, "attributesPanel"};
    Bound<PlayerComparePriceInfoPanel> _comparePriceInfoPanel{this, "comparePriceInfoPanel"};
    Bound<PlayerInfoNavigationTabsBar> _tabs{this, "tabs"};
    CardEffectBackgrounds _totalBackgrounds;
    CardEffectBackgrounds _leftBackgrounds;
    CardEffectBackgrounds _rightBackgrounds;
    bool _isClosing = false;
};
VEXO_SCREEN(PlayerComparePopup)

} // namespace VEXO::Game::UI
