#pragma once

#include "Game/Sdk/KalvorSdk.h"

namespace VEXO::Game {

/// The partner's edition on a desktop, where the partner's platform is stood in for by our own: its users are our
/// platform's, each signed in through the partner's messenger, and its one server is the game's configured one.
class DorvaneSdk final : public KalvorSdk {
public:
    /// The partner's login channel of its messenger.
    static constexpr auto MessengerAuthType = "zy";

    DorvaneSdk(std::string inquiryHost, std::string server)
        : KalvorSdk(std::move(inquiryHost)), _server(std::move(server)) {}

    /// The partner has no guests: whoever signs in is a user of its messenger.
    void GetLoginResult(PublisherState::PublisherAccountInfo& info, bool& isGuestMode) const override;
    Task<ServerListResult> GetServerList() override;
    /// Opens the page for the game account in the user's browser or, on a machine without one, in the platform's view.
    void DorvaneShowWeb(const std::string& baseUrl, const std::string& accountId, bool isIos, bool isEncode) override;
    /// The platform removes its user on its own support page; only a removal is told, through `RemoveAccountCb`.
    void RemoveAccount() override;

private:
    Task<> Unregister();

    std::string _server;
};

} // namespace VEXO::Game
