/*
 * Lists the coaches still free in the squad of the current assignment and gives the tapped one to
 * the waiting player. The stores' context and coach list feed _trainersData, the filter state
 * feeds the selected traits and grades, and a change of either ends in RefreshScroll, which
 * rebuilds the rows through ConvertData, sorts them and lays out the scroll anew. The scroll gets
 * its row objects from CreateItem and returns them through ReleaseItem. A tap comes back as an
 * index into _trainerItemsData, so an index holds only until the next rebuild or sort.
 */
#include "Core/UI/Popup.h"
#include "Engine/Base/ObjectPool.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Localization/Localization.h"
#include "Game/Logger/Loggers.h"
#include "Game/Navigation/TrainingCoachPopups.h"
#include "Game/Notifications/INotificationManager.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/TrainingCoach/TrainingCoachAssignmentState.h"
#include "Game/Store/TrainingCoach/TrainingCoachFiltersState.h"
#include "Game/Store/TrainingCoach/TrainingCoachState.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TrainingCoach/TrainingCoachManagementTab.h"
#include "Game/UI/TrainingCoach/UnAssignedCoachesScrollItem.h"

namespace VEXO::Game::UI {

/// The coaches without a player in the squad of the assignment under way, narrowed by traits and grades and sorted; a
/// tap gives the coach to the player who waits. The filters last while the popup is open.
class UnAssignedCoachesPopup final : public Core::UI::PopupOf<UnAssignedCoachesPopupConfig> {
public:
    /// The coaches that train nobody in the squad, in the order of the list.
    static std::vector<Ref<Server::Trainer>> FreeCoaches(const std::vector<Ref<Server::Trainer>>& coaches,
                                                         const std::string& squadId) {
        std::vector<Ref<Server::Trainer>> free;
        // An empty result from GetTrainerAssignedPlayerId means that the coach trains nobody in
        // this squad. Only the given squad is asked about, and the order of the input is kept.
        for (const auto& coach : coaches)
            if (!TrainingCoachHandler::GetTrainerAssignedPlayerId(*coach, squadId))
                free.push_back(coach);
        return free;
    }

private:
    using Contents = std::vector<UnAssignedCoachesScrollItemContent>;

    void Start() override {
        // Read first, because the filter handler and the grade popup take their FilterSource from
        // it.
        _config = GetConfig();
        for (const Node& button : *_closeButtons)
            Button(button).SetOnClick([] { Close({}); });
        _traitsFilterButton->SetOnClick([] { OnTraitsFilterButtonClicked(); });
        _gradeFilterButton->SetOnClick([this] { ShowGradeFilterPopup().Forget(); });
        // A change of sorter reorders the rows already built, so nothing is converted or filtered
        // again. The rows all have the same size, so the scroll needs a refresh but no new layout.
        _sorters->Setup([this] {
            _sorters->Sort(_trainerItemsData);
            _scroll->Refresh();
        });
        // CombineLatest emits once both sources have a value and again whenever either changes, so
        // a new player or squad and a changed coach list take the same path.
        Observe(
            GetStore<TrainingCoachAssignmentState::Store>()
                .SelectCoachAssignmentContext(DestroyCancellationToken())
                .CombineLatest(GetStore<TrainingCoachState::Store>().SelectTrainingCoaches(DestroyCancellationToken()),
                               [](const TrainingCoachAssignmentState::Store::Context& context,
                                  const TrainerList& coaches) { return std::pair(context, coaches); }),
            [this](const auto& data) {
                _playerContext = std::get<0>(data.first);
                _squadContext = std::get<1>(data.first);
                // Without a squad there is no id to test the coaches against, so the list is left
                // empty.
                _trainersData = _squadContext ? FreeCoaches(data.second, _squadContext->Id()) : TrainerList();
                RefreshScroll();
            });
        Subscribe<TrainingCoachFiltersState>(&UnAssignedCoachesPopup::OnFiltersChanged);
    }

    void OnAndroidBackButton() override { Close({}); }

    void OnClose() override {
        PopupOf::OnClose();
        if (_config)
            Dispatch(TrainingCoachFiltersClearedAction{_config->FilterSource});
    }

    void OnDestroy() override {
        // The scroll goes first, because its release callback puts rows back into _pool. The pool
        // is cleared after that, and it does not exist if no ordinary row was needed.
        if (_scroll->IsInitialized())
            _scroll->CleanUp();
        if (_pool)
            _pool->Clear();
        PopupOf::OnDestroy();
    }

    void OnFiltersChanged() {
        const auto& filters = GetState<TrainingCoachFiltersState>();
        _selectedTraitsFiltered = filters.GetSelectedTraitIds(_config->FilterSource);
        _selectedGradeRange = filters.GetGradeRange(_config->FilterSource);
        _traitsFilterDisplay->SetTraitIds(_selectedTraitsFiltered);
        // A range from 2 to 5 reads "2 ~ 5".
        _gradeLabel->SetText(std::to_string(_selectedGradeRange.first) + " ~ " +
                             std::to_string(_selectedGradeRange.second));
        // The new filters may leave out the selected coach, so the selection is dropped. An update
        // from the stores keeps it.
        _selectedTrainerId.clear();
        RefreshScroll();
    }

    Contents ConvertData() const {
        Contents rows;
        // OnFiltersChanged also leads here through RefreshScroll and does not look at the context
        // itself. Without both parts the list comes out empty.
        if (!_playerContext || !_squadContext) {
            Loggers::DefaultLogger.LogError("Context is not set.");
            return rows;
        }
        const auto& statics = GetStore<StaticDataState::Store>();
        const auto& localization = Core::ServiceLocator::Get<Localization>();
        for (const auto& coach : _trainersData) {
            if (!TrainingCoachManagementTab::IsShownByFilters(*coach, _selectedTraitsFiltered, _selectedGradeRange))
                continue;
            std::vector<std::string> keys;
            if (coach->Train)
                for (const auto& [id, level] : coach->Train->Traits)
                    keys.push_back(id);
            // IsEnabled only tells the row how to look; ItemSelected asks IsCoachAssignable again
            // when the row is tapped. A coach without a localized name gets an empty one.
            rows.push_back({.Trainer = coach,
                            .IsEnabled = TrainingCoachHandler::IsCoachAssignable(*coach, *_playerContext),
                            .IsSpecial = TrainingCoachHandler::IsSpecialCoach(*coach),
                            .CoachLevelInfo = TrainingCoachHandler::MakeCoachLevelInfo(
                                *coach, statics.GetCoachTraits(keys), *statics.PlayerGrowth()),
                            .CoachName = localization.GetTrainingCoachName(std::to_string(coach->Code)).value_or("")});
        }
        return rows;
    }

    // Rebuilds the whole list and puts the scroll back where it was. The position is read before
    // CleanUp and set after Initialize, since the layout is made anew in between; on the first
    // call it is 0.
    void RefreshScroll() {
        _trainerItemsData = ConvertData();
        _sorters->Sort(_trainerItemsData);
        float position = 0;
        if (_scroll->IsInitialized()) {
            position = _scroll->GetPosition();
            _scroll->CleanUp();
        }
        _scroll->Initialize([this](int index) { return CreateItem(index); },
                            [this](const BaseAdaptiveScroll::Item& item) { ReleaseItem(item); },
                            std::vector<float>(_trainerItemsData.size(), *_itemSize));
        _scroll->SetPosition(position);
    }

    // The selected coach gets the one instance of the selected template, made at the first need,
    // and the others get an ordinary row from the pool. An index outside the list gives an empty
    // item.
    BaseAdaptiveScroll::Item CreateItem(int index) {
        if (index < 0 || index >= std::ssize(_trainerItemsData))
            return {};
        const auto& content = _trainerItemsData[index];
        Handle<UnAssignedCoachesScrollItem> row;
        if (content.Trainer->Id == _selectedTrainerId) {
            if (!_selectedItemInstance)
                _selectedItemInstance = _selectedRowTemplate->Instantiate<UnAssignedCoachesScrollItem>(*_itemsParent);
            _selectedItemInstance->GetNode().SetActive(true);
            row = _selectedItemInstance;
        } else {
            if (!_pool)
                _pool.emplace(ObjectPool<Handle<UnAssignedCoachesScrollItem>>::Hooks{
                    .Create = [this] { return _rowTemplate->Instantiate<UnAssignedCoachesScrollItem>(*_itemsParent); },
                    .OnGet = [](const auto& item) { item->GetNode().SetActive(true); },
                    .OnRelease = [](const auto& item) { item->OnRelease(); }});
            row = _pool->Get();
        }
        row->SetData(index, content, [this](int tapped) { ItemSelected(tapped); });
        return row;
    }

    void ReleaseItem(const BaseAdaptiveScroll::Item& item) {
        const auto row = item.As<UnAssignedCoachesScrollItem>();
        if (!row)
            return;
        // The selected instance did not come from _pool. Released into it, the instance could be
        // handed out later as an ordinary row.
        if (row == _selectedItemInstance)
            row->OnRelease();
        else if (_pool)
            _pool->Release(row);
    }

    void ItemSelected(int index) {
        if (!_playerContext || !_squadContext) {
            Loggers::DefaultLogger.LogError("Context is not set.");
            return;
        }
        if (index < 0 || index >= std::ssize(_trainerItemsData))
            return;
        // Copies are taken before RefreshScroll replaces _trainerItemsData, where a reference into
        // the old rows would dangle. The player and the squad id also stay those of the moment of
        // the tap.
        const Ref<Server::Trainer> coach = _trainerItemsData[index].Trainer;
        const auto player = _playerContext;
        const std::string squadId = _squadContext->Id();
        _selectedTrainerId = coach->Id;
        RefreshScroll();
        // A coach who cannot be assigned stays selected, and the popup stays open so that another
        // one can be picked.
        if (!TrainingCoachHandler::IsCoachAssignable(*coach, *player)) {
            _notifications->ShowNotification(
                Core::ServiceLocator::Get<Localization>().GetStringByPrefix("$M_TR_COACH_ASSIGN_TOOLTIP_DESC_01"),
                false);
            return;
        }
        // A player who already has a coach in this squad needs a swap, which names both coaches.
        // With coach 7 in place and coach 9 tapped, the action carries 9 first and then 7.
        if (const auto present = TrainingCoachHandler::GetSquadAssignedTrainerInfo(*player, squadId))
            Dispatch(TrainingCoachSwapAction{coach->Id, present->Trainerid, squadId});
        else
            Dispatch(TrainingCoachAssignAction{coach->Id, player->ServerPlayerId(), squadId});
        Close({});
    }

    static void OnTraitsFilterButtonClicked() {
        OpenPopup(TrainingCoachTraitsFilterPopupConfig{CoachFilterSource::CoachAssignmentTab}, PopupStrategy::Keep)
            .Forget();
    }

    // The coroutine waits at co_await while the grade popup is open, so the arrow stays turned for
    // that time and turns back afterwards.
    Task<> ShowGradeFilterPopup() {
        _gradeDropdownButton->SetArrowOrientation(true);
        co_await OpenPopup(TrainingCoachGradeFilterPopupConfig{.ButtonCanvas = *_gradeButtonCanvas,
                                                               .GradeLabel = *_gradeLabel,
                                                               .FilterSource = _config->FilterSource,
                                                               .IsDarkTheme = false},
                           PopupStrategy::Keep);
        _gradeDropdownButton->SetArrowOrientation(false);
    }

    // The list's own scroll bar shows while it moves and fades once it rests.
    Bound<AdaptiveScroll> _scroll{this, "coachList"};
    Bound<Template> _rowTemplate{this, "rowTemplate"};
    Bound<Template> _selectedRowTemplate{this, "selectedRowTemplate"};
    Bound<Node> _itemsParent{this, "itemsParent"};
    Bound<Button> _traitsFilterButton{this, "traitsFilter"};
    Bound<TraitsDisplay> _traitsFilterDisplay{this, "traitsFilterDisplay"};
    Bound<Button> _gradeFilterButton{this, "gradeFilter"};
    // Bound to the same name as _gradeFilterButton: that one takes the click, this one turns the
    // arrow.
    Bound<DropdownButton> _gradeDropdownButton{this, "gradeFilter"};
    Bound<LocalizedText> _gradeLabel{this, "gradeText"};
    Bound<Node> _gradeButtonCanvas{this, "gradeFilterCanvas"};
    Bound<UnAssignedTrainingCoachSorters> _sorters{this, "sorters"};
    Bound<std::vector<Node>> _closeButtons{this, "closeButtons"};
    Bound<float> _itemSize{this, "itemSize", 220.0F};
    Core::Inject<INotificationManager> _notifications;

    Ref<Config> _config;
    TrainerList _trainersData;
    Contents _trainerItemsData;
    Ref<PlayerExpanded> _playerContext;
    Ref<TeamSquadData> _squadContext;
    std::vector<int> _selectedTraitsFiltered;
    CoachGradeRange _selectedGradeRange = TrainingCoachFiltersState::DefaultGradeRange;
    std::string _selectedTrainerId;
    Handle<UnAssignedCoachesScrollItem> _selectedItemInstance;
    std::optional<ObjectPool<Handle<UnAssignedCoachesScrollItem>>> _pool;
};

VEXO_SCREEN(UnAssignedCoachesPopup)

} // namespace VEXO::Game::UI
