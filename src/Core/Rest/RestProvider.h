#pragma once

#include "Core/Rest/RestClient.h"

namespace VEXO::Core::Rest {

/// Prepares the requests to the game server. `Send...` requests go out as soon as they are sent; `Push...` requests
/// run one at a time, in the order of sending.
///
/// A body is a record, a list or a `Json` literal, and is copied at the call. No body, `Json::Object{}` and
/// `Json::Array{}` are three different things.
class RestProvider {
public:
    static constexpr const char* AuthorizationHeader = "Authorization";

    /// The decorators follow the ones that add the default headers and keep a refused authorization to its session
    /// (`SessionDecorator`), in both channels.
    RestProvider(std::string basePath, TimeSpan timeout, RestDecorators decorators = {});
    ~RestProvider() { _cancellationTokenSource.Cancel(); }

    void SetDefaultRequestHeader(const std::string& key, std::string value);
    std::optional<std::string> GetDefaultRequestHeader(const std::string& key) const;
    const HttpHeaders& GetDefaultRequestHeaders() const { return *_defaultRequestHeaders; }

    /// Requests that are already prepared keep their address.
    void UpdateServerPath(const std::string& serverPath);

    RestRequest SendGetAsync(const RestPath& path);
    RestRequest PushGetAsync(const RestPath& path);
    RestRequest SendDeleteAsync(const RestPath& path);
    RestRequest PushDeleteAsync(const RestPath& path);
    RestRequest SendPostAsync(const RestPath& path, Json data = {});
    RestRequest PushPostAsync(const RestPath& path, Json data = {});
    RestRequest SendPutAsync(const RestPath& path, Json data = {});
    RestRequest PushPutAsync(const RestPath& path, Json data = {});
    RestRequest SendPatchAsync(const RestPath& path, Json data = {});
    RestRequest PushPatchAsync(const RestPath& path, Json data = {});

    /// For other servers: these carry only the given headers and pass none of the decorators.
    RestRequest SendAbsoluteGetAsync(std::string absolutePath, std::optional<TimeSpan> timeout = {},
                                     HttpHeaders headers = {});
    RestRequest SendAbsolutePostAsync(std::string absolutePath, Json data, std::optional<TimeSpan> timeout = {},
                                      HttpHeaders headers = {});

    /// Ends the session at logout: cancels every request prepared so far, and forgets the user's authorization.
    void CancelAll();

private:
    Ref<RestClient> MakeOneShotClient(std::string address, std::optional<TimeSpan> timeout, HttpHeaders headers) const;
    CancellationToken Token() const { return _cancellationTokenSource.Token(); }

    Ref<HttpHeaders> _defaultRequestHeaders = MakeRef<HttpHeaders>();
    TimeSpan _timeout;
    Ref<RestClient> _immediateRestClient;
    Ref<RestClient> _queuedRestClient;
    CancellationSource _cancellationTokenSource;
};

} // namespace VEXO::Core::Rest
