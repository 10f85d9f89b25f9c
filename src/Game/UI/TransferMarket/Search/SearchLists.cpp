/*
 * Holds the search popups' lists of nations, clubs, traits and team colours, and the rows they
 * show. A list copies the stored selection into a working choice in Start, and PrepareContentData
 * lays out its ids, from which GetItemContentData describes single rows. A tap flips the row and
 * calls back into the list, which changes the working choice and rebuilds; only the confirm button
 * dispatches that choice. Derived lists set their working choice before calling the base's Start,
 * because that subscribes the rebuild to the store. Nations and clubs are requested through the
 * store when a dropdown's choice changes, while team colours are narrowed in place.
 */
#include "Core/Logger/Loggers.h"
#include "Engine/Base/Unicode.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/Handlers/SquadManagement/SquadManagementHandler.h"
#include "Game/Handlers/TeamColor/TeamColorFilter.h"
#include "Game/Handlers/TransferMarket/TransferMarketHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Localization/LocalizationKeys.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/TransferMarket/TransferMarketState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/FieldManagement/ShownSquad.h"
#include "Game/UI/Lists/ScrollableListPopup.h"
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"
#include "Game/UI/TeamColor/TeamColorCategoryEmblemContainer.h"
#include "Game/UI/TransferMarket/Search/SearchDropdowns.h"
#include "Server/Static/GrowthRows.h"
#include "Server/Static/TeamColorRows.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

/// What one row of a search list shows.
struct TransferMarketSearchScrollItemContent {
    /// -1 stands for any choice.
    std::int64_t Id = AnyId;
    // The row's place in the list, handed back to the callbacks. The same id can stand at two
    // places, once in the upper section and once under its letter.
    int Index = 0;
    bool IsSelected = false;
    /// The row is one of the chosen ones listed above the others.
    bool IsFromAdditionalSelectedSection = false;
    std::function<void(int index, std::int64_t id)> SelectedCallback;
    std::function<void(int index, std::int64_t id)> UnselectedCallback;
};

/// A row of a search list, on an `EmblemChoiceRow`. A tap flips it and reports which way.
class TransferMarketSearchScrollItemBase : public Core::UI::ComponentEx {
public:
    void SetData(const TransferMarketSearchScrollItemContent& content) {
        // Stored before Show runs, because a row may read it there: the club row picks its crest
        // from Content().
        _content = content;
        GetNode().Set("selected", content.IsSelected);
        GetNode().Set("inSelectedSection", content.IsFromAdditionalSelectedSection);
        GetNode().Set("clearsFilter", content.Id == AnyId);
        Show(content.Id);
        Button(GetNode()).SetOnClick([this] {
            // Picked before the flip on the next line: a row that was not selected calls
            // SelectedCallback and only then counts as selected. OnFlipped therefore sees the new
            // state, and the list hears of it last.
            const auto& callback = _content.IsSelected ? _content.UnselectedCallback : _content.SelectedCallback;
            _content.IsSelected = !_content.IsSelected;
            OnFlipped();
            if (callback)
                callback(_content.Index, _content.Id);
        });
    }

protected:
    // Called from SetData whenever the row is filled, also for another id than before, so an
    // override has to replace all that depends on the id.
    virtual void Show(std::int64_t id) = 0;
    /// The row has just taken the other look, before its list hears of it.
    virtual void OnFlipped() {}
    const TransferMarketSearchScrollItemContent& Content() const { return _content; }

    Bound<LocalizedText> _text{this, "label"};
    Bound<CdnImage> _logo{this, "emblem"};

private:
    TransferMarketSearchScrollItemContent _content;
};

class TransferMarketSearchNationsScrollItem final : public TransferMarketSearchScrollItemBase {
    void Show(std::int64_t id) override {
        // The table's keys are the ids written as text, so nation 34 is looked up as "34".
        _text->SetTable(LocalizationTables::NationNames).SetKey(std::to_string(id));
        _logo->SetSpriteAsync(CdnManager::GetLargeFlag(id));
    }
};
VEXO_COMPONENT(TransferMarketSearchNationsScrollItem)

class TransferMarketSearchTeamsScrollItem final : public TransferMarketSearchScrollItemBase {
    void Show(std::int64_t id) override {
        _text->SetTable(LocalizationTables::TeamNames).SetKey(std::to_string(id));
        // Both crests load at once, so that a tap finds the other one cached.
        const CancellationToken token = _crestLoads.Renew();
        // Kept as members so that a flip can switch between the two without asking for them again.
        _darkCrest = CdnManager::GetTeamCrestSmallDark(id);
        _lightCrest = CdnManager::GetTeamCrestSmallLight(id);
        // Executed for the size at which the logo is shown, and not waited for; the token is what
        // can still stop the two loads.
        _darkCrest.Execute(token, _logo->ShownPixels()).Forget();
        _lightCrest.Execute(token, _logo->ShownPixels()).Forget();
        ShowCrest();
    }

    // A tap changes only the row's own content at first, so the crest is picked again here without
    // waiting for the list to rebuild.
    void OnFlipped() override { ShowCrest(); }

    /// The dark crest on a chosen row's bright look, the light one on the plain look and in the chosen section.
    void ShowCrest() {
        _logo
            ->SetSpriteAsync(Content().IsSelected && !Content().IsFromAdditionalSelectedSection ? _darkCrest
                                                                                                : _lightCrest)
            .Forget();
    }

    // Nobody waits for the loads started in Show, so they are cancelled here lest they run on
    // after the row is gone.
    void OnDestroy() override { _crestLoads.Cancel(); }

    CancellationSource _crestLoads;
    CdnSpriteTask _darkCrest;
    CdnSpriteTask _lightCrest;
};
VEXO_COMPONENT(TransferMarketSearchTeamsScrollItem)

class TransferMarketSearchTraitsScrollItem final : public TransferMarketSearchScrollItemBase {
    void Show(std::int64_t id) override {
        if (id == AnyId) {
            // The stored index counts from 0 and the titles from 1: index 0 asks for
            // M_TM_SEARCH_TRAIT_TITLE_1. The row that empties the slot is thus labelled with the
            // slot's title.
            const int slot = GetState<TransferMarketState>().SearchScreenTraitsFilter.TraitsFilterIndex + 1;
            _text->SetText(SearchText("M_TM_SEARCH_TRAIT_TITLE_" + std::to_string(slot)));
            return;
        }
        const auto trait = GetStore<StaticDataState::Store>().GetStaticPlayerTraitById(static_cast<int>(id));
        // An id that the static data does not know leaves the label empty instead of failing.
        _text->SetText(trait ? SearchText(trait->TraitName) : "");
    }
};
VEXO_COMPONENT(TransferMarketSearchTraitsScrollItem)

/// Base of the search lists: a working choice that only confirming stores, and a rebuild on every change of the
/// market's store that keeps where the list is scrolled to.
class TransferMarketSearchScrollBase : public ScrollableListWithDynamicContent<TransferMarketSearchScrollItemBase,
                                                                               TransferMarketSearchScrollItemContent> {
protected:
    void Start() override {
        _confirmButton->SetOnClick([this] {
            Confirm();
            ClosePopup();
        });
        // A change of the store keeps the scroll position as it is, since Rebuild is called
        // without the flag for a choice.
        Subscribe<TransferMarketState>([this] { Rebuild(); });
    }

    /// Stores the working choice; the popup closes after it.
    virtual void Confirm() const = 0;
    /// The rows are new and back where they were scrolled to.
    virtual void OnRebuilt() {}

    /// Stays where it is scrolled to. After a choice, which adds a row to the chosen section above or takes one away,
    /// it moves by as much instead, so that the rows in view stay under the finger.
    void Rebuild(bool isAfterChoice = false) {
        // Position and length have to be read before InitializeScroll, which replaces the content
        // they describe.
        const float position = Scroll->GetPosition();
        const float length = Scroll->GetContentViewMaxSize();
        InitializeScroll();
        // For example, at position 300 a choice that lengthens the content from 2000 to 2080 moves
        // the list to 380, and one that shortens it to 1920 moves it to 220. If the length stays
        // the same, so does the position.
        Scroll->SetPosition(isAfterChoice ? position + Scroll->GetContentViewMaxSize() - length : position);
        OnRebuilt();
    }

private:
    Bound<Button> _confirmButton{this, "confirmButton"};
};

/// The lists of names under letter headers, with a bar of the initials once the rows outgrow the view.
class TransferMarketSearchScrollWithSortersBase : public TransferMarketSearchScrollBase {
protected:
    virtual LocalizationTables Names() const = 0;
    // The order does not matter, as the rows are arranged by name later.
    virtual std::vector<std::int64_t> Ids() const = 0;
    /// The chosen ones above the others, if the list has such a section.
    virtual void TryAddSelectedItemsSectionContentData() {}

    /// Otherwise a choice replaces the one before.
    virtual bool AllowsSeveral() const { return false; }

    // With 7 chosen, picking 9 leaves only 9 in a list of one choice, but both 7 and 9 where
    // several are allowed. The set has to be up to date before Rebuild, which reads it for the
    // upper section and for each row's look.
    void OnItemSelected(int, std::int64_t id) override {
        if (!AllowsSeveral())
            SelectedItemsIds.clear();
        SelectedItemsIds.insert(id);
        Rebuild(true);
    }
    void OnItemUnselected(int, std::int64_t id) override {
        // Can leave the set empty, which stands for no restriction; the nations' Confirm turns
        // that into AnyId.
        SelectedItemsIds.erase(id);
        Rebuild(true);
    }

    void OnRebuilt() override {
        // Compared after each rebuild, since a choice or a new set of ids can take the rows across
        // this limit either way. Content that just fits gets no bar.
        if (Scroll->GetScrollViewMaxSize() < Scroll->GetContentViewMaxSize()) {
            OrderedMap<int, std::string> letters;
            for (const auto& [index, text] : SortersContentData) {
                // Leaves out longer headers, such as the title of the chosen section. Code points
                // are counted rather than bytes, because a single initial outside ASCII takes
                // several bytes in UTF-8.
                if (Unicode::ToCodePoints(text).size() < 2)
                    letters.insert_or_assign(index, text);
            }
            _signBar->SetupButtons(letters, Scroll);
            _signBar->SquishButtons();
        } else {
            // An empty set takes away the buttons that a longer list had before.
            _signBar->SetupButtons({}, Scroll);
        }
    }

    /// The rows' names; an id without a name is left out.
    virtual std::vector<NamedId> Named() const {
        const auto& localization = ServiceLocator::Get<Localization>();
        std::vector<NamedId> named;
        for (const std::int64_t id : Ids()) {
            if (const auto name = localization.GetStringFromTable(Names(), std::to_string(id)))
                named.emplace_back(*name, id);
        }
        return named;
    }

    void PrepareContentData() override {
        // The indexes belong to the previous layout, so they go before any row is added. The upper
        // section comes next because its rows take the first places.
        _selectedSection.clear();
        TryAddSelectedItemsSectionContentData();
        // Goes through all named ids, including those already in the upper section, so a chosen
        // club is listed there and under its letter as well.
        for (const auto& section :
             ArrangeByInitial(Named(), ServiceLocator::Get<Localization>().GetCurrentLocale().CustomFormatterCode,
                              NameOrder::LettersFirst)) {
            AddHeader(section.Header);
            for (const std::int64_t id : section.Ids)
                AddItem(id);
        }
    }

    // Selection goes by id and the section by index. A chosen club at index 1 in the upper section
    // and at index 14 under its letter is selected in both places, but only the first counts as
    // part of the section.
    TransferMarketSearchScrollItemContent GetItemContentData(int index) override {
        const std::int64_t id = ItemsContentData.at(index);
        return {.Id = id,
                .Index = index,
                .IsSelected = SelectedItemsIds.contains(id),
                .IsFromAdditionalSelectedSection = _selectedSection.contains(index),
                .SelectedCallback = [this](int row, std::int64_t picked) { OnItemSelected(row, picked); },
                .UnselectedCallback = [this](int row, std::int64_t picked) { OnItemUnselected(row, picked); }};
    }

    // Indexes that AddItem returned for the upper section, valid until the next
    // PrepareContentData.
    std::set<int> _selectedSection;
    Bound<SortersBar> _signBar{this, "signBar"};
};

/// Nations, of one continent or all; one nation at most.
class TransferMarketSearchNationsScroll final : public TransferMarketSearchScrollWithSortersBase {
    const SearchScreenNationAndContinentFilter& Filter() const {
        return GetState<TransferMarketState>().SearchScreenNationAndContinentFilter;
    }
    LocalizationTables Names() const override { return LocalizationTables::NationNames; }
    std::vector<std::int64_t> Ids() const override { return Filter().NationsIds; }

    void Start() override {
        _selectedContinentId = Filter().SelectedContinentId;
        // No stored nation leaves the set empty, rather than holding AnyId as if it were a nation.
        if (Filter().SelectedNationId != AnyId)
            SelectedItemsIds = {Filter().SelectedNationId};
        TransferMarketSearchScrollWithSortersBase::Start();
        _continentsDropdown->Initialize();
        _continentsDropdown->Close();
        Observe(_continentsDropdown->ContinentSelected, [this](std::int32_t continent) {
            // The dropdown also reports the continent already chosen; without this check that
            // would request the same nations again.
            if (continent == _selectedContinentId)
                return;
            _selectedContinentId = continent;
            // The list is not rebuilt here. The subscription made in the base's Start does that
            // once the store changes.
            Dispatch(SearchNationsRequestedAction{_selectedContinentId});
        });
    }

    void Confirm() const override {
        // The set holds one nation at most, so its first element is the choice.
        Dispatch(SearchSelectedContinentAndNationUpdateAction{
            _selectedContinentId, SelectedItemsIds.empty() ? AnyId : *SelectedItemsIds.begin()});
    }

    Bound<TransferMarketSearchContinentDropdownController> _continentsDropdown{this, "continentsDropdown"};
    std::int32_t _selectedContinentId = -1;
};
VEXO_COMPONENT(TransferMarketSearchNationsScroll)

/// Clubs, of one league or all; any number of them, the chosen ones listed first as well.
class TransferMarketSearchTeamsScroll final : public TransferMarketSearchScrollWithSortersBase {
    const SearchScreenTeamAndLeagueFilter& Filter() const {
        return GetState<TransferMarketState>().SearchScreenTeamAndLeagueFilter;
    }
    LocalizationTables Names() const override { return LocalizationTables::TeamNames; }
    std::vector<std::int64_t> Ids() const override { return Filter().TeamsIds; }

    void Start() override {
        _selectedLeagueId = Filter().SelectedLeagueId;
        // A copy of the stored clubs, so that taps change nothing in the store until Confirm.
        for (const std::int64_t team : Filter().SelectedTeamsIds)
            SelectedItemsIds.insert(team);
        TransferMarketSearchScrollWithSortersBase::Start();
        _leaguesButton->SetOnClick([this] { _leaguesDropdown->ToggleVisibility(); });
        Observe(_leaguesDropdown->LeagueSelected, [this](std::int64_t league) {
            // The dropdown reports the same league again as well, which needs no new request.
            if (league == _selectedLeagueId)
                return;
            _selectedLeagueId = league;
            Dispatch(SearchTeamsRequestedAction{AnyId, league});
        });
    }

    void TryAddSelectedItemsSectionContentData() override {
        if (SelectedItemsIds.empty())
            return;
        AddHeader(SearchText("M_TM_SEARCH_CLUB_SELECTED"));
        const auto& localization = ServiceLocator::Get<Localization>();
        std::vector<std::pair<std::string, std::int64_t>> named;
        // Goes through the chosen clubs, not through Ids(), so a club picked under another league
        // stays listed and can still be taken out.
        for (const std::int64_t id : SelectedItemsIds) {
            if (const auto name = localization.GetTeamName(id))
                named.emplace_back(*name, id);
        }
        // Plain string comparison on the name alone; clubs with equal names keep their order from
        // the set. The rows below are arranged by the locale's rules instead.
        std::ranges::stable_sort(named, {}, &std::pair<std::string, std::int64_t>::first);
        for (const auto& [name, id] : named)
            _selectedSection.insert(AddItem(id));
    }

    bool AllowsSeveral() const override { return true; }
    void Confirm() const override {
        Dispatch(SearchSelectedLeagueAndTeamsUpdateAction{_selectedLeagueId, SelectedItemsIds});
    }

    Bound<TransferMarketSearchLeaguesDropdown> _leaguesDropdown{this, "leaguesDropdown"};
    Bound<Button> _leaguesButton{this, "leaguesButton"};
    std::int64_t _selectedLeagueId = AnyId;
};
VEXO_COMPONENT(TransferMarketSearchTeamsScroll)

/// The traits for the slot being chosen for; the first row empties it.
class TransferMarketSearchTraitsScroll final : public TransferMarketSearchScrollBase {
    void Start() override {
        const auto& filter = GetState<TransferMarketState>().SearchScreenTraitsFilter;
        const int slot = filter.TraitsFilterIndex;
        // An index outside the slots would make at() throw, so it gives -1 instead, which is the
        // id of the row that empties the slot.
        _selected = slot >= 0 && slot < SearchScreenTraitsFilter::SlotCount ? filter.SelectedTraitsIds.at(slot) : -1;
        TransferMarketSearchScrollBase::Start();
    }

    void Confirm() const override { Dispatch(SearchSelectedTraitUpdateAction{static_cast<int>(_selected)}); }

    void PrepareContentData() override {
        // Added before the sorting, so it stays at the top whatever the traits are called.
        AddItem(AnyId);
        std::vector<std::pair<std::string, std::int64_t>> named;
        for (const auto& trait : GetState<TransferMarketState>().SearchScreenTraitsFilter.Traits)
            named.emplace_back(SearchText(trait->TraitName), trait->TraitId);
        for (const auto& section : ArrangeByInitial(
                 std::move(named), ServiceLocator::Get<Localization>().GetCurrentLocale().CustomFormatterCode,
                 NameOrder::LettersFirst)) {
            // The sections serve only for their order here: their headers are not added, so the
            // traits form one unbroken list.
            for (const std::int64_t id : section.Ids)
                AddItem(id);
        }
    }

    TransferMarketSearchScrollItemContent GetItemContentData(int index) override {
        const std::int64_t id = ItemsContentData.at(index);
        return {.Id = id,
                .Index = index,
                .IsSelected = id == _selected,
                .SelectedCallback =
                    [this](int, std::int64_t picked) {
                        _selected = picked;
                        // Called without the flag for a choice: picking a trait adds no rows, so
                        // the position can stay as it is.
                        Rebuild();
                    },
                .UnselectedCallback =
                    [this](int, std::int64_t) {
                        // Tapping the chosen trait again falls back to the first row. Tapping the
                        // first row while it is chosen also ends here, so it stays chosen.
                        _selected = AnyId;
                        Rebuild();
                    }};
    }

    std::int64_t _selected = AnyId;
};
VEXO_COMPONENT(TransferMarketSearchTraitsScroll)

class TransferMarketSearchTeamColorsScrollItem final : public TransferMarketSearchScrollItemBase {
    void Show(std::int64_t id) override {
        _text->SetText(ServiceLocator::Get<Localization>().GetTeamColorBoostName(std::to_string(id)));
        _emblem->SetData(1, id, {});
    }

    // These rows show this emblem and leave the base's _logo untouched.
    Bound<TeamColorCategoryEmblemContainer> _emblem{this, "teamColorEmblem"};
};
VEXO_COMPONENT(TransferMarketSearchTeamColorsScrollItem)

/// The team colours that are in force now, narrowed by category and type; one at most is chosen.
class TransferMarketSearchTeamColorsScroll final : public TransferMarketSearchScrollWithSortersBase {
    const SearchScreenTeamColorFilter& Filter() const {
        return GetState<TransferMarketState>().SearchScreenTeamColorFilter;
    }
    LocalizationTables Names() const override { return LocalizationTables::TeamColorBoostNames; }
    /// A colour without a name of its own is listed under the name that stands in for it.
    std::vector<NamedId> Named() const override {
        const auto& localization = ServiceLocator::Get<Localization>();
        std::vector<NamedId> named;
        // Every id gets an entry, unlike in the base, where an id without a name is dropped.
        for (const std::int64_t id : Ids())
            named.emplace_back(localization.GetTeamColorBoostName(std::to_string(id)), id);
        return named;
    }

    void Start() override {
        // With no stored colour the set stays empty and no row is marked.
        if (const auto& chosen = Filter().SelectedTeamColorFilter)
            SelectedItemsIds = {chosen->ServerTeamColorData().Id};
        // Both are set before the base's Start, because Ids() filters by them on every rebuild.
        _selectedCategoryId = Filter().SelectedCategoryId;
        _selectedTypeId = Filter().SelectedTypeId;
        TransferMarketSearchScrollWithSortersBase::Start();
        _categoriesDropdownController->Initialize();
        _categoriesDropdownController->Close();
        Observe(_categoriesDropdownController->CategorySelected, [this](std::int32_t category) {
            if (category == _selectedCategoryId)
                return;
            _selectedCategoryId = category;
            // A type belongs to its category, so it goes back to all types. The types dropdown
            // resets its own selection without reporting it, hence the reset on this side too.
            _selectedTypeId = -1;
            _typesDropdownController->SetSelectedCategoryId(category);
            // The narrowing is local and changes nothing in the store, so no subscription would
            // refresh the rows. The old scroll position is not put back, since other rows are
            // listed now.
            InitializeScroll();
        });
        _typesDropdownController->Initialize();
        _typesDropdownController->Close();
        Observe(_typesDropdownController->TypeSelected, [this](std::int32_t type) {
            if (type == _selectedTypeId)
                return;
            _selectedTypeId = type;
            InitializeScroll();
        });
    }

    std::vector<std::int64_t> Ids() const override {
        // Read once, so that all colours are judged at the same moment. Each call filters the
        // whole table again, which lets colours come and go as time passes.
        const DateTime now = GetStore<SyncTimeState::Store>().SynchronizedDate();
        std::vector<std::int64_t> ids;
        for (const auto& [id, colour] : *Filter().AllParsedTeamColorBoosts) {
            // A parsed colour always has conditions: one without is left out when the table is read.
            const auto& row = colour->ServerTeamColorData();
            if (colour->CheckIfTeamColorIsActive(now) &&
                TransferMarketHandler::IsTeamColorTypeListed(row.Type, _selectedCategoryId, _selectedTypeId))
                ids.push_back(id);
        }
        return ids;
    }

    /// The colours that the user's squad has in force now, by name, above the letters.
    void TryAddSelectedItemsSectionContentData() override {
        const ShownSquad shown = ShownSquad::Own();
        // Without a squad in a tactic with positions there is nothing to work out, and the list
        // consists of the letters alone.
        if (!shown.Squad || !shown.Tactic || !shown.Tactic->Positions || shown.Tactic->Positions->empty())
            return;
        if (!shown.AreColorsKnown()) {
            Core::Loggers::DefaultLogger.LogError("At this point we should have a team color boosting data");
            return;
        }
        const auto boosts = SquadManagementHandler::TryGetBoostsInfo(
            shown.Squad, shown.Players, shown.Colors.CatchAllConditionsIdsToTeamColorIds,
            shown.Unlockable.PlayerIdsToUnlockableTeamColors, *GetState<StaticDataState>().TeamColorBoosts,
            ServiceLocator::Get<PlayerOvrCalculator>(), shown.Tactic);
        if (!boosts)
            return;
        const auto& localization = ServiceLocator::Get<Localization>();
        std::vector<std::pair<std::string, std::int64_t>> named;
        for (const auto* info : {&boosts->Affiliation, &boosts->Feature})
            for (const auto& boost : info->Data)
                if (Filter().AllParsedTeamColorBoosts->TryGet(boost.TeamColorBoostId))
                    named.emplace_back(localization.GetTeamColorBoostName(std::to_string(boost.TeamColorBoostId)),
                                       boost.TeamColorBoostId);
        // Checked before the header is added, so that it does not stand above nothing.
        if (named.empty())
            return;
        AddHeader(SearchText("M_TM_SEARCH_TC_EQUIPPED"));
        std::ranges::stable_sort(named, {}, &std::pair<std::string, std::int64_t>::first);
        for (const auto& [name, id] : named)
            _selectedSection.insert(AddItem(id));
    }

    void Confirm() const override {
        Ref<const TeamColorFilter> chosen;
        if (!SelectedItemsIds.empty()) {
            // An id that the table does not hold leaves the choice null, just as an empty set
            // does. Category and type are dispatched either way.
            if (const auto* found = Filter().AllParsedTeamColorBoosts->TryGet(*SelectedItemsIds.begin()))
                chosen = *found;
        }
        Dispatch(SearchTeamColorPopupConfirmedAction{_selectedCategoryId, _selectedTypeId, chosen});
    }

    Bound<TransferMarketSearchTeamColorCategoryDropdownController> _categoriesDropdownController{this,
                                                                                                 "categoriesDropdown"};
    Bound<TransferMarketSearchTeamColorTypeDropdownController> _typesDropdownController{this, "typesDropdown"};
    // The working category and type, -1 for all; they reach the store only through Confirm.
    int _selectedCategoryId = -1;
    int _selectedTypeId = -1;
};
VEXO_COMPONENT(TransferMarketSearchTeamColorsScroll)

} // namespace VEXO::Game::UI
