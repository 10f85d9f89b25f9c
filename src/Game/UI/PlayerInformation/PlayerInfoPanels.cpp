/*
 * Builds the tabs, rows, tooltip and backgrounds that show a card's details. In the attributes
 * panel, RefreshComponents stores the player and refreshes the tabs, whose callback leads to
 * FillRows; that returns the old rows to their pool and takes new ones for the open tab. The
 * player and the overrides are shared state that the row methods read directly, so they must be in
 * place before a tab is refreshed. The tooltip, the page bar and the card effects work
 * independently of that path.
 */
#include "Game/UI/PlayerInformation/PlayerInfoPanels.h"

#include "Core/Utils/DateTimeUtils.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/Resources/ResourcesUtils.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

// The order in which tabs are handed out to a card's positions.
constexpr std::array PositionTabs = {AttributesPanelTabs::PreferredPosition1, AttributesPanelTabs::PreferredPosition2,
                                     AttributesPanelTabs::PreferredPosition3, AttributesPanelTabs::PreferredPosition4};
/// The value at which a row's bar is full.
constexpr float FullBarValue = 100;

const PlayerOvrCalculator& Calculator() {
    return Core::ServiceLocator::Get<PlayerOvrCalculator>();
}

// Only zero hides the bonus; a negative one is still shown.
std::optional<std::string> BonusText(int bonus) {
    return bonus == 0 ? std::nullopt : std::optional(LocalizeKey("M_PLAYERINFO_BONUS", {bonus}));
}

} // namespace

void PlayerPositionTabView::SetUp(LocalizationTables table, const std::string& key,
                                  std::function<void()> onClicked) const {
    // Views come from a pool, so handler and text are both given anew each time one is used.
    _button->SetOnClick(std::move(onClicked));
    _tabText->SetTable(table).SetKey(key);
}
VEXO_COMPONENT(PlayerPositionTabView)

void PlayerInfoPanelAttributeTabs::SetPositions(const std::vector<PlayerPosition>& positions,
                                                TabInitializer tabInitializer) {
    // Only stored here. The rows are not filled until RefreshTab or OpenTab calls it.
    _tabInitializer = std::move(tabInitializer);
    // The views go back to the pool before the map is cleared, since the map holds the handles
    // needed to release them.
    for (const auto& [tab, view] : _currentlyDisplayedPlayerPositionTabs)
        _playerPositionTabPool.Release(view);
    _currentlyDisplayedPlayerPositionTabs.clear();

    AddTab(AttributesPanelTabs::Ovr, LocalizationTables::MLanguageString, "$M_PLAYERINFO_FILTER_POSITION");
    for (const PlayerPosition position : positions) {
        if (position == PlayerPosition::None)
            continue;
        // Finds the first position tab not yet in use. AddTab enters it into the map, so the next
        // search moves on. For ST, None, CAM, None, ST takes PreferredPosition1 and CAM takes
        // PreferredPosition2, leaving no gap.
        const auto free = std::ranges::find_if(PositionTabs, [this](AttributesPanelTabs tab) {
            return !_currentlyDisplayedPlayerPositionTabs.contains(tab);
        });
        // With all four tabs taken, further positions are left out.
        if (free == PositionTabs.end())
            break;
        // A tab's number can differ from the card's own numbering, so FillRows uses this map to
        // find which position a tab stands for.
        _preferredPositionsMap[*free] = position;
        AddTab(*free, LocalizationTables::LanguageString, LocalizationKeys::GetPlayerPositionLocalizationKey(position));
    }
    AddTab(AttributesPanelTabs::OvrPerPosition, LocalizationTables::LanguageString, "$PLAYER_INFO_DETAIL_POSITION_ALL");
}

void PlayerInfoPanelAttributeTabs::AddTab(AttributesPanelTabs tab, LocalizationTables table, const std::string& key) {
    const Handle<PlayerPositionTabView> view = _playerPositionTabPool.Get();
    view->SetUp(table, key, [this, tab] { OpenTab(tab); });
    _currentlyDisplayedPlayerPositionTabs[tab] = view;
}

// Opening the tab that is already open also runs the callback, and so fills its rows again.
void PlayerInfoPanelAttributeTabs::OpenTab(AttributesPanelTabs tab) {
    _currentTab = tab;
    RefreshTab();
}

void PlayerInfoPanelAttributeTabs::RefreshTab() {
    for (const auto& [tab, view] : _currentlyDisplayedPlayerPositionTabs)
        tab == _currentTab ? view->SetSelected() : view->SetUnselected();
    // Empty until SetPositions has run; then only the highlighting is updated.
    if (_tabInitializer)
        _tabInitializer(_currentTab);
}
VEXO_COMPONENT(PlayerInfoPanelAttributeTabs)

void PlayerInformationScrollItem::SetUp(LocalizationTables table, const std::string& key, const std::string& value,
                                        const std::optional<std::string>& bonus, std::optional<Color> valueColor,
                                        std::optional<int> barValue) const {
    // Rows are pooled, so everything a former use may have changed is set again here: texts,
    // bonus, bar and colours.
    _descriptionText->SetTable(table).SetKey(key);
    _valueText->SetText(value);
    _bonusValueText->SetActive(bonus.has_value());
    _bonusValueText->SetText(bonus.value_or(""));
    _bar->SetActive(barValue.has_value());
    // A value of 87 fills 0.87 of the bar. Values above 100 are not cut here, so 120 passes on
    // 1.2.
    _bar->SetFillAmount(static_cast<float>(barValue.value_or(0)) / FullBarValue);
    GetNode().Set("hasBar", barValue.has_value());
    _descriptionText->SetColor(*_defaultTextColor);
    _bonusValueText->SetColor(*_defaultBonusTextColor);
    SetValueColor(valueColor.value_or(*_defaultTextColor));
}

// The number and its bar share one colour.
void PlayerInformationScrollItem::SetValueColor(Color color) const {
    _valueText->SetColor(color);
    _bar->SetColor(color);
}
VEXO_COMPONENT(PlayerInformationScrollItem)
VEXO_COMPONENT(PlayerStarRatingScrollItem)

void PlayerAttributesInfoPanel::RefreshComponents(const Ref<PlayerExpanded>& player) {
    // Stored first, because RefreshTab below reaches FillRows, which reads it.
    _currentlyDisplayedPlayer = player;
    // The tabs are built on the first call only. Later calls keep them and the open tab, and just
    // fill the rows again.
    if (!_isInitialized) {
        _isInitialized = true;
        _attributeTabs->SetPositions({player->PreferredPosition1(), player->PreferredPosition2(),
                                      player->PreferredPosition3(), player->PreferredPosition4()},
                                     [this](AttributesPanelTabs tab) { FillRows(tab); });
    }
    _attributeTabs->RefreshTab();
    ShowBoostSource();
}

void PlayerAttributesInfoPanel::ShowBoostSource() const {
    // Grade and level add the same to every attribute, and sit inside each figure rather than in its green bonus.
    const PlayerExpanded& player = *_currentlyDisplayedPlayer;
    const auto& overrides = _currentPlayerInfoOverrides;
    // Because of that, one attribute is enough to ask about, and Acceleration serves for all of
    // them. The lower limit of 0 also keeps a negative boost from cancelling the other in the sum
    // tested below.
    const auto boost = [&](PlayerBoostType type) {
        return std::max(0, Calculator().GetBoost(player, type, PlayerAttributeId::Acceleration, overrides));
    };
    const int grade = boost(PlayerBoostType::GradeBoost);
    const int level = boost(PlayerBoostType::LevelBoost);
    // Grade 3 and level 5 pass 3 and 5 to the text. It is emptied only when both are 0.
    _boostSource->SetText(grade + level == 0 ? "" : LocalizeKey("M_PLAYER_INFO_DETAIL_BOOST_SOURCE", {grade, level}));
}

void PlayerAttributesInfoPanel::FillRows(AttributesPanelTabs tab) {
    // Released before the list is cleared, as the list holds the only record here of which rows
    // are in use.
    for (const auto& row : _currentlyDisplayedItems)
        _playerInformationScrollItemPool.Release(row);
    _currentlyDisplayedItems.clear();
    _scrollRect->ScrollToStart();
    // The star row is created once and kept outside the pool; the other tabs merely hide it.
    if (!_currentlyDisplayedPlayerStarRatingScrollItem) {
        _currentlyDisplayedPlayerStarRatingScrollItem =
            _starRowTemplate->Instantiate<PlayerStarRatingScrollItem>(*_scrollItemParentTransform);
    }
    _currentlyDisplayedPlayerStarRatingScrollItem->SetActive(tab == AttributesPanelTabs::Ovr);

    const PlayerExpanded& player = *_currentlyDisplayedPlayer;
    AttributeList attributes;
    switch (tab) {
    case AttributesPanelTabs::Ovr: {
        // This is the same order the loop below walks through, so on this tab no attribute is
        // filtered out.
        attributes = PlayerInfoConfig::GetOvrAttributes(player.PreferredPosition1());
        AddBirthdayRow();
        const auto& craftRewards = *GetState<StaticDataState>().PlayerCraftReward;
        // A grade set in the overrides replaces the card's own, so the stars match the grade being
        // previewed.
        const auto grade = _currentPlayerInfoOverrides.Grade.value_or(player.Grade());
        _currentlyDisplayedPlayerStarRatingScrollItem->SetUp(
            PlayersHandler::CalculatePlayerSkillMove(player, craftRewards, grade));
        // Moves the star row behind the siblings present now. The attribute rows are taken only
        // after the switch.
        _currentlyDisplayedPlayerStarRatingScrollItem->GetNode().SetAsLastSibling();
        break;
    }
    case AttributesPanelTabs::PreferredPosition1:
    case AttributesPanelTabs::PreferredPosition2:
    case AttributesPanelTabs::PreferredPosition3:
    case AttributesPanelTabs::PreferredPosition4:
        // Depends on SetPositions having recorded a position for this tab; `at` throws if there is
        // none.
        attributes = _playerInfoConfig.GetPlayerAttributesForPosition(_attributeTabs->PreferredPositions().at(tab));
        break;
    case AttributesPanelTabs::OvrPerPosition:
        for (const PlayerPosition position : _playerInfoConfig.PositionsToDisplay())
            AddPositionRow(position);
        // This tab lists positions and no attributes, so the loop below is skipped.
        return;
    default:
        throw ArgumentError("tab");
    }
    // Walks the fixed order and uses the tab's list only as a filter. The order in the
    // configuration therefore has no effect on the rows, and an attribute missing from the fixed
    // order never appears.
    for (const PlayerAttributeId attribute : PlayerInfoConfig::StatisticsOrderOf(player.PreferredPosition1())) {
        if (std::ranges::find(attributes, attribute) != attributes.end())
            AddAttributeRow(attribute);
    }
}

Handle<PlayerInformationScrollItem> PlayerAttributesInfoPanel::TakeRow() {
    // Recorded here so that the next FillRows can return the row to the pool; rows should be taken
    // through this method only.
    const auto row = _playerInformationScrollItemPool.Get();
    _currentlyDisplayedItems.push_back(row);
    return row;
}

void PlayerAttributesInfoPanel::AddAttributeRow(PlayerAttributeId attribute) {
    const PlayerExpanded& player = *_currentlyDisplayedPlayer;
    const auto& overrides = _currentPlayerInfoOverrides;
    const int value = Calculator().GetFinalAttributeValue(player, attribute, overrides);
    // Training and team colour make up the bonus: 2 and 3 show as 5. Grade and level are left out
    // and have their own line in ShowBoostSource.
    const int bonus = Calculator().GetBoost(player, PlayerBoostType::IntensiveTrainingBoost, attribute, overrides) +
                      Calculator().GetBoost(player, PlayerBoostType::TeamColorBoost, attribute, overrides);
    TakeRow()->SetUp(LocalizationTables::MLanguageString,
                     "$" + LocalizationKeys::GetPlayerAttributeLocalizationKey(attribute), std::to_string(value),
                     BonusText(bonus), _playerInfoConfig.GetAttributeValueColor(value), value);
}

void PlayerAttributesInfoPanel::AddPositionRow(PlayerPosition position) {
    const PlayerExpanded& player = *_currentlyDisplayedPlayer;
    const auto& overrides = _currentPlayerInfoOverrides;
    const int final = Calculator().GetFinalOvrForPosition(player, position, overrides);
    const int base = Calculator().GetBaseOvrForPosition(player, position);
    const int colorOnly =
        Calculator().GetFinalOvrForPosition(player, PlayerBoostType::TeamColorBoost, position, overrides);
    const auto row = TakeRow();
    // The bonus is colorOnly minus base, not final minus base: with final 97, base 88 and
    // colorOnly 91, the row shows 97 and a bonus of 3.
    row->SetUp(LocalizationTables::LanguageString, LocalizationKeys::GetPlayerPositionLocalizationKey(position),
               std::to_string(final), BonusText(colorOnly - base), _playerInfoConfig.GetAttributeValueColor(final),
               final);
    // Must follow SetUp, which resets the description to the default colour.
    row->SetDescriptionColor(Core::ServiceLocator::Get<ColorTheme>().GetPositionColor(position));
}

void PlayerAttributesInfoPanel::AddBirthdayRow() {
    const auto row = TakeRow();
    row->SetUp(LocalizationTables::LanguageString, "$COMMON_BIRTH",
               Core::DateTimeUtils::ConvertInt2DateString(_currentlyDisplayedPlayer->Birthdate(), "."), std::nullopt,
               *_dayOfBirthColorOverride);
}
VEXO_COMPONENT(PlayerAttributesInfoPanel)

std::string DescribeTeamColorChoice(const std::optional<std::int64_t>& boostOverride, bool isOnThePitch) {
    // An override of 0 differs from no override. 5 gives the numbered text and 0 the "not" text,
    // even on the pitch. Without an override, the card's place in the squad decides.
    if (boostOverride && *boostOverride != 0)
        return LocalizeKey("M_PLAYER_INFO_DETAIL_SQUAD_NUM", {*boostOverride});
    if (!boostOverride && isOnThePitch)
        return LocalizeKey("M_PLAYER_INFO_DETAIL_SQUAD_NOW");
    return LocalizeKey("M_PLAYER_INFO_DETAIL_SQUAD_NOT");
}

void PlayerInfoTooltipPanel::Start() {
    // Registered once and reads _onClicked at the click, so SetUp can replace the action without
    // registering again.
    _tooltipPanelButton->OnClick([this] {
        if (_onClicked)
            _onClicked();
    });
}

void PlayerInfoTooltipPanel::SetUp(const Ref<PlayerExpanded>& player, const PlayerInfoOverrides& overrides,
                                   std::function<void()> onClicked) {
    _onClicked = std::move(onClicked);
    const auto grade = overrides.Grade.value_or(player->Grade());
    const auto level = overrides.Level.value_or(player->Level());
    // The squad from the overrides comes first; without one, the current team's squad is used.
    const auto squad = overrides.SquadData ? overrides.SquadData : GetState<CurrentTeamDerivativeState>().Squad;
    // Relies on the enum's order: values below SUB count as on the pitch, SUB and those after it
    // do not.
    const bool isOnThePitch = PlayerPositionHandler::GetPlayerPositionInSquad(*player, squad) < PlayerPosition::SUB;
    _teamColorDisplay->SetKey("$M_PLAYER_INFO_DETAIL_COLOR",
                              {DescribeTeamColorChoice(overrides.TeamColorBoost, isOnThePitch)});
    _playerLevelDisplay->SetData(level, player->Exp());
    _playerLevelDisplay->SetActive(true);
    _gradeIcon->SetData(grade);
}
VEXO_COMPONENT(PlayerInfoTooltipPanel)

void PlayerInfoNavigationTabsBar::Start() {
    for (std::size_t index = 0; index < _tabButtons->size(); ++index)
        _tabButtons->at(index).OnClick([this, index] { SwitchInfoTab(index); });
    SwitchInfoTab(0);
}

void PlayerInfoNavigationTabsBar::SwitchInfoTab(std::size_t tabIndex) const {
    // Buttons and pages are paired by index, so there must be a page for every button; `at` throws
    // otherwise.
    for (std::size_t index = 0; index < _tabButtons->size(); ++index) {
        _tabButtons->at(index).Set("selected", index == tabIndex);
        _tabPages->at(index).SetActive(index == tabIndex);
    }
}

// Selects no other tab. If the open one is disabled, no page is visible until SwitchInfoTab opens
// another.
void PlayerInfoNavigationTabsBar::Disable(std::size_t tabIndex) const {
    _tabButtons->at(tabIndex).SetActive(false);
    _tabPages->at(tabIndex).SetActive(false);
}

void PlayerInfoNavigationTabsBar::SetupBackground(const std::optional<std::string>& cardEffectId) {
    if (!cardEffectId)
        return;
    const Template background = ResourcesUtils::GetPlayerDetailsTabsBackground(*cardEffectId);
    if (!background)
        return;
    // The old background goes only once a new template is found, so a missing id or template
    // leaves it in place.
    if (_lastBackground)
        _lastBackground.Destroy();
    _lastBackground = background.Instantiate(*_backgroundContainer);
}
VEXO_COMPONENT(PlayerInfoNavigationTabsBar)

void CardEffectBackgrounds::HideAll() const {
    // Hidden and not destroyed, so that Show can bring a view back without building it again.
    for (const auto& [effect, view] : _backgroundEffects)
        view.SetActive(false);
}

void CardEffectBackgrounds::Show(const std::optional<std::string>& cardEffectId, const Node& container, Loader loader) {
    if (!cardEffectId)
        return;
    // A view already built is reused, and container and loader are then ignored. Other effects
    // stay as they are, so HideAll has to come first if only one should be visible.
    if (const auto built = _backgroundEffects.find(*cardEffectId); built != _backgroundEffects.end()) {
        built->second.SetActive(true);
        return;
    }
    // An empty template is not remembered, so the next call for that effect asks the loader again.
    if (const Template background = loader(*cardEffectId))
        _backgroundEffects[*cardEffectId] = background.Instantiate(container);
}

} // namespace VEXO::Game::UI
