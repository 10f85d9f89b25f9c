#include "Core/UI/Slice.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Store/AgentSystem/AgentSystemState.h"

#include <cmath>
#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

/// Shown while the server works through the repetitions of a request; asks how far it has come until it is done.
class AgentSystemMultiRequestLoadingScreen final : public Core::UI::Slice {
    void Start() override { Poll(_polling.Token()).Forget(); }

    void OnDestroy() override { _polling.Cancel(); }

    // The screen waits for the run; the back key does not leave it.
    void OnAndroidBackButton() override {}

    Task<> Poll(CancellationToken token) {
        // A screen that goes away ends the wait below, and nothing is dispatched.
        for (;;) {
            const auto& state = GetState<AgentSystemState>();
            if (const auto& record = state.MultiRequestProgress.Get()) {
                const AgentMultiRequestProgressExpanded progress(record);
                _tweener.Kill();
                const std::int64_t current = progress.Curr();
                std::int64_t total = progress.Total();
                const auto& submission = state.SubmissionData;
                if (submission && submission->AgentSubmitResult->Count &&
                    submission->AgentSubmitResult->Count->Failures > 0)
                    total =
                        submission->AgentSubmitResult->Count->Requests - submission->AgentSubmitResult->Count->Failures;
                _totalCount = total;
                const float fraction = total == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(total);
                _tweener = Tween::Property(*_progressIndicator, "fillAmount", fraction,
                                           TimeSpan::FromSeconds(*_progressBarAnimationSmoothness));
                _progressPercentage->SetText(
                    fmt::format("{}%", std::round(std::min(static_cast<double>(fraction) * 100.0, 100.0))));
                if (current >= _totalCount)
                    break;
            }
            Dispatch(AgentQuestRepeatRequestCheckAction{});
            co_await Delay(_timeSpan, token);
        }
        // Done: the flow leads on to the result.
        if (const auto& submission = GetState<AgentSystemState>().SubmissionData)
            Dispatch(AgentSystemSubmissionResponseSuccessfullyReceivedAction{submission});
    }

    Bound<Node> _progressIndicator{this, "progressIndicator"};
    Bound<LocalizedText> _progressPercentage{this, "progressPercentage"};
    Bound<float> _progressBarAnimationSmoothness{this, "progressBarAnimationSmoothness", 0.6f};
    TimeSpan _timeSpan = 600_ms;
    Tween _tweener;
    CancellationSource _polling;
    std::int64_t _totalCount = 0;
};
VEXO_SCREEN(AgentSystemMultiRequestLoadingScreen)

} // namespace
} // namespace VEXO::Game::UI
