/*
 * Builds two clients over one set of default headers, one that sends at once and one whose
 * requests first pass a queue, and prepares requests on them. Both hold the same header and
 * session decorators, so a changed header reaches both channels. A request takes the current
 * cancellation token when it is prepared, which is how one call can end them all at logout.
 * Requests to other addresses get a client of their own and share only that token and, by default,
 * the time-out.
 */
#include "Core/Rest/RestProvider.h"

#include "Core/Rest/Decorators.h"

namespace VEXO::Core::Rest {

RestProvider::RestProvider(std::string basePath, TimeSpan timeout, RestDecorators decorators) : _timeout(timeout) {
    // Each insert goes to the front, so the last one added is met first: headers, session, then
    // the caller's decorators.
    decorators.insert(decorators.begin(), MakeRef<SessionDecorator>(_defaultRequestHeaders, AuthorizationHeader));
    decorators.insert(decorators.begin(), MakeRef<HeadersDecorator>(_defaultRequestHeaders));
    _immediateRestClient = MakeRef<RestClient>(basePath, timeout, decorators);
    // Added after the immediate client has taken its copy of the list, so only pushed requests
    // queue, and they do so before the header step.
    decorators.insert(decorators.begin(), MakeRef<QueueRequestsDecorator>());
    _queuedRestClient = MakeRef<RestClient>(std::move(basePath), timeout, std::move(decorators));
}

void RestProvider::SetDefaultRequestHeader(const std::string& key, std::string value) {
    _defaultRequestHeaders->insert_or_assign(key, std::move(value));
}

std::optional<std::string> RestProvider::GetDefaultRequestHeader(const std::string& key) const {
    const std::string* value = _defaultRequestHeaders->TryGet(key);
    // None for a missing header, so that one set to an empty value can be told apart.
    return value ? std::optional(*value) : std::nullopt;
}

void RestProvider::UpdateServerPath(const std::string& serverPath) {
    // Both change together, or the two channels would speak to different servers.
    _immediateRestClient->BasePath = serverPath;
    _queuedRestClient->BasePath = serverPath;
}

RestRequest RestProvider::SendGetAsync(const RestPath& path) {
    return _immediateRestClient->GetAsync(path, Token());
}

RestRequest RestProvider::PushGetAsync(const RestPath& path) {
    return _queuedRestClient->GetAsync(path, Token());
}

RestRequest RestProvider::SendDeleteAsync(const RestPath& path) {
    return _immediateRestClient->DeleteAsync(path, Token());
}

RestRequest RestProvider::PushDeleteAsync(const RestPath& path) {
    return _queuedRestClient->DeleteAsync(path, Token());
}

RestRequest RestProvider::SendPostAsync(const RestPath& path, Json data) {
    return _immediateRestClient->PostAsync(path, std::move(data), Token());
}

RestRequest RestProvider::PushPostAsync(const RestPath& path, Json data) {
    return _queuedRestClient->PostAsync(path, std::move(data), Token());
}

RestRequest RestProvider::SendPutAsync(const RestPath& path, Json data) {
    return _immediateRestClient->PutAsync(path, std::move(data), Token());
}

RestRequest RestProvider::PushPutAsync(const RestPath& path, Json data) {
    return _queuedRestClient->PutAsync(path, std::move(data), Token());
}

RestRequest RestProvider::SendPatchAsync(const RestPath& path, Json data) {
    return _immediateRestClient->PatchAsync(path, std::move(data), Token());
}

RestRequest RestProvider::PushPatchAsync(const RestPath& path, Json data) {
    return _queuedRestClient->PatchAsync(path, std::move(data), Token());
}

RestRequest RestProvider::SendAbsoluteGetAsync(std::string absolutePath, std::optional<TimeSpan> timeout,
                                               HttpHeaders headers) {
    // The address is already whole, so the path is empty, which `IsSafe` accepts.
    return MakeOneShotClient(std::move(absolutePath), timeout, std::move(headers))->GetAsync("", Token());
}

RestRequest RestProvider::SendAbsolutePostAsync(std::string absolutePath, Json data, std::optional<TimeSpan> timeout,
                                                HttpHeaders headers) {
    return MakeOneShotClient(std::move(absolutePath), timeout, std::move(headers))
        ->PostAsync("", std::move(data), Token());
}

Ref<RestClient> RestProvider::MakeOneShotClient(std::string address, std::optional<TimeSpan> timeout,
                                                HttpHeaders headers) const {
    // A header map of its own, so the default headers, the user's authorization among them, stay
    // out of these requests.
    const RestDecorators decorators{MakeRef<HeadersDecorator>(RefOf(std::move(headers)))};
    return MakeRef<RestClient>(std::move(address), timeout.value_or(_timeout), decorators);
}

void RestProvider::CancelAll() {
    // The ended session's token goes with it, so no request made before the next login speaks for that account.
    _defaultRequestHeaders->erase(AuthorizationHeader);
    // Renewed, not just cancelled as in the destructor, so that requests prepared from here on get
    // a live token.
    _cancellationTokenSource.Renew();
}

} // namespace VEXO::Core::Rest
