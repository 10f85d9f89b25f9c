#pragma once

#include "Core/Store/BaseStore.h"
#include "Engine/Base/OrderedMap.h"
#include "Game/PublisherAccountInfo.h"

namespace VEXO::Server {
struct LoginRequest;
}

namespace VEXO::Game {

/// Game servers: display name to address.
using ServerAddresses = OrderedMap<std::string, std::string>;

/// What the game remembers of the publisher's platform.
struct PublisherState : Core::Store::BaseState {
    class Store;

    // The account's records live below the stores, where the rules can take them; here they keep their names.
    using DorvaneInfo = Game::DorvaneInfo;
    using KalvorInfo = Game::KalvorInfo;
    using SelmirInfo = Game::SelmirInfo;
    using PublisherAccountInfo = Game::PublisherAccountInfo;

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
