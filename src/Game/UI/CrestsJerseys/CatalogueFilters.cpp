/*
 * Lets the user narrow the crest and kit grids by nation, league and availability. A panel shows
 * the current choice and opens a popup, whose rows dispatch the chosen id. Neither of them writes
 * the filter itself: both read it back from the state through subscriptions. The panel and popup
 * are templates over a catalogue struct that supplies the state, popup and action types, which
 * keeps the crest filters apart from the kit filters.
 */
#include "Core/UI/Popup.h"
#include "Game/Navigation/CrestsJerseysPopups.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Popups/ManagerSelection/ManagerSelectionPopupScrollItem.h"

namespace VEXO::Game::UI {

namespace {

constexpr std::int64_t All = NationLeagueChoice::All;
/// The "nation" of the national teams' league.
constexpr std::int64_t NationInternational = 75;
constexpr auto NationKey = "$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION";
constexpr auto LeagueKey = "$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_LEAGUE";

/// The crest and kit filters are alike, but each has its own state, popup and actions.
struct CrestCatalogue {
    using State = CrestsState;
    using PopupConfig = CrestsFilterPopupConfig;
    using NationSelected = CrestsNationFilterSelectedAction;
    using LeagueSelected = CrestsLeagueFilterSelectedAction;
    using AvailabilitySelected = CrestsIsAvailableFilterSelectedAction;
};

// The templates refer to these five names, so a catalogue that lacks one does not compile where it
// is used.
struct JerseyCatalogue {
    using State = JerseysState;
    using PopupConfig = JerseysFilterPopupConfig;
    using NationSelected = JerseysNationFilterSelectedAction;
    using LeagueSelected = JerseysLeagueFilterSelectedAction;
    using AvailabilitySelected = JerseysIsAvailableFilterSelectedAction;
};

// The row for all nations comes first and the international one second, wherever it stands in the
// map; the others keep the map's order. Keys met as 14, 75, 21 give All, 75, 14, 21.
std::vector<std::int64_t> NationRows(const NationLeagueChoice& filter) {
    std::vector<std::int64_t> ids{All};
    for (const auto& [nationId, leagues] : filter.Lists.NationToLeagueFilterIds)
        ids.insert(nationId == NationInternational ? ids.begin() + 1 : ids.end(), nationId);
    return ids;
}

// Works on a copy, so putting the All row in front leaves the lists in the state as they are. A
// chosen nation has to be a key of the map, because `at` does not accept a missing one.
std::vector<std::int64_t> LeagueRows(const NationLeagueChoice& filter) {
    std::vector<std::int64_t> ids = filter.NationId == All ? filter.Lists.SortedLeagueFilterIds
                                                           : filter.Lists.NationToLeagueFilterIds.at(filter.NationId);
    ids.insert(ids.begin(), All);
    return ids;
}

/// The nation and league buttons and the availability toggle above a grid.
template <class Catalogue>
class CatalogueFilterPanel : public NationLeagueFilterPanel {
    using State = Catalogue::State;
    using PopupConfig = Catalogue::PopupConfig;

    void Start() override {
        // The toggle takes its first value from the state without notifying, since a notification
        // would dispatch that same value back as if the user had chosen it.
        _ownedToggle->SetIsOnWithoutNotify(GetState<State>().IsAvailableFilter);
        Subscribe<State>(&CatalogueFilterPanel::OnNationFilterIdChange);
        Subscribe<State>(&CatalogueFilterPanel::OnLeagueFilterIdChange);
    }

    /// A league that is chosen among all nations lends the button its own.
    void OnNationFilterIdChange() override {
        const NationLeagueChoice& filter = GetState<State>().Filter;
        const auto& nations = filter.Lists.LeagueToNationFilterIds;
        // With all nations chosen and a league 13 that maps to nation 14, the button names nation
        // 14. Once a nation is chosen, that nation is shown whatever the league. If the league is
        // All or has no nation in the map, the button falls back to the chosen value.
        const bool showsLeaguesNation = filter.NationId == All && nations.contains(filter.LeagueId);
        ChangeNationFilterTitle(showsLeaguesNation ? nations.at(filter.LeagueId) : filter.NationId);
    }

    void OnLeagueFilterIdChange() override {
        const std::int64_t leagueId = GetState<State>().Filter.LeagueId;
        // All is no league and has no name of its own, so the button shows the general caption.
        // The table is set in both branches because the same text switches between the two.
        if (leagueId == All)
            _openLeaguesFilterButtonText->SetTable(LocalizationTables::MLanguageString).SetKey(LeagueKey);
        else
            _openLeaguesFilterButtonText->SetTable(LocalizationTables::LeagueNames).SetKey(std::to_string(leagueId));
    }

    void OnToggleValueChanged(bool isOn) override { Dispatch(typename Catalogue::AvailabilitySelected{isOn}); }
    void OnOpenCountriesFilterButtonPressed() override { OpenPopup(PopupConfig{FilterPopupType::Nations}).Forget(); }
    void OnOpenLeaguesFilterButtonPressed() override { OpenPopup(PopupConfig{FilterPopupType::Leagues}).Forget(); }
};

/// Lists the nations, or the leagues of the chosen nation, after a row that clears the filter.
template <class Catalogue>
class CrestsJerseysFilterPopup final : public Core::UI::HalfPopupOf<typename Catalogue::PopupConfig> {
    using Row = ManagerSelectionPopupScrollItem;

    void Start() override {
        using State = Catalogue::State;
        // The base class depends on the template parameter, so its members are found only through
        // `this->`.
        const auto config = this->GetConfig();
        // Opened without a config, the popup lists the nations.
        const FilterPopupType type = config ? config->FilterPopupType : FilterPopupType::Nations;
        // Set before subscribing, because OnFilterIdChange reads it to choose between the league
        // id and the nation id.
        _type = type;
        this->template Subscribe<State>(&CrestsJerseysFilterPopup::OnFilterIdChange);
        const NationLeagueChoice& filter = this->template GetState<State>().Filter;
        if (type == FilterPopupType::Nations)
            ShowChoices<typename Catalogue::NationSelected>(type, NationKey, NationRows(filter));
        else if (type == FilterPopupType::Leagues)
            ShowChoices<typename Catalogue::LeagueSelected>(type, LeagueKey, LeagueRows(filter));
        else
            throw ArgumentError("FilterPopupType is out of range: " + std::to_string(static_cast<int>(type)));
    }

    /// Marks the rows made from now on; those already shown keep their look until the flow closes the popup.
    void OnFilterIdChange() {
        const NationLeagueChoice& filter = this->template GetState<typename Catalogue::State>().Filter;
        _currentlySelectedItemId = _type == FilterPopupType::Leagues ? filter.LeagueId : filter.NationId;
    }

    // The action type is a template parameter, so nations and leagues share the code for their
    // rows and differ only in what a tap dispatches.
    template <class SelectedAction>
    void ShowChoices(FilterPopupType type, const char* titleKey, std::vector<std::int64_t> ids) {
        _popupTitle->SetKey(titleKey);
        _scroll->Show<Row>(std::move(ids), [this, type](Row& row, std::int64_t id) {
            // The comparison runs when a row is filled, so it uses the selection of that moment.
            // The id is captured by value because the tap comes after this callback has returned.
            row.SetData({id == _currentlySelectedItemId, type, id}, [this, id] { this->Dispatch(SelectedAction{id}); });
        });
    }

    Bound<LocalizedText> _popupTitle{this, "title"};
    Bound<AdaptiveScroll> _scroll{this, "list"};
    FilterPopupType _type = FilterPopupType::Nations;
    // Until a filter has been read, the row for All counts as the selected one.
    std::int64_t _currentlySelectedItemId = All;
};

using CrestsFilterPanel = CatalogueFilterPanel<CrestCatalogue>;
using JerseysFilterPanel = CatalogueFilterPanel<JerseyCatalogue>;
/// The same filters over the crests that may stand for the user's profile.
class ProfileImageFilterPanel final : public CrestsFilterPanel {};
using CrestsFilterPopup = CrestsJerseysFilterPopup<CrestCatalogue>;
using JerseysFilterPopup = CrestsJerseysFilterPopup<JerseyCatalogue>;

} // namespace

// ProfileImageFilterPanel is a class and not an alias, which makes it a component type of its own;
// an alias would be just another name for CrestsFilterPanel.
VEXO_COMPONENT(CrestsFilterPanel)
VEXO_COMPONENT(JerseysFilterPanel)
VEXO_COMPONENT(ProfileImageFilterPanel)
VEXO_SCREEN(CrestsFilterPopup)
VEXO_SCREEN(JerseysFilterPopup)

} // namespace VEXO::Game::UI
