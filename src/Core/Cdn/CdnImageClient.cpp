#include "Core/Cdn/CdnImageClient.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Engine/Tasks/WorkerPool.h"

namespace VEXO::Core::Cdn {

namespace {

constexpr int NotModified = 304;

Sprite DecodeOrThrow(const std::string& bytes, PixelSize shown) {
    const Sprite sprite = Sprite::Decode(bytes, shown);
    if (!sprite)
        throw FormatError("The file is not an image.");
    return sprite;
}

/// Empty, and the entry gone, when the copy is missing or damaged.
Sprite ReadCopy(const CdnWebCache& cache, const std::string& url, PixelSize shown) {
    try {
        return DecodeOrThrow(cache.GetCachedBytes(url), shown);
    } catch (const std::runtime_error&) {
        cache.Clear(url);
        return {};
    }
}

Sprite DecodeAndStore(const CdnWebCache& cache, const std::string& url, const HttpResponse& response, PixelSize shown) {
    const Sprite sprite = DecodeOrThrow(response.Body, shown);
    if (const HttpHeaders validators = CdnWebCache::ValidatorsOf(response); !validators.empty())
        cache.Cache(url, response.Body, validators);
    return sprite;
}

} // namespace

CdnImageClient::CdnImageClient(TimeSpan timeout, CdnWebCache webCache, std::vector<Ref<Decorator>> decorators)
    : AbstractDecoratedHandler(std::move(decorators)), _timeout(timeout), _webCache(std::move(webCache)) {}

Task<Sprite> CdnImageClient::GetTextureAsync(std::string relativePath, PixelSize shown,
                                             CancellationToken cancellationToken) {
    return InvokeRecursive({std::move(relativePath), shown}, std::move(cancellationToken));
}

Task<Sprite> CdnImageClient::SendAsyncRequest(RequestContext context, CancellationToken token) {
    const std::string url = _baseUrl + Encoding::PercentEncode(context.RelativePath, "/");
    const CdnWebCache cache = _webCache;
    const PixelSize shown = context.Shown;
    const HttpHeaders validators = co_await RunOnWorker([=] { return cache.GetCacheValidationHeaders(url); });

    HttpResponse response = co_await Http::Send({.Url = url, .Headers = validators, .Timeout = _timeout}, token);
    token.ThrowIfCancellationRequested();
    if (!response.IsSuccessful())
        throw std::runtime_error(response.Error);
    if (response.Status != NotModified)
        co_return co_await RunOnWorker(
            [=, fresh = std::move(response)] { return DecodeAndStore(cache, url, fresh, shown); });

    const Sprite copy = co_await RunOnWorker([=] { return ReadCopy(cache, url, shown); });
    if (!copy)
        throw FormatError("The cached copy could not be read.");
    co_return copy;
}

Task<Sprite> QueueRequestsDecorator::SendAsyncRequest(RequestContext context, CancellationToken token, Next next) {
    const std::string path = ImageKey(context.RelativePath, context.Shown);
    while (_handlingList.contains(path)) {
        const Sprite sprite = co_await _handlingList.at(path);
        token.ThrowIfCancellationRequested();
        if (sprite)
            co_return sprite;
    }

    const CompletionSource<Sprite> shared;
    _handlingList.emplace(path, shared.GetTask());
    Sprite sprite;
    std::exception_ptr failure;
    try {
        sprite = co_await Lead(std::move(context), std::move(token), std::move(next));
    } catch (...) {
        failure = std::current_exception();
    }
    _handlingList.erase(path);
    shared.TrySetResult(sprite);
    EndTurn();
    if (failure)
        std::rethrow_exception(failure);
    co_return sprite;
}

Task<Sprite> QueueRequestsDecorator::Lead(RequestContext context, CancellationToken token, Next next) {
    co_await TakeTurn();
    token.ThrowIfCancellationRequested();
    co_return co_await next(std::move(context), std::move(token));
}

Task<> QueueRequestsDecorator::TakeTurn() {
    if (_running >= _maxConcurrent || !_pendingQueue.empty())
        return _pendingQueue.emplace_back().GetTask();
    ++_running;
    return CompletedTask();
}

void QueueRequestsDecorator::EndTurn() {
    --_running;
    // A cancelled request ends its turn at once: a loop, and not recursion, gets through a long run of them.
    if (std::exchange(_isAdmitting, true))
        return;
    while (_running < _maxConcurrent && !_pendingQueue.empty()) {
        const CompletionSource<> turn = _pendingQueue.front();
        _pendingQueue.pop_front();
        ++_running;
        turn.TrySetResult();
    }
    _isAdmitting = false;
}

} // namespace VEXO::Core::Cdn
