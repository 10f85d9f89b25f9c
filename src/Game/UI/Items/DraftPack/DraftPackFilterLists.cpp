/*
 * Opens the nation, league or club filter of a draft pack and shows its choices.
 * ShowDraftPackFilterList dispatches the request for the choices and opens the popup, the scroll
 * fills itself from DesignatedPlayerPackState when that changes, and a picked row dispatches the
 * new id. KindOf keeps in one table what differs between the three lists, and both the opening and
 * the filling read it.
 */
#include "Game/UI/Items/DraftPack/DraftPackFilterLists.h"

#include "Game/Store/Items/DesignatedPlayerPack/DesignatedPlayerPackState.h"
#include "Game/UI/Lists/ScrollableListPopup.h"
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

namespace {

struct ListKind {
    const char* ListName;
    const char* TitleKey;
    const char* RowLayout;
    LocalizationTables Names;
    // Pointers to members let one CurrentChoices serve the three lists: for leagues, Ids leads to
    // state.LeagueIds and Chosen to state.Filters.LeagueId.
    std::vector<std::int64_t> DesignatedPlayerPackState::* Ids;
    std::int64_t DesignatedPlayerPackState::DraftPlayersFilters::* Chosen;
};

const ListKind& KindOf(DraftPackPopupType type) {
    using enum LocalizationTables;
    using State = DesignatedPlayerPackState;
    using Filters = State::DraftPlayersFilters;
    // The enum's value is the index, so the rows must keep the order of DraftPackPopupType: 0
    // gives nations, 1 leagues and 2 clubs. A new type without a row makes at() throw.
    static constexpr std::array<ListKind, 3> Kinds = {{
        {ScrollableListsNames::DesignatedPlayersSearchNationFilter, "$TRANSFERMARKET_DETAIL_SEARCH_NATIONALITY_NATION",
         "DesignatedPlayerFilterNationScrollItem", NationNames, &State::NationIds, &Filters::NationId},
        {ScrollableListsNames::DesignatedPlayersSearchLeagueFilter, "$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_LEAGUE",
         "DesignatedPlayerFilterLeagueScrollItem", LeagueNames, &State::LeagueIds, &Filters::LeagueId},
        {ScrollableListsNames::DesignatedPlayersSearchClubFilter, "$TRANSFERMARKET_DETAIL_SEARCH_LEAGUECLUB_CLUB",
         "DesignatedPlayerFilterClubScrollItem", TeamNames, &State::ClubIds, &Filters::TeamId},
    }};
    return Kinds.at(static_cast<std::size_t>(type));
}

} // namespace

Task<> ShowDraftPackFilterList(DraftPackPopupType type, CancellationToken token) {
    const ListKind& kind = KindOf(type);
    auto& registry = ServiceLocator::Get<Core::Store::StoreRegistry>();
    if (type == DraftPackPopupType::Leagues)
        registry.Dispatch(LeagueFilterRequestedAction{});
    else if (type == DraftPackPopupType::Clubs)
        registry.Dispatch(TeamFilterRequestedAction{});
    else
        registry.Dispatch(NationalityFilterRequestedAction{});
    // The body is the same template for the three lists. The row layout is what changes, and it
    // bears the name of one of the row classes below.
    return ServiceLocator::Get<ScrollableListPopupManager>().ShowScrollableList(
        kind.ListName, kind.TitleKey, Template::Load("DesignatedPlayerFilterScroll"), Template::Load(kind.RowLayout),
        token);
}

class DesignatedPlayerFilterNationScrollItem final : public ClubTeamCreationScrollItemClass {
    LocalizationTables NameTable() const override { return LocalizationTables::NationNames; }
    // The flag does not depend on whether the row is selected, unlike the calls for leagues and
    // clubs, which pass that on.
    CdnSpriteTask EmblemOf(std::int64_t id, bool) const override { return CdnManager::GetLargeFlag(id); }
    void OnPicked(std::int64_t id) const override { Dispatch(NationalityFilterChangedAction{id}); }
};
VEXO_COMPONENT(DesignatedPlayerFilterNationScrollItem)

class DesignatedPlayerFilterLeagueScrollItem final : public ClubTeamCreationScrollItemClass {
    LocalizationTables NameTable() const override { return LocalizationTables::LeagueNames; }
    CdnSpriteTask EmblemOf(std::int64_t id, bool isSelected) const override { return LeagueEmblemOf(id, isSelected); }
    void OnPicked(std::int64_t id) const override { Dispatch(LeagueFilterChangedAction{id}); }
};
VEXO_COMPONENT(DesignatedPlayerFilterLeagueScrollItem)

class DesignatedPlayerFilterClubScrollItem final : public ClubTeamCreationScrollItemClass {
    LocalizationTables NameTable() const override { return LocalizationTables::TeamNames; }
    CdnSpriteTask EmblemOf(std::int64_t id, bool isSelected) const override { return ClubCrestOf(id, isSelected); }
    void OnPicked(std::int64_t id) const override { Dispatch(TeamFilterChangedAction{id}); }
};
VEXO_COMPONENT(DesignatedPlayerFilterClubScrollItem)

/// The list's body. It follows the pack's store, since the choices arrive after it has opened.
class DesignatedPlayerFilterScroll final : public NamedChoiceScroll {
    void Start() override {
        Subscribe<DesignatedPlayerPackState>([this] { Fill(); });
    }

    Choices CurrentChoices() const override {
        const auto& state = GetState<DesignatedPlayerPackState>();
        // The kind comes from the store's CurrentPopupType, not from the type given to
        // ShowDraftPackFilterList, so the two must agree while a list is open.
        const ListKind& kind = KindOf(state.CurrentPopupType);
        return {state.*kind.Ids, kind.Names, state.Filters.*kind.Chosen};
    }
};
VEXO_COMPONENT(DesignatedPlayerFilterScroll)

} // namespace VEXO::Game::UI
