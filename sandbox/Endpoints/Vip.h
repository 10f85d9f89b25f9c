#pragma once

#include "sandbox/Server/Account.h"

#include <cstdint>

namespace VEXO::Sandbox {
class Backend;
}

namespace VEXO::Sandbox::Vip {

/// A VIP item, received, starts its grade or lengthens it by the item's time; false for any other item.
bool Grant(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count);
/// Whether the item is one that `Grant` turns into a membership.
bool IsPass(std::int64_t itemCode);
/// The top VIP grade that the account holds now; 0 for none.
std::int64_t GradeOf(const Backend& host, const Account& account);

} // namespace VEXO::Sandbox::Vip
