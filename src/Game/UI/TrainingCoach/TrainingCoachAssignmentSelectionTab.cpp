/*
 * Lists a squad's players so that a tap can give, take or swap a coach for the player who waits. A
 * change of the assignment context or of the players runs OnDataUpdate, which gathers the squad's
 * coaches, finds the waiting player's coach, computes the rows through ConvertData and rebuilds
 * the scroll. The scroll then asks CreateItem for pooled rows, whose taps come back to
 * ItemSelected as indexes into the same row data. ItemSelected dispatches an action and leaves the
 * displayed data alone.
 */
#include "Core/UI/ComponentEx.h"
#include "Engine/Base/ObjectPool.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachChoices.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/Players/PlayersSelectors.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentScrollItem.h"

#include <algorithm>
#include <map>

namespace VEXO::Game::UI {

/// The players of the squad of the assignment under way, each with his coach there. A tap moves or swaps coaches
/// between that player and the one who waits; the coaches free in the squad are one button away.
class TrainingCoachAssignmentSelectionTab final : public Core::UI::ComponentEx {
public:
    using Contents = std::vector<TrainingCoachAssignmentScrollItemContent>;
    using Coaches = std::map<std::string, Ref<Server::Trainer>>;

    /// The rows for player P waiting in squad S: which can be tapped and which are washed over, by who coaches whom.
    static Contents ConvertData(const PlayerList& players, const Coaches& coaches, const PlayerExpanded& context,
                                const TeamSquadData& squad) {
        // Gives null both for a player without an assignment in this squad and for one whose coach
        // is not in the given map.
        const auto coachOf = [&](const PlayerExpanded& player) -> Ref<Server::Trainer> {
            const auto info = TrainingCoachHandler::GetSquadAssignedTrainerInfo(player, squad.Id());
            const auto found = info ? coaches.find(info->Trainerid) : coaches.end();
            return found == coaches.end() ? nullptr : found->second;
        };
        const auto contextCoach = coachOf(context);
        Contents rows;
        for (const auto& player : players) {
            const auto rowCoach = coachOf(*player);
            const auto position = PlayerPositionHandler::GetPlayerPosition(*player, squad);
            TrainingCoachAssignmentScrollItemContent row{
                .Player = player,
                .Position = position,
                .Status = PlayerPositionHandler::GetPlayerStatus(*player, position, squad),
                .Trainer = rowCoach};
            // The flags are, in order: the row has a coach, it is the waiting player's own row, he
            // has a coach, his coach fits this player, this row's coach fits him. A missing coach
            // counts as fitting, which also keeps null from being dereferenced. If he has no coach
            // and the row has coach A, the flags are true, false, false, true and whether A fits
            // him.
            const auto state = TrainingCoachChoices::SelectionRowState(
                rowCoach != nullptr, player->ServerPlayerId() == context.ServerPlayerId(), contextCoach != nullptr,
                !contextCoach || TrainingCoachHandler::IsCoachAssignable(*contextCoach, *player),
                !rowCoach || TrainingCoachHandler::IsCoachAssignable(*rowCoach, context));
            row.IsEnabled = state.IsEnabled;
            row.IsDimmed = state.IsDimmed;
            rows.push_back(std::move(row));
        }
        // Stable, so players of equal status and position, such as two substitutes, keep their
        // order from the player list instead of trading places on a rebuild.
        std::ranges::stable_sort(rows, PlayerTacticsSorter());
        return rows;
    }

private:
    void Start() override {
        _unAssignedCoachesButton->SetOnClick([] { OnUnAssignedCoachesButtonClick(); });
        const auto& registry = Core::ServiceLocator::Get<Core::Store::StoreRegistry>();
        Observe(
            GetStore<TrainingCoachAssignmentState::Store>()
                .SelectCoachAssignmentContext(DestroyCancellationToken())
                .CombineLatest(PlayersSelectors::SelectExpandedRegisteredPlayers(registry, DestroyCancellationToken()),
                               [](const TrainingCoachAssignmentState::Store::Context& context,
                                  const PlayerList& players) { return std::pair(context, players); }),
            [this](const auto& data) { OnDataUpdate(data.first, data.second); });
    }

    void OnDestroy() override {
        // The scroll goes first, so that rows it hands back through ReleaseItem reach the pool
        // before the pool is cleared.
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
        if (_pool)
            _pool->Clear();
        ComponentEx::OnDestroy();
    }

    static void OnUnAssignedCoachesButtonClick() {
        OpenPopup(UnAssignedCoachesPopupConfig{CoachFilterSource::CoachAssignmentTab}, PopupStrategy::Keep).Forget();
    }

    void OnDataUpdate(const TrainingCoachAssignmentState::Store::Context& context, const PlayerList& players) {
        _playerContext = std::get<0>(context);
        _squadContext = std::get<1>(context);
        _tacticFilterContext = std::get<2>(context);
        _playersData = players;
        // Coaches and teams are read as they stand at this moment; the observer set up in Start
        // follows only the context and the players.
        const auto& state = GetState<TrainingCoachState>();
        // Needed because emplace keeps an existing entry: without it, an outdated record would
        // survive under the same coach id, and coaches of a former squad would stay in the map.
        _trainersData.clear();
        const auto& teams = GetState<TeamState>().ServerTeams;
        const auto bySquad = TrainingCoachHandler::BuildReserveTrainersSquadList(
            state.TrainingCoaches ? &*state.TrainingCoaches : nullptr, teams ? *teams : ServerTeamList());
        if (const auto found = bySquad.find(_squadContext->Id()); found != bySquad.end())
            for (const auto& coach : found->second)
                _trainersData.emplace(coach->Id, coach);
        const auto info = TrainingCoachHandler::GetSquadAssignedTrainerInfo(*_playerContext, _squadContext->Id());
        const auto coach = info ? _trainersData.find(info->Trainerid) : _trainersData.end();
        // Null when the player has no coach or the coach is not among this squad's. The header and
        // ItemSelected both branch on it, so it is set before SetHeaderData runs.
        _trainerContext = coach == _trainersData.end() ? nullptr : coach->second;
        _playerItemsData = ConvertData(_playersData, _trainersData, *_playerContext, *_squadContext);
        SetHeaderData();

        float position = 0;
        if (_scroll->IsInitialized()) {
            // Read before the clean-up and restored after Initialize, so that a data update does
            // not throw the user back to the top. The first run starts at 0.
            position = _scroll->GetPosition();
            _scroll->CleanUp();
        }
        // Free means free in this squad: a coach who trains someone in squad 1 only still counts
        // when the context is squad 2.
        const bool hasFreeCoach =
            state.TrainingCoaches && std::ranges::any_of(*state.TrainingCoaches, [&](const auto& c) {
                return !TrainingCoachHandler::GetTrainerAssignedPlayerId(*c, _squadContext->Id());
            });
        _bottomPanel->SetActive(hasFreeCoach);
        // One equal size is passed per row, so 20 players with the default size give 20 entries of
        // 176.
        _scroll->Initialize([this](int index) { return CreateItem(index); },
                            [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); },
                            std::vector<float>(_playerItemsData.size(), *_itemSize));
        _scroll->SetPosition(position);
    }

    void SetHeaderData() const {
        _noCoachHeader->SetActive(_trainerContext == nullptr);
        _coachHeader->SetActive(_trainerContext != nullptr);
        _playerName->SetText(_playerContext->Name);
        // Without a coach the card keeps its old content, but its header has just been hidden.
        if (_trainerContext)
            _coachInfoDisplay->SetCoachData(*_trainerContext);
    }

    BaseAdaptiveScroll::Item CreateItem(int index) {
        if (index < 0 || index >= std::ssize(_playerItemsData))
            return {};
        // Built when the first row is requested. A released row deactivates itself in its
        // OnRelease, so OnGet has to switch it on again; the row's own OnCreate does that only for
        // a new one.
        if (!_pool)
            _pool.emplace(ObjectPool<Handle<TrainingCoachAssignmentScrollItem>>::Hooks{
                .Create =
                    [this] { return _rowTemplate->Instantiate<TrainingCoachAssignmentScrollItem>(*_itemsParent); },
                .OnGet = [](const auto& row) { row->GetNode().SetActive(true); },
                .OnRelease = [](const auto& row) { row->OnRelease(); }});
        const auto row = _pool->Get();
        // The index handed to the row returns through the tap callback, so it must be the position
        // in _playerItemsData.
        row->SetData(
            index, _playerItemsData[index], _squadContext, nullptr, [this](int tapped) { ItemSelected(tapped); },
            std::nullopt);
        return row;
    }

    void ReleaseItem(const BaseAdaptiveScroll::Item& item) {
        // The check on the row matters because CreateItem returns an empty item for an index out
        // of range.
        if (const auto row = item.As<TrainingCoachAssignmentScrollItem>(); row && _pool)
            _pool->Release(row);
    }

    void Refuse() const {
        _notifications->ShowNotification(
            Core::ServiceLocator::Get<Localization>().GetStringByPrefix("$M_TR_COACH_ASSIGN_TOOLTIP_DESC_01"), false);
    }

    // Say P waits with coach C, and the tapped player Q has coach R. With both coaches present
    // they are swapped; with only R, he is assigned to P; with only C, he is assigned to Q; with
    // neither, nothing happens. Each coach who would move must first be assignable to his new
    // player.
    void ItemSelected(int index) const {
        if (!_playerContext || !_squadContext) {
            Loggers::DefaultLogger.LogError("Context is not set.");
            return;
        }
        if (index < 0 || index >= std::ssize(_playerItemsData))
            return;
        const auto& row = _playerItemsData[index];
        const auto& squadId = _squadContext->Id();
        // Comes before the split on the row's coach because C would go to Q in a swap as well as
        // in a plain assignment.
        if (_trainerContext && !TrainingCoachHandler::IsCoachAssignable(*_trainerContext, *row.Player)) {
            Refuse();
            return;
        }
        if (row.Trainer) {
            if (!TrainingCoachHandler::IsCoachAssignable(*row.Trainer, *_playerContext)) {
                // The notice appears only if P has a coach to swap; otherwise an unsuitable R ends
                // the tap silently.
                if (_trainerContext)
                    Refuse();
                return;
            }
            if (_trainerContext)
                Dispatch(TrainingCoachSwapAction{_trainerContext->Id, row.Trainer->Id, squadId});
            else
                Dispatch(TrainingCoachAssignAction{row.Trainer->Id, _playerContext->ServerPlayerId(), squadId});
            return;
        }
        if (_trainerContext)
            Dispatch(TrainingCoachAssignAction{_trainerContext->Id, row.Player->ServerPlayerId(), squadId});
    }

    Bound<AdaptiveScroll> _scroll{this, "selectionList"};
    Bound<Template> _rowTemplate{this, "selectionRowTemplate"};
    Bound<Node> _itemsParent{this, "selectionItemsParent"};
    Bound<Node> _noCoachHeader{this, "noCoachHeader"};
    Bound<Node> _coachHeader{this, "coachHeader"};
    Bound<Text> _playerName{this, "playerName"};
    Bound<Node> _bottomPanel{this, "bottomPanel"};
    Bound<CoachInfoDisplay> _coachInfoDisplay{this, "contextCoachCard"};
    Bound<Button> _unAssignedCoachesButton{this, "unAssignedCoachesButton"};
    Bound<float> _itemSize{this, "itemSize", 176.0F};
    Core::Inject<INotificationManager> _notifications;

    PlayerList _playersData;
    // The context squad's coaches by id. If an id occurs twice, the first record is kept.
    Coaches _trainersData;
    Contents _playerItemsData;
    Ref<PlayerExpanded> _playerContext;
    Ref<TeamSquadData> _squadContext;
    Ref<Server::Trainer> _trainerContext;
    Ref<Server::Tactic> _tacticFilterContext;
    // Empty until a first row is created, which is why OnDestroy and ReleaseItem test it.
    std::optional<ObjectPool<Handle<TrainingCoachAssignmentScrollItem>>> _pool;
};

VEXO_COMPONENT(TrainingCoachAssignmentSelectionTab)

} // namespace VEXO::Game::UI
