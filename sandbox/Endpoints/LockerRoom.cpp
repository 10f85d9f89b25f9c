/*
 * Turns opened kit, crest and theme cards into looks of the account. Digits of the item code give
 * the kind, and the kind gives the code of the look. Each card then adds a theme, grants or
 * lengthens a loan, or pays BP when the look is already held without an end. The state of the look
 * is taken before the first card and after the last for the reply, and lists and profile are sent
 * once, after all cards are done.
 */
#include "sandbox/Endpoints/LockerRoom.h"

#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Wardrobe.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"

#include <algorithm>

namespace VEXO::Sandbox::LockerRoom {

namespace {

/// How long a kit or crest card lends its look.
const TimeSpan CardLoan = TimeSpan::FromDays(30);
/// What a look that is owned for good already pays out.
constexpr std::int64_t DuplicateBp = 30'000;
constexpr std::int64_t DuplicateThemeBp = 50'000;

struct Themes {
    static constexpr auto PartName = "lockerroom";
    /// The themes owned, by item code; all of them for good.
    std::vector<std::int64_t> Owned;
    static const Schema& Keys();
};
VEXO_RECORD(Themes, Key("owned", &Themes::Owned))

enum class Look { Jersey = 4, Crest = 5, Theme = 24 };

/// The club whose crest and away kit the cards lend.
const World::Team& PrizeClub() {
    return *std::ranges::find_if(World::Teams(), &World::Team::IsClub);
}

// Jersey and crest cards lend the look of the prize club whatever their item code; for a theme the
// item code is itself the look's code.
std::int64_t LookCode(Look look, std::int64_t itemCode) {
    switch (look) {
    case Look::Jersey:
        return Tables::KitCode(PrizeClub().TeamId, World::KitType::Away);
    case Look::Crest:
        return PrizeClub().TeamId;
    case Look::Theme:
        return itemCode;
    }
    return itemCode;
}

// A copy without `ExpireAt` is held for good, which is what a listed theme gives; no copy at all
// means the look is not owned.
std::optional<Wardrobe::Copy> Owned(const Account& account, Look look, std::int64_t code) {
    switch (look) {
    case Look::Jersey:
        return Wardrobe::FindJersey(account, code);
    case Look::Crest:
        return Wardrobe::FindCrest(account, code);
    case Look::Theme:
        if (std::ranges::count(account.Read<Themes>().Owned, code) > 0)
            return Wardrobe::Copy{};
        return std::nullopt;
    }
    return std::nullopt;
}

Ref<Server::ItemUseResult_LockerRoom_Diff> State(std::int64_t code, const std::optional<Wardrobe::Copy>& copy) {
    if (!copy)
        return nullptr;
    return RefOf(Server::ItemUseResult_LockerRoom_Diff{.Code = code, .ExpireAt = copy->ExpireAt});
}

} // namespace

Server::ItemUseResult_LockerRoom Open(Backend& host, Account& account, ResourceList& list, std::int64_t itemCode,
                                      std::int64_t count) {
    // The kind stands in the two digits above the lowest five: 2400123 / 100000 is 24, a theme,
    // and 10400007 gives 104, of which % 100 leaves 4, a jersey.
    const auto look = static_cast<Look>(itemCode / 100000 % 100);
    const std::int64_t code = LookCode(look, itemCode);
    Server::ItemUseResult_LockerRoom change;
    const auto before = Owned(account, look, code);
    for (std::int64_t each = 0; each < count; ++each) {
        // Asked again for each card, since the card before may have changed the answer: three of a
        // theme not yet owned add it once and then pay out twice, 100,000 BP in all.
        const auto owned = Owned(account, look, code);
        if (owned && !owned->ExpireAt) {
            change.Bpchange += look == Look::Theme ? DuplicateThemeBp : DuplicateBp;
            continue;
        }
        // A loan that runs still is lengthened.
        const DateTime from = owned && *owned->ExpireAt > host.Now() ? *owned->ExpireAt : host.Now();
        // The grant takes a span that counts from now, so what is left of a running loan goes into
        // it: 10 days left make 40, while a loan that has run out, or none, gives 30.
        const TimeSpan lifetime = from - host.Now() + CardLoan;
        if (look == Look::Jersey)
            Wardrobe::GrantJersey(host, account, code, lifetime);
        else if (look == Look::Crest)
            Wardrobe::GrantCrest(host, account, code, lifetime);
        else
            account.Edit<Themes>().Owned.push_back(code);
    }
    change.Diff = {State(code, before), State(code, Owned(account, look, code))};
    if (change.Bpchange > 0) {
        AddBp(account, BigInteger(change.Bpchange));
        SendProfile(list, account);
    }
    // A new theme has no list to send here and shows in the diff alone.
    if (look == Look::Jersey)
        Wardrobe::SendJerseys(list, account);
    else if (look == Look::Crest)
        Wardrobe::SendCrests(list, account);
    return change;
}

Json ToWire(const Server::ItemUseResult_LockerRoom& change) {
    Json::Array diff;
    for (const auto& state : change.Diff)
        diff.push_back(state ? Json(*state) : Json(nullptr));
    return Json::Object{{"bpChange", change.Bpchange}, {"diff", std::move(diff)}};
}

} // namespace VEXO::Sandbox::LockerRoom
