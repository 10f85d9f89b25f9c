#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/ObjectPool.h"
#include "Game/Handlers/TrainingCoach/TrainingCoachHandler.h"
#include "Game/Players/PlayerExpanded.h"
#include "Game/Teams/TeamModel.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/TrainingCoach/CoachInfoDisplay.h"

namespace VEXO::Game::UI {

/// One coach of the management grid, with the player he trains in the current squad, if any.
struct TrainingCoachManagementScrollItemContent {
    Ref<Server::Trainer> Trainer;
    CoachLevelInfo CoachLevelInfo;
    std::string CoachName;
    Ref<PlayerExpanded> AssignedPlayer;
    Ref<TeamSquadData> TeamSquadData;
};

/// The highest level first, then the current level, then the name and the id, both in ordinal order.
struct TrainingCoachManagementSorter {
    bool operator()(const TrainingCoachManagementScrollItemContent& left,
                    const TrainingCoachManagementScrollItemContent& right) const;
};

/// A coach's card in the management grid: the coach, and below him the player he trains in the current squad or an
/// empty slot.
class TrainingCoachManagementScrollItem final : public CoachInfoDisplay, public IScrollItem {
public:
    using CoachInfoDisplay::SetCoachData;
    using OnClicked = std::function<void(const TrainingCoachManagementScrollItemContent&)>;

    void SetData(int index, const TrainingCoachManagementScrollItemContent& content, OnClicked onClicked);
    /// Binds the growth and fire buttons that only a selected card's layout carries.
    void SetButtons() const;
    void OnRelease() override;

private:
    void OnCreate() override;
    void RelayInformation() const;

    Bound<Button> _button{this, "cardButton"};
    Bound<TeamSquadPlayerDataSynchronizer> _teamSquadPlayerDataSynchronizer{this, "teamSquadPlayerDataSynchronizer"};
    Bound<Node> _playerInfoParent{this, "playerInfoParent"};
    Bound<Node> _noPlayerInfoParent{this, "noPlayerInfoParent"};
    Bound<Button> _growthButton{this, "growthButton", IfPresent};
    Bound<Button> _fireButton{this, "fireButton", IfPresent};

    OnClicked _onClicked;
    std::optional<TrainingCoachManagementScrollItemContent> _content;
};

/// Every coach of the club as a card, filtered by traits and grade, with the number held against the maximum. A
/// tapped card is drawn larger; every change of coaches, squad or filters rebuilds the grid and drops the selection.
class TrainingCoachManagementTab final : public Core::UI::ComponentEx {
public:
    using Contents = std::vector<TrainingCoachManagementScrollItemContent>;

    void SetOpened(bool opened);

    /// A coach shows when he has every chosen trait and his grade lies in the range, both ends included.
    static bool IsShownByFilters(const Server::Trainer& coach, const std::vector<int>& traitIds,
                                 const std::pair<int, int>& gradeRange);

private:
    void Start() override;
    void OnDestroy() override;
    void OnDataUpdated();
    void UpdateFilters();
    Contents ConvertData(const std::optional<std::vector<Ref<Server::Trainer>>>& coaches) const;
    void UpdateTrainersCountLabel(const std::optional<std::vector<Ref<Server::Trainer>>>& coaches) const;
    void RefreshScroll();
    BaseAdaptiveScroll::Item CreateItem(int index);
    void ReleaseItem(const BaseAdaptiveScroll::Item& item);
    void OnRadioButtonsChanged(int preset) const;
    void TrainerSelected(const TrainingCoachManagementScrollItemContent& content);
    static void OnTraitsFilterButtonClicked();
    /// Points the arrow up while the grade popup is open.
    Task<> OnGradeFilterButtonClicked();

    Bound<Template> _itemTemplate{this, "cardTemplate"};
    Bound<Template> _selectedItemTemplate{this, "selectedCardTemplate"};
    Bound<Node> _itemsParent{this, "itemsParent"};
    Bound<GridAdaptiveScroll> _gridScroll{this, "gridScroll"};
    Bound<RadioButtons> _squadButtons{this, "squadButtons"};
    Bound<LocalizedText> _trainersCountLabel{this, "trainersCountLabel"};
    Bound<Button> _traitsFilter{this, "traitsFilter"};
    Bound<TraitsDisplay> _traitsFilterDisplay{this, "traitsFilterDisplay"};
    Bound<Button> _gradeFilter{this, "gradeFilter"};
    Bound<DropdownButton> _gradeDropdownButton{this, "gradeFilter"};
    Bound<LocalizedText> _gradeText{this, "gradeText"};
    Bound<Node> _gradeFilterCanvas{this, "gradeFilterCanvas"};

    std::optional<ObjectPool<Handle<TrainingCoachManagementScrollItem>>> _scrollItemsPool;
    Contents _trainerItemsData;
    bool _scrollInitialized = false;
    std::string _selectedTrainerId;
    Handle<TrainingCoachManagementScrollItem> _selectedItemInstance;
    std::vector<int> _selectedTraitsFiltered;
    std::pair<int, int> _selectedGradeRange;
};

} // namespace VEXO::Game::UI
