#pragma once

#include "Core/Cdn/CdnCaches.h"
#include "Core/Utils/DecoratedHandler.h"
#include "Engine/Tasks/SharedWork.h"

#include <deque>

namespace VEXO::Core::Cdn {

/// An image that did not come within the client's time-out.
struct TimeoutError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct RequestContext {
    std::string RelativePath;
    /// The pixels that the image is shown in, which it is decoded for; empty for its own size.
    PixelSize Shown;
};

/// Fetches one image with a conditional request, keeping a copy on disk. Files and decoding stay off the main thread.
/// Requests for one path that come while its answer is on its way share it, and each decodes it for its own box.
/// Only what decodes is stored or returned; anything else fails the task. The copy is written once for each answer,
/// after the image has been handed over; the copies of one path are written one after the other, and the next request
/// for it waits for them. It never retries, and logs only a copy that could not be stored.
class CdnImageClient final : public AbstractDecoratedHandler<RequestContext, Sprite> {
public:
    CdnImageClient(TimeSpan timeout, CdnWebCache webCache, std::vector<Ref<Decorator>> decorators);
    ~CdnImageClient() override;

    void Initialize(std::string cdnBaseUrl) { _baseUrl = std::move(cdnBaseUrl); }
    Task<Sprite> GetTextureAsync(std::string relativePath, PixelSize shown, CancellationToken cancellationToken);

    /// Fetches an image before the picture that will show it knows its box: the next request for the path takes
    /// the answer, or awaits it, and only decodes. What fails is fetched again by that request. A path already
    /// fetched ahead and not taken yet, or on its way for a request, is not fetched again.
    void FetchAhead(const std::string& relativePath);
    /// Drops the answers fetched ahead that no request has taken, and stops those still on their way.
    void ForgetFetchedAhead();

    /// An answer: a fresh body with the validators to store it under once it decodes, or word that the stored copy
    /// is still current.
    struct Fetched {
        std::string Body;
        HttpHeaders Validators;
        bool IsCopyCurrent = false;
        /// Set on the main thread by the first request that decodes it, which writes its copy.
        bool IsStored = false;
    };

private:
    Task<Sprite> SendAsyncRequest(RequestContext context, CancellationToken token) override;
    std::string UrlOf(const std::string& relativePath) const;
    /// The answer fetched ahead, or else a fresh one.
    Task<Ref<Fetched>> FetchOrTakeAhead(std::string url, CancellationToken token);
    /// Ends once the copy of the URL's last answer is written, or failed to be.
    Task<> Written(const std::string& url);

    std::string _baseUrl;
    TimeSpan _timeout;
    CdnWebCache _webCache;
    /// By URL; none where the fetch failed.
    std::unordered_map<std::string, Task<std::optional<Fetched>>> _fetchedAhead;
    CancellationSource _aheadCancellation;
    /// By URL, the answers that requests await.
    std::unordered_map<std::string, SharedWork<Ref<Fetched>>> _fetching;
    /// By URL, the copies being written.
    std::unordered_map<std::string, Task<>> _writing;
};

/// Lets only so many paths download at once, in arrival order, and has requests for one path and box share a download.
/// When that fails or is cancelled, those that followed it try for themselves.
class QueueRequestsDecorator final : public IAsyncDecorator<RequestContext, Sprite>, public Lifetime {
public:
    explicit QueueRequestsDecorator(int maxConcurrent) : _maxConcurrent(maxConcurrent) {}

    Task<Sprite> SendAsyncRequest(RequestContext context, CancellationToken token, Next next) override;

private:
    Task<Sprite> Lead(RequestContext context, CancellationToken token, Next next);
    Task<> TakeTurn();
    void EndTurn();

    int _maxConcurrent;
    int _running = 0;
    bool _isAdmitting = false;
    std::deque<CompletionSource<>> _pendingQueue;
    /// Each path and box that is waiting or under way, with what its followers await: the image, or none when it
    /// failed.
    std::unordered_map<std::string, Task<Sprite>> _handlingList;
};

} // namespace VEXO::Core::Cdn
