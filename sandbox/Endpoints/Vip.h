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
/// The share of a sale's fee that the account's membership takes off as the proceeds are collected: the best that a
/// grade it holds now, VIP or mobile, gives, within the benefit's cap. Grades do not add up.
double FeeCut(const Backend& host, const Account& account);

} // namespace VEXO::Sandbox::Vip
