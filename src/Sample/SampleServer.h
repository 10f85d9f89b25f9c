#pragma once

#include <memory>
#include <string>

namespace VEXO::Sample {

/// The sample app's own game server, on the loopback interface at a port of the system's choice. It has three routes:
/// the delivery version (GET /delivery/version), the validation of a login token (POST /validateZeToken.kv) and the
/// verification of a purchase (POST /v2/verify). A request without a token, a receipt or products is refused with an
/// HTTP error. It runs on a thread of its own until it is destroyed.
class SampleGameServerHost {
public:
    SampleGameServerHost();
    ~SampleGameServerHost();
    SampleGameServerHost(const SampleGameServerHost&) = delete;
    SampleGameServerHost& operator=(const SampleGameServerHost&) = delete;

    /// "http://127.0.0.1:PORT", without a slash at the end.
    const std::string& Url() const { return _url; }
    /// Whether the delivery version is 2. It is 1 unless a test says otherwise.
    void SetDeliveryV2(bool deliveryV2);
    /// Answers the next purchase verification with this status and raw body instead of judging it, as a server that
    /// failed or a page in its place would. Each call scripts one more answer, used in order.
    void AnswerNextVerification(int status, std::string body);
    /// How many requests it has answered, of every route.
    int Answered() const;

private:
    struct State;
    std::shared_ptr<State> _state;
    std::string _url;
};

} // namespace VEXO::Sample
