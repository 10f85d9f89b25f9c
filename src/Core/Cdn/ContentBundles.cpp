/*
 * Downloads labelled bundles and serves their entries from memory. `GetDownloadSize` and
 * `Download` both go through `OpenInstalledAndListMissing`, which reads the catalogue, opens what
 * already lies on disk and returns the rest; `Download` then fetches, checks, writes and opens
 * that rest. `Open` merges a bundle's entries into maps that all bundles share, and the `Load`
 * functions read those maps, so they find nothing until one of the two has opened a bundle.
 * Requests start from the base URL of `CdnProvider`, which must be registered and have its URL by
 * then.
 */
#include "Core/Cdn/ContentBundles.h"

#include "Core/Cdn/CdnProvider.h"
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"
#include "Engine/Json/Record.h"
#include "Engine/Tasks/WorkerPool.h"

#include <algorithm>
#include <numeric>

namespace VEXO::Core::Cdn {

struct ContentBundles::Bundle {
    std::string Name;
    std::string Path;
    Labels HasLabels;
    // The catalogue's figure, used for the progress total and the limit on bytes in flight.
    // Whether the bytes are right is decided by the hash alone.
    std::int64_t Size = 0;
    std::string Sha256;

    static const Schema& Keys();

    // For a bundle labelled a and b, the labels b and c select it under `Union` but not under
    // `Intersection`. An empty list selects nothing under `Union` and every bundle under
    // `Intersection`.
    bool IsSelectedBy(const Labels& labels, MergeMode mode) const {
        const auto has = [this](const std::string& label) { return std::ranges::count(HasLabels, label) > 0; };
        return mode == MergeMode::Union ? std::ranges::any_of(labels, has) : std::ranges::all_of(labels, has);
    }

    /// The name is the server's, so it does not become part of the path as it is. A new version replaces the old.
    std::string InstalledPath() const {
        return Paths::TemporaryCache() + "/Content/" + Encoding::ToHex(Encoding::Sha1(Name)) + ".bundle";
    }

    // The hashes are compared as text, so the catalogue has to write its own in the letter case
    // that `ToHex` produces.
    bool Matches(const std::string& bytes) const { return Encoding::ToHex(Encoding::Sha256(bytes)) == Sha256; }
};

VEXO_RECORD(ContentBundles::Bundle, Key("name", &Bundle::Name), Key("path", &Bundle::Path),
            Key("labels", &Bundle::HasLabels), Key("size", &Bundle::Size), Key("sha256", &Bundle::Sha256))

namespace {

constexpr TimeSpan CatalogTimeout = 30_s;
constexpr TimeSpan BundleTimeout = 10_min;
/// What the bundles being fetched at once may hold in memory together; a larger bundle is fetched alone.
constexpr std::int64_t BytesInFlight = std::int64_t{64} << 20;

Task<std::string> Fetch(std::string path, HttpRequest request, CancellationToken token) {
    if (!IsPlainRelativePath(path))
        throw FormatError("The content path " + path + " is not allowed.");
    request.Url = ServiceLocator::Get<CdnProvider>().BaseUrl() + Encoding::PercentEncode(path, "/");
    HttpResponse response = co_await Http::Send(std::move(request), token);
    // Comes before the look at the response, so that a cancelled request ends as a cancellation
    // and not as a failed download.
    token.ThrowIfCancellationRequested();
    if (!response.IsSuccessful())
        throw std::runtime_error("Could not download " + path + ": " + response.Error);
    co_return std::move(response.Body);
}

/// A bundle is one line of JSON that maps each entry's name to its size, followed by the entries in that order.
std::map<std::string, std::string> Unpack(std::string_view bytes) {
    // The header {"a":2,"b":3} followed by "xxyyy" gives a = "xx" and b = "yyy". Without a line
    // break the whole input is the header and no bytes are left, so an entry with a size above
    // zero is then refused.
    const auto headerEnd = bytes.find('\n');
    const Json sizes = Json::Parse(bytes.substr(0, headerEnd));
    bytes.remove_prefix(headerEnd == std::string_view::npos ? bytes.size() : headerEnd + 1);

    std::map<std::string, std::string> entries;
    for (const auto& [name, sizeValue] : sizes.Members()) {
        const auto size = static_cast<std::size_t>(sizeValue.AsInt64());
        // This also catches a negative size: -1 becomes the largest `std::size_t` in the cast.
        if (size > bytes.size())
            throw FormatError("The content bundle ends inside " + name + ".");
        entries.emplace(name, bytes.substr(0, size));
        bytes.remove_prefix(size);
    }
    return entries;
}

} // namespace

Task<std::int64_t> ContentBundles::GetDownloadSize(Labels labels) {
    std::int64_t size = 0;
    // More than a query: installed bundles that the labels select are opened on the way, and so do
    // not count.
    for (const auto& bundle : co_await OpenInstalledAndListMissing(std::move(labels), MergeMode::Union, {}))
        size += bundle.Size;
    co_return size;
}

Task<> ContentBundles::Download(Labels labels, MergeMode mode, Progress progress, CancellationToken token) {
    const auto missing = co_await OpenInstalledAndListMissing(std::move(labels), mode, token);
    std::int64_t size = 0;
    for (const auto& bundle : missing)
        size += bundle.Size;
    // One slot for each missing bundle, shared with the callbacks of the running fetches. A
    // callback tells the bytes so far, so it overwrites its slot instead of adding to it.
    const auto received = std::make_shared<std::vector<std::int64_t>>(missing.size());
    const auto report = [received, size, progress](std::size_t index, std::int64_t bytes) {
        (*received)[index] = bytes;
        // With bundles of 100 and 50 bytes, of which 40 and 50 have come, this reports 90 of 150.
        progress(std::accumulate(received->begin(), received->end(), std::int64_t{0}), size);
    };

    // The bundles are fetched and checked side by side, as many at once as `BytesInFlight` allows, and installed and
    // opened one after another in the catalogue's order, as far as the first failure: an entry that two bundles hold
    // is the later one's, and a failed download leaves only the bundles before its failure. No more are started then.
    progress(0, size);
    // `fetches[i]` belongs to `missing[i]`. Those before `opened` are settled, those from `opened`
    // up to `next` are in flight, and those from `next` on have not been started.
    std::vector<Task<Checked>> fetches;
    std::int64_t inFlight = 0;
    std::exception_ptr failure;
    for (std::size_t opened = 0; opened < missing.size();) {
        const std::size_t next = fetches.size();
        // `next == opened` means that nothing is in flight, which lets a bundle above the limit
        // start alone. For bundles of 40, 20 and 10 MiB the first two start together, as 60 fits
        // into 64; the third would make 70 and waits until the first is settled.
        const bool mayStart =
            next < missing.size() && !failure && (next == opened || inFlight + missing[next].Size <= BytesInFlight);
        if (mayStart) {
            const auto onReceived = [report, next, whole = missing[next].Size](std::int64_t bytes) {
                // A body longer than the catalogue says must not push the progress past its total.
                report(next, std::min(bytes, whole));
            };
            fetches.push_back(FetchAndCheck(missing[next], onReceived, token));
            inFlight += missing[next].Size;
            continue;
        }
        // Reached only after a failure, once all started fetches are settled: without a failure,
        // an empty flight lets the next bundle start.
        if (opened == next)
            break;
        try {
            // Fetches already started are awaited even after a failure, so that none is still
            // running when this returns. Their results are dropped.
            Checked checked = co_await std::move(fetches[opened]);
            if (!failure) {
                // Written before it is opened: if the disk refuses the file, the bundle counts as
                // failed and its entries do not appear.
                co_await RunOnWorker([path = missing[opened].InstalledPath(), bytes = std::move(checked.Bytes)] {
                    Files::Write(path, bytes);
                });
                Open(missing[opened], std::move(checked.Contents));
                report(opened, missing[opened].Size);
            }
        } catch (...) {
            // The first failure is the one that the caller gets; later ones are often just its
            // consequences, such as further cancelled fetches.
            failure = failure ? failure : std::current_exception();
        }
        inFlight -= missing[opened].Size;
        ++opened;
    }
    if (failure)
        std::rethrow_exception(failure);
}

Task<ContentBundles::Checked> ContentBundles::FetchAndCheck(Bundle bundle, std::function<void(std::int64_t)> onReceived,
                                                            CancellationToken token) {
    const auto report = [onReceived](std::int64_t received, std::int64_t) { onReceived(received); };
    std::string bytes = co_await Fetch(bundle.Path, {.Timeout = BundleTimeout, .OnProgress = report}, token);
    co_return co_await RunOnWorker([bundle, bytes = std::move(bytes)]() mutable {
        // The hash is checked before unpacking, so that damaged bytes are reported as such and not
        // as a parsing error. The raw bytes travel on beside the entries, because `Download`
        // writes them to disk unchanged.
        if (!bundle.Matches(bytes))
            throw FormatError("The content bundle " + bundle.Name + " does not match its hash.");
        Entries entries = Unpack(bytes);
        return Checked{std::move(bytes), std::move(entries)};
    });
}

Task<std::string> ContentBundles::FetchCatalog(CancellationToken token) {
    // A catalogue that has come is not kept: a later download asks again, for what may have been published since.
    const auto fetch = [](CancellationToken shared) {
        return Fetch("content/catalog.json", {.Timeout = CatalogTimeout}, std::move(shared));
    };
    return _catalog.Join(fetch, std::move(token));
}

Task<std::vector<ContentBundles::Bundle>> ContentBundles::OpenInstalledAndListMissing(Labels labels, MergeMode mode,
                                                                                      CancellationToken token) {
    constexpr std::int64_t LargestBundle = std::int64_t{1} << 31;
    const Json catalog = Json::Parse(co_await FetchCatalog(token));
    std::vector<Bundle> missing;
    for (const Json& entry : catalog["bundles"].Items()) {
        const auto bundle = FromJson<Bundle>(entry);
        // Sizes are summed and counted against the limit in `Download`, where a negative one would
        // lower both. The check precedes the selection by label, so one bad size fails the call
        // whichever labels were asked for.
        if (bundle.Size < 0 || bundle.Size > LargestBundle)
            throw FormatError("The content bundle " + bundle.Name + " has an impossible size.");
        // Open content is recognised by its hash and not by its name, so a new version under an
        // old name goes on to be read or fetched.
        if (!bundle.IsSelectedBy(labels, mode) || _openHashes.contains(bundle.Sha256))
            continue;
        // No file, a damaged one and one of a former version all give `nullopt`, and the bundle
        // counts as missing.
        auto entries = co_await RunOnWorker([bundle, path = bundle.InstalledPath()] {
            const auto bytes = Files::Read(path);
            return bytes && bundle.Matches(*bytes) ? std::optional(Unpack(*bytes)) : std::nullopt;
        });
        if (entries)
            Open(bundle, std::move(*entries));
        else
            missing.push_back(bundle);
    }
    co_return missing;
}

void ContentBundles::Open(const Bundle& bundle, Entries entries) {
    _openHashes.insert(bundle.Sha256);
    // A new bundle may replace any image, so all are decoded again on demand. Clips are dropped
    // one by one below, which keeps those of untouched names the same objects.
    _sprites.clear();
    for (auto& [name, bytes] : entries) {
        // The bundle opened last wins a name, with its bytes and its labels. Entries are added or
        // replaced here, not removed.
        _entries[name] = std::move(bytes);
        _entryLabels[name] = bundle.HasLabels;
        _clips.erase(name);
    }
}

Sprite ContentBundles::LoadSprite(const std::string& key) {
    // Looked up before `_sprites[key]`, which would otherwise leave an empty slot for each unknown
    // key.
    const auto entry = _entries.find(key + ".png");
    if (entry == _entries.end())
        return {};
    Sprite& sprite = _sprites[key];
    if (!sprite)
        sprite = Sprite::Decode(entry->second);
    return sprite;
}

std::vector<AudioClip> ContentBundles::LoadAudioClips(const Labels& labels, MergeMode mode) {
    constexpr std::string_view Extension = ".wav";
    std::vector<AudioClip> clips;
    for (const auto& [name, bundleLabels] : _entryLabels) {
        // A bundle with nothing but labels, made to apply the same selection rule to a single
        // entry.
        const Bundle selector{.HasLabels = bundleLabels};
        if (name.ends_with(Extension) && selector.IsSelectedBy(labels, mode))
            clips.push_back(LoadAudioClip(name.substr(0, name.size() - Extension.size())));
    }
    return clips;
}

AudioClip ContentBundles::LoadAudioClip(const std::string& key) {
    const std::string name = key + ".wav";
    const auto entry = _entries.find(name);
    if (entry == _entries.end())
        return {};
    AudioClip& clip = _clips[name];
    if (!clip)
        clip = std::make_shared<const AudioClipData>(key, entry->second);
    return clip;
}

std::optional<std::string> ContentBundles::LoadData(const std::string& name) const {
    const auto entry = _entries.find(name);
    return entry == _entries.end() ? std::nullopt : std::optional(entry->second);
}

} // namespace VEXO::Core::Cdn
