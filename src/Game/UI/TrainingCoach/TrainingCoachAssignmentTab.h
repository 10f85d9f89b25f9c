#pragma once

#include "Core/UI/ComponentEx.h"
#include "Engine/Base/ObjectPool.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/TrainingCoach/TacticsFilterDropdown.h"
#include "Game/UI/TrainingCoach/TrainingCoachAssignmentScrollItem.h"

#include <map>

namespace VEXO::Game::UI {

/// The players of the current squad with the coach each has there. A tapped row grows and carries its buttons; while
/// an assignment is under way the squad and the tactic stay as they are.
class TrainingCoachAssignmentTab final : public Core::UI::ComponentEx {
public:
    using Contents = std::vector<TrainingCoachAssignmentScrollItemContent>;

    void SetOpened(bool opened);
    void OnShow() const;
    /// Closes the open tactics list.
    bool ProcessAndroidBackButton() const;

    /// Marks the rows whose player gained a coach or changed coach since the previous list.
    static void MarkAssignmentAnimations(const Contents& previous, Contents& next);

private:
    /// What a list is made from, each by identity: a notification that brings the same again, such as the tactics that
    /// the tab itself set as it started, makes the same list.
    struct Sources {
        Ref<TeamExpanded> Team;
        Ref<TeamSquadData> Squad;
        TacticList Tactics;
        int TacticIndex = 0;
        std::optional<std::vector<Ref<Server::Trainer>>> Coaches;
        Ref<const PlayerList> Players;
        /// Read by the rows as they are made.
        Ref<SimulatedTeamColorBoostData> Colours;

        bool operator==(const Sources&) const = default;
    };

    void Start() override;
    void OnDestroy() override;
    void OnPresetIdChanged();
    void OnDataUpdate();
    void OnCoachAssignmentContextChanged();
    void OnPresetSelected(int preset);
    void UpdateCounters();
    std::vector<float> ItemSizes() const;
    BaseAdaptiveScroll::Item CreateItem(int index);
    void ReleaseItem(const BaseAdaptiveScroll::Item& item);
    void PlayerSelected(int index);

    Bound<Node> _canvas{this, "canvas"};
    Bound<AdaptiveScroll> _scroll{this, "scroll"};
    Bound<Template> _itemTemplate{this, "rowTemplate"};
    Bound<Template> _selectedItemTemplate{this, "selectedRowTemplate"};
    Bound<Node> _itemsParent{this, "itemsParent"};
    Bound<std::vector<TrainingCoachAssignmentScrollItem>> _spareRows{this, "spareRows", IfPresent};
    Bound<Node> _assignmentSelectionTab{this, "assignmentSelectionTab"};
    Bound<Button> _closeAssignmentSelectionButton{this, "closeAssignmentSelectionButton"};
    Bound<Text> _assignedCoachesCounter{this, "assignedCoachesCounter"};
    Bound<Text> _registeredPlayersCounter{this, "registeredPlayersCounter"};
    Bound<RadioButtons> _squadRadioButtons{this, "squadRadioButtons"};
    Bound<TacticsFilterDropdownController> _tacticsFilterDropdownController{this, "tacticsFilterDropdown"};
    Bound<float> _itemSize{this, "itemSize", 176.0F};
    Bound<float> _selectedItemSize{this, "selectedItemSize", 266.0F};
    Bound<Color> _defaultAssignedCoachesColor{this, "defaultAssignedCoachesColor"};
    Bound<Color> _assignedCoachesColor{this, "assignedCoachesColor"};

    std::optional<Sources> _listedFrom;
    Handle<TrainingCoachAssignmentScrollItem> _selectedItemInstance;
    std::string _selectedPlayerId;
    PlayerList _playersData;
    std::map<std::string, Ref<Server::Trainer>> _trainersData;
    Ref<TeamSquadData> _squadData;
    Ref<Server::Tactic> _tacticFilterValue;
    Contents _playerItemsData;
    std::vector<Handle<TrainingCoachAssignmentScrollItem>> _scrollItems;
    std::optional<ObjectPool<Handle<TrainingCoachAssignmentScrollItem>>> _itemsPool;
};

} // namespace VEXO::Game::UI
