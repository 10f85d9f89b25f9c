#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/AgentSystem/AgentSystemModels.h"
#include "Game/Localization/AgentSystemLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/AgentSystem/AgentMaterialCards.h"
#include "Game/UI/RankedFantasyManagerMode/Rewards/RewardItems.h"

namespace VEXO::Game::UI {

class LinkButton;
/// The controls that both information screens share: the odds link, the pin of the selected request, and the way on
/// to its conditions.
void SetUpAgentInfoControls(LinkButton& informationLink, const Toggle& pin, const Button& proceed);

/// "1 days 02 h 03 min 04 s left", each part only when it is above zero; a time that has run out has no text.
std::string RemainingTimeText(TimeSpan left);

/// A request's title, its time left, who may take it and how often.
class AgentInfoPanel final : public Core::UI::ComponentEx {
public:
    void Setup(const AgentSummaryExpanded& summary, TimeSpan timeLeft);

private:
    void Start() override;
    Task<> Tick();

    Bound<LocalizedText> _title{this, "title"};
    Bound<LocalizedText> _timeRemainingText{this, "timeRemainingText"};
    Bound<LocalizedText> _userTargetText{this, "userTargetText"};
    Bound<LocalizedText> _serverLimitText{this, "serverLimitText"};
    Bound<LocalizedText> _individualLimitText{this, "individualLimitText"};
    Bound<AgentMaterialIdentifier> _materialIdentifier{this, "materialIdentifier"};
    Bound<Color> _positiveTextColor{this, "positiveTextColor"};
    DateTime _endTime;
};

/// One step of a chain, with a check once it is done and its cooldown while it runs.
class StepBarView final : public Core::UI::ComponentEx {
public:
    void Setup(int stepIndex, int totalSteps, bool isAvailable, bool isCompleted, bool isSelected,
               std::optional<TimeSpan> timeRemaining, std::function<void()> onClick);

private:
    void Start() override;
    Task<> Tick();

    Bound<Button> _button{this, "button"};
    Bound<Node> _stepCornerTransform{this, "stepCornerTransform"};
    Bound<Node> _stepImage{this, "stepImage"};
    Bound<Node> _unavailableStepImage{this, "unavailableStepImage"};
    Bound<Node> _checkmarkTransform{this, "checkmarkTransform"};
    Bound<LocalizedText> _stepText{this, "stepText"};
    Bound<LocalizedText> _timerText{this, "timerText"};
    TimeSpan _timerTimeSpan;
};

/// The steps of a chain, the last one first.
class AgentInfoStepBar final : public Core::UI::ComponentEx {
public:
    struct Step {
        bool IsCompleted = false;
        bool IsAvailable = false;
        bool IsSelected = false;
        std::function<void()> OnClick;
        std::optional<TimeSpan> TimeRemaining;
    };
    void Setup(const std::vector<Step>& steps) const;

private:
    Bound<std::vector<StepBarView>> _stepBarViews{this, "stepBarViews"};
};

/// One condition: what it asks for and how much.
class AgentConditionListItem final : public Core::UI::ComponentEx {
public:
    void Setup(const std::string& header, const std::string& condition, AgentSystemMaterialType kind,
               std::int64_t amount) const;

private:
    Bound<LocalizedText> _headerText{this, "headerText"};
    Bound<LocalizedText> _conditionText{this, "conditionText"};
    Bound<AgentMaterialIdentifier> _materialIdentifier{this, "materialIdentifier"};
};

/// A titled list of conditions.
class AgentConditionList final : public Core::UI::ComponentEx {
public:
    struct Row {
        AgentSystemLocalization::HeaderAndCondition Texts;
        AgentSystemMaterialType Kind = AgentSystemMaterialType::None;
        std::int64_t Amount = 0;
    };
    void Setup(const std::string& headerKey, const std::vector<Row>& rows) const;
    void Clear() const { GetNode().SetActive(false); }

private:
    Bound<LocalizedText> _headerText{this, "headerText"};
    Bound<std::vector<AgentConditionListItem>> _items{this, "items"};
};

/// What a step gives, and what the whole request gives.
class AgentInfoRewards final : public Core::UI::ComponentEx {
public:
    void Setup(const AgentSummaryExpanded& summary, const Server::AgentSubRequest& step, int stepIndex) const;

private:
    void ShowRewards(const std::vector<Ref<Server::AgentRewardItem>>& rewards,
                     const std::vector<Handle<SmallRewardItemWithHint>>& views, const Handle<PlayerCardContainer>& card,
                     float alpha) const;

    Bound<Node> _stepRewardParentTransform{this, "stepRewardParentTransform"};
    Bound<LocalizedText> _stepRewardHeaderText{this, "stepRewardHeaderText"};
    Bound<Node> _stepNoRewardParentTransform{this, "stepNoRewardParentTransform"};
    Bound<std::vector<SmallRewardItemWithHint>> _stepRewardItems{this, "stepRewardItems"};
    Bound<PlayerCardContainer> _stepRewardPlayer{this, "stepRewardPlayer"};
    Bound<Node> _chainNoRewardParentTransform{this, "chainNoRewardParentTransform"};
    Bound<std::vector<SmallRewardItemWithHint>> _chainRewardItems{this, "chainRewardItems"};
    Bound<PlayerCardContainer> _chainRewardPlayer{this, "chainRewardPlayer"};
    Bound<Node> _chainRewards{this, "chainRewards"};
    Bound<float> _availableRewardAlpha{this, "availableRewardAlpha", 1.0f};
    Bound<float> _completedRewardAlpha{this, "completedRewardAlpha", 0.5f};
};

} // namespace VEXO::Game::UI
