#include "Game/Store/Boot/CdnManifest.h"

#include "Core/Cdn/CdnCaches.h"
#include "Core/Cdn/CdnProvider.h"
#include "Core/Rest/RestProvider.h"
#include "Core/ServiceLocator.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Tasks/WorkerPool.h"
#include "Game/GameConfig.h"
#include "Game/Logger/Loggers.h"
#include "Server/ServerInfoRecords.h"

#include <fmt/format.h>

namespace VEXO::Game {
namespace {

using Core::ServiceLocator;
using Core::Cdn::CdnWebCache;
using ListedPathsInOrder = std::vector<std::string>;
using ValidPaths = Core::Cdn::CdnProvider::ValidPaths;

constexpr auto CacheKey = "VAL";
constexpr int StatusOk = 200;
constexpr int StatusNotModified = 304;

/// The paths of a manifest of the usual shape, read straight from its tree: decoding its thousands of versions into a
/// record took twice as long as the parse. None for any other shape, which the record decodes, or refuses, as it would.
std::optional<ListedPathsInOrder> ListedPaths(const Json& body) {
    const Json& assets = body.Get("externalAssets");
    if (!body.Get("changeNumber").IsString() || !assets.IsObject())
        return std::nullopt;
    ListedPathsInOrder paths;
    paths.reserve(assets.Size());
    for (const Json::Member& asset : assets.Members()) {
        if (!asset.Value.IsString())
            return std::nullopt;
        paths.push_back(asset.Key);
    }
    return paths;
}

ValidPaths SetOf(ListedPathsInOrder paths) {
    return {std::make_move_iterator(paths.begin()), std::make_move_iterator(paths.end()), paths.size()};
}

ValidPaths SaveManifest(const CdnWebCache& cache, const Core::Rest::ResponseContext& response) {
    std::optional<ListedPathsInOrder> paths = ListedPaths(response.Body());
    if (!paths) {
        const auto manifest = response.GetResponseAs<Server::CdnManifestResponse>();
        paths.emplace();
        for (const auto& [path, version] : manifest->ExternalAssets)
            paths->push_back(path);
    }
    cache.Cache(CacheKey, *paths, CdnWebCache::ValidatorsOf(response.Raw()));
    return SetOf(*std::move(paths));
}

ValidPaths ReadSavedManifest(const CdnWebCache& cache) {
    try {
        return SetOf(cache.GetCachedText(CacheKey));
    } catch (const std::exception&) {
        // Its validation headers go with it, so that the next attempt gets the whole manifest.
        cache.Clear(CacheKey);
        throw;
    }
}

Task<ValidPaths> FetchManifest(std::string address, TimeSpan timeout) {
    const CdnWebCache cache(Paths::TemporaryCache() + "/CdnVal/");
    const auto response = co_await ServiceLocator::Get<Core::Rest::RestProvider>()
                              .SendAbsoluteGetAsync(address, timeout, cache.GetCacheValidationHeaders(CacheKey))
                              .Send();
    if (response.Error() && IsCancellation(response.Error()->Cause))
        throw OperationCanceled{};
    // Reading the manifest's thousands of paths, from the reply or the cache, and gathering them is no work for the
    // main thread.
    if (response.StatusCode() == StatusOk)
        co_return co_await RunOnWorker([cache, response] { return SaveManifest(cache, response); });
    if (response.StatusCode() == StatusNotModified)
        co_return co_await RunOnWorker([cache] { return ReadSavedManifest(cache); });
    throw FormatError(fmt::format("Failed to fetch cdn manifest data. Response code: {}", response.StatusCode()));
}

Task<ValidPaths> GetCdnValidationData(std::string address) {
    const GameConfig& config = ServiceLocator::Get<GameConfig>();
    for (int retries = config.CdnManifestDownloadRetriesCount; retries >= 0; --retries) {
        try {
            co_return co_await FetchManifest(address, TimeSpan::FromSeconds(config.CdnManifestDownloadTimeout));
        } catch (const FileError& error) {
            // Another attempt would meet the same full disk, which the loading tells apart.
            if (error.IsDiskFull)
                throw;
            Loggers::DefaultLogger.LogError(
                fmt::format("Error ({}) occured while occured while trying to get cdn manifest data. {} retries left.",
                            error.what(), retries));
        } catch (const std::exception& error) {
            Loggers::DefaultLogger.LogError(
                fmt::format("Error ({}) occured while occured while trying to get cdn manifest data. {} retries left.",
                            error.what(), retries));
        }
    }
    throw FormatError("Failed to get cdn manifest data.");
}

} // namespace

Task<> InitializeCdn() {
    auto& cdn = ServiceLocator::Get<Core::Cdn::CdnProvider>();
    if (!cdn.IsInitialized())
        cdn.Initialize(co_await GetCdnValidationData(cdn.BaseUrl() + "externalAssets.json"));
}

} // namespace VEXO::Game
