/*
 * Keeps an account's PIN and lets the player lock and unlock cards with it. Lock, Unlock and a
 * change of PIN go through Verify, which counts wrong entries, blocks the PIN after too many and
 * answers with the status itself; its callers go on only if it returns true. The PIN's state lives
 * in the account's LockPin, and the lock on the card.
 */
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Server/Secrets.h"
#include "sandbox/Static/Tables.h"

namespace VEXO::Sandbox {

namespace {

// Sent to the client as a number, so the order counts: 0, 1, 2.
enum PinStatus { NoPin, Usable, Blocked };

/// How long too many wrong entries block the PIN.
constexpr TimeSpan BlockLength = 10_min;

struct LockPin {
    static constexpr auto PartName = "lock_pin";
    /// Empty without a PIN.
    std::string Digest;
    std::int64_t FailedCount = 0;
    std::optional<DateTime> BlockedUntil;
    static const Schema& Keys();
};
VEXO_RECORD(LockPin, Key("digest", &LockPin::Digest), Key("failed_count", &LockPin::FailedCount),
            Key("blocked_until", &LockPin::BlockedUntil))

std::int64_t Constant(const char* name) {
    return Tables::Rows().Staticconstants.at(name);
}

/// Accounts saved before PINs were hashed slowly hold SHA-256 of the account id and the PIN, in base64. Such a digest
/// is still accepted, and replaced on the first right entry.
bool IsLegacyDigestOf(const std::string& digest, const Account& account, const std::string& pin) {
    return Secrets::AreSame(digest, Encoding::ToBase64(Encoding::Sha256(account.Id() + pin)));
}

bool IsDigestOf(const std::string& digest, const Account& account, const std::string& pin) {
    return Secrets::Matches(digest, pin) || IsLegacyDigestOf(digest, account, pin);
}

PinStatus StatusOf(const Call& call) {
    const auto& pin = call.Me().Read<LockPin>();
    if (pin.Digest.empty())
        return NoPin;
    // A block ends by the clock alone; its time may stay in the record until the next entry.
    return pin.BlockedUntil && *pin.BlockedUntil > call.Host.Now() ? Blocked : Usable;
}

void SendStatus(Call& call, bool isVerified) {
    const Server::PlayerLockPasswordStatus status{isVerified, StatusOf(call), call.Me().Read<LockPin>().FailedCount};
    call.Send(Server::ResourceEnums::PlayerLockPasswordStatus, status);
}

/// A wrong PIN is no refusal: it is counted, and only the status tells.
bool Verify(Call& call, const std::string& typed) {
    const PinStatus status = StatusOf(call);
    if (status == NoPin)
        throw Refusal::BadRequest("The account has no PIN.");

    // While blocked, even the right PIN fails, and entries are neither counted nor do they prolong
    // the block.
    auto& pin = call.Me().Edit<LockPin>();
    const bool isVerified = status == Usable && IsDigestOf(pin.Digest, call.Me(), typed);
    if (status == Usable) {
        // A right entry, or the first one after a block has run out, starts the count afresh and
        // keeps only the digest. With a limit of 5, the fifth wrong entry blocks; a wrong one
        // after the block counts as 1, not 6.
        if (isVerified || pin.BlockedUntil)
            pin = {.Digest = pin.Digest};
        // Only a right entry has the PIN's plain text at hand to hash anew.
        if (isVerified && !Secrets::IsCurrent(pin.Digest))
            pin.Digest = Secrets::Hash(typed);
        if (!isVerified && ++pin.FailedCount >= Constant("PLAYERLOCK_MAX_TRY_COUNT"))
            pin.BlockedUntil = call.Host.Now() + BlockLength;
    }
    // Sent after the counting, so the entry that reaches the limit is already answered as Blocked.
    SendStatus(call, isVerified);
    return isVerified;
}

void SetPin(Call& call) {
    const auto request = call.Body<Server::ResetPlayerLockPasswordRequest>();
    if (!Strings::IsDigits(request.NewPassword))
        throw Refusal::BadRequest("A PIN is made of digits.");
    // Taken before the digest is stored, after which the account would no longer count as having
    // no PIN. A first PIN needs no old one and skips Verify, so its status is sent below.
    const bool isFirst = StatusOf(call) == NoPin;
    if (isFirst || Verify(call, request.OldPassword))
        call.Me().Edit<LockPin>().Digest = Secrets::Hash(request.NewPassword);
    if (isFirst)
        SendStatus(call, true);
}

void Lock(Call& call) {
    const auto request = call.Body<Server::UpdatePlayerLockStatusRequest>();
    Server::Player& card = Cards::Edit(call.Me(), request.PlayerId);
    // Checked before the PIN, so that a card that cannot be locked costs no entry.
    if (!Cards::Allows(card, Cards::Use::Lock, call.Host.Now()))
        throw Refusal::BadRequest("A card on loan or on sale cannot be locked.");
    if (!Verify(call, request.Password.value_or("")))
        return;
    // The client's clock trails the server's, and it takes a lock that lies in the future for none.
    card.Lockinfo = RefOf(Server::Lock{.LockedAt = call.Host.Now() - 5_s});
    Cards::SendPlayer(call, card);
}

void Unlock(Call& call) {
    const auto request = call.Body<Server::UpdatePlayerLockStatusRequest>();
    Server::Player& card = Cards::Edit(call.Me(), request.PlayerId);
    // A card whose unlocking has already begun is refused too, so asking again cannot move its
    // time.
    if (!Cards::Allows(card, Cards::Use::Lock, call.Host.Now()) || !card.Lockinfo || card.Lockinfo->UnlockAt)
        throw Refusal::BadRequest("The card is not locked.");
    if (!Verify(call, request.Password.value_or("")))
        return;
    // The lock stays on the card and is given an end: with a wait of 60 minutes, a request at
    // 12:00 sets 13:00.
    card.Lockinfo->UnlockAt = call.Host.Now().AddMinutes(static_cast<double>(Constant("PLAYER_UNLOCK_WAIT_TIME")));
    Cards::SendPlayer(call, card);
}

const Feature feature([](Routes& routes) {
    // No PIN has been entered at this point, so the status goes out as not verified.
    routes.OnGetAccount(Stage::Cards, [](Call& call) { SendStatus(call, false); });
    routes.Post("/player/lock/password", SetPin);
    routes.Put("/player/verify/lock/password",
               [](Call& call) { Verify(call, call.Body<Server::VerifyPlayerLockPasswordRequest>().Password); });
    routes.Put("/player/lock", Lock);
    routes.Put("/player/unlock", Unlock);
});

} // namespace

} // namespace VEXO::Sandbox
