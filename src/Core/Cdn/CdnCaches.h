#pragma once

#include "Engine/Net/Http.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <vector>

namespace VEXO::Core::Cdn {

/// Downloads on disk, each with the request headers that ask the server whether it is still current.
/// An entry is a data file and a validation file, and counts only when both are there. Nothing expires.
/// It is no more than its folder's name, so a worker can take a copy.
class CdnWebCache {
public:
    /// The folder, ending in "/".
    explicit CdnWebCache(std::string basePath) : _basePath(std::move(basePath)) {}

    /// The validators that a response offers; none when it cannot be cached.
    static HttpHeaders ValidatorsOf(const HttpResponse& response);

    /// Empty without an entry. A damaged entry is cleared.
    HttpHeaders GetCacheValidationHeaders(const std::string& url) const;
    /// These throw `FileError`.
    std::string GetCachedBytes(const std::string& url) const;
    std::vector<std::string> GetCachedText(const std::string& url) const;
    void Cache(const std::string& url, std::string_view data, const HttpHeaders& cacheValidationHeaders) const;
    void Cache(const std::string& url, const std::vector<std::string>& text,
               const HttpHeaders& cacheValidationHeaders) const;

    void Clear(const std::string& url) const;

private:
    std::string GetCachedPath(const std::string& url) const;

    std::string _basePath;
};

enum class CacheScope { Temporary, Permanent };

/// Names an image decoded for a box: its path, with the box unless that is empty.
std::string ImageKey(const std::string& path, PixelSize shown);

/// Decoded images by path and the box that they were decoded for, on devices with enough memory. The temporary scope
/// has a budget, beyond which its oldest images go; one that is still on display lives on with its view. Of the images
/// that it alone holds, those of screens left behind, it keeps only the newest few, for a return.
class CdnMemoryCache {
public:
    explicit CdnMemoryCache(double memoryLimitToUseCacheInGb);

    bool ShouldUseMemoryCache() const { return _useMemoryCache; }
    /// Empty when no scope holds the path decoded for that box.
    Sprite GetCached(const std::string& path, PixelSize shown = {}) const;
    /// Whether a scope holds the path decoded for any box.
    bool HoldsAny(const std::string& path) const;
    /// Gives the copy that the cache lends out.
    Sprite Cache(const std::string& path, PixelSize shown, const Sprite& sprite, CacheScope scope);
    void Clear(CacheScope scope);
    void ClearAll();

private:
    /// The cache's own copy of an image, behind the handle through which it lends the image out: while no lent copy
    /// lives, only the cache holds the image.
    struct Kept {
        std::shared_ptr<const Sprite> Handle;

        Sprite Lent() const;
        bool IsShown() const { return Handle.use_count() > 1; }
        std::size_t ByteSize() const { return Handle->ByteSize(); }
    };

    struct Scope {
        OrderedMap<std::string, Kept> Sprites;
        std::size_t Bytes = 0;

        void Remove(std::string path);
        /// Lets go of the oldest images that nothing else holds, until those left take at most `budget`.
        void KeepUnshownWithin(std::size_t budget);
    };

    std::array<Scope, 2> _cacheScopes;
    bool _useMemoryCache;
};

} // namespace VEXO::Core::Cdn
