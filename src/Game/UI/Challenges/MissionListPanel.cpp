/*
 * Lists the missions with the unfinished ones first, sums the points they give and shows the time
 * left until the reset. Two handlers follow the same state: one rebuilds the list only for new
 * missions, a new gauge or a reset, the other rewrites the countdown at each change. The missions
 * and the gauge last drawn are kept to tell a new list from a mere tick.
 */
#include "Game/Localization/ChallengesLocalization.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/Missions/MissionsState.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/Lists/AdaptiveScroll.h"

#include <algorithm>

namespace VEXO::Game::UI {
namespace {

bool IsComplete(const Server::Mission& mission) {
    return mission.Count >= mission.MaxCount;
}

class MissionListPanelItem final : public Component {
public:
    void SetData(const Server::Mission& mission, CurrencyItemID currency) {
        const auto description =
            Core::ServiceLocator::Get<Localization>().GetMissionDescription(std::to_string(mission.Code)).value_or("");
        const auto key = IsComplete(mission) ? "$MISSION_TODAY_CLEAR_DEC" : "$MISSION_TODAY_GOING_DEC";
        // Progress past the goal is capped: 7 of 5 is shown as 5 of 5.
        _titleText->SetKey(key, {description, std::min(mission.Count, mission.MaxCount), mission.MaxCount});
        GetNode().Set("complete", IsComplete(mission));

        // A mission without a platform counts as Elsewhere and sets only "pc". Mobile sets only
        // "mobile", and another value sets both.
        const auto platform = mission.Platform.value_or(MissionPlatform::Elsewhere);
        _platformImage->Set("mobile", platform != MissionPlatform::Elsewhere);
        _platformImage->Set("pc", platform != MissionPlatform::Mobile);
        _rewardText->SetText(std::to_string(mission.Point));
        _currencyIcon->SetCurrency(currency, CurrencyIconsRegistry::Size::Large);
    }

private:
    Bound<LocalizedText> _titleText{this, "titleText"};
    Bound<Node> _platformImage{this, "platformImage"};
    Bound<Text> _rewardText{this, "rewardText"};
    Bound<CurrencyIcon> _currencyIcon{this, "currencyIcon"};
};
VEXO_COMPONENT(MissionListPanelItem)

class MissionListPanel final : public Core::UI::ComponentEx {
    void Start() override {
        _missionsScroll->ShowLoading();
        Subscribe<MissionsState>(&MissionListPanel::OnMissionListUpdated);
        Subscribe<MissionsState>(&MissionListPanel::OnMissionResetUpdated);
    }

    /// Not at every tick of the countdown. The flag alone would miss missions whose tick comes in the same frame.
    void OnMissionListUpdated() {
        const auto& state = GetState<MissionsState>();
        const bool isNew = state.Missions != _shownMissions || state.MissionGauge != _shownGauge;
        // Nothing is remembered on this way out, so missions that come before their gauge still
        // count as new when it arrives.
        if (!state.MissionGauge || (!state.ResetMissions && !isNew))
            return;
        _shownMissions = state.Missions;
        _shownGauge = state.MissionGauge;

        auto missions = state.MissionsDictionary.Values();
        // False sorts before true, so unfinished missions come first, and each half is ordered by
        // platform, with a missing platform ahead of the others. The stable sort keeps the
        // dictionary's order among equals.
        std::ranges::stable_sort(missions, {}, [](const Ref<Server::Mission>& mission) {
            return std::pair(IsComplete(*mission), mission->Platform);
        });
        // The row callback holds its own copy of the currency, not a reference into the state.
        _missionsScroll->Show<MissionListPanelItem>(
            missions, [currency = state.Currency](MissionListPanelItem& row, const Ref<Server::Mission>& mission) {
                row.SetData(*mission, currency);
            });

        // Only complete missions add to the first sum, all of them to the second: 10 points done
        // and 20 half done read 10 and /30.
        std::int64_t acquired = 0;
        std::int64_t maximum = 0;
        for (const auto& mission : missions) {
            acquired += IsComplete(*mission) ? mission->Point : 0;
            maximum += mission->Point;
        }
        const auto [title, pointsLabel] = MissionLocalization::GetMissionListTitleText(*state.MissionGauge);
        _titleText->SetMarkup(title);
        _acquisitionText->SetMarkup(pointsLabel);
        _acquisitionCounterText->SetText(std::to_string(acquired));
        _acquisitionCounterText->SetColor(acquired < 1 ? *_acquisitionZeroColor : *_acquisitionAboveZeroColor);
        _acquisitionMaximumText->SetText("/" + std::to_string(maximum));
    }

    void OnMissionResetUpdated() {
        const auto& state = GetState<MissionsState>();
        // Until its first tick the countdown has no value.
        if (!state.MissionGauge || state.Missions.empty() || state.ResetTimeLeft == 0_s)
            return;
        const TimeSpan left = state.ResetTimeLeft;
        // Intervals 1 and 2 use a text with days. The days come last in the list, so that hours,
        // minutes and seconds keep their places in both texts.
        const auto interval = state.MissionGauge->MissionResetInterval;
        if (interval == 1 || interval == 2)
            _timeLeftText->SetKey("$M_MISSION_GENERIC_TIME",
                                  {left.Hours(), left.Minutes(), left.Seconds(), left.Days()});
        else
            _timeLeftText->SetKey("$M_MISSION_TODAY_TIME", {left.Hours(), left.Minutes(), left.Seconds()});
    }

    Bound<LocalizedText> _titleText{this, "titleText"};
    Bound<LocalizedText> _timeLeftText{this, "timeLeftText"};
    Bound<LocalizedText> _acquisitionText{this, "acquisitionText"};
    Bound<LocalizedText> _acquisitionCounterText{this, "acquisitionCounterText"};
    Bound<LocalizedText> _acquisitionMaximumText{this, "acquisitionMaximumText"};
    Bound<Color> _acquisitionZeroColor{this, "acquisitionZeroColor"};
    Bound<Color> _acquisitionAboveZeroColor{this, "acquisitionAboveZeroColor"};
    Bound<AdaptiveScroll> _missionsScroll{this, "missionsScroll"};
    std::vector<Ref<Server::Mission>> _shownMissions;
    Ref<Server::MissionGauges> _shownGauge;
};
VEXO_COMPONENT(MissionListPanel)

} // namespace
} // namespace VEXO::Game::UI
