#pragma once

#include "Core/Cdn/ContentBundles.h"
#include "Engine/Base/OrderedMap.h"

namespace VEXO::inline Engine {
class Schema;
}

namespace VEXO::Game {

using ContentLabels = Core::Cdn::ContentBundles::Labels;

/// Which content must be on the device before login: content/config/ContentLabels.json.
class AssetPreloadLabelsRegistry {
public:
    static AssetPreloadLabelsRegistry Load();

    std::optional<std::string> GetRegionLabel(const std::string& region) const;
    ContentLabels GetRegionIndependentPreloadLabels() const { return {_regionIndependentPreloadLabel}; }
    /// These two are none for a region without a label.
    std::optional<ContentLabels> GetRegionDependentPreloadLabels(const std::string& region) const;
    std::optional<ContentLabels> GetStartScreenPreloadLabels(const std::string& region) const;
    ContentLabels GetPreloadLabelsForDownloadSize(const std::string& region) const;

    static const Schema& Keys();

private:
    std::optional<ContentLabels> WithRegionLabel(const std::string& label, const std::string& region) const;

    std::string _regionIndependentPreloadLabel;
    std::string _regionDependentPreloadLabel;
    std::string _startScreenLabel;
    OrderedMap<std::string, std::string> _regionLabels;
};

/// The device has no room for the content. `InnerError` is the file system's own error, where there is one.
struct InsufficientDiskSpaceException : InvalidOperationError {
    explicit InsufficientDiskSpaceException(const std::string& message) : InvalidOperationError(message) {}
    InsufficientDiskSpaceException(const std::string& message, std::exception_ptr innerError)
        : InvalidOperationError(message), InnerError(std::move(innerError)) {}

    std::exception_ptr InnerError;
};

enum class OperationStatus { NotStarted, Downloading, Succeeded, Failed, Cancelled };

struct DownloadStatus {
    std::int64_t SizeBytes = 0;
    std::int64_t DownloadedBytes = 0;
    /// From 0 to 1.
    float ProgressPercent = 0;
    Game::OperationStatus OperationStatus = Game::OperationStatus::NotStarted;
    std::exception_ptr FailureException;

    /// Also true of a download that failed before its size was known.
    bool IsDownloaded() const { return SizeBytes == 0 || OperationStatus == Game::OperationStatus::Succeeded; }
};

struct DownloadResult {
    bool IsSuccess = false;
    std::exception_ptr FailureException;
};

/// One download of whatever a set of labels selects. Hold it by `Ref`.
class LabelsDownloader final : public Lifetime {
public:
    LabelsDownloader(ContentLabels labels, Core::Cdn::MergeMode mode, CancellationToken cancellationToken);

    const DownloadStatus& Status() const { return _downloadStatus; }
    Subscription TrackProgress(std::function<void(const DownloadStatus&)> progress) const;

    /// A failure is a result, not an exception. A second caller joins the download that is running.
    Task<DownloadResult> DownloadAsync();

private:
    Task<DownloadResult> Download();
    void Report(std::int64_t downloadedBytes, std::int64_t sizeBytes);

    ContentLabels _labels;
    Core::Cdn::MergeMode _mode;
    CancellationToken _cancellationToken;
    Event<DownloadStatus> _trackedProgress;
    DownloadStatus _downloadStatus;
    std::optional<Task<DownloadResult>> _download;
};

} // namespace VEXO::Game
