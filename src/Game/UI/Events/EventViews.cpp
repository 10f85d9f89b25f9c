/*
 * Fills the three widgets that the event list and the event details share: the time left, the row
 * of VIP emblems and the reward card. Each works from the event or list it is given; the time and
 * the emblems also read the clock or the user's VIP levels from the events store.
 */
#include "Game/UI/Events/EventViews.h"

#include "Engine/Scene/Markup.h"
#include "Game/Cdn/CdnManager.h"
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/UI/Vip/VipEmblemHolder.h"

#include <ranges>

namespace VEXO::Game::UI {

using EventEnums::VipType;

void EventRemainingTime::SetData(const Server::EventInstance& event) const {
    // The clock is read once, so all checks below refer to the same moment and cannot disagree at
    // the edge of a window.
    const DateTime now = EventsState::Store::Now();
    const bool isStarted = EventsHandler::IsEventStarted(event, now);
    const bool isBurning = EventsHandler::IsBurningEvent(event, now);
    const TimeSpan remain = EventsHandler::GetEventRemainTime(event, now);

    GetNode().SetActive(isStarted);
    // Exactly ten minutes left already counts as urgent, and a burning window does so however long
    // it lasts.
    GetNode().Set("urgent", isBurning || remain <= 10_min);
    _burningImage->SetActive(isBurning);
    _remainingTime->SetMarkup(EventsLocalization::GetEventRemainingTimeString(
        event, remain, isStarted, isBurning, EventsHandler::CheckBurningTime(event, now)));
}

void EventVipEmblems::SetData(const std::vector<VipType>& statuses, std::size_t limit) const {
    // The old emblems go first, so a repeated call replaces the row instead of adding to it.
    for (const Node& emblem : GetNode().Children()) {
        emblem.SetActive(false);
        emblem.Destroy();
    }
    GetNode().SetActive(!statuses.empty());

    // A limit above the number of statuses simply gives them all.
    for (const VipType status : statuses | std::views::take(limit)) {
        if (!IsEnumDefined(status))
            continue;
        // The enum's number is itself the level, used both for the emblem's look and for the
        // comparison with the user's own levels.
        const auto level = static_cast<int>(status);
        const auto emblem = _emblemTemplate->Instantiate<VipEmblemHolder>(GetNode());
        emblem->SetVipType(status == VipType::MVip ? VipTypes::MobileVip : VipTypes::TopVip);
        emblem->SetVipEmblem(level, !EventsState::Store::CurrentVipLevels().Reach(level));
    }
}

std::vector<RewardHintData::ItemData> EventRewardPreview::GetEventRewardItemsForHint(const EventRewards& rewards) {
    std::vector<RewardHintData::ItemData> items;
    for (const auto& [item, amount] : rewards)
        items.push_back({.ItemCode = item->ItemId, .ItemName = item->Name, .ItemIcon = item->Icon, .Amount = amount});
    return items;
}

void EventRewardPreview::SetData(const Server::EventInstance& event, const EventRewards& shown,
                                 const EventRewards& listed) {
    // The title is escaped so that characters in it are not read as markup.
    _previewRewardButton->SetUp(RewardHintData{.Title = Markup::Escape(event.Meta->Title),
                                               .Description = EventsLocalization::GetHintDescription(event),
                                               .Items = GetEventRewardItemsForHint(listed)});

    // Only the first reward appears on the card; the others are seen in the hint alone. An empty
    // list falls back to a default EventReward, and a missing item leaves the name empty and
    // clears the picture.
    const auto [item, amount] = shown.empty() ? EventReward{} : shown.front();
    _rewardName->SetText(item ? item->Name : "");
    _rewardNumText->SetText(std::to_string(amount));
    _countContainer->SetActive(amount > 1);
    if (!item)
        return _rewardImage->SetSprite({});
    const auto load = *_isLarge ? CdnManager::GetItemIcon : CdnManager::GetItemSmallIcon;
    _rewardImage->SetSpriteAsync(load(std::to_string(item->ItemId), item->Icon)).Forget();
}

VEXO_COMPONENT(EventRemainingTime)
VEXO_COMPONENT(EventVipEmblems)
VEXO_COMPONENT(EventRewardPreview)

} // namespace VEXO::Game::UI
