#pragma once

#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/ComponentPool.h"
#include "Game/UI/PlayerInformation/PlayerInfoConfig.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"

/// The parts that the information, comparison and role popups share to show a card's numbers. Every number is the
/// calculator's under the card's `PlayerInfoOverrides`, so a preview of another grade changes them all.
namespace VEXO::Game::UI {

/// One tab of the position strip.
class PlayerPositionTabView final : public Core::UI::ComponentEx {
public:
    void SetUp(LocalizationTables table, const std::string& key, std::function<void()> onClicked) const;
    void SetSelected() const { GetNode().Set("selected", true); }
    void SetUnselected() const { GetNode().Set("selected", false); }

private:
    Bound<Button> _button{this, "button"};
    Bound<LocalizedText> _tabText{this, "tabText"};
};

/// The strip of tabs over a card's numbers: `Ovr`, one per preferred position, and `OvrPerPosition`.
class PlayerInfoPanelAttributeTabs final : public Core::UI::ComponentEx {
public:
    using TabInitializer = std::function<void(AttributesPanelTabs)>;

    /// Builds the tabs anew for these positions, of which the first four that are not `None` get a tab.
    void SetPositions(const std::vector<PlayerPosition>& positions, TabInitializer tabInitializer);
    void OpenTab(AttributesPanelTabs tab);
    /// Marks the current tab and fills the rows for it.
    void RefreshTab();

    const std::map<AttributesPanelTabs, PlayerPosition>& PreferredPositions() const { return _preferredPositionsMap; }
    AttributesPanelTabs CurrentTab() const { return _currentTab; }

private:
    void AddTab(AttributesPanelTabs tab, LocalizationTables table, const std::string& key);

    ComponentPool<PlayerPositionTabView> _playerPositionTabPool{this, "tabTemplate", "infoTabParentTransform"};
    std::map<AttributesPanelTabs, PlayerPosition> _preferredPositionsMap;
    std::map<AttributesPanelTabs, Handle<PlayerPositionTabView>> _currentlyDisplayedPlayerPositionTabs;
    TabInitializer _tabInitializer;
    AttributesPanelTabs _currentTab = AttributesPanelTabs::Ovr;
};

/// One number of a card: its name, its value with a bar, and the bonus that training and team colour add.
class PlayerInformationScrollItem final : public Core::UI::ComponentEx {
public:
    void SetUp(LocalizationTables table, const std::string& key, const std::string& value,
               const std::optional<std::string>& bonus, std::optional<Color> valueColor = {},
               std::optional<int> barValue = {}) const;
    void SetDescriptionColor(Color color) const { _descriptionText->SetColor(color); }
    void SetValueColor(Color color) const;

private:
    Bound<LocalizedText> _descriptionText{this, "descriptionText"};
    Bound<Text> _valueText{this, "valueText"};
    Bound<Text> _bonusValueText{this, "bonusValueText"};
    Bound<Image> _bar{this, "bar"};
    Bound<Color> _defaultTextColor{this, "defaultTextColor"};
    Bound<Color> _defaultBonusTextColor{this, "defaultBonusTextColor"};
};

/// The skill moves, as stars.
class PlayerStarRatingScrollItem final : public Component {
public:
    void SetUp(std::int64_t skillMoves) const { _starRatingDisplay->ShowSkillMoves(skillMoves); }

private:
    Bound<StarRatingDisplay> _starRatingDisplay{this, "starRatingDisplay"};
};

/// A card's numbers under the position strip.
class PlayerAttributesInfoPanel final : public Core::UI::ComponentEx {
public:
    void SetOverrideData(const PlayerInfoOverrides& overrides) { _currentPlayerInfoOverrides = overrides; }
    /// The tabs are made for the first card, and kept for later ones; the current tab stays.
    void RefreshComponents(const Ref<PlayerExpanded>& player);

private:
    void FillRows(AttributesPanelTabs tab);
    void AddAttributeRow(PlayerAttributeId attribute);
    void AddPositionRow(PlayerPosition position);
    void AddBirthdayRow();
    void ShowBoostSource() const;
    Handle<PlayerInformationScrollItem> TakeRow();

    const PlayerInfoConfig& _playerInfoConfig = PlayerInfoConfig::Default();
    Bound<PlayerInfoPanelAttributeTabs> _attributeTabs{this, "attributeTabs"};
    Bound<Template> _starRowTemplate{this, "starRowTemplate"};
    Bound<Node> _scrollItemParentTransform{this, "itemsParent"};
    Bound<ScrollRect> _scrollRect{this, "scrollRect"};
    Bound<Color> _dayOfBirthColorOverride{this, "dayOfBirthColor"};
    Bound<LocalizedText> _boostSource{this, "boostSource"};
    Handle<PlayerStarRatingScrollItem> _currentlyDisplayedPlayerStarRatingScrollItem;
    ComponentPool<PlayerInformationScrollItem> _playerInformationScrollItemPool{this, "rowTemplate", "itemsParent"};
    std::vector<Handle<PlayerInformationScrollItem>> _currentlyDisplayedItems;
    Ref<PlayerExpanded> _currentlyDisplayedPlayer;
    PlayerInfoOverrides _currentPlayerInfoOverrides;
    bool _isInitialized = false;
};

/// The head of the information and comparison popups: grade, adaptation level and the team-colour line. A tap asks to
/// preview the card at other values.
class PlayerInfoTooltipPanel final : public Core::UI::ComponentEx {
public:
    void SetUp(const Ref<PlayerExpanded>& player, const PlayerInfoOverrides& overrides,
               std::function<void()> onClicked);

private:
    void Start() override;

    Bound<Button> _tooltipPanelButton{this, "tooltipPanelButton"};
    Bound<GradeIcon> _gradeIcon{this, "gradeIcon"};
    Bound<PlayerLevelDisplay> _playerLevelDisplay{this, "playerLevelDisplay"};
    Bound<LocalizedText> _teamColorDisplay{this, "teamColorDisplay"};
    std::function<void()> _onClicked;
};

/// The page tabs of the information and comparison popups. Each tab shows its page and its underline.
class PlayerInfoNavigationTabsBar final : public Core::UI::ComponentEx {
public:
    void SwitchInfoTab(std::size_t tabIndex) const;
    /// Hides the tab and its page for good.
    void Disable(std::size_t tabIndex) const;
    /// Without an effect the earlier background stays.
    void SetupBackground(const std::optional<std::string>& cardEffectId);

private:
    void Start() override;

    Bound<std::vector<Button>> _tabButtons{this, "tabButtons"};
    Bound<std::vector<Node>> _tabPages{this, "tabPages"};
    Bound<Node> _backgroundContainer{this, "backgroundContainer"};
    Node _lastBackground;
};

/// The whole-screen background of a card effect, built once per effect and kept hidden while another shows.
class CardEffectBackgrounds {
public:
    using Loader = Template (*)(const std::string& cardEffectId);

    void HideAll() const;
    /// Nothing shows for no effect, or for one without a background.
    void Show(const std::optional<std::string>& cardEffectId, const Node& container, Loader loader);

private:
    std::map<std::string, Node> _backgroundEffects;
};

/// "M_PLAYER_INFO_DETAIL_SQUAD_NOW", "…_NOT" or "…_NUM" with the boost: the team colour that the numbers count.
std::string DescribeTeamColorChoice(const std::optional<std::int64_t>& boostOverride, bool isOnThePitch);

} // namespace VEXO::Game::UI
