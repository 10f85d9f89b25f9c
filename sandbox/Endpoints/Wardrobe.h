#pragma once

#include "sandbox/Server/Backend.h"

/// The crests and kits that an account owns, and those that its fantasy team wears.
///
/// A new account is lent a few that are not free. Whatever is worn when it expires gives way to the default team's.
namespace VEXO::Sandbox::Wardrobe {

/// These replace a copy that the account has already, and mark the item as new. Without a lifetime it is for good.
void GrantCrest(Backend& host, Account& account, std::int64_t teamId, std::optional<TimeSpan> lifetime = {});
void GrantJersey(Backend& host, Account& account, std::int64_t kitId, std::optional<TimeSpan> lifetime = {});

/// The account's copy of a crest or kit; no expiry means that it is the account's for good.
struct Copy {
    std::optional<DateTime> ExpireAt;
};
std::optional<Copy> FindCrest(const Account& account, std::int64_t teamId);
std::optional<Copy> FindJersey(const Account& account, std::int64_t kitId);

/// Send the whole lists.
void SendCrests(ResourceList& list, const Account& account);
void SendJerseys(ResourceList& list, const Account& account);

} // namespace VEXO::Sandbox::Wardrobe
