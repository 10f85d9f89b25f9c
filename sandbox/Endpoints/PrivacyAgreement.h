#pragma once

#include "sandbox/Server/Backend.h"

/// The partner edition's privacy agreement: the server tells when it last changed, and the account keeps when its
/// owner last confirmed it ("pia" → "agreement_confirmed_at" of the account's simple counter).
namespace VEXO::Sandbox::PrivacyAgreement {

/// When the agreement last changed: the sandbox's own date, unless a test world has set another.
DateTime UpdatedAt(Backend& host);
void SetUpdatedAt(Backend& host, DateTime updatedAt);

} // namespace VEXO::Sandbox::PrivacyAgreement
