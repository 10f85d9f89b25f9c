#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"

namespace VEXO::Game::UI {

/// One row of a condition panel: what it asks, the count so far and the kind of material it concerns.
class AgentSystemConditionItem final : public Core::UI::ComponentEx {
public:
    void Setup(const std::string& header, const std::string& condition, AgentSystemMaterialType kind,
               std::optional<int> amount);
    void UpdateCounter(int count) const { _counter->SetText(std::to_string(count)); }
    /// Paints the row as `IsReached` says.
    void UpdateColor() const;

    /// Whether the request puts a condition on the team as a whole; kept for the holder, which the row does not read.
    void SetRequestTeamConditionExists(bool exists) { _isRequestTeamConditionExists = exists; }
    bool IsRequestTeamConditionExists() const { return _isRequestTeamConditionExists; }

    int ConditionIndex = 0;
    bool IsReached = false;

private:
    Bound<LocalizedText> _headerText{this, "headerText"};
    Bound<LocalizedText> _conditionText{this, "conditionText"};
    Bound<LocalizedText> _counter{this, "counter"};
    Bound<AgentMaterialIdentifier> _materialIdentifier{this, "materialIdentifier"};
    AgentSystemMaterialType _selectedMaterialType = AgentSystemMaterialType::None;
    bool _isRequestTeamConditionExists = false;
};

/// The marker beside a row: in progress, or completed.
class AgentSystemConditionProgress final : public Core::UI::ComponentEx {
public:
    void SetProgress(bool completed) const {
        _completedIcon->SetActive(completed);
        _progressIcon->SetActive(!completed);
    }

private:
    Bound<Node> _progressIcon{this, "progressIcon"};
    Bound<Node> _completedIcon{this, "completedIcon"};
};

/// Chosen and required slots of each kind, as "1/3".
class AgentSystemConditions final : public Core::UI::ComponentEx {
public:
    using Count = std::pair<int, int>;
    void SetUpCountContainers(Count items, Count coaches, Count players, Count headhunters);
    /// Each rewrites its kind's count against the required number of the last set-up that showed the kind, and leaves
    /// the kind shown or hidden as it was.
    void SetCoachData(int current) const { Write(**_coachCount, current, _maxCoachCount); }
    void UpdateItemCounter(int current) const { Write(**_itemsCount, current, _maxItemCount); }
    void UpdatePlayerCounter(int current) const { Write(**_playersCount, current, _maxPlayerCount); }
    void UpdateHeadhunterCounter(int current) const { Write(**_headHunterCount, current, _maxHeadhunterCount); }

private:
    static void Write(LocalizedText& text, int current, int required);

    Bound<Node> _itemsContainer{this, "itemsContainer"};
    Bound<Node> _coachContainer{this, "coachContainer"};
    Bound<Node> _playersContainer{this, "playersContainer"};
    Bound<Node> _headhunterContainer{this, "headhunterContainer"};
    Bound<LocalizedText> _itemsCount{this, "itemsCount"};
    Bound<LocalizedText> _coachCount{this, "coachCount"};
    Bound<LocalizedText> _playersCount{this, "playersCount"};
    Bound<LocalizedText> _headHunterCount{this, "headHunterCount"};
    int _maxItemCount = 0;
    int _maxCoachCount = 0;
    int _maxPlayerCount = 0;
    int _maxHeadhunterCount = 0;
};

} // namespace VEXO::Game::UI
