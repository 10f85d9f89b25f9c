/*
 * Shows the club's coaches as a filtered and sorted grid of cards and opens the popups that
 * filter, grow or dismiss them. A change of team, coaches or filters runs OnDataUpdated, which
 * reads the filters, converts and sorts the coaches, and rebuilds the grid from _trainerItemsData.
 * The grid asks CreateItem for cards and returns them through ReleaseItem; ordinary cards are
 * pooled, while the selected one has an instance of its own. A tap travels from the card through
 * its stored callback to TrainerSelected, which sets the id that CreateItem compares against.
 */
#include "Game/UI/TrainingCoach/TrainingCoachManagementTab.h"

#include "Game/Localization/Localization.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachManagementPopupState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>

namespace VEXO::Game::UI {

namespace {

// Collects the trait ids as the text they are keyed by, which is the form GetCoachTraits is given.
// A coach without training data yields an empty list.
std::vector<std::string> TraitIdTextsOf(const Server::Trainer& coach) {
    std::vector<std::string> ids;
    if (coach.Train)
        for (const auto& [id, level] : coach.Train->Traits)
            ids.push_back(id);
    return ids;
}

// Accepts a text only if the whole of it is a number that fits an int: "12" gives 12, while "12a",
// " 12", an empty text and an overflowing number give nothing.
std::optional<int> ParseTraitId(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

// The maximum weighs before the current level, so a coach at 3 of 10 stands ahead of one at 8 of
// 8. The id settles full ties, because the sort is not stable and equal coaches could otherwise
// swap places between rebuilds.
bool TrainingCoachManagementSorter::operator()(const TrainingCoachManagementScrollItemContent& left,
                                               const TrainingCoachManagementScrollItemContent& right) const {
    if (left.CoachLevelInfo.MaxLevel != right.CoachLevelInfo.MaxLevel)
        return left.CoachLevelInfo.MaxLevel > right.CoachLevelInfo.MaxLevel;
    if (left.CoachLevelInfo.CurrentLevel != right.CoachLevelInfo.CurrentLevel)
        return left.CoachLevelInfo.CurrentLevel > right.CoachLevelInfo.CurrentLevel;
    // std::string compares by code unit, which is the ordinal order the names are held to.
    if (left.CoachName != right.CoachName)
        return left.CoachName < right.CoachName;
    return left.Trainer->Id < right.Trainer->Id;
}

void TrainingCoachManagementScrollItem::OnCreate() {
    CoachInfoDisplay::OnCreate();
    _button->SetOnClick([this] { RelayInformation(); });
    GetNode().SetActive(true);
}

void TrainingCoachManagementScrollItem::OnRelease() {
    // A pooled card must not report taps for the coach it last showed. _content stays until the
    // next SetData, so it is the empty callback that silences the card.
    _onClicked = nullptr;
    GetNode().SetActive(false);
}

void TrainingCoachManagementScrollItem::RelayInformation() const {
    if (_onClicked && _content)
        _onClicked(*_content);
}

void TrainingCoachManagementScrollItem::SetData(int index, const TrainingCoachManagementScrollItemContent& content,
                                                OnClicked onClicked) {
    GetNode().SetName(fmt::format("TrainingCoachManagementScrollItem[{}] ({})", index, content.Trainer->Id));
    Index = index;
    // The card keeps its own copy, which later taps and SetButtons read without reaching into the
    // tab's list.
    _content = content;
    _onClicked = std::move(onClicked);
    SetCoachData(*content.Trainer);
    // Exactly one of the two blocks is active. Both are set every time because a reused card may
    // come from a coach in the other state.
    const bool hasPlayer = content.AssignedPlayer != nullptr;
    _playerInfoParent->SetActive(hasPlayer);
    _noPlayerInfoParent->SetActive(!hasPlayer);
    if (hasPlayer)
        _teamSquadPlayerDataSynchronizer->RefreshComponents(content.AssignedPlayer, content.TeamSquadData, false);
}

// Growth is offered while a trait has room to grow; a coach can always be let go.
void TrainingCoachManagementScrollItem::SetButtons() const {
    // The coach comes from SetData, so a card that has not been filled yet gets no buttons.
    if (!_content)
        return;
    const Ref<Server::Trainer> coach = _content->Trainer;
    // Content without squad data falls back to the current squad, so the popups still receive one
    // if the store has it.
    const Ref<TeamSquadData> squad =
        _content->TeamSquadData ? _content->TeamSquadData : GetState<CurrentTeamDerivativeState>().Squad;
    if (*_growthButton) {
        const auto& statics = GetStore<StaticDataState::Store>();
        _growthButton->SetActive(true);
        // Stays visible but cannot be pressed once all of the coach's traits are at their maximum
        // level.
        _growthButton->SetInteractable(!TrainingCoachHandler::CheckIfAllTraitsMaxLevel(
            *coach, statics.GetCoachTraits(TraitIdTextsOf(*coach)), *statics.PlayerGrowth()));
        // Coach and squad are captured by value, so the click keeps its target even if the card's
        // content is replaced.
        _growthButton->SetOnClick([coach, squad] {
            Dispatch(TrainingCoachManagementPopupRequestedAction{coach, squad, CoachManagementTabs::Growth});
        });
    }
    if (*_fireButton) {
        _fireButton->SetActive(true);
        _fireButton->SetOnClick([coach, squad] {
            Dispatch(TrainingCoachManagementPopupRequestedAction{coach, squad, CoachManagementTabs::Fire});
        });
    }
}

// Closing only hides the tab. The selection is dropped on the next opening, and the rebuild then
// draws that card at ordinary size again.
void TrainingCoachManagementTab::SetOpened(bool opened) {
    GetNode().SetActive(opened);
    if (!opened)
        return;
    _selectedTrainerId.clear();
    RefreshScroll();
}

void TrainingCoachManagementTab::Start() {
    _traitsFilter->SetOnClick([] { OnTraitsFilterButtonClicked(); });
    _gradeFilter->SetOnClick([this] { OnGradeFilterButtonClicked().Forget(); });
    // One handler serves all three stores, as each of them can change which cards appear or what
    // they show.
    Subscribe(&TrainingCoachManagementTab::OnDataUpdated,
              {StoreSubscription::To<CurrentTeamDerivativeState>(), StoreSubscription::To<TrainingCoachState>(),
               StoreSubscription::To<TrainingCoachFiltersState>()});
}

// Nothing waits for the popup. The chosen traits arrive through the filter store, under the same
// source that UpdateFilters reads.
void TrainingCoachManagementTab::OnTraitsFilterButtonClicked() {
    OpenPopup(TrainingCoachTraitsFilterPopupConfig{CoachFilterSource::CoachManagementTab}, PopupStrategy::Keep)
        .Forget();
}

// Waits for the popup merely to turn the arrow back. No result is taken from it; the range shown
// on the tab is read from the store in UpdateFilters.
Task<> TrainingCoachManagementTab::OnGradeFilterButtonClicked() {
    _gradeDropdownButton->SetArrowOrientation(true);
    co_await OpenPopup(TrainingCoachGradeFilterPopupConfig{.ButtonCanvas = *_gradeFilterCanvas,
                                                           .GradeLabel = *_gradeText,
                                                           .FilterSource = CoachFilterSource::CoachManagementTab,
                                                           .IsDarkTheme = true},
                       PopupStrategy::Keep);
    _gradeDropdownButton->SetArrowOrientation(false);
}

void TrainingCoachManagementTab::OnDestroy() {
    // Cleaned up before the pool is cleared, since the grid's release callback puts cards into
    // that pool.
    if (_gridScroll->IsInitialized())
        _gridScroll->CleanUp();
    if (_scrollItemsPool)
        _scrollItemsPool->Clear();
    ComponentEx::OnDestroy();
}

void TrainingCoachManagementTab::OnDataUpdated() {
    const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
    _squadButtons->SetRadioButtonsForPresets([this](int preset) { OnRadioButtonsChanged(preset); },
                                             GetState<CurrentTeamDerivativeState>().Team);
    // Has to come before ConvertData, which filters by the traits and the range stored here.
    UpdateFilters();
    Contents contents = ConvertData(coaches);
    std::ranges::sort(contents, TrainingCoachManagementSorter());
    _trainerItemsData = std::move(contents);
    // Takes the unfiltered coaches: with 23 held and 5 passing the filters, the label still counts
    // 23.
    UpdateTrainersCountLabel(coaches);
    // Cleared before the rebuild, so that CreateItem draws no card as selected.
    _selectedTrainerId.clear();
    RefreshScroll();
}

void TrainingCoachManagementTab::UpdateFilters() {
    const auto& filters = GetState<TrainingCoachFiltersState>();
    _selectedTraitsFiltered = filters.GetSelectedTraitIds(CoachFilterSource::CoachManagementTab);
    _traitsFilterDisplay->SetTraitIds(_selectedTraitsFiltered);
    _selectedGradeRange = filters.GetGradeRange(CoachFilterSource::CoachManagementTab);
    _gradeText->SetText(std::to_string(_selectedGradeRange.first) + " ~ " + std::to_string(_selectedGradeRange.second));
}

bool TrainingCoachManagementTab::IsShownByFilters(const Server::Trainer& coach, const std::vector<int>& traitIds,
                                                  const std::pair<int, int>& gradeRange) {
    // Trait ids are text on the coach but numbers in the filter. One that does not parse is left
    // out and so cannot satisfy a wanted trait.
    std::vector<int> held;
    if (coach.Train)
        for (const auto& [id, level] : coach.Train->Traits)
            if (const auto parsed = ParseTraitId(id))
                held.push_back(*parsed);
    // With traits 3 and 5 wanted and a range of 2 to 4, a coach of grade 4 holding 3, 5 and 7
    // shows, and one holding only 3 does not. With no trait wanted the test holds for everyone,
    // and the grade alone decides.
    const bool hasEveryTrait =
        std::ranges::all_of(traitIds, [&](int wanted) { return std::ranges::find(held, wanted) != held.end(); });
    return hasEveryTrait && coach.Grade >= gradeRange.first && coach.Grade <= gradeRange.second;
}

// Builds a card's content for each coach that passes the filters, in store order; the caller
// sorts. Coaches that have not been loaded give an empty list, which still leads to a valid, empty
// grid.
TrainingCoachManagementTab::Contents
TrainingCoachManagementTab::ConvertData(const std::optional<std::vector<Ref<Server::Trainer>>>& coaches) const {
    Contents contents;
    if (!coaches)
        return contents;
    const auto& current = GetState<CurrentTeamDerivativeState>();
    const Ref<TeamExpanded>& team = current.Team;
    const Ref<TeamSquadData>& squad = current.Squad;
    const auto& statics = GetStore<StaticDataState::Store>();
    const auto& players = GetState<PlayersState>().Cards();
    const auto& localization = Core::ServiceLocator::Get<Localization>();
    for (const auto& coach : *coaches) {
        if (!IsShownByFilters(*coach, _selectedTraitsFiltered, _selectedGradeRange))
            continue;
        Ref<PlayerExpanded> assigned;
        if (team && squad) {
            const auto& squadIds = team->SquadIds();
            // The cast turns a negative index into a very large one, so the single bound check
            // below rejects both ends. With three squads, 0 to 2 find an id, and -1 or 3 mean no
            // player.
            const auto index = static_cast<std::size_t>(squad->Index);
            const auto playerId = index < squadIds.size()
                                      ? TrainingCoachHandler::GetTrainerAssignedPlayerId(*coach, squadIds[index])
                                      : std::nullopt;
            // An empty id counts as nobody assigned, the same as no id at all.
            if (playerId && !playerId->empty()) {
                // An assigned player who is not among the loaded cards leaves the reference null,
                // and the coach's card then shows the empty slot.
                const auto found = std::ranges::find_if(
                    players, [&](const auto& player) { return player->ServerPlayerId() == *playerId; });
                if (found != players.end())
                    assigned = *found;
            }
        }
        // A coach without a localized name gets an empty one, which sorts ahead of the named
        // coaches at the same levels.
        contents.push_back({.Trainer = coach,
                            .CoachLevelInfo = TrainingCoachHandler::MakeCoachLevelInfo(
                                *coach, statics.GetCoachTraits(TraitIdTextsOf(*coach)), *statics.PlayerGrowth()),
                            .CoachName = localization.GetTrainingCoachName(std::to_string(coach->Code)).value_or(""),
                            .AssignedPlayer = assigned,
                            .TeamSquadData = team && squad ? team->FindSquad(squad->Index) : nullptr});
    }
    return contents;
}

void TrainingCoachManagementTab::UpdateTrainersCountLabel(
    const std::optional<std::vector<Ref<Server::Trainer>>>& coaches) const {
    const auto& growth = GetStore<StaticDataState::Store>().PlayerGrowth();
    // Shows 0 as the maximum while the growth settings are not loaded.
    const std::int64_t maximum = growth && growth->Setting ? growth->Setting->TrainingCoachMax : 0;
    _trainersCountLabel->SetKey("$M_TR_COACH_HOLD_VALUE_2311",
                                {std::to_string(coaches ? coaches->size() : 0), std::to_string(maximum)});
}

void TrainingCoachManagementTab::RefreshScroll() {
    float position = 0;
    // The first call has nothing to clean up and starts at the top. Later calls keep the scroll
    // position, so a changed filter or squad does not throw the user back.
    if (_scrollInitialized && _gridScroll->IsInitialized()) {
        position = _gridScroll->GetPosition();
        _gridScroll->CleanUp();
    }
    _scrollInitialized = true;
    // The count and the cards both come from _trainerItemsData, so the list has to be in place
    // before this call.
    _gridScroll->Initialize([this](int index) { return CreateItem(index); },
                            [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); },
                            static_cast<int>(_trainerItemsData.size()));
    _gridScroll->SetPosition(position);
}

BaseAdaptiveScroll::Item TrainingCoachManagementTab::CreateItem(int index) {
    if (index < 0 || index >= std::ssize(_trainerItemsData))
        return {};
    const auto& content = _trainerItemsData[index];
    const bool isSelected = content.Trainer->Id == _selectedTrainerId;
    Handle<TrainingCoachManagementScrollItem> card;
    if (isSelected) {
        // Made from the larger template at the first selection and reused after that. One instance
        // will do, as a single id is held.
        if (!_selectedItemInstance)
            _selectedItemInstance =
                _selectedItemTemplate->Instantiate<TrainingCoachManagementScrollItem>(*_itemsParent);
        _selectedItemInstance->GetNode().SetActive(true);
        card = _selectedItemInstance;
    } else {
        // The pool is built with the first ordinary card. Cards are switched on as they leave it,
        // and OnRelease switches them off on their return.
        if (!_scrollItemsPool)
            _scrollItemsPool.emplace(
                ObjectPool<Handle<TrainingCoachManagementScrollItem>>::Hooks{
                    .Create =
                        [this] { return _itemTemplate->Instantiate<TrainingCoachManagementScrollItem>(*_itemsParent); },
                    .OnGet = [](const auto& item) { item->GetNode().SetActive(true); },
                    .OnRelease = [](const auto& item) { item->OnRelease(); }},
                10'000);
        card = _scrollItemsPool->Get();
    }
    // Has to precede SetButtons, which takes the coach from the content stored here.
    card->SetData(index, content, [this](const auto& tapped) { TrainerSelected(tapped); });
    if (isSelected)
        card->SetButtons();
    return card;
}

void TrainingCoachManagementTab::ReleaseItem(const BaseAdaptiveScroll::Item& item) {
    const Handle<TrainingCoachManagementScrollItem> card = item.As<TrainingCoachManagementScrollItem>();
    if (!card)
        return;
    // The selected card is hidden but kept out of the pool, because its layout differs from the
    // ordinary cards there.
    if (card == _selectedItemInstance)
        card->OnRelease();
    else if (_scrollItemsPool)
        _scrollItemsPool->Release(card);
}

// The switch is only requested here. The grid follows when the team state changes and
// OnDataUpdated runs.
void TrainingCoachManagementTab::OnRadioButtonsChanged(int preset) const {
    if (const Ref<TeamExpanded>& team = GetState<CurrentTeamDerivativeState>().Team)
        Dispatch(ChangeTeamPresetAction{preset, team});
}

void TrainingCoachManagementTab::TrainerSelected(const TrainingCoachManagementScrollItemContent& content) {
    // Copied before the refresh, because content refers to data inside the tapped card and the
    // refresh may give that card another coach. Tapping the selected card again sets the same id,
    // so it stays selected.
    _selectedTrainerId = content.Trainer->Id;
    _gridScroll->Refresh();
}

VEXO_COMPONENT(TrainingCoachManagementTab)
VEXO_COMPONENT(TrainingCoachManagementScrollItem)

} // namespace VEXO::Game::UI
