/*
 * Turns relative image paths into sprites: a path is checked first, then looked up in the memory
 * cache, and otherwise requested through the image client. `SetBaseUrl` belongs before
 * `Initialize`, which joins the URL and hands it to the client, and `GetSprite` throws until
 * `Initialize` has run. `FetchAhead` applies the same checks, but skips quietly where `GetSprite`
 * would throw or warn.
 */
#include "Core/Cdn/CdnProvider.h"

#include "Core/Cdn/CdnImageClient.h"
#include "Core/Logger/Loggers.h"
#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"

namespace VEXO::Core::Cdn {

namespace {

constexpr TimeSpan ImageTimeout = 10_s;

} // namespace

bool IsPlainRelativePath(std::string_view path) {
    // Two dots are refused anywhere, so "a..b.png" fails as well as "../b.png". A "?" or "#" would
    // end the path part of the URL that this is appended to.
    return !path.empty() && !Strings::Contains(path, "..") && path.find_first_of("?#\\") == std::string_view::npos;
}

CdnProvider::CdnProvider(std::string cdnBasePath, Ref<CdnImageClient> cdnImageClient, CdnMemoryCache cdnMemoryCache)
    : _cdnBasePath(std::move(cdnBasePath)),
      _cdnImageClient(std::move(cdnImageClient)),
      _cdnMemoryCache(std::move(cdnMemoryCache)) {}

Ref<CdnProvider> CdnProvider::Create(int maxConcurrentRequests, double memoryLimitToUseCacheInGb) {
    const std::vector<Ref<CdnImageClient::Decorator>> decorators{
        MakeRef<QueueRequestsDecorator>(maxConcurrentRequests)};
    return MakeRef<CdnProvider>(
        "externalAssets/",
        MakeRef<CdnImageClient>(ImageTimeout, CdnWebCache(Paths::TemporaryCache() + "/WebCache/"), decorators),
        CdnMemoryCache(memoryLimitToUseCacheInGb));
}

void CdnProvider::SetBaseUrl(std::string url) {
    // The slash lets others append a path directly: "host/cdn" becomes "host/cdn/".
    _baseUrl = url.ends_with('/') ? std::move(url) : url + '/';
}

void CdnProvider::Initialize(std::optional<ValidPaths> validPaths) {
    if (validPaths)
        SetValidPaths(std::move(*validPaths));
    // The client gets the joined text as it is now; a later `SetBaseUrl` changes what `BaseUrl`
    // returns, but not this.
    _cdnImageClient->Initialize(_baseUrl + _cdnBasePath);
    _isInitialized = true;
}

void CdnProvider::SetValidPaths(ValidPaths validPaths) {
    _validPaths = std::move(validPaths);
}

bool CdnProvider::ValidatePath(const std::string& relativePath) const {
    if (!IsPlainRelativePath(relativePath))
        return false;
    // The two folder names count anywhere in the path, so "events/shop/a.png" needs no listing. It
    // must still have passed the plain-path check above.
    return !_validPaths || _validPaths->contains(relativePath) || Strings::Contains(relativePath, "webmall/") ||
           Strings::Contains(relativePath, "shop/");
}

Task<Sprite> CdnProvider::GetSprite(std::string relativePath, CacheScope cacheScope,
                                    CancellationToken cancellationToken, PixelSize shown) {
    // Thrown outside the `try`, so this reaches whoever awaits the sprite, while a refused path
    // below ends as a warning and an empty sprite.
    if (!_isInitialized)
        throw InvalidOperationError("CdnProvider wasn't properly initialized.");
    try {
        if (!ValidatePath(relativePath))
            throw ArgumentError("Path " + relativePath + " validation failure.");
        if (const Sprite cached = _cdnMemoryCache.GetCached(relativePath, shown))
            co_return cached;

        Sprite sprite = co_await _cdnImageClient->GetTextureAsync(relativePath, shown, cancellationToken);
        // Another load of the same path and size may have filled the cache during the wait, so it
        // is asked a second time before anything is added.
        if (_cdnMemoryCache.ShouldUseMemoryCache()) {
            // The cache lends its own copy, so that it knows when no view holds it any more.
            if (const Sprite cached = _cdnMemoryCache.GetCached(relativePath, shown))
                sprite = cached;
            else if (sprite)
                sprite = _cdnMemoryCache.Cache(relativePath, shown, sprite, cacheScope);
        }
        // A cancelled caller gets nothing, yet what was cached above stays for the next one.
        co_return cancellationToken.IsCancellationRequested() ? Sprite() : sprite;
    } catch (const OperationCanceled&) {
        co_return Sprite();
    } catch (const std::exception& error) {
        Loggers::CdnLogger.LogWarning("Error occured while trying to get (" + relativePath +
                                      ") Sprite: " + error.what());
        co_return Sprite();
    }
}

void CdnProvider::FetchAhead(const std::string& relativePath) {
    // A picture that asks for a path held decoded for another box still has it fetched then, but most often it asks
    // for the box that the memory already holds.
    if (_isInitialized && ValidatePath(relativePath) && !_cdnMemoryCache.HoldsAny(relativePath))
        _cdnImageClient->FetchAhead(relativePath);
}

void CdnProvider::ForgetFetchedAhead() {
    _cdnImageClient->ForgetFetchedAhead();
}

} // namespace VEXO::Core::Cdn
