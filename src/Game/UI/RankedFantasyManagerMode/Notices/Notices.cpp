/*
 * Queues match notices by kind and shows them one at a time, the highest kind first.
 * ManagerModeMatchNotifications holds one display per kind, at the index given by
 * NoticePriorityType; Enqueue hands a record to its display, stops the lesser ones and starts a
 * pass of ProcessDisplaying if none is to go on. The pass waits for a clear screen, picks a
 * display with GetDisplay and calls Show, after which the display works through its own queue
 * until that is empty or it is stopped. The classes at the top only fill in their kind's record
 * and, for two of them, set the order within the queue.
 */
#include "Game/UI/RankedFantasyManagerMode/Notices/Notices.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Handlers/Players/PlayerOvrCalculator.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Players/PlayerDisplays.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

// The record holds nothing to fill in, so a turn of this notice only plays its animations and
// waits out its time.
class ManagerModeMatchLoadingNotification final : public ManagerModeMatchNotification<LoadingNotice> {
    void SetNotificationData(const Data&) override {}
};
VEXO_COMPONENT(ManagerModeMatchLoadingNotification)

class ManagerModeMatchKickoffNotification final : public ManagerModeMatchNotification<KickoffNotice> {
    void SetNotificationData(const Data& data) override { _text->SetKey(data.Key); }

    Bound<LocalizedText> _text{this, "kickoffText"};
};
VEXO_COMPONENT(ManagerModeMatchKickoffNotification)

class ManagerModeGoalNotification final : public ManagerModeMatchNotification<GoalNotice> {
    void SetNotificationData(const Data& data) override {
        _scorer->RefreshComponents(data.Player);
        // The call is not awaited, so filling the notice does not wait for the crest.
        _teamImage->SetSpriteAsync(CdnManager::GetTeamCrestLargeLight(data.CrestCode));
        // Minutes and seconds get at least two digits: 65 gives 01 and 05, 3341 gives 55 and 41,
        // and 6000 gives 100 and 00.
        _goalTime->SetKey("$M_MANAGER_BE_MSG_GOAL_TIME", {fmt::format("{:02}", data.MatchTimeInSeconds / 60),
                                                          fmt::format("{:02}", data.MatchTimeInSeconds % 60)});
        _goalTitle->SetKey(data.IsOwnGoal ? "$M_MANAGER_BE_MSG_OWN_GOAL" : "$M_MANAGER_BE_MSG_GOAL");
    }

    Bound<PlayerDataSynchronizer> _scorer{this, "scorer"};
    Bound<CdnImage> _teamImage{this, "scoringCrest"};
    Bound<LocalizedText> _goalTime{this, "goalTime"};
    Bound<LocalizedText> _goalTitle{this, "goalTitle"};
};
VEXO_COMPONENT(ManagerModeGoalNotification)

/// Of several substitutions, that of the lowest-rated player going off shows first.
class ManagerModeMatchReplacementNotification final : public ManagerModeMatchNotification<ReplacementNotice> {
    void SetNotificationData(const Data& data) override {
        _playerOut->RefreshComponents(data.PlayerOut);
        _playerIn->RefreshComponents(data.PlayerIn);
        _teamImage->SetSpriteAsync(CdnManager::GetTeamCrestLargeLight(data.CrestCode));
    }

    bool Precedes(const Data& data, const Data& other) const override {
        return RankOf(*data.PlayerOut) < RankOf(*other.PlayerOut);
    }

    // Pairs compare by their first member, then by the second, so Spid only settles equal ratings:
    // {70, 9} comes before {74, 2}, and {70, 5} before {70, 9}.
    std::pair<int, std::int64_t> RankOf(const PlayerExpanded& player) const {
        return {_ovrCalculator->GetBaseOvrForPosition(player, player.PreferredPosition1()), player.ServerPlayer->Spid};
    }

    Bound<PlayerDataSynchronizer> _playerOut{this, "playerOut"};
    Bound<PlayerDataSynchronizer> _playerIn{this, "playerIn"};
    Bound<CdnImage> _teamImage{this, "swappingCrest"};
    Core::Inject<PlayerOvrCalculator> _ovrCalculator;
};
VEXO_COMPONENT(ManagerModeMatchReplacementNotification)

class ManagerModeMatchTopNotification final : public ManagerModeMatchNotification<TopNotice> {
    void SetNotificationData(const Data& data) override {
        // Variants are numbered from 1, so the amount has to be at least 1. A draw of 3 for the
        // prefix M_MANAGER_BE_CAST_TACKLE gives the key M_MANAGER_BE_CAST_TACKLE_3.
        const int variation = Random::Shared().Range(1, data.TranslationVariationsAmount + 1);
        _textDisplay->SetMarkup(LocalizeKey(fmt::format("{}_{}", data.TranslationKeyPrefix, variation), data.Bindings));
    }

    // The larger priority value goes first; of two equal ones neither precedes the other.
    bool Precedes(const Data& data, const Data& other) const override { return data.Priority > other.Priority; }

    Bound<Text> _textDisplay{this, "commentary"};
};
VEXO_COMPONENT(ManagerModeMatchTopNotification)

} // namespace

// Does nothing while the notice is up, because the running loop takes new records by itself.
void IManagerModeNotification::Show() {
    if (!_isHidden || !HaveNotifications())
        return;
    // Has to come before the loop starts: TryFill takes no record while _isStopped is set, so a
    // slot once stopped would stay empty.
    _isStopped = _isCutShort = false;
    ShowNotification();
}

// Records that are already waiting share one entrance and one exit: the inner loop swaps the
// content in place and gives each its own display time. A record that arrives during the exit gets
// a new entrance from the outer loop, unless the slot was stopped.
Task<> IManagerModeNotification::ShowNotification() {
    while (TryFill()) {
        _isHidden = false;
        co_await _showAnimation->PlayAsync();
        // A stop that comes while it enters lets the notice stay its whole time, and then takes it off.
        _isCutShort = false;
        do {
            const Task<> displayTime = Delay(*_notificationDisplayTime);
            co_await WaitUntil([&] { return _isCutShort || displayTime.IsCompleted(); });
        } while (TryFill());
        co_await _hideAnimation->PlayAsync();
        _isHidden = true;
    }
}

bool IManagerModeNotification::TryFill() {
    bool isFilled = false;
    // A record that fails to fill is logged and skipped: ending the loop there would leave the slot shown, and dead.
    while (!isFilled && !_isStopped && HaveNotifications()) {
        // The flag is set only after FillWithNext returns, so a failure leaves it false and the
        // next record is tried.
        Console::Guarded([&] {
            FillWithNext();
            isFilled = true;
        });
    }
    return isFilled;
}

VEXO_COMPONENT(ManagerModeMatchNotifications)

template <class Data>
void ManagerModeMatchNotifications::Enqueue(NoticePriorityType kind, Data data) {
    // The kind is both the index of the display and its rank, so the list must keep the order of
    // the enumeration, and the display there must be the one for Data.
    const auto rank = static_cast<std::size_t>(kind);
    const auto display = _notificationDisplays->at(rank);
    display.As<ManagerModeMatchNotification<Data>>()->EnqueueNotification(std::move(data));

    // Clearing the flag makes a new pass take over from the running one. A loading notice stops
    // nothing and waits for its turn, and the lowest kind has nothing below it, so both leave a
    // running pass alone.
    for (std::size_t lesser = 0; lesser < rank && kind != NoticePriorityType::Loading; ++lesser) {
        _notificationDisplays->at(lesser)->Stop();
        _currentlyProcessing = false;
    }
    if (!_currentlyProcessing)
        ProcessDisplaying();
}

void ManagerModeMatchNotifications::EnqueueLoadingNotification(LoadingNotice data) {
    Enqueue(NoticePriorityType::Loading, data);
}

void ManagerModeMatchNotifications::EnqueueKickoffNotification(KickoffNotice data) {
    Enqueue(NoticePriorityType::KickOff, std::move(data));
}

void ManagerModeMatchNotifications::EnqueueGoalNotification(GoalNotice data, bool isNetworkDelayed) {
    // A refused notice is dropped, not kept for later.
    if (Accepts(isNetworkDelayed))
        Enqueue(NoticePriorityType::Goal, std::move(data));
}

void ManagerModeMatchNotifications::EnqueueReplacementNotification(ReplacementNotice data, bool isNetworkDelayed) {
    if (Accepts(isNetworkDelayed))
        Enqueue(NoticePriorityType::ChangePlayer, std::move(data));
}

void ManagerModeMatchNotifications::EnqueueTopNotification(TopNotice data, bool isNetworkDelayed) {
    if (Accepts(isNetworkDelayed))
        Enqueue(NoticePriorityType::TopNotice, std::move(data));
}

// The relay calls this at full time before it queues the closing banner; the other way round the
// banner would be cleared too.
void ManagerModeMatchNotifications::ClearAllNotifications() const {
    for (const auto& display : *_notificationDisplays)
        display->ClearNotices();
}

// Kickoff and loading notices are left alone, as they are not tied to the stretch that was
// skipped. Inside this function TopNotice means the enumerator, not the record type.
void ManagerModeMatchNotifications::CutAhead() const {
    using enum NoticePriorityType;
    _notificationDisplays->at(static_cast<std::size_t>(TopNotice))->ClearNotices();
    for (const NoticePriorityType kind : {TopNotice, ChangePlayer, Goal}) {
        const auto& display = _notificationDisplays->at(static_cast<std::size_t>(kind));
        if (!display->IsHidden())
            display->Stop();
    }
}

/// A loading notice that waits for its turn counts as shown: the feed is starved either way.
bool ManagerModeMatchNotifications::Accepts(bool isNetworkDelayed) const {
    const auto& loading = _notificationDisplays->at(static_cast<std::size_t>(NoticePriorityType::Loading));
    return !isNetworkDelayed && loading->IsHidden() && !loading->HaveNotifications();
}

/// One notice at a time: what was cut short leaves the screen before the next comes on, and a pass that a newer one
/// has replaced shows nothing more.
Task<> ManagerModeMatchNotifications::ProcessDisplaying() {
    // The number tells passes apart. If pass 4 is waiting when a goal starts pass 5, pass 4 finds
    // on waking that _passes is 5 and ends.
    const int pass = ++_passes;
    _currentlyProcessing = true;
    // The component may be gone when a wait ends, so the conditions go through this handle and
    // test it first.
    const Handle<ManagerModeMatchNotifications> self = this;
    const auto isCurrent = [self, pass] { return self && self->_passes == pass; };
    const auto isClear = [self] {
        // A component that is gone counts as clear, or the wait would never end.
        return !self || std::ranges::all_of(*self->_notificationDisplays,
                                            [](const auto& display) { return !display || display->IsHidden(); });
    };
    // A notice that is called while the screen is clear comes on at once.
    while (isCurrent()) {
        if (!isClear())
            co_await WaitUntil(isClear);
        // Checked again because a newer pass may have begun during the wait.
        const Handle<IManagerModeNotification> display = isCurrent() ? GetDisplay() : nullptr;
        if (!display)
            break;
        display->Show();
        // The commentary stays up while lines keep coming; it makes way for any other notice that waits.
        const bool isCommentary = display == _notificationDisplays->front();
        // Enqueue has already stopped the commentary for the kinds between it and loading, so this
        // check matters above all for a loading notice, which stops nothing itself.
        co_await WaitUntil([self, display, isCommentary] {
            if (!display || display->IsHidden())
                return true;
            if (isCommentary && self && self->GetDisplay() && self->GetDisplay() != display)
                display->Stop();
            return false;
        });
    }
    // A replaced pass must not touch the flag, which by then belongs to its successor.
    if (isCurrent())
        _currentlyProcessing = false;
}

// Searches from the back, so the highest kind with a waiting record wins: with records at indexes
// 0 and 2 it returns the display at 2. Null means that nothing waits, which ends the pass.
Handle<IManagerModeNotification> ManagerModeMatchNotifications::GetDisplay() const {
    const auto found = std::find_if(_notificationDisplays->rbegin(), _notificationDisplays->rend(),
                                    [](const auto& display) { return display && display->HaveNotifications(); });
    return found == _notificationDisplays->rend() ? nullptr : *found;
}

} // namespace VEXO::Game::UI
