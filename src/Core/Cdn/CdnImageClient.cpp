#include "Core/Cdn/CdnImageClient.h"

#include "Core/Logger/Loggers.h"
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"
#include "Engine/Tasks/WorkerPool.h"

namespace VEXO::Core::Cdn {

namespace {

constexpr int NotModified = 304;

// A body that is no image is refused and never stored: a blank picture kept under its validators would be revalidated
// and shown blank for as long as the server keeps that version.
Sprite DecodeOrThrow(const std::string& bytes, PixelSize shown) {
    const Sprite sprite = Sprite::Decode(bytes, shown);
    if (!sprite)
        throw FormatError("The file is not an image.");
    return sprite;
}

using Fetched = CdnImageClient::Fetched;

/// Reads the validators only once `written`, the copy of an earlier answer, is on the disk.
Task<Fetched> Fetch(std::string url, CdnWebCache cache, TimeSpan timeout, Task<> written, CancellationToken token) {
    co_await std::move(written);
    const HttpHeaders validators = co_await RunOnWorker([=] { return cache.GetCacheValidationHeaders(url); });
    // Not aside: a picture is what a screen waits to show, and the connection that a long list of lookups leaves free
    // is for the screen's own requests and pictures.
    HttpResponse response = co_await Http::Send({.Url = url, .Headers = validators, .Timeout = timeout}, token);
    token.ThrowIfCancellationRequested();
    if (response.Result == HttpResponse::Outcome::TimedOut)
        throw TimeoutError(response.Error);
    if (!response.IsSuccessful())
        throw std::runtime_error(response.Error);
    if (response.Status == NotModified)
        co_return Fetched{.IsCopyCurrent = true};
    HttpHeaders toStore = CdnWebCache::ValidatorsOf(response);
    co_return Fetched{std::move(response.Body), std::move(toStore)};
}

Task<std::optional<Fetched>> FetchQuietly(std::string url, CdnWebCache cache, TimeSpan timeout, Task<> written,
                                          CancellationToken token) {
    try {
        co_return co_await Fetch(std::move(url), std::move(cache), timeout, std::move(written), std::move(token));
    } catch (...) {
        co_return std::nullopt;
    }
}

/// A damaged copy is cleared.
Sprite Decode(const CdnWebCache& cache, const std::string& url, const Fetched& fetched, PixelSize shown) {
    if (!fetched.IsCopyCurrent)
        return DecodeOrThrow(fetched.Body, shown);
    try {
        return DecodeOrThrow(cache.GetCachedBytes(url), shown);
    } catch (const std::runtime_error&) {
        cache.Clear(url);
        throw FormatError("The cached copy could not be read.");
    }
}

/// A copy that cannot be written, on a full disk say, is only missing: the next request fetches the image whole.
/// It is written once `written`, the copy of an earlier answer, is: two writers would leave the data of one answer
/// under the validators of the other.
Task<> Store(CdnWebCache cache, std::string url, Ref<const Fetched> fetched, Task<> written) {
    co_await std::move(written);
    try {
        co_await RunOnWorker([cache, url, fetched] { cache.Cache(url, fetched->Body, fetched->Validators); });
    } catch (const std::exception& error) {
        Loggers::CdnLogger.LogWarning("The copy of " + url + " could not be stored: " + error.what());
    }
}

} // namespace

CdnImageClient::CdnImageClient(TimeSpan timeout, CdnWebCache webCache, std::vector<Ref<Decorator>> decorators)
    : AbstractDecoratedHandler(std::move(decorators)), _timeout(timeout), _webCache(std::move(webCache)) {}

Task<Sprite> CdnImageClient::GetTextureAsync(std::string relativePath, PixelSize shown,
                                             CancellationToken cancellationToken) {
    return InvokeRecursive({std::move(relativePath), shown}, std::move(cancellationToken));
}

CdnImageClient::~CdnImageClient() {
    _aheadCancellation.Cancel();
}

std::string CdnImageClient::UrlOf(const std::string& relativePath) const {
    return _baseUrl + Encoding::PercentEncode(relativePath, "/");
}

void CdnImageClient::FetchAhead(const std::string& relativePath) {
    std::string url = UrlOf(relativePath);
    const auto fetching = _fetching.find(url);
    if (!_fetchedAhead.contains(url) && (fetching == _fetching.end() || !fetching->second.IsUnderWay()))
        _fetchedAhead.emplace(url, FetchQuietly(url, _webCache, _timeout, Written(url), _aheadCancellation.Token()));
}

Task<> CdnImageClient::Written(const std::string& url) {
    std::erase_if(_writing, [](const auto& entry) { return entry.second.IsCompleted(); });
    const auto writing = _writing.find(url);
    return writing == _writing.end() ? CompletedTask() : writing->second;
}

void CdnImageClient::ForgetFetchedAhead() {
    _aheadCancellation.Renew();
    _fetchedAhead.clear();
}

Task<Ref<Fetched>> CdnImageClient::FetchOrTakeAhead(std::string url, CancellationToken token) {
    std::optional<Fetched> fetched;
    if (auto ahead = _fetchedAhead.extract(url)) {
        fetched = co_await ahead.mapped();
        token.ThrowIfCancellationRequested();
    }
    if (!fetched)
        fetched = co_await Fetch(url, _webCache, _timeout, Written(url), token);
    co_return RefOf(std::move(*fetched));
}

Task<Sprite> CdnImageClient::SendAsyncRequest(RequestContext context, CancellationToken token) {
    const std::string url = UrlOf(context.RelativePath);
    const CdnWebCache cache = _webCache;
    const PixelSize shown = context.Shown;
    std::erase_if(_fetching, [](const auto& entry) { return !entry.second.IsUnderWay(); });
    const auto fetch = [this, url](CancellationToken shared) { return FetchOrTakeAhead(url, std::move(shared)); };
    const Ref<Fetched> answer = co_await _fetching[url].Join(fetch, token);
    const Ref<const Fetched> body = answer;
    const Sprite sprite = co_await RunOnWorker([=] { return Decode(cache, url, *body, shown); });
    // Stored only once it decodes, and after the picture has it.
    if (!answer->IsCopyCurrent && !answer->Validators.empty() && !std::exchange(answer->IsStored, true))
        _writing.insert_or_assign(url, Store(cache, url, answer, Written(url)));
    co_return sprite;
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
