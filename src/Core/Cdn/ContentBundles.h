#pragma once

#include "Core/ServiceLocator.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Tasks/SharedWork.h"

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace VEXO::Core::Cdn {

/// How several labels select content: whatever has any of them, or only what has all.
enum class MergeMode { Union, Intersection };

/// Content that is downloaded by label: images, sounds and data, never layouts or code.
///
/// The CDN's catalogue names each bundle with its labels and hash. A bundle is installed, in one step, only when it
/// matches that hash, and is checked again whenever it is opened; so a damaged one is simply downloaded anew.
class ContentBundles final : public IService, public Lifetime {
public:
    using Labels = std::vector<std::string>;
    using Progress = std::function<void(std::int64_t downloadedBytes, std::int64_t sizeBytes)>;

    /// The bytes that are still to be fetched for any of the labels.
    Task<std::int64_t> GetDownloadSize(Labels labels);
    /// Fetches what is missing and opens everything that the labels select. A full disk fails with a `FileError`.
    Task<> Download(Labels labels, MergeMode mode, Progress progress, CancellationToken token);

    /// An image of an open bundle, by its name without the extension; empty when there is none.
    Sprite LoadSprite(const std::string& key);
    /// The sounds of the open bundles that the labels select, in the order of their names. A sound is the same clip
    /// however often it is asked for.
    std::vector<AudioClip> LoadAudioClips(const Labels& labels, MergeMode mode);
    /// A sound of an open bundle, by its name without the extension; none when there is none.
    AudioClip LoadAudioClip(const std::string& key);
    /// The bytes of a data entry of an open bundle, by its whole name; none when there is none.
    std::optional<std::string> LoadData(const std::string& name) const;

private:
    struct Bundle;
    using Entries = std::map<std::string, std::string>;

    /// A fetched bundle that matches its hash, and its entries.
    struct Checked {
        std::string Bytes;
        Entries Contents;
    };

    Task<std::string> FetchCatalog(CancellationToken token);
    Task<std::vector<Bundle>> OpenInstalledAndListMissing(Labels labels, MergeMode mode, CancellationToken token);
    static Task<Checked> FetchAndCheck(Bundle bundle, std::function<void(std::int64_t)> onReceived,
                                       CancellationToken token);
    void Open(const Bundle& bundle, Entries entries);

    /// Downloads asked for together share one request of the catalogue.
    SharedWork<std::string> _catalog;
    std::set<std::string> _openHashes;
    Entries _entries;
    std::map<std::string, Sprite> _sprites;
    std::map<std::string, Labels> _entryLabels;
    std::map<std::string, AudioClip> _clips;
};

} // namespace VEXO::Core::Cdn
