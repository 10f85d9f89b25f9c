#pragma once

#include "Core/Cdn/CdnCaches.h"
#include "Core/Utils/DecoratedHandler.h"

#include <deque>

namespace VEXO::Core::Cdn {

struct RequestContext {
    std::string RelativePath;
    /// The pixels that the image is shown in, which it is decoded for; empty for its own size.
    PixelSize Shown;
};

/// Fetches one image with a conditional request, keeping a copy on disk. Files and decoding stay off the main thread.
/// Only what decodes is stored or returned; anything else fails the task. It neither retries nor logs.
class CdnImageClient final : public AbstractDecoratedHandler<RequestContext, Sprite> {
public:
    CdnImageClient(TimeSpan timeout, CdnWebCache webCache, std::vector<Ref<Decorator>> decorators);

    void Initialize(std::string cdnBaseUrl) { _baseUrl = std::move(cdnBaseUrl); }
    Task<Sprite> GetTextureAsync(std::string relativePath, PixelSize shown, CancellationToken cancellationToken);

private:
    Task<Sprite> SendAsyncRequest(RequestContext context, CancellationToken token) override;

    std::string _baseUrl;
    TimeSpan _timeout;
    CdnWebCache _webCache;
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
