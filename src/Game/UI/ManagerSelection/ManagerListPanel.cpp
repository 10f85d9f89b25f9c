/*
 * Lists the managers that pass the current filters, and marks the one picked and the one
 * appointed. The store is the single source for the filters and the pick: a tap on a row
 * dispatches the choice, and the change of state comes back through OnManagersChanged, which marks
 * the visible rows again or rebuilds the list. The filter buttons just open popups, while their
 * labels follow the filter ids observed from the store.
 */
#include "Game/UI/ManagerSelection/ManagerListPanel.h"

#include "Game/Handlers/Managers/ManagersHandler.h"
#include "Game/Navigation/ManagerPopups.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/UI/ManagerSelection/ManagerSummary.h"

#include <algorithm>

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

// With the filter off, the label shows the filter's caption instead of a name. Both branches set
// the table, because the same label passes from one to the other and would otherwise look up its
// key in the table used before.
void ShowNameOr(const Handle<LocalizedText>& label, LocalizationTables names, std::int64_t id,
                const std::string& offKey) {
    if (id == ManagerFilters::Off)
        label->SetTable(LocalizationTables::MLanguageString).SetKey(offKey);
    else
        label->SetTable(names).SetKey(std::to_string(id));
}

} // namespace

class ManagerSelectionScrollItem final : public Core::UI::ComponentEx {
public:
    // A row may be handed another manager later. The id is therefore stored, and the info button
    // reads it at the click.
    void SetData(std::int64_t managerId, std::function<void()> onClicked) {
        _managerId = managerId;
        _summary->SetManager(managerId);
        // Named after the manager and his club as the row shows them.
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        const auto& managers = GetState<ManagersState>();
        // A manager who is not found counts as club 0, and a missing name is left blank. The ids
        // in brackets still tell such rows apart.
        const std::int64_t club = managers.FindManager(managerId) ? managers.FindManager(managerId)->ClubId : 0;
        GetNode().SetName(fmt::format("Manager: {}({}). Club: {}({})",
                                      localization.GetManagerName(managerId, managers).value_or(""), managerId,
                                      localization.GetTeamName(club).value_or(""), club));
        Button(GetNode()).SetOnClick(std::move(onClicked));
        _infoButton->SetOnClick([this] { ShowMoreInfo(_managerId).Forget(); });
    }

    void SetSelection(bool isPicked, bool isAppointed) const {
        GetNode().Set("selected", isPicked);
        GetNode().Set("appointed", isAppointed);
        _summary->SetLightCrest(isPicked);
    }

    std::int64_t ManagerId() const { return _managerId; }

private:
    // The id is taken by value, so the popup is for the manager who was tapped even if the row is
    // given another one during the wait.
    Task<> ShowMoreInfo(std::int64_t managerId) {
        auto formations =
            co_await ManagersHandler::GetManagerFormations(managerId, GetState<ManagersState>().AllManagers);
        OpenPopup(ManagerInformationPopupConfig{managerId, std::move(formations)}).Forget();
    }

    Bound<ManagerSummary> _summary{this, "summary"};
    Bound<Button> _infoButton{this, "infoButton"};
    std::int64_t _managerId = NoManager;
};
VEXO_COMPONENT(ManagerSelectionScrollItem)

void ManagerListPanel::Start() {
    const auto opensList = [](FilterPopupType type) {
        // The inner lambda copies the type, since it runs long after this call has returned.
        return [type] { OpenPopup(ManagerSelectionCustomizableListPopupConfig{type}).Forget(); };
    };
    _countriesButton->OnClick(opensList(FilterPopupType::Nations));
    _leaguesButton->OnClick(opensList(FilterPopupType::Leagues));
    _attributesButton->OnClick(opensList(FilterPopupType::Abilities));
    _formationsButton->OnClick([] { OpenPopup(ManagerSelectionGridPopupConfig{}).Forget(); });

    const auto& filters = GetStore<ManagerSelectionState::Store>();
    const auto token = DestroyCancellationToken();
    // The id passed in is ignored, because the label may have to show the chosen league's nation
    // instead.
    Observe(filters.SelectCurrentNationFilterId(token), [this](std::int64_t) { ShowNationFilter(); });
    Observe(filters.SelectCurrentLeagueFilterId(token), &ManagerListPanel::OnLeagueFilterIdChange);
    Observe(filters.SelectCurrentAbilityFilterId(token), &ManagerListPanel::OnAbilityFilterIdChange);
    Observe(filters.SelectCurrentFormationFilterId(token), &ManagerListPanel::OnFormationFilterIdChange);
    Subscribe<ManagerSelectionState>(&ManagerListPanel::OnManagersChanged);
}

/// While the same managers are listed, the list stays where it is scrolled to. They are compared in order, so that the
/// same managers in a new order are shown in it.
void ManagerListPanel::OnManagersChanged() {
    // Comes first, as both ShowList and the marking below compare rows with this index. It becomes
    // NoManager when nobody is appointed, and it is left as it is where the panel does not mark
    // the appointed one.
    if (*_marksAppointed)
        _appointedIndex = ManagersSelectors::SelectAppointedManagerIndex(Registry()).Current().value_or(NoManager);

    auto managers = ManagerSelectionSelectors::SelectFilteredManagers(Registry());
    // The list's own state is tested as well: if the first result is empty, it equals the still
    // empty _managersList, and the comparison alone would leave the list unbuilt.
    if (!_list->IsInitialized() || managers != _managersList) {
        _managersList = std::move(managers);
        ShowList();
        return;
    }
    // Rows out of view need no marking here, because ShowList's callback marks a row whenever it
    // fills it.
    for (const auto& row : _list->GetVisibleItems<ManagerSelectionScrollItem>())
        row->SetSelection(IsPicked(row->ManagerId()), row->ManagerId() == _appointedIndex);
}

void ManagerListPanel::ShowList() {
    _list->Show<ManagerSelectionScrollItem>(_managersList, [this](ManagerSelectionScrollItem& row, std::int64_t id) {
        // The handler captures the id and not the row, which may show another manager by then.
        // ManagerTapped is invoked before the dispatch, so its listeners run while the store still
        // has the previous pick.
        row.SetData(id, [this, id] {
            ManagerTapped.Invoke(id);
            Dispatch(NewManagerSelectedAction{id});
        });
        row.SetSelection(IsPicked(id), id == _appointedIndex);
    });
    // Brings the appointed manager into view, or the top of the list when the filters leave him
    // out. With the list 12, 7, 30 and 7 appointed, the position is 1.
    const auto appointed = std::ranges::find(_managersList, _appointedIndex);
    _list->GoToPosition(appointed == _managersList.end() ? 0 : static_cast<int>(appointed - _managersList.begin()));
}

// Until something is picked, the appointed manager counts as picked, so his row has both marks.
// With 7 appointed and no pick, row 7 is selected; once 30 is picked, row 30 is selected and row 7
// keeps just the appointed mark.
bool ManagerListPanel::IsPicked(std::int64_t managerId) const {
    const std::int64_t picked = GetState<ManagerSelectionState>().CurrentManagerIndex;
    return managerId == (picked == NoManager ? _appointedIndex : picked);
}

// A chosen league decides the nation shown, ahead of the nation filter itself. The lookup gives
// null for a league without an entry, and then the nation filter's own id is used, which may be
// Off.
void ManagerListPanel::ShowNationFilter() const {
    const ManagerFilters& filters = GetState<ManagerSelectionState>().Filters;
    const std::int64_t* leagueNation =
        GetState<ManagersState>().Filters.LeagueToNationFilterIds.TryGet(filters.LeagueId);
    ShowNameOr(*_countriesText, LocalizationTables::NationNames, leagueNation ? *leagueNation : filters.NationId,
               "$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION");
}

void ManagerListPanel::OnLeagueFilterIdChange(std::int64_t leagueId) const {
    // The nation's label depends on the league too, and a change of league alone need not reach
    // the nation's observer.
    ShowNationFilter();
    ShowNameOr(*_leaguesText, LocalizationTables::LeagueNames, leagueId,
               "$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_LEAGUE");
}

// The map has to contain each ability that can be chosen, since `at` throws for an unknown id. Its
// keys are stored without the leading "$", which is added here.
void ManagerListPanel::OnAbilityFilterIdChange(std::int64_t abilityId) const {
    if (abilityId == ManagerFilters::Off)
        _attributesText->SetKey("$MANAGERSYSTEM_APPOINT_EFFECT");
    else
        _attributesText->SetKey("$" + GetState<ManagersState>().AbilityIdToLocalizationKey.at(abilityId));
}

void ManagerListPanel::OnFormationFilterIdChange(std::int64_t formationId) const {
    if (formationId == ManagerFilters::Off) {
        _formationsText->SetKey("$MANAGERSYSTEM_APPOINT_FORMATION");
        return;
    }
    // The formation's name is set as plain text, not as a key, and is looked up among the team's
    // preset formations when the filter changes.
    _formationsText->SetText(
        ManagersHandler::RetrieveFormationNameFromFormationId(GetState<TeamState>().PresetFormations, formationId));
}

VEXO_COMPONENT(ManagerListPanel)

} // namespace VEXO::Game::UI
