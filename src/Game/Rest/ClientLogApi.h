#pragma once

#include "Core/Rest/RestClient.h"

namespace VEXO::Game {

/// Posts small records about the client's behaviour to the log server, without the user's authorization.
/// Nobody waits for an upload, a failure is not reported, and before `Initialize` every record is dropped.
class ClientLogApi {
public:
    ~ClientLogApi() { Dispose(); }

    void Initialize(const std::string& ip, int port, const std::string& protocol, std::string clientVersion,
                    int clientVersionCode);

    /// `matchStorageState` is empty when no match is stored.
    void SendFeMatchStateLog(const std::string& owner, const std::string& feMatchState,
                             const std::string& matchStorageState) const;
    void SendPlayerStaticDataNullLog(const std::string& owner, const std::string& extra) const;
    void SendLogOfPurchaseAction(const std::string& owner, const std::string& action,
                                 std::optional<std::int64_t> errorCode, const std::string& reason,
                                 const std::string& productId) const;
    void SendLogOfRestoreAction(const std::string& owner, const std::string& action,
                                std::optional<std::int64_t> errorCode, const std::string& reason,
                                const std::string& productId, bool restoreButtonClicked) const;
    void SendLog(Json data) const;

    /// The platform, the store and the client's version, followed by `members`: how most records begin.
    Json DescribeClient(Json::Object members) const;

    /// Cancels the uploads that are under way.
    void Dispose() { _cancellation.Cancel(); }

private:
    Json DescribeBillingStep(const std::string& owner, const std::string& action, std::optional<std::int64_t> errorCode,
                             const std::string& reason, const std::string& productId) const;

    std::string _clientVersion;
    int _clientVersionCode = 0;
    CancellationSource _cancellation;
    Ref<Core::Rest::RestClient> _client;
};

} // namespace VEXO::Game
