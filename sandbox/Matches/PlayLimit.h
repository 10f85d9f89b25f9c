#pragma once

#include "sandbox/Server/Routes.h"

/// How many ranked matches an owner may play. The mode never closes, and the allowance is renewed at midnight UTC.
namespace VEXO::Sandbox::PlayLimit {

/// Refuses the request when today's matches are used up.
void Check(Backend& host, Account& account);
void CountMatch(Backend& host, Account& account);

} // namespace VEXO::Sandbox::PlayLimit
