#include "Game/UI/RankedFantasyManagerMode/ManagerModeLimitedPlaysProceedButton.h"

#include "Engine/Tasks/Waits.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Rank/RankState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/RankedFantasyManagerMode/MatchViews.h"

namespace VEXO::Game::UI {
namespace {

constexpr std::int64_t Unlimited = -1;

DateTime GetResetDate(DateTime now, const std::vector<std::int64_t>& hours) {
    for (const std::int64_t hour : hours) {
        if (const DateTime today = now.Date().AddHours(hour); today >= now)
            return today;
    }
    return now.Date().AddDays(1).AddHours(hours.at(0));
}

} // namespace

VEXO_COMPONENT(ManagerModeLimitedPlaysProceedButton)

void ManagerModeLimitedPlaysProceedButton::Start() {
    _button->OnClick([this] { OnClick.Invoke(); });
    _button->SetInteractable(false);
    Subscribe<RankState, AccountState>(&ManagerModeLimitedPlaysProceedButton::Refresh);
}

void ManagerModeLimitedPlaysProceedButton::Refresh() {
    const auto reset = GetState<RankState>().ManagerModeResetTime.Get();
    if (!reset)
        return;
    if (reset->PlayCount == Unlimited)
        return _button->SetInteractable(true);
    const auto playsLeft = PlaysLeft(GetState<AccountState>().Account);
    if (!playsLeft)
        return;
    if (*playsLeft > 0)
        return EnableButton(*playsLeft, reset->PlayCount);

    _button->SetInteractable(false);
    if (_countdown || !reset->ResetTimes || reset->ResetTimes->empty())
        return;
    UpdateResetTimeLabel(*reset->ResetTimes, reset->PlayCount, _countdown.emplace().Token());
}

void ManagerModeLimitedPlaysProceedButton::EnableButton(std::int64_t playsLeft, std::int64_t limit) {
    // Plays that come back before the refill end its countdown, which would otherwise write over them.
    if (auto countdown = std::exchange(_countdown, std::nullopt))
        countdown->Cancel();
    _label->SetKey("$M_MANAGER_DASHBOARD_MATCH_BUTTON", {playsLeft, limit});
    _button->SetInteractable(true);
}

// Each step chooses the next refill anew, so that a refill passed while it waited leads to the following one: the
// plays come back with the account's update that brings them, not with the clock.
Task<> ManagerModeLimitedPlaysProceedButton::UpdateResetTimeLabel(std::vector<std::int64_t> hours, std::int64_t limit,
                                                                  CancellationToken token) {
    const auto& clock = GetStore<SyncTimeState::Store>();
    for (;;) {
        const DateTime now = clock.SynchronizedDate();
        const TimeSpan left = GetResetDate(now, hours) - now;
        if (left <= TimeSpan())
            co_return EnableButton(limit, limit);
        if (left >= 1_h)
            _label->SetKey("$M_MANAGER_PLAY_POINT_RESET_TIME1", {left.Hours(), left.Minutes()});
        else if (left >= 1_min)
            _label->SetKey("$M_MANAGER_PLAY_POINT_RESET_TIME2", {left.Minutes()});
        else
            _label->SetKey("$M_MANAGER_PLAY_POINT_RESET_TIME3");
        co_await Delay(TimeSpan::FromSeconds(std::max(1, left.Seconds())), token);
        // A sign-out forgets the server's clock while the screen is still on its way out; the text stays as it is.
        if (!clock.IsReady())
            co_return;
    }
}

} // namespace VEXO::Game::UI
