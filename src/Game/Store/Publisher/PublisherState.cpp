/*
 * Keeps what the platform's actions report and writes the signed-in account into login requests.
 * Each edition has its own record inside AccountInfo, and the configured SDK decides which one is
 * read. The registered handlers change the state, while the const methods only read it. For a
 * login request the edition's fields are written first and those that a guest must not send are
 * removed afterwards, so that order has to stay.
 */
#include "Game/Store/Publisher/PublisherState.h"

#include "Game/GameConfig.h"
#include "Game/Store/Publisher/PublisherActions.h"
#include "Server/LoginRecords.h"

namespace VEXO::Game {
namespace {

SDK Edition() {
    return Core::ServiceLocator::Get<GameConfig>().SDK;
}

/// What the platform did not tell is left out of the request.
std::optional<std::string> IfKnown(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

void AddAccount(Server::LoginRequest& data, const PublisherState::DorvaneInfo& account) {
    data.Openkey = IfKnown(account.AccessToken);
    data.OpenId = IfKnown(account.OpenId);
    data.Pf = IfKnown(account.Pf);
    data.PayToken = IfKnown(account.PayToken);
    data.Pfkey = IfKnown(account.PfKey);
    data.AuthType = IfKnown(account.AuthType);
}

void AddAccount(Server::LoginRequest& data, const PublisherState::KalvorInfo& account, bool isGuest) {
    data.PublisherToken = IfKnown(account.ZeToken);
    data.ZeSn = IfKnown(account.Guid);
    data.ZeToken = IfKnown(account.ZeToken);
    // Numbers do not pass through IfKnown, so an age of 0 is sent as "0" and not left out.
    data.Age = std::to_string(account.Age);
    data.ZebCode = IfKnown(account.ZebCode);
    data.KalvorSn = std::to_string(account.KalvorSn);
    data.KalvorID = IfKnown(account.KalvorID);
    data.LoginID = IfKnown(account.HiddenLoginId);
    data.UserID = IfKnown(account.KalvorID);
    data.Owner = std::to_string(account.KalvorSn);
    // A guest is still identified by ZeSn and ZeToken, which stay in the request.
    if (isGuest) {
        data.OpenId.reset();
        data.PublisherToken.reset();
    }
}

void AddAccount(Server::LoginRequest& data, const PublisherState::SelmirInfo& account, bool isGuest) {
    // A member's id gets a prefix, so "abc" is sent as "SelmirSdk:abc". A guest's id goes out
    // bare, or not at all when it is empty.
    data.OpenId = isGuest ? IfKnown(account.OpenID) : "SelmirSdk:" + account.OpenID;
    data.PublisherToken = IfKnown(account.AccessToken);
    data.LoginID = IfKnown(account.OpenID);
}

} // namespace

void PublisherState::Store::OnActivated() {
    Register([](const PubServerListCompleteAction& action, PublisherState& state) {
        state.ServerList = action.ServerList;
        state.IsReviewServer = action.IsReviewServer;
    });
    // Account and guest flag change together, so the flag describes the stored account.
    Register([](const PubLoginCompleteAction& action, PublisherState& state) {
        state.AccountInfo = action.AccountInfo;
        state.IsGuestMode = action.IsGuestMode;
    });
    Register<PubInitCompleteAction>([](PublisherState& state) { state.IsInitialized = true; });
    Register([](const ReviewServerUpdateAction& action, PublisherState& state) {
        state.IsReviewServer = action.IsReviewServer;
    });
}

void PublisherState::Store::AddLoginData(Server::LoginRequest& data) const {
    const PublisherAccountInfo& account = State().AccountInfo;
    const bool isGuest = State().IsGuestMode;
    if (Edition() == SDK::Dorvane)
        AddAccount(data, account.Dorvane);
    else if (Edition() == SDK::Kalvor)
        AddAccount(data, account.Kalvor, isGuest);
    else if (Edition() == SDK::Selmir)
        AddAccount(data, account.Selmir, isGuest);

    if (!isGuest)
        return;
    data.IsGuestMode = true;
    // Device and Secondpass are not written by any AddAccount here, so this drops values that the
    // caller set before the call.
    for (auto* field : {&data.Device, &data.Owner, &data.KalvorSn, &data.KalvorID, &data.UserID, &data.Secondpass})
        field->reset();
}

std::string PublisherState::Store::GetToken() const {
    const PublisherAccountInfo& account = State().AccountInfo;
    switch (Edition()) {
    case SDK::Dorvane:
        return account.Dorvane.AccessToken;
    case SDK::Kalvor:
        return account.Kalvor.ZeToken;
    case SDK::Selmir:
        return account.Selmir.AccessToken;
    default:
        return {};
    }
}

std::string PublisherState::Store::GetID() const {
    const PublisherAccountInfo& account = State().AccountInfo;
    switch (Edition()) {
    case SDK::Dorvane:
        return account.Dorvane.OpenId;
    case SDK::Kalvor:
        // The same value that a login request carries as LoginID, not KalvorID.
        return account.Kalvor.HiddenLoginId;
    case SDK::Selmir:
        return account.Selmir.OpenID;
    default:
        return {};
    }
}

} // namespace VEXO::Game
