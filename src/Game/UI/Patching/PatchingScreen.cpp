/*
 * Runs the download before the login, from the question to the user up to `PatchCompletedAction`.
 * `StartPatchDownload` starts each set through `HandleDownload`, whose progress reports meet in
 * `_progressTrackers` and whose failures meet in `OnPatchingFailed`. The downloads share the token
 * of `_downloads`, so a failure or the end of the screen cancels them together.
 * `_isPatchingFailed` keeps a failed run from reporting completion.
 */
#include "Core/UI/Slice.h"
#include "Engine/Device/Device.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Cdn/LabelsDownloader.h"
#include "Game/GameConfig.h"
#include "Game/Localization/LocalizedText.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Store/Boot/BootActions.h"
#include "Game/Store/StartScreen/StartScreenState.h"

#include <fmt/format.h>

namespace VEXO::Game::UI {
namespace {

using Core::Cdn::MergeMode;

// Sizes are divided as whole numbers, so 5.5 MB is shown as 5.
constexpr std::int64_t BytesPerMB = 1 << 20;

/// Downloads the content that is needed before the login: the start screen's, the common and the regional, all at once
/// and under one progress bar. The first failure stops the others, and its popup ends the game.
class PatchingScreen final : public Core::UI::Slice {
    void Start() override { StartPatchDownload().Forget(); }
    void OnDestroy() override { _downloads.Cancel(); }

    Task<> StartPatchDownload() {
        // Only this SDK asks first; a refusal ends the game before any set is requested.
        if (_gameConfig->SDK == SDK::Selmir && !co_await ConfirmForDownload()) {
            Device::Quit();
            co_return;
        }
        // Goes on when the slowest of the four is done, so a quick download still keeps the screen
        // up for `_minLoadingTime`.
        co_await WhenAll({
            PreloadStartScreens(),
            HandleDownload(_labels->GetRegionIndependentPreloadLabels(), MergeMode::Union),
            HandleDownload(_labels->GetRegionDependentPreloadLabels(_gameConfig->Region), MergeMode::Intersection),
            // The waits are the screen's: they end with it, and nothing is dispatched for a screen that is gone.
            Delay(_minLoadingTime, DestroyCancellationToken()),
        });
        // After a failure the wait above can still end normally, as `HandleDownload` handles a
        // failed status without throwing.
        if (_isPatchingFailed)
            co_return;
        co_await NextFrame(DestroyCancellationToken());
        Dispatch(PatchCompletedAction{});
    }

    Task<bool> ConfirmForDownload() {
        const std::int64_t size = co_await Core::ServiceLocator::Get<Core::Cdn::ContentBundles>().GetDownloadSize(
            _labels->GetPreloadLabelsForDownloadSize(_gameConfig->Region));
        _sizesText->SetActive(size > 0);
        if (size == 0)
            co_return true;
        _sizesText->SetText(fmt::format("0/{}MB", size / BytesPerMB));
        const bool isOnWifi = Device::InternetReachability() == Device::Reachability::ViaLocalAreaNetwork;
        const auto answer = co_await OpenPopup(GenericInfoPopupConfig{
            .PopupDescription = isOnWifi ? "$M_BOOT_FLOW_PATCH_WIFI" : "$M_BOOT_FLOW_PATCH_NO_WIFI",
            .PopupDescriptionParam = std::to_string(size / BytesPerMB),
            .EnabledButtons = InfoButtons::Confirm | InfoButtons::Cancel,
        });
        co_return answer.IsConfirmed();
    }

    Task<> PreloadStartScreens() {
        co_await HandleDownload(_labels->GetStartScreenPreloadLabels(_gameConfig->Region), MergeMode::Intersection);
        // Dispatched without waiting for the other two sets.
        Dispatch(StartScreenDownloadingFinishedAction{});
    }

    Task<> HandleDownload(std::optional<ContentLabels> labels, MergeMode mode) {
        if (!labels)
            co_return;
        const auto downloader = MakeRef<LabelsDownloader>(*labels, mode, _downloads.Token());
        const Subscription tracking = downloader->TrackProgress(
            [this, labels](const DownloadStatus& status) { UpdateDownloadStatus(*labels, status); });
        co_await downloader->DownloadAsync();
        if (downloader->Status().OperationStatus == OperationStatus::Failed)
            co_await OnPatchingFailed(downloader->Status().FailureException);
    }

    void UpdateDownloadStatus(const ContentLabels& labels, const DownloadStatus& status) {
        // Each report holds the set's figures so far, so it replaces the last one instead of
        // adding to it. With 30 of 100 MB and 10 of 50 MB the bar stands at 40 / 150, about 0.27.
        _progressTrackers[labels] = status;
        std::int64_t total = 0;
        std::int64_t done = 0;
        for (const auto& [set, tracked] : _progressTrackers) {
            total += tracked.SizeBytes;
            done += tracked.DownloadedBytes;
        }
        // With no bytes to load the bar is full and the text stays as it was, which also avoids a
        // division by zero.
        _progressBar->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1);
        if (total > 0)
            _sizesText->SetText(fmt::format("{}/{}MB", done / BytesPerMB, total / BytesPerMB));
    }

    Task<> OnPatchingFailed(std::exception_ptr failure) {
        // The flag is set before the cancelling, so further failures, also those that it may
        // cause, return here and only the first gets a popup.
        if (std::exchange(_isPatchingFailed, true))
            co_return;
        _downloads.Cancel();
        // The user is told before the game ends: a popup that another notice, such as the question whether to quit,
        // or a change of screen kept out is asked for again once they are gone.
        for (;;) {
            co_await WaitWhile([] { return IsNavigating() || Screens().IsAnyPopupOpened(); });
            if ((co_await OpenPopup(DescribeFailure(failure))).PopupWasShown)
                break;
            // Lets a frame pass before asking again, so that a popup refused at once does not turn
            // this into a loop that never yields.
            co_await NextFrame(DestroyCancellationToken());
        }
        Device::Quit();
    }

    static GenericInfoPopupConfig DescribeFailure(const std::exception_ptr& failure) {
        // An exception pointer can be told apart by type only by throwing it again.
        try {
            std::rethrow_exception(failure);
        } catch (const InsufficientDiskSpaceException&) {
            return GenericInfoPopupConfig::Message("$M_SEVER_ERROR_MESSAGE_6");
        } catch (const std::exception& error) {
            auto notice = GenericInfoPopupConfig::Message("$M_SEVER_ERROR_MESSAGE_8");
            // An empty message is replaced, so that the popup's parameter has some text.
            notice.PopupDescriptionParam = *error.what() ? error.what() : "undefined.";
            return notice;
        }
    }

    Core::Inject<GameConfig> _gameConfig;
    Core::Inject<AssetPreloadLabelsRegistry> _labels;
    Bound<LocalizedText> _sizesText{this, "sizesText"};
    Bound<Image> _progressBar{this, "progressBar"};
    Bound<TimeSpan> _minLoadingTime{this, "minLoadingTime"};
    CancellationSource _downloads;
    std::map<ContentLabels, DownloadStatus> _progressTrackers;
    bool _isPatchingFailed = false;
};

VEXO_COMPONENT(PatchingScreen)
VEXO_SCREEN_OF(PatchingScreen, false, "TitleScreen", "PatchingScreen")

} // namespace
} // namespace VEXO::Game::UI
