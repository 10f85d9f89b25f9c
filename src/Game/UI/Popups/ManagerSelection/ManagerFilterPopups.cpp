/*
 * Offers the manager filters in two popups: nations, leagues and abilities as list rows,
 * formations as a grid of small pitches. Choosing one dispatches an action with the chosen id and
 * the appointed manager, and the popups change no filter themselves. Filters and appointed manager
 * are read once in Start without subscribing, so the selection mark shows what was current on
 * opening.
 */
#include "Core/UI/Popup.h"
#include "Game/Handlers/CrestsJerseys/JerseysHandler.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/ManagerPopups.h"
#include "Game/Store/ManagerSelection/ManagerSelectionState.h"
#include "Game/Store/Managers/ManagersState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Pitch/TeamFormationPitch.h"
#include "Game/UI/Popups/ManagerSelection/ManagerSelectionPopupScrollItem.h"

#include <fmt/format.h>

#include <set>

// A choice in these popups is an action, on which the flow closes them.
namespace VEXO::Game::UI {
namespace {

// This id stands for no filter. It is given to the row or cell that clears one, and compared with
// the stored ids to see whether a filter is set.
constexpr std::int64_t Off = ManagerFilters::Off;

/// The appointed manager as the popup read him when it opened.
std::int64_t AppointedManager() {
    const auto& registry = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
    // Having no appointed manager is passed on as NoManager, so the actions can carry a plain id
    // in either case.
    return ManagersSelectors::SelectAppointedManagerIndex(registry).Current().value_or(NoManager);
}

// Each action type gives a function of the same signature, which lets ChoicesOf store any of them
// as a plain pointer in OnChosen.
template <class Action>
void Choose(std::int64_t id, std::int64_t appointed) {
    Core::ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(
        Action{{.SelectedFilterId = id, .AppointedManagerId = appointed}});
}

// The keys keep the map's iteration order, which becomes the order of the rows.
std::vector<std::int64_t> KeysOf(const auto& map) {
    std::vector<std::int64_t> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

} // namespace

class ManagerSelectionCustomizableListPopup final
    : public Core::UI::HalfPopupOf<ManagerSelectionCustomizableListPopupConfig> {
    using Row = ManagerSelectionPopupScrollItem;

    // What the list needs to know about one kind of filter, so that Start can build its rows
    // without a branch for each kind. Ids holds only real choices until Start adds the clearing
    // one.
    struct Choices {
        const char* TitleKey;
        std::vector<std::int64_t> Ids;
        std::int64_t CurrentId;
        void (*OnChosen)(std::int64_t id, std::int64_t appointed);
    };

    static Choices ChoicesOf(FilterPopupType type) {
        const auto& managers = GetState<ManagersState>();
        const ManagerFilters& filters = GetState<ManagerSelectionState>().Filters;
        const auto& leaguesByNation = managers.Filters.NationToLeagueFilterIds;
        switch (type) {
        case FilterPopupType::Nations:
            return {"$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION", KeysOf(leaguesByNation), filters.NationId,
                    Choose<ManagerSelectionNationFilterSelectedAction>};
        case FilterPopupType::Leagues:
            // Without a nation all leagues are offered in their sorted order; with one, only that
            // nation's. The nation rows are made from the keys of this same map, so a nation
            // chosen there has an entry for the lookup.
            return {"$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_LEAGUE",
                    filters.NationId == Off ? managers.Filters.SortedLeagueFilterIds
                                            : leaguesByNation.at(filters.NationId),
                    filters.LeagueId, Choose<ManagerSelectionLeagueFilterSelectedAction>};
        case FilterPopupType::Abilities:
            return {"$MANAGERSYSTEM_APPOINT_EFFECT", KeysOf(managers.AbilityIdToLocalizationKey), filters.AbilityId,
                    Choose<ManagerSelectionAbilityFilterSelectedAction>};
        }
        // Reached only for a value that none of the cases covers.
        throw ArgumentError("Unknown filter");
    }

    void Start() override {
        const FilterPopupType type = GetConfig()->FilterPopupType;
        Choices choices = ChoicesOf(type);
        // The clearing row goes first: ids 3 and 7 become Off, 3 and 7. When no filter is set,
        // CurrentId equals Off and this row is the one marked.
        choices.Ids.insert(choices.Ids.begin(), Off);
        _title->SetKey(choices.TitleKey);
        const std::int64_t appointed = AppointedManager();
        // The callback holds copies, because rows may be filled after Start has returned and its
        // locals are gone.
        _list->Show<Row>(choices.Ids, [type, choices, appointed](Row& row, std::int64_t id) {
            Row::Content content{.IsSelected = id == choices.CurrentId, .EmblemType = type, .TableId = id};
            // Off was added by hand and is not taken from the ability map, so it is kept out of a
            // lookup that throws on an unknown id.
            if (type == FilterPopupType::Abilities && id != Off)
                content.AbilityKey = GetState<ManagersState>().AbilityIdToLocalizationKey.at(id);
            row.SetData(content, [id, appointed, onChosen = choices.OnChosen] { onChosen(id, appointed); });
        });
    }

    Bound<LocalizedText> _title{this, "title"};
    Bound<AdaptiveScroll> _list{this, "list"};
};
VEXO_SCREEN(ManagerSelectionCustomizableListPopup)

class ManagerSelectionGridScrollItem final : public Component {
public:
    /// Without a formation it is the cell that clears the filter.
    void SetData(int index, const Ref<SQLite::Formation>& formation, const MungedKitId& kit, std::int64_t selectedId,
                 std::int64_t appointed) const {
        const std::int64_t id = formation ? formation->FormationId : Off;
        GetNode().SetName(fmt::format("Formation: {}({})", formation ? formation->FormationName : "", id));
        // Cells 0, 3, 4, 7, ... and 1, 2, 5, 6, ... take the two shades: a checkerboard on two columns.
        GetNode().Set("alternate", (index + 1) / 2 % 2 == 1);
        GetNode().Set("selected", id == selectedId);
        GetNode().Set("clearsFilter", !formation);
        // The handler is set before the early return below, so the clearing cell can be pressed as
        // well; it sends Off as its id.
        Button(GetNode()).SetOnClick(
            [id, appointed] { Choose<ManagerSelectionFormationFilterSelected>(id, appointed); });
        if (!formation) {
            _pitch->DisablePlayers();
            _text->SetKey("$M_GROUPTEAM_COMMON_FORMATION_ALL");
            return;
        }
        // This undoes DisablePlayers, so a cell that once served as the clearing one can show a
        // formation again.
        _pitch->EnablePlayers();
        _pitch->Render(*formation, kit.TeamId, kit.TypeId);
        _text->SetText(formation->FormationName);
    }

private:
    Bound<TeamFormationPitch> _pitch{this, "pitch"};
    Bound<LocalizedText> _text{this, "label"};
};
VEXO_COMPONENT(ManagerSelectionGridScrollItem)

/// One formation of each shape, in the fantasy team's home kit.
class ManagerSelectionGridPopup final : public Core::UI::HalfPopupOf<ManagerSelectionGridPopupConfig> {
    using Cell = ManagerSelectionGridScrollItem;

    void Start() override {
        const auto kit = HomeKit();
        // The close button still closes it then: a shown button that does nothing leaves the player to guess the key.
        if (!kit)
            return;
        const std::int64_t selectedId = GetState<ManagerSelectionState>().Filters.FormationId;
        const std::int64_t appointed = AppointedManager();
        // The list is shared through a pointer, so the callback's copy stays cheap and keeps the
        // formations alive after Start returns.
        const auto formations = std::make_shared<const std::vector<Ref<SQLite::Formation>>>(Formations());
        _grid->Show<Cell>(static_cast<int>(formations->size()), [=](Cell& cell, int index) {
            cell.SetData(index, formations->at(static_cast<std::size_t>(index)), *kit, selectedId, appointed);
        });
    }

    static std::vector<Ref<SQLite::Formation>> Formations() {
        // The leading null becomes cell 0, the one that clears the filter.
        std::vector<Ref<SQLite::Formation>> formations = {nullptr};
        std::set<std::string> shapes;
        for (const auto& formation : GetState<TeamState>().PresetFormations) {
            // The insertion succeeds only for a name not seen before, so the first preset of each
            // name wins. Presets 4-4-2, 4-3-3 and 4-4-2 give three cells: the clearing one, 4-4-2
            // and 4-3-3.
            if (shapes.insert(formation->FormationName).second)
                formations.push_back(formation);
        }
        return formations;
    }

    static std::optional<MungedKitId> HomeKit() {
        const auto team = GetState<TeamState>().FindTeam(TeamType::Group);
        // A missing team gives null jerseys, so the one check below covers a missing team, missing
        // jerseys and a missing home kit.
        const auto jerseys = team ? team->CurrentJerseys() : nullptr;
        if (jerseys && jerseys->Home)
            return JerseysHandler::UnmungeKitId(*jerseys->Home);
        // The log separates a missing team from a missing kit; a team without any jerseys is
        // reported as having no home jersey.
        const std::string reason = team ? "home jersey is null." : "there is no expanded Team on the list";
        Loggers::DefaultLogger.LogError("Could not initialize ManagerSelectionGridPopup properly - " + reason);
        return std::nullopt;
    }

    Bound<GridAdaptiveScroll> _grid{this, "grid"};
};
VEXO_SCREEN(ManagerSelectionGridPopup)

} // namespace VEXO::Game::UI
