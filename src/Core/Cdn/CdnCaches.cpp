/*
 * Keeps downloads as files beside their HTTP validators, and decoded images in memory. The disk
 * side derives its file names from a hash of the URL and holds no state but a folder prefix. The
 * memory side has a map for each scope with a running byte total, which insertions and removals
 * must keep in step. Images are lent out through a shared handle whose count tells which are still
 * in use, and each insertion into the temporary scope trims it to its budgets.
 */
#include "Core/Cdn/CdnCaches.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Device/Device.h"
#include "Engine/Json/Record.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>

namespace VEXO::Core::Cdn {

namespace {

constexpr auto DataSuffix = "_d";
constexpr auto CacheValidationDataSuffix = "_v";
// Counts shown and unshown images alike.
constexpr std::size_t TemporaryBudgetBytes = 32 << 20;
/// About the images of one screen: a return to the screen just left finds them, and one further back decodes its
/// images again from the disk, on workers.
constexpr std::size_t UnshownBudgetBytes = 4 << 20;

} // namespace

// `a.png` for a box of 64 by 32 gives `a.png 64x32`, and for an empty box `a.png`. `HoldsAny`
// relies on the single space.
std::string ImageKey(const std::string& path, PixelSize shown) {
    return shown.IsEmpty() ? path : fmt::format("{} {}x{}", path, shown.Width, shown.Height);
}

HttpHeaders CdnWebCache::ValidatorsOf(const HttpResponse& response) {
    HttpHeaders validators;
    // Kept under the names that a request uses, so the stored headers can be sent as they are.
    for (const auto& [received, sent] : {std::pair{"Last-Modified", "If-Modified-Since"}, {"ETag", "If-None-Match"}}) {
        if (const std::string value = response.Header(received); !value.empty())
            validators[sent] = value;
    }
    return validators;
}

HttpHeaders CdnWebCache::GetCacheValidationHeaders(const std::string& url) const {
    const std::string path = GetCachedPath(url);
    const auto text = Files::Read(path + CacheValidationDataSuffix);
    // Without the data, an answer of "not modified" would leave nothing to show, so the validators
    // are withheld.
    if (!text || !Files::Exists(path + DataSuffix))
        return {};
    try {
        return ParseJson<HttpHeaders>(*text);
    } catch (const JsonError&) {
        // A damaged entry is cleared and the image fetched whole: kept, it would fail every later request for it.
        Clear(url);
        return {};
    }
}

std::string CdnWebCache::GetCachedBytes(const std::string& url) const {
    const std::string path = GetCachedPath(url) + DataSuffix;
    auto bytes = Files::Read(path);
    if (!bytes)
        throw FileError(path, ENOENT);
    return std::move(*bytes);
}

std::vector<std::string> CdnWebCache::GetCachedText(const std::string& url) const {
    const std::string text = GetCachedBytes(url);
    // The list overload of `Cache` ends its text with a line break, so a file without one was cut
    // short. An empty file is a valid empty list.
    if (!text.empty() && !text.ends_with('\n'))
        throw FileError(GetCachedPath(url) + DataSuffix, EILSEQ);
    // Empty lines do not survive: `a`, an empty line and `b` come back as `a` and `b`.
    return Strings::Split(text, "\n", Strings::EmptyParts::Skip);
}

void CdnWebCache::Cache(const std::string& url, std::string_view data,
                        const HttpHeaders& cacheValidationHeaders) const {
    const std::string path = GetCachedPath(url);
    // Were the second write to fail, the old validators would vouch for the new data.
    Files::Remove(path + CacheValidationDataSuffix);
    // Data first: if the work stops between the writes, the entry lacks validators and counts as
    // absent.
    Files::Write(path + DataSuffix, data);
    Files::Write(path + CacheValidationDataSuffix, ToJson(cacheValidationHeaders).Dump());
}

void CdnWebCache::Cache(const std::string& url, const std::vector<std::string>& text,
                        const HttpHeaders& cacheValidationHeaders) const {
    Cache(url, text.empty() ? std::string() : Strings::Join(text, "\n") + '\n', cacheValidationHeaders);
}

void CdnWebCache::Clear(const std::string& url) const {
    Files::Remove(GetCachedPath(url) + DataSuffix);
    Files::Remove(GetCachedPath(url) + CacheValidationDataSuffix);
}

std::string CdnWebCache::GetCachedPath(const std::string& url) const {
    // Base64 can contain a slash, which would name a subfolder.
    return _basePath + Strings::Replace(Encoding::ToBase64(Encoding::Sha1(url)), "/", "_");
}

// Reaching the limit is enough: a limit of 2 admits 2048 MB but not 2047. The methods here do not
// consult the result; that is left to the caller.
CdnMemoryCache::CdnMemoryCache(double memoryLimitToUseCacheInGb)
    : _useMemoryCache(Device::SystemMemoryMegabytes() / 1024.0 >= memoryLimitToUseCacheInGb) {}

bool CdnMemoryCache::HoldsAny(const std::string& path) const {
    // As `ImageKey` names them, after a space.
    const std::string boxed = path + ' ';
    return std::ranges::any_of(_cacheScopes, [&](const Scope& scope) {
        return std::ranges::any_of(
            scope.Sprites, [&](const auto& entry) { return entry.first == path || entry.first.starts_with(boxed); });
    });
}

// The pointer leads to the pixels but shares the handle's count, which is how `IsShown` notices a
// lent copy.
Sprite CdnMemoryCache::Kept::Lent() const {
    // The same pixels, owned through the handle.
    return Sprite(std::shared_ptr<const SpriteData>(Handle, Handle->Data()));
}

Sprite CdnMemoryCache::GetCached(const std::string& path, PixelSize shown) const {
    const std::string key = ImageKey(path, shown);
    // The temporary scope comes first, so its copy wins when both hold the key.
    for (const auto& scope : _cacheScopes) {
        if (const Kept* kept = scope.Sprites.TryGet(key))
            return kept->Lent();
    }
    return {};
}

Sprite CdnMemoryCache::Cache(const std::string& path, PixelSize shown, const Sprite& sprite, CacheScope scope) {
    Scope& cache = _cacheScopes.at(static_cast<std::size_t>(scope));
    const std::string key = ImageKey(path, shown);
    // Takes the replaced image's bytes off the total, and lets the new one count as the newest.
    cache.Remove(key);
    const Kept kept{std::make_shared<const Sprite>(sprite)};
    cache.Sprites[key] = kept;
    cache.Bytes += sprite.ByteSize();
    Sprite lent = kept.Lent();
    if (scope == CacheScope::Temporary) {
        // An image above the whole budget empties the scope, itself included, and reaches the
        // caller only as the lent copy.
        while (cache.Bytes > TemporaryBudgetBytes)
            cache.Remove(cache.Sprites.begin()->first);
        cache.KeepUnshownWithin(UnshownBudgetBytes);
    }
    return lent;
}

void CdnMemoryCache::Clear(CacheScope scope) {
    // Replaces map and byte total together. Lent copies keep their pixels through their own share
    // of the handle.
    _cacheScopes.at(static_cast<std::size_t>(scope)) = {};
}

void CdnMemoryCache::ClearAll() {
    _cacheScopes = {};
}

void CdnMemoryCache::Scope::KeepUnshownWithin(std::size_t budget) {
    std::size_t unshown = 0;
    for (const auto& [path, kept] : Sprites)
        unshown += kept.IsShown() ? 0 : kept.ByteSize();
    if (unshown <= budget)
        return;
    // Relies on visiting the oldest first. With three unshown images of 2 MiB and a budget of 4,
    // the first goes and the other two stay.
    Sprites.EraseIf([&](const std::string&, const Kept& kept) {
        if (unshown <= budget || kept.IsShown())
            return false;
        unshown -= kept.ByteSize();
        Bytes -= kept.ByteSize();
        return true;
    });
}

// By value, since the trimming loop passes a key that lives in the very entry being erased.
void CdnMemoryCache::Scope::Remove(std::string path) {
    if (const Kept* kept = Sprites.TryGet(path)) {
        // Before the erase, which leaves `kept` dangling.
        Bytes -= kept->ByteSize();
        Sprites.erase(path);
    }
}

} // namespace VEXO::Core::Cdn
