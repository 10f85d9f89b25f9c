#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/OrderedMap.h"

namespace VEXO::Server {
struct LoginRequest;
}

namespace VEXO::Game {

/// Game servers: display name to address.
using ServerAddresses = OrderedMap<std::string, std::string>;

/// What the game remembers of the publisher's platform.
struct PublisherState : Core::Store::BaseState {
    class Store;

    struct DorvaneInfo {
        std::string AccessToken;
        std::string OpenId;
        std::string Pf;
        std::string PayToken;
        std::string PfKey;
        /// The partner's login channel.
        std::string AuthType;
    };

    struct KalvorInfo {
        std::string Guid;
        std::string ZeToken;
        int Age = 0;
        std::string ZebCode;
        /// The member's serial number; 0 for a guest.
        std::int64_t KalvorSn = 0;
        /// The login id with most of its letters masked.
        std::string HiddenLoginId;
        std::string KalvorID;
    };

    struct SelmirInfo {
        std::string OpenID;
        std::string AccessToken;
    };

    /// Only the part of the running edition is filled.
    struct PublisherAccountInfo {
        DorvaneInfo Dorvane;
        KalvorInfo Kalvor;
        SelmirInfo Selmir;
    };

    /// Only a partner's platform offers servers.
    Ref<ServerAddresses> ServerList = MakeRef<ServerAddresses>();
    bool IsReviewServer = false;
    PublisherAccountInfo AccountInfo;
    bool IsGuestMode = false;
    bool IsInitialized = false;
};

class PublisherState::Store final : public Core::Store::BaseStore<PublisherState> {
public:
    /// Writes the signed-in account into a login request. A guest's request loses its device, owner and member ids.
    void AddLoginData(Server::LoginRequest& data) const;

    /// The platform's access token, and the account id that the user knows. Both are empty before a sign-in.
    std::string GetToken() const;
    std::string GetID() const;

private:
    void OnActivated() override;
};

} // namespace VEXO::Game
