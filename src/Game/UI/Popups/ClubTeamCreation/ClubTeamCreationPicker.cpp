/*
 * Builds the picker that lets a player choose a nation, league or club from the ids held in
 * ClubTeamCreationState. Opening it first dispatches the kind of list, and the body then reads
 * that kind back from the state to find its ids, names and current choice. The named ids are
 * sorted, cut into sections by initial and turned into headers and rows. A tapped row dispatches
 * its choice and navigates back, so the result reaches the rest of the game through the store and
 * not through the returned task.
 */
#include "Game/UI/Popups/ClubTeamCreation/ClubTeamCreationPicker.h"

#include "Engine/Base/Unicode.h"
#include "Game/Localization/SpellingHandler.h"
#include "Game/Store/ClubTeamCreation/ClubTeamCreationState.h"
#include "Game/Store/RosterUpdate/RosterUpdateActions.h"
#include "Game/UI/Lists/ScrollableListPopup.h"

namespace VEXO::Game::UI {

using Core::ServiceLocator;

namespace {

// What sets one kind of list apart from another, so that opening and filling can share their code.
struct PickerKind {
    const char* ListName;
    const char* TitleKey;
    const char* RowLayout;
    LocalizationTables Names;
    // A pointer to member, not a vector: the table stays constant while the ids are read from
    // whatever state it is applied to.
    std::vector<std::int64_t> ClubTeamCreationState::* Ids;
};

const PickerKind& KindOf(PopupType type) {
    using enum LocalizationTables;
    using State = ClubTeamCreationState;
    // The value of the popup type is the index here, so the rows must keep the order of that enum.
    // A value past the last row makes at() throw.
    static constexpr std::array<PickerKind, 3> Kinds = {{
        {ScrollableListsNames::ClubTeamCreationNationFilter, "$M_TRANSFER_MARKET_NATIONALITY",
         "ClubTeamCreationNationScrollItem", NationNames, &State::NationIds},
        {ScrollableListsNames::ClubTeamCreationLeagueFilter, "$M_TRANSFER_MARKET_LEAGUE",
         "ClubTeamCreationLeagueScrollItem", LeagueNames, &State::CurrentNationLeagueIds},
        {ScrollableListsNames::ClubTeamCreationClubFilter, "$M_TRANSFER_MARKET_TEAM", "ClubTeamCreationClubScrollItem",
         TeamNames, &State::CurrentLeagueClubTeamIds},
    }};
    return Kinds.at(static_cast<std::size_t>(type));
}

std::optional<std::int64_t> CurrentChoice(const ClubTeamCreationState& state) {
    if (state.CurrentPopupType == PopupType::Nations)
        return state.CurrentNation;
    if (state.CurrentPopupType == PopupType::Leagues)
        return state.CurrentLeague;
    // The team information can be absent, and then there is no choice to mark.
    return state.CurrentTeamInformation ? std::optional(state.CurrentTeamInformation->TeamId) : std::nullopt;
}

bool BeginsWithLetter(const std::string& name) {
    const std::u32string characters = Unicode::ToCodePoints(name);
    // An empty name counts as not beginning with a letter, which also keeps front() from being
    // called on an empty string.
    return !characters.empty() && Unicode::IsLetter(characters.front());
}

std::string InitialOf(const std::string& name, std::string_view languageCode) {
    // Korean is dealt with before the letter test, so for that language the spelling handler alone
    // decides the header, even for a name that begins with a digit.
    if (languageCode == "kor")
        return SpellingHandler::GetSpellingForKorean(name);
    if (!BeginsWithLetter(name))
        return "#";
    // The test above has ruled out an empty name, so there is a first character. "ajax" gives "A"
    // and "1860" has already given "#".
    return Unicode::FromCodePoint(Unicode::ToUpper(Unicode::ToCodePoints(name).front()));
}

} // namespace

std::vector<IndexSection> ArrangeByInitial(std::vector<NamedId> entries, std::string_view languageCode,
                                           NameOrder order) {
    if (languageCode == "chi") {
        // The spelling replaces the name before sorting, so order and initial both come from it.
        // The ids stay as they were, and the rows look up the displayed name by id.
        for (auto& [name, id] : entries)
            name = SpellingHandler::GetSpellingForChinese(name, /*useShortSpelling=*/true);
    }
    // A stable sort keeps names that compare equal in the order in which they came in.
    std::ranges::stable_sort(entries, [order](const NamedId& left, const NamedId& right) {
        if (order == NameOrder::LettersFirst) {
            // The letter test decides only when the two names differ in it. Two letters or two
            // non-letters fall through to the collation below.
            if (const bool isLetter = BeginsWithLetter(left.first); isLetter != BeginsWithLetter(right.first))
                return isLetter;
        }
        return Unicode::Collate(left.first, right.first) < 0;
    });

    std::vector<IndexSection> sections;
    for (const auto& [name, id] : entries) {
        const std::string initial = InitialOf(name, languageCode);
        // The search covers all earlier sections, not just the last. If "Eagle", "Étoile",
        // "Everton" collate in that order, "E" gets Eagle, "É" gets Étoile, and Everton joins "É"
        // because "E" is already there.
        if (std::ranges::find(sections, initial, &IndexSection::Header) == sections.end())
            sections.push_back({initial, {}});
        // The first entry finds no section and adds one, so back() has something to return from
        // then on.
        sections.back().Ids.push_back(id);
    }
    return sections;
}

std::vector<IndexSection> ArrangeNamedByInitial(const std::vector<std::int64_t>& ids, LocalizationTables names) {
    const auto& localization = ServiceLocator::Get<Localization>();
    std::vector<NamedId> entries;
    for (const std::int64_t id : ids) {
        // An id without a name in the table is dropped here and gets no row.
        if (const auto name = localization.GetStringFromTable(names, std::to_string(id)))
            entries.emplace_back(*name, id);
    }
    return ArrangeByInitial(std::move(entries), localization.GetCurrentLocale().CustomFormatterCode);
}

Task<> ShowClubTeamCreationPicker(PopupType type, CancellationToken token) {
    const PickerKind& kind = KindOf(type);
    // The body takes its kind from the state, not from an argument, so this must go out before the
    // list is opened.
    ServiceLocator::Get<Core::Store::StoreRegistry>().Dispatch(ShowClubTeamCreationPopupAction{type});
    return ServiceLocator::Get<ScrollableListPopupManager>().ShowScrollableList(
        kind.ListName, kind.TitleKey, Template::Load("ClubTeamCreationScroll"), Template::Load(kind.RowLayout), token);
}

void ClubTeamCreationScrollItemClass::SetData(const ClubTeamCreationScrollItemContents& content) {
    const std::int64_t id = content.TableId;
    GetNode().Set("selected", content.IsSelected);
    _text->SetTable(NameTable()).SetKey(std::to_string(id));
    _emblem->SetSpriteAsync(EmblemOf(id, content.IsSelected));
    // The id is captured by value because the content is only a reference for the length of this
    // call.
    Button(GetNode()).SetOnClick([this, id] {
        // The choice is dispatched before the picker navigates away.
        OnPicked(id);
        NavigateBack();
    });
}

CdnSpriteTask ClubTeamCreationScrollItemClass::LeagueEmblemOf(std::int64_t leagueId, bool isSelected) {
    return isSelected ? CdnManager::GetLeagueEmblemDarkHc(leagueId) : CdnManager::GetLeagueEmblemLightHc(leagueId);
}

CdnSpriteTask ClubTeamCreationScrollItemClass::ClubCrestOf(std::int64_t teamId, bool isSelected) {
    return isSelected ? CdnManager::GetTeamCrestSmallDark(teamId) : CdnManager::GetTeamCrestSmallLight(teamId);
}

class ClubTeamCreationNationScrollItem final : public ClubTeamCreationScrollItemClass {
    LocalizationTables NameTable() const override { return LocalizationTables::NationNames; }
    // A flag has one version, so the mark makes no difference to it.
    CdnSpriteTask EmblemOf(std::int64_t id, bool) const override { return CdnManager::GetLargeFlag(id); }
    void OnPicked(std::int64_t id) const override {
        // A nation is the one choice that sends a second action: the change itself goes first,
        // then the unlocking of the club team filters.
        Dispatch(RequestNationChangeAction{id});
        Dispatch(RosterUpdateClubTeamFiltersUnlockedAction{});
    }
};
VEXO_COMPONENT(ClubTeamCreationNationScrollItem)

class ClubTeamCreationLeagueScrollItem final : public ClubTeamCreationScrollItemClass {
    LocalizationTables NameTable() const override { return LocalizationTables::LeagueNames; }
    CdnSpriteTask EmblemOf(std::int64_t id, bool isSelected) const override { return LeagueEmblemOf(id, isSelected); }
    void OnPicked(std::int64_t id) const override { Dispatch(RequestLeagueChangeAction{id}); }
};
VEXO_COMPONENT(ClubTeamCreationLeagueScrollItem)

class ClubTeamCreationClubScrollItem final : public ClubTeamCreationScrollItemClass {
    LocalizationTables NameTable() const override { return LocalizationTables::TeamNames; }
    CdnSpriteTask EmblemOf(std::int64_t id, bool isSelected) const override { return ClubCrestOf(id, isSelected); }
    void OnPicked(std::int64_t id) const override { Dispatch(RequestTeamChangeAction{id}); }
};
VEXO_COMPONENT(ClubTeamCreationClubScrollItem)

void NamedChoiceScroll::Fill() {
    // The list has to be built before its content size can be compared with the size of the view.
    InitializeScroll();
    const bool overflows = Scroll->GetScrollViewMaxSize() < Scroll->GetContentViewMaxSize();
    if (overflows) {
        _signBar->SetupButtons(SortersContentData, Scroll);
        _signBar->SquishButtons();
    }
    // A list that fits needs no index of initials: its rows take the room kept for one.
    if (!_indexRoom)
        _indexRoom = CommonScroll->GetNode().Get("viewportPaddingRight").ToNumber();
    // The padding is read from the node just once, before it is first overwritten. With a room of
    // 40, a short list sets 0 and a later long one gets 40 back; reading it again would have found
    // the 0.
    CommonScroll->GetNode().Set("viewportPaddingRight", overflows ? *_indexRoom : 0.0);
}

void NamedChoiceScroll::PrepareContentData() {
    const Choices choices = CurrentChoices();
    // Kept for GetItemContentData, which compares each row's id with it.
    _chosen = choices.Chosen;
    for (const auto& section : ArrangeNamedByInitial(choices.Ids, choices.Names)) {
        AddHeader(section.Header);
        for (const std::int64_t id : section.Ids)
            AddItem(id);
    }
}

ClubTeamCreationScrollItemContents NamedChoiceScroll::GetItemContentData(int index) {
    const std::int64_t id = ItemsContentData.at(index);
    // An empty choice equals no id, so then no row is marked.
    return {.TableId = id, .IsSelected = id == _chosen};
}

/// The picker's body. It lists what the state holds as it opens.
class ClubTeamCreationScroll final : public NamedChoiceScroll {
    void Start() override { Fill(); }

    Choices CurrentChoices() const override {
        const auto& state = GetState<ClubTeamCreationState>();
        const PickerKind& kind = KindOf(state.CurrentPopupType);
        // The ids are handed over by reference into the state, without a copy, so the result is
        // meant to be used at once and not stored.
        return {state.*kind.Ids, kind.Names, CurrentChoice(state)};
    }
};
VEXO_COMPONENT(ClubTeamCreationScroll)

} // namespace VEXO::Game::UI
