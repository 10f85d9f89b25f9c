#pragma once

#include "sandbox/Server/Account.h"

#include <cstdint>
#include <string_view>

namespace VEXO::Sandbox {
class Backend;
}

namespace VEXO::Sandbox::Vip {

/// A VIP item, received, starts its grade or lengthens it by the item's time; false for any other item.
bool Grant(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count);
/// Whether the item is one that `Grant` turns into a membership.
bool IsPass(std::int64_t itemCode);
/// What a benefit of the top VIP grade and the top mobile grade that the account holds now adds up to, within the cap
/// that the boost effects give it: the share by which a boost raises what it boosts, as the boost page sums it. 0 for
/// a benefit that no effect caps.
double BoostOf(const Backend& host, const Account& account, std::string_view benefit);
/// The top VIP grade that the account holds now; 0 for none.
std::int64_t GradeOf(const Backend& host, const Account& account);
/// The share of a sale's fee that the account's membership takes off as the proceeds are collected: the fee benefit
/// of its top VIP grade and top mobile grade together, as `BoostOf` sums it, and never more than the fee.
double FeeCut(const Backend& host, const Account& account);
/// The most that any membership may take off a fee: the fee benefit's cap.
double MostFeeCut();

} // namespace VEXO::Sandbox::Vip
