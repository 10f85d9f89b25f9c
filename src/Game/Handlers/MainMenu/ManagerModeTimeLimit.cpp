#include "Game/Handlers/MainMenu/ManagerModeTimeLimit.h"

#include "Game/Localization/Localization.h"

namespace VEXO::Game::ManagerModeTimeLimit {
namespace {

constexpr int HoursPerDay = 24;
constexpr int Noon = 12;

/// A window whose end is not after its start runs past midnight: it holds the hours after midnight up to its end as
/// well as those from its start, so that the mode stays closed at 1 o'clock in a window from 22 to 2.
bool Contains(const Server::TimeFrame& window, int hour) {
    if (window.Start < window.End)
        return window.Start <= hour && hour < window.End;
    return hour >= window.Start || hour < window.End;
}

} // namespace

std::optional<std::int64_t> ClosedUntil(const std::vector<Ref<Server::TimeFrame>>& windows, int hour) {
    Ref<Server::TimeFrame> earliest;
    for (const auto& window : windows) {
        if (Contains(*window, hour) && (!earliest || window->Start < earliest->Start))
            earliest = window;
    }
    if (!earliest)
        return std::nullopt;

    std::int64_t end = earliest->End;
    for (const auto& window : windows) {
        if (window->Start == end && window->End > end)
            end = window->End;
    }
    return end;
}

std::string OpeningTimeText(std::int64_t hour) {
    if (hour == 0 || hour == HoursPerDay)
        return LocalizeKey("M_MANAGER_PLAY_LIMIT_NOTICE_2");
    if (hour == Noon)
        return LocalizeKey("M_MANAGER_PLAY_LIMIT_NOTICE_3");
    const std::string halfOfDay =
        LocalizeKey(hour > Noon ? "M_MANAGER_PLAY_LIMIT_NOTICE_PM" : "M_MANAGER_PLAY_LIMIT_NOTICE_AM");
    return LocalizeKey("M_MANAGER_PLAY_LIMIT_NOTICE_1", {halfOfDay, hour % Noon});
}

} // namespace VEXO::Game::ManagerModeTimeLimit
