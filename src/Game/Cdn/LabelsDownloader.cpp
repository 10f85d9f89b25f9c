/*
 * Turns a region into content labels and downloads the content that such labels select. Registry
 * lookups pair one fixed label with the region's own, and the optional ones give none when the
 * region has no label. A downloader keeps one status, which the running download changes and
 * subscribers receive: it starts as Downloading, follows the byte counts, and takes its final
 * state just before the task returns. Subscribe before `DownloadAsync` so as not to miss early
 * reports.
 */
#include "Game/Cdn/LabelsDownloader.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"

namespace VEXO::Game {

VEXO_RECORD(AssetPreloadLabelsRegistry,
            Key("regionIndependent", &AssetPreloadLabelsRegistry::_regionIndependentPreloadLabel),
            Key("regionDependent", &AssetPreloadLabelsRegistry::_regionDependentPreloadLabel),
            Key("startScreen", &AssetPreloadLabelsRegistry::_startScreenLabel),
            Key("regions", &AssetPreloadLabelsRegistry::_regionLabels))

AssetPreloadLabelsRegistry AssetPreloadLabelsRegistry::Load() {
    // A missing file throws from `value()`, before anything is parsed.
    return ParseJson<AssetPreloadLabelsRegistry>(Files::Read(Paths::Content() + "/config/ContentLabels.json").value());
}

std::optional<std::string> AssetPreloadLabelsRegistry::GetRegionLabel(const std::string& region) const {
    const auto* label = _regionLabels.TryGet(region);
    return label ? std::optional(*label) : std::nullopt;
}

std::optional<ContentLabels>
AssetPreloadLabelsRegistry::GetRegionDependentPreloadLabels(const std::string& region) const {
    return WithRegionLabel(_regionDependentPreloadLabel, region);
}

std::optional<ContentLabels> AssetPreloadLabelsRegistry::GetStartScreenPreloadLabels(const std::string& region) const {
    return WithRegionLabel(_startScreenLabel, region);
}

// A region without a label still gets an answer: the region-independent label alone instead of the
// pair.
ContentLabels AssetPreloadLabelsRegistry::GetPreloadLabelsForDownloadSize(const std::string& region) const {
    return WithRegionLabel(_regionIndependentPreloadLabel, region).value_or(GetRegionIndependentPreloadLabels());
}

std::optional<ContentLabels> AssetPreloadLabelsRegistry::WithRegionLabel(const std::string& label,
                                                                         const std::string& region) const {
    const auto regionLabel = GetRegionLabel(region);
    return regionLabel ? std::optional(ContentLabels{label, *regionLabel}) : std::nullopt;
}

LabelsDownloader::LabelsDownloader(ContentLabels labels, Core::Cdn::MergeMode mode, CancellationToken cancellationToken)
    : _labels(std::move(labels)), _mode(mode), _cancellationToken(std::move(cancellationToken)) {}

Subscription LabelsDownloader::TrackProgress(std::function<void(const DownloadStatus&)> progress) const {
    return _trackedProgress.Subscribe(std::move(progress));
}

Task<DownloadResult> LabelsDownloader::DownloadAsync() {
    // `Download` sets this status before its first wait, so a caller that comes meanwhile gets the
    // stored task. After success, failure or cancellation, the next call starts a new download.
    if (_downloadStatus.OperationStatus != OperationStatus::Downloading)
        _download = Download();
    return _download.value();
}

Task<DownloadResult> LabelsDownloader::Download() {
    _downloadStatus = {.OperationStatus = OperationStatus::Downloading};
    // Either the caller's token or the end of this object cancels the download. `report` checks
    // the token first, so late byte counts are dropped.
    const CancellationToken token = CancellationToken::Either(_cancellationToken, DestroyCancellationToken());
    const auto report = [this, token](std::int64_t downloadedBytes, std::int64_t sizeBytes) {
        if (!token.IsCancellationRequested())
            Report(downloadedBytes, sizeBytes);
    };

    std::exception_ptr failure;
    try {
        co_await Core::ServiceLocator::Get<Core::Cdn::ContentBundles>().Download(_labels, _mode, report, token);
    } catch (const FileError& error) {
        // A full disk gets its own exception type with the file error kept inside; other file
        // errors pass on unchanged.
        failure = error.IsDiskFull ? std::make_exception_ptr(InsufficientDiskSpaceException(
                                         "Not enough disk space to download patch", std::current_exception()))
                                   : std::current_exception();
    } catch (...) {
        failure = std::current_exception();
    }

    // The outcome is complete before the event is raised. Byte counts stay as last reported, even
    // after a failure.
    _downloadStatus.FailureException = failure;
    _downloadStatus.ProgressPercent = failure ? 0 : 1;
    _downloadStatus.OperationStatus = !failure                  ? OperationStatus::Succeeded
                                      : IsCancellation(failure) ? OperationStatus::Cancelled
                                                                : OperationStatus::Failed;
    _trackedProgress.Invoke(_downloadStatus);
    co_return DownloadResult{!failure, failure};
}

void LabelsDownloader::Report(std::int64_t downloadedBytes, std::int64_t sizeBytes) {
    _downloadStatus.SizeBytes = sizeBytes;
    _downloadStatus.DownloadedBytes = downloadedBytes;
    // A size of zero counts as done, which also avoids dividing by zero; 50 of 200 bytes give
    // 0.25.
    _downloadStatus.ProgressPercent = sizeBytes > 0 ? static_cast<float>(downloadedBytes) / sizeBytes : 1;
    _trackedProgress.Invoke(_downloadStatus);
}

} // namespace VEXO::Game
