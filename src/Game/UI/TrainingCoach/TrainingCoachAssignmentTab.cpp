/*
 * Lists the current squad's players with their coaches and lets one row be opened at a time. Store
 * notifications reach OnDataUpdate, which picks the squad data for the chosen tactic, joins
 * players to coaches, sorts the result and hands the scroll a fresh list. The scroll then asks
 * CreateItem for rows and gives them back through ReleaseItem, so the content list, the selected
 * id and the row sizes have to agree whenever the scroll is touched. Taps on presets and on the
 * close button go out as actions, and their effect returns through the subscriptions.
 */
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentTab.h"

#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/TeamsHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/TacticsFilter/TacticsFilterState.h"
#include "Game/Store/Team/TeamActions.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Players/OwnTeamOvr.h"

#include <algorithm>
#include <utility>

namespace VEXO::Game::UI {

void TrainingCoachAssignmentTab::SetOpened(bool opened) {
    _canvas->SetActive(opened);
    if (!opened)
        return;
    // Opening drops any assignment left under way, and the context subscription then unlocks the
    // squad buttons and the tactics dropdown.
    Dispatch(ResetTrainingCoachAssignmentContextAction{});
    // The row left open on the last visit closes with the selection it stood for.
    if (!std::exchange(_selectedPlayerId, {}).empty() && _scroll->IsInitialized())
        _scroll->UpdateSizes(ItemSizes());
}

void TrainingCoachAssignmentTab::OnShow() const {
    if (_tacticsFilterDropdownController->IsInitialized())
        _tacticsFilterDropdownController->Close();
}

// Returns true only when an open tactics list was closed here. In every other case the press is
// left for the caller to handle.
bool TrainingCoachAssignmentTab::ProcessAndroidBackButton() const {
    if (!_tacticsFilterDropdownController->IsInitialized() || !_tacticsFilterDropdownController->IsOpen())
        return false;
    _tacticsFilterDropdownController->Close();
    return true;
}

void TrainingCoachAssignmentTab::Start() {
    // The button hides nothing itself. It resets the context, and OnCoachAssignmentContextChanged
    // hides the selection panel once the store reports the change.
    _closeAssignmentSelectionButton->SetOnClick([] { Dispatch(ResetTrainingCoachAssignmentContextAction{}); });
    Subscribe<CurrentTeamDerivativeState>(&TrainingCoachAssignmentTab::OnPresetIdChanged);
    Subscribe(&TrainingCoachAssignmentTab::OnDataUpdate,
              {StoreSubscription::To<TrainingCoachState>(), StoreSubscription::To<CurrentTeamDerivativeState>(),
               StoreSubscription::To<PlayersState>(PlayersState::DataGroupExpandedPlayers),
               StoreSubscription::To<TacticsFilterState>()});
    Subscribe<TrainingCoachAssignmentState>(&TrainingCoachAssignmentTab::OnCoachAssignmentContextChanged);
}

void TrainingCoachAssignmentTab::OnDestroy() {
    // The scroll goes first because its release callback hands rows to the pool, which has to be
    // there still to take them.
    if (_scroll->IsInitialized())
        _scroll->CleanUp();
    if (_itemsPool)
        _itemsPool->Clear();
    ComponentEx::OnDestroy();
}

// Loads the tactics of the team's selected squad into the filter. Without a team or a matching
// squad nothing is dispatched, and the filter keeps what it had.
void TrainingCoachAssignmentTab::OnPresetIdChanged() {
    const Ref<TeamExpanded>& team = GetState<CurrentTeamDerivativeState>().Team;
    const int preset = team ? static_cast<int>(team->SelectedSquad()) : 0;
    const auto squad = team ? team->FindSquad(preset) : nullptr;
    if (squad)
        Dispatch(SetTacticsAction{squad->Tactics, squad->LatestTacticId()});
}

void TrainingCoachAssignmentTab::OnCoachAssignmentContextChanged() {
    const bool isActive = GetState<TrainingCoachAssignmentState>().IsContextSet();
    _assignmentSelectionTab->SetActive(isActive);
    // Squad and tactic are locked together while a context is set, since a change of either would
    // rebuild the list under the assignment.
    for (int index = 0; index < _squadRadioButtons->Count(); ++index)
        _squadRadioButtons->At(index).SetInteractable(!isActive);
    _tacticsFilterDropdownController->SetInteractable(!isActive);
}

void TrainingCoachAssignmentTab::OnPresetSelected(int preset) {
    if (const Ref<TeamExpanded>& team = GetState<CurrentTeamDerivativeState>().Team)
        Dispatch(ChangeTeamPresetAction{preset, team});
}

void TrainingCoachAssignmentTab::MarkAssignmentAnimations(const Contents& previous, Contents& next) {
    for (auto& content : next) {
        // Players are matched by id, not by position, because a new coach or tactic can sort the
        // same player into another place.
        const auto before = std::ranges::find_if(previous, [&](const auto& old) {
            return old.Player->ServerPlayerId() == content.Player->ServerPlayerId();
        });
        // A player who was not in the previous list is left unmarked, so the first list, compared
        // with an empty one, animates nothing.
        if (before == previous.end())
            continue;
        // No coach to A marks the row, and so does A to B. A to A and A to no coach do not.
        content.PlayerAssignedAnimation =
            (!before->Trainer && content.Trainer) ||
            (before->Trainer && content.Trainer && before->Trainer->Id != content.Trainer->Id);
    }
}

void TrainingCoachAssignmentTab::OnDataUpdate() {
    const auto& coaches = GetState<TrainingCoachState>().TrainingCoaches;
    const auto& filter = GetState<TacticsFilterState>();
    const Ref<const PlayerList>& registered = GetState<PlayersState>().RegisteredCards;
    const PlayerList& players = *registered;
    // With three tactics the indexes 0 to 2 count as a choice, while -1 or 3 leave the tactic
    // null.
    const bool hasTactic = filter.SelectedTacticIndex >= 0 && filter.SelectedTacticIndex < std::ssize(filter.Tactics);
    const Ref<Server::Tactic> tactic = hasTactic ? filter.Tactics[filter.SelectedTacticIndex] : nullptr;
    const Ref<TeamSquadData>& squad = GetState<CurrentTeamDerivativeState>().Squad;
    if (!squad)
        return;
    // Holds the squad as the store has it, not the tactic variant made below, so that the
    // comparison is between store objects.
    Sources sources{.Team = GetState<CurrentTeamDerivativeState>().Team,
                    .Squad = squad,
                    .Tactics = filter.Tactics,
                    .TacticIndex = filter.SelectedTacticIndex,
                    .Coaches = coaches,
                    .Players = registered,
                    .Colours = GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData};
    if (_listedFrom == sources)
        return;
    _playersData = players;
    // The id is copied before _squadData is replaced, as it is the only trace of the squad that
    // the old list showed.
    const std::optional<std::string> previousSquadId = _squadData ? std::optional(_squadData->Id()) : std::nullopt;
    // A chosen tactic needs its own variant of the squad. Positions, statuses and the rows
    // themselves read this variant, not the store's squad.
    _squadData =
        hasTactic ? TeamsHandler::GetTeamSquadDataVariant(*squad, filter.Tactics, filter.SelectedTacticIndex) : squad;
    // False on the first run, when there is no previous squad.
    const bool squadChanged = previousSquadId && *previousSquadId != _squadData->Id();
    // Runs ahead of the check below, so the counters are right even while coaches or a tactic are
    // still to come. Leaving there also skips the recording of the sources, so the next
    // notification tries again.
    UpdateCounters();
    if (!coaches || !tactic)
        return;
    _squadRadioButtons->SetRadioButtonsForPresets([this](int preset) { OnPresetSelected(preset); },
                                                  GetState<CurrentTeamDerivativeState>().Team);
    _trainersData.clear();
    for (const auto& coach : *coaches)
        _trainersData.emplace(coach->Id, coach);
    _tacticFilterValue = tactic;

    Contents contents;
    for (const auto& player : _playersData) {
        const auto info = TrainingCoachHandler::GetSquadAssignedTrainerInfo(*player, _squadData->Id());
        // A trainer id that is not among the loaded coaches ends as a null trainer, and the row is
        // built without a coach.
        const auto coach = info ? _trainersData.find(info->Trainerid) : _trainersData.end();
        const auto position = PlayerPositionHandler::GetPlayerPositionWithTactic(*player, *_squadData, tactic);
        contents.push_back({.Player = player,
                            .Position = position,
                            .Status = PlayerPositionHandler::GetPlayerStatus(*player, position, *_squadData),
                            .Trainer = coach == _trainersData.end() ? nullptr : coach->second});
    }
    std::ranges::sort(contents, PlayerTacticsSorter());
    // Another squad has other assignments, so differences from the old list are no news there: the
    // selection is dropped and no row is marked. Within the same squad the selection stays.
    if (squadChanged)
        _selectedPlayerId.clear();
    else
        MarkAssignmentAnimations(_playerItemsData, contents);
    // Moved in only after the marking, which reads the old list, and before Initialize, whose
    // sizes and rows come from the new one.
    _playerItemsData = std::move(contents);

    // Initialize starts the scroll anew, so the old position is carried across the rebuild.
    float position = 0;
    if (_scroll->IsInitialized()) {
        position = _scroll->GetPosition();
        _scroll->CleanUp();
    }
    _scroll->Initialize([this](int index) { return CreateItem(index); },
                        [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); }, ItemSizes());
    _scroll->SetPosition(position);
    // Recorded last, so that sources count as listed only once their list stands.
    _listedFrom = std::move(sources);
}

// Counts over all registered players in _playersData for the squad now in _squadData, so both have
// to be set first. The colour changes from the default at the first assigned coach.
void TrainingCoachAssignmentTab::UpdateCounters() {
    const auto assigned = std::ranges::count_if(_playersData, [this](const auto& player) {
        return TrainingCoachHandler::GetSquadAssignedTrainerInfo(*player, _squadData->Id()) != nullptr;
    });
    _registeredPlayersCounter->SetText(std::to_string(_playersData.size()));
    _assignedCoachesCounter->SetText(std::to_string(assigned));
    _assignedCoachesCounter->SetColor(assigned < 1 ? *_defaultAssignedCoachesColor : *_assignedCoachesColor);
}

// Gives one size per content in list order. With the default sizes, three rows with the second
// selected give 176, 266, 176; an empty selected id leaves all of them at 176.
std::vector<float> TrainingCoachAssignmentTab::ItemSizes() const {
    std::vector<float> sizes;
    for (const auto& content : _playerItemsData)
        sizes.push_back(content.Player->ServerPlayerId() == _selectedPlayerId ? *_selectedItemSize : *_itemSize);
    return sizes;
}

BaseAdaptiveScroll::Item TrainingCoachAssignmentTab::CreateItem(int index) {
    if (index < 0 || index >= std::ssize(_playerItemsData))
        return {};
    const auto& content = _playerItemsData[index];
    const bool isSelected = content.Player->ServerPlayerId() == _selectedPlayerId;
    Handle<TrainingCoachAssignmentScrollItem> row;
    if (isSelected) {
        // The large row has its own template and a single instance, made at first need and then
        // reused. That is enough because one id at most is selected.
        if (!_selectedItemInstance)
            _selectedItemInstance =
                _selectedItemTemplate->Instantiate<TrainingCoachAssignmentScrollItem>(*_itemsParent);
        _selectedItemInstance->GetNode().SetActive(true);
        row = _selectedItemInstance;
    } else {
        if (!_itemsPool) {
            _itemsPool.emplace(ObjectPool<Handle<TrainingCoachAssignmentScrollItem>>::Hooks{
                .Create =
                    [this] { return _itemTemplate->Instantiate<TrainingCoachAssignmentScrollItem>(*_itemsParent); },
                .OnGet = [](const auto& item) { item->GetNode().SetActive(true); },
                .OnRelease = [](const auto& item) { item->OnRelease(); }});
            // The rows that the layout built with the screen wait in the pool, so that the first list builds none.
            for (const Handle<TrainingCoachAssignmentScrollItem>& spare : std::exchange(*_spareRows, {})) {
                if (!spare)
                    continue;
                spare->GetNode().SetParent(*_itemsParent);
                // Spares lie inactive in the pool, and OnGet turns a row on when it is taken.
                spare->GetNode().SetActive(false);
                _itemsPool->Release(spare);
            }
        }
        row = _itemsPool->Get();
    }
    // Keeps track of the rows now in the scroll, which PlayerSelected walks to carry animations
    // over.
    _scrollItems.push_back(row);
    // The rows rate their cards as the squad does, team colours included.
    std::optional<PlayerInfoOverrides> overrides;
    if (_squadData)
        overrides = SquadColourOverrides(*content.Player, _squadData,
                                         GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData);
    row->SetData(
        index, content, _squadData, _tacticFilterValue, [this](int tapped) { PlayerSelected(tapped); }, overrides);
    if (isSelected)
        row->SetButtons();
    return row;
}

// A row goes back to the pool wherever it stood, even past the end of a list that has shrunk; kept out, it would
// linger as a ghost row.
void TrainingCoachAssignmentTab::ReleaseItem(const BaseAdaptiveScroll::Item& item) {
    const Handle<TrainingCoachAssignmentScrollItem> row = item.As<TrainingCoachAssignmentScrollItem>();
    if (!row)
        return;
    // Taken off the live list before it is released, so that PlayerSelected does not read a row
    // waiting in the pool.
    std::erase(_scrollItems, row);
    // The selected row never enters the pool, where it could come back as an ordinary row with the
    // wrong layout.
    if (row == _selectedItemInstance)
        row->OnRelease();
    else if (_itemsPool)
        _itemsPool->Release(row);
}

void TrainingCoachAssignmentTab::PlayerSelected(int index) {
    // The marks have served once the list was shown. Left set, they would be handed to the rows
    // again as the new sizes take effect.
    for (auto& content : _playerItemsData)
        content.PlayerAssignedAnimation = false;
    _selectedPlayerId.clear();
    if (index >= 0 && index < std::ssize(_playerItemsData))
        _selectedPlayerId = _playerItemsData[index].Player->ServerPlayerId();
    // Changing sizes can give a player another row object, so running animations are saved by
    // player id and put back afterwards. Progress of 0.4 is kept, while 0 and 1 mean nothing is
    // running and are passed over.
    std::map<std::string, float> progress;
    for (const auto& row : _scrollItems) {
        const float value = row->AssignAnimationProgress();
        if (value > 0 && value < 1)
            progress[row->PlayerId()] = value;
    }
    _scroll->UpdateSizes(ItemSizes());
    for (const auto& row : _scrollItems)
        if (const auto found = progress.find(row->PlayerId()); found != progress.end())
            row->SetAssignAnimationProgress(found->second);
    // A negative index clears the selection and leaves the scroll where it is.
    if (index >= 0)
        _scroll->SnapToEdgeIfItemNotFullyVisible(index);
}

VEXO_COMPONENT(TrainingCoachAssignmentTab)

} // namespace VEXO::Game::UI
