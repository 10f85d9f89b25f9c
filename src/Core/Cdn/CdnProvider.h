#pragma once

#include "Core/Cdn/CdnCaches.h"
#include "Core/ServiceLocator.h"

#include <unordered_set>

namespace VEXO::Core::Cdn {

class CdnImageClient;

/// Whether a path stays below the folder that it is appended to. Parts of paths come from the server.
bool IsPlainRelativePath(std::string_view path);

/// The one way to load an image from the CDN. A sprite's pixels live for as long as a view or the cache holds it.
class CdnProvider final : public IService, public Lifetime {
public:
    CdnProvider(std::string cdnBasePath, Ref<CdnImageClient> cdnImageClient, CdnMemoryCache cdnMemoryCache);

    /// The application's stack: images below "externalAssets/", cached in the temporary folder.
    static Ref<CdnProvider> Create(int maxConcurrentRequests, double memoryLimitToUseCacheInGb);

    /// Ends in "/".
    const std::string& BaseUrl() const { return _baseUrl; }
    void SetBaseUrl(std::string url);

    /// A manifest lists some ten thousand paths: a set of them is best made on a worker.
    using ValidPaths = std::unordered_set<std::string>;

    bool IsInitialized() const { return _isInitialized; }
    /// Without a manifest's paths, every path may be requested.
    void Initialize(std::optional<ValidPaths> validPaths = {});
    void SetValidPaths(ValidPaths validPaths);

    /// Whether the manifest lists the path. Shop and web-mall art need not be listed.
    bool ValidatePath(const std::string& relativePath) const;

    /// Empty when the load is cancelled, and, with a warning, when it fails. Completes at once from the memory cache.
    /// With a box, the image keeps only the pixels that a picture of that size draws (`Sprite::Decode`).
    Task<Sprite> GetSprite(std::string relativePath, CacheScope cacheScope = CacheScope::Temporary,
                           CancellationToken cancellationToken = {}, PixelSize shown = {});
    /// Fetches an image that a picture not made yet will ask for, so that its load has only the decoding left for
    /// the box that it then knows (`CdnImageClient::FetchAhead`). A path that would not be requested, or that the
    /// memory holds decoded, is not.
    void FetchAhead(const std::string& relativePath);
    void ForgetFetchedAhead();

private:
    std::string _baseUrl;
    std::string _cdnBasePath;
    Ref<CdnImageClient> _cdnImageClient;
    CdnMemoryCache _cdnMemoryCache;
    std::optional<ValidPaths> _validPaths;
    bool _isInitialized = false;
};

} // namespace VEXO::Core::Cdn
