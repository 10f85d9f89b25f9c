#include "Core/UI/ComponentEx.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Season/SeasonState.h"
#include "Game/Store/Season/SeasonStateSelectors.h"
#include "Game/Store/SyncTime/SyncTimeState.h"

namespace VEXO::Game::UI {

/// Shows the time until a deadline, and wakes only when its text is due to change.
class SeasonCountdown : public Core::UI::ComponentEx {
protected:
    /// Takes over from the countdown before it.
    void CountDownTo(DateTime deadline) {
        std::exchange(_countdown, {}).Cancel();
        Run(deadline, _countdown.Token());
    }

private:
    /// Gives the smallest unit that it has shown, or nothing when the text is final.
    virtual std::optional<TimeSpan> SetTimeLeft(TimeSpan left) = 0;

    /// Ends with the text as it stands once a sign-out has forgotten the server's clock, as the screen goes.
    Task<> Run(DateTime deadline, CancellationToken token) {
        for (const auto& clock = GetStore<SyncTimeState::Store>(); clock.IsReady();) {
            const TimeSpan left = deadline - clock.SynchronizedDate();
            const auto unit = SetTimeLeft(left);
            if (!unit)
                co_return;
            co_await Delay(TimeSpan::FromTicks(left.Ticks() % unit->Ticks()) + 1_ms, token);
        }
    }

    CancellationSource _countdown;
};

/// The season's number, and what is left of it in its largest unit.
class ManagerModeCurrentSeasonTimer final : public SeasonCountdown {
    void Start() override {
        Observe(SeasonStateSelectors::SelectManagerModeSeasonIdChange(Registry()),
                [this](const std::pair<std::int64_t, DateTime>& season) {
                    const auto& [seasonId, end] = season;
                    _seasonNumber->SetKey("$M_MANAGER_DASHBOARD_SEASON_TITLE",
                                          {RankHandler::GetSeasonYearAndNumber(seasonId).Number});
                    CountDownTo(end);
                });
    }

    std::optional<TimeSpan> SetTimeLeft(TimeSpan left) override {
        for (const auto& [unit, key] :
             {std::pair(24_h, "$RANK_SEASON_LIMIT"), std::pair(1_h, "$RANK_SEASON_LIMIT_HOUR"),
              std::pair(1_min, "$RANK_SEASON_LIMIT_MINUTE")}) {
            if (left >= unit) {
                _seasonLeftTime->SetKey(key, {left.Ticks() / unit.Ticks()});
                return unit;
            }
        }
        _seasonLeftTime->SetKey("$RANK_SEASON_LIMIT_RECORD");
        return std::nullopt;
    }

    Bound<LocalizedText> _seasonNumber{this, "seasonNumber"};
    Bound<LocalizedText> _seasonLeftTime{this, "seasonLeftTime"};
};
VEXO_COMPONENT(ManagerModeCurrentSeasonTimer)

/// Stands in for the dashboard between two seasons, with the time until the next.
class ManagerModeSeasonSettlementSegment final : public SeasonCountdown {
    void Start() override { Subscribe<SeasonState>(&ManagerModeSeasonSettlementSegment::Refresh); }

    void Refresh() {
        const auto& seasons = GetState<SeasonState>().GroupRankedManagerSeasonInfoExpanded;
        const bool isAnnounced = seasons && seasons->ContainsValidNextSeasonInformation();
        _timerLabel->SetActive(isAnnounced);
        if (isAnnounced)
            CountDownTo(*seasons->NextSeasonStartAt);
    }

    std::optional<TimeSpan> SetTimeLeft(TimeSpan left) override {
        if (left < 1_min) {
            _timerLabel->SetKey("$RANKMATCH_NEXTSEASON_TIME_UNDER1MIN");
            return std::nullopt;
        }
        // The text has no place for days, so they count in the hours: 26 hours to go read 26 h, never 2 h.
        _timerLabel->SetKey("$RANKMATCH_NEXTSEASON_TIME", {left.Ticks() / (1_h).Ticks(), left.Minutes()});
        return 1_min;
    }

    Bound<LocalizedText> _timerLabel{this, "timerLabel"};
};
VEXO_COMPONENT(ManagerModeSeasonSettlementSegment)

} // namespace VEXO::Game::UI
