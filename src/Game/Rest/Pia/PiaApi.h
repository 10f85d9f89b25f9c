#pragma once

#include "Game/Rest/Api.h"

#include <optional>
#include <string>

namespace VEXO::Game {

/// The partner edition's privacy agreement.
class IPiaApi : public Core::IService {
public:
    /// Nobody hears of its outcome.
    virtual void PutPiaAgreementConfirm() = 0;
    /// When the agreement last changed, as the server wrote it, which the privacy rules then know too; none when the
    /// call failed or the server did not say.
    virtual Task<std::optional<std::string>> GetPiaAgreementUpdated() = 0;
};

class PiaApi final : public IPiaApi, public BaseApi {
public:
    void PutPiaAgreementConfirm() override;
    Task<std::optional<std::string>> GetPiaAgreementUpdated() override;
};

} // namespace VEXO::Game
