#pragma once

#include "Core/UI/ComponentEx.h"
#include "Game/Handlers/Events/EventsHandler.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Hint/HintManager.h"

// What the event list and the details of an event have in common. Nothing here ticks: times are those of the moment of
// filling.
namespace VEXO::Game::UI {

/// How long an event, or its burning window, still lasts. It is hidden until the event starts.
class EventRemainingTime final : public Core::UI::ComponentEx {
public:
    void SetData(const Server::EventInstance& event) const;

private:
    Bound<LocalizedText> _remainingTime{this, "remainingTime"};
    Bound<Node> _burningImage{this, "burningImage"};
};

/// A row of VIP emblems, greyed out for the levels that the user lacks.
class EventVipEmblems final : public Core::UI::ComponentEx {
public:
    void SetData(const std::vector<EventEnums::VipType>& statuses, std::size_t limit) const;

private:
    Bound<Template> _emblemTemplate{this, "emblemTemplate"};
};

/// The first item of a reward step. A tap lists all of them.
class EventRewardPreview final : public Core::UI::ComponentEx {
public:
    static std::vector<RewardHintData::ItemData> GetEventRewardItemsForHint(const EventRewards& rewards);

    void SetData(const Server::EventInstance& event, const EventRewards& rewards) { SetData(event, rewards, rewards); }
    void SetData(const Server::EventInstance& event, const EventRewards& shown, const EventRewards& listed);

private:
    Bound<CdnImage> _rewardImage{this, "rewardImage"};
    Bound<LocalizedText> _rewardName{this, "rewardName"};
    Bound<LocalizedText> _rewardNumText{this, "rewardNumText"};
    Bound<Node> _countContainer{this, "countContainer"};
    Bound<bool> _isLarge{this, "large"};
    Bound<HintOnButtonClick> _previewRewardButton{this, "previewRewardButton"};
};

} // namespace VEXO::Game::UI
