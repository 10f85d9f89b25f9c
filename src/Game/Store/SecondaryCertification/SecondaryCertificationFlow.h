#pragma once

#include "Core/Store/BaseFlow.h"
#include "Game/GameConfig.h"
#include "Game/Rest/Login/LoginApi.h"
#include "Game/Store/SecondaryCertification/SecondaryCertificationActions.h"

namespace VEXO::Game {

/// Opens the second password's dialog and takes what is entered there to the server. Only the Selmir edition adds a
/// security question to the PIN.
class SecondaryCertificationFlow final : public Core::Store::BaseFlow {
    using AnyAction = Core::Store::AnyAction;

    void OnActivated() override;

    Task<> OpenDialog();
    Task<> CloseDialog();
    Task<AnyAction> OnVerify(SecondaryVerifyRequestAction action);
    Task<AnyAction> OnCreate(SecondaryCreateRequestAction action);
    Task<AnyAction> OnCreateWithPersonalInfo(SecondaryCreateWithPersonalRequestAction action);
    Task<AnyAction> Create(ApiRequest<> request, std::string password);
    Task<AnyAction> OnConfirm(SecondaryConfirmRequestAction action);
    Task<AnyAction> OnChange(SecondaryChangeRequestAction action);
    Task<AnyAction> OnChangePersonalInfo(SecondaryChangePersonalRequestAction action);

    std::string Owner() const;
    std::string PublisherToken() const;
    bool HasSecurityQuestion() const { return _gameConfig->SDK == SDK::Selmir; }

    Core::Inject<LoginApi> _loginApi;
    Core::Inject<GameConfig> _gameConfig;
};

} // namespace VEXO::Game
