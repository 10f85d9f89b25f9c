#pragma once

#include "sandbox/Server/Backend.h"

/// The sandbox's stand-in for the publisher's platform: its members and guests, their tokens and their receipts.
namespace VEXO::Sandbox::Platform {

/// The member whom the account chooser offers first. Every sandbox has it.
constexpr std::int64_t FirstMemberSerial = 1001;

/// The owner of the game account that a platform token ("qzToken") signs in to: a member's serial number, or a guest's
/// user number. Refuses the request unless the platform issued the token and it is still good.
std::string OwnerOf(Backend& host, const std::string& token);

/// A token of the member with this serial number, who joins the platform if need be.
std::string SignInMember(Backend& host, std::int64_t serial);
/// A token of a new guest.
std::string SignInGuest(Backend& host);

/// What the platform's store sells. The title is what a player reads on the pack, so it says how much it holds.
struct CashPack {
    const char* Sku;
    const char* Title;
    std::int64_t MobileCash;
    int PriceInCents;
};

inline constexpr CashPack CashPacks[] = {
    {"vexo.mc.100", "100 Gems", 100, 99},       {"vexo.mc.550", "550 Gems", 550, 499},
    {"vexo.mc.1200", "1,200 Gems", 1200, 999},  {"vexo.mc.2500", "2,500 Gems", 2500, 1999},
    {"vexo.mc.6500", "6,500 Gems", 6500, 4999},
};

/// The store product that a receipt was paid for; empty when the platform did not issue it to this account.
std::optional<std::string> SkuOfReceipt(const Account& buyer, const std::string& stampToken);

/// Notes that the goods of a receipt are delivered. False when they had been before.
bool FinishReceipt(Account& buyer, const std::string& stampToken);

} // namespace VEXO::Sandbox::Platform
