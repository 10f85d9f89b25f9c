/*
 * Keeps each account's crests and kits, checks what a player chooses to wear against them, and
 * takes loans back once they run out. Ownership lives in the `OwnedLooks` part, while the worn
 * looks live in the group team that `Teams` keeps and the profile image in `Profile`, so a choice
 * is checked against one part and written to another. Grants go through `Grant` and choices
 * through `RequireWearable`. The route handlers then send what they changed.
 */
#include "sandbox/Endpoints/Wardrobe.h"

#include "Server/CosmeticRecords.h"
#include "Server/ItemRecords.h"
#include "Server/UserProfileRecords.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Endpoints/Teams.h"
#include "sandbox/Static/Tables.h"

#include <algorithm>

namespace VEXO::Sandbox::Wardrobe {

namespace {

using Server::ResourceEnums;

const TimeSpan WelcomeLoan = TimeSpan::FromDays(30);
/// A slot of a request that names no crest or kit.
constexpr std::int64_t NothingChosen = -1;
/// The catalogue's group of the crests and kits that anyone may wear.
constexpr std::int64_t FreeToWear = 1;
/// The lists that the locker room can mark as seen.
enum class LockerRoomList { Crests = 1, Jerseys };

// The copies that the account was granted. A look in the free group needs no entry here. A grant
// leaves at most one copy of a code in its list, because `Grant` removes the old one.
struct OwnedLooks {
    static constexpr auto PartName = "wardrobe";

    std::vector<Ref<Server::Crest>> Crests;
    std::vector<Ref<Server::Jersey>> Jerseys;

    static const Schema& Keys();
};

VEXO_RECORD(OwnedLooks, Key("crests", &OwnedLooks::Crests), Key("jerseys", &OwnedLooks::Jerseys))

template <class Item>
Item& Grant(Backend& host, const Account& account, std::vector<Ref<Item>>& items, std::int64_t code,
            std::optional<TimeSpan> lifetime) {
    // The old copy goes first, so a repeated grant does not leave two with one code. Its remaining
    // time is not carried over: a 30 day loan granted again with 10 days left ends 30 days from
    // now, not 40.
    std::erase_if(items, [code](const auto& item) { return item->Code == code; });
    const auto expiry = lifetime ? std::optional(host.Now() + *lifetime) : std::nullopt;
    // The reference is to the item behind the `Ref`, which lets `GrantCrest` set one more flag
    // after the item is in the list.
    return *items.emplace_back(RefOf(Item{.Id = host.NewId(),
                                          .Accountid = account.Id(),
                                          .Code = code,
                                          .CreatedAt = host.Now(),
                                          .ExpireAt = expiry,
                                          .IsNew = true}));
}

/// A loan runs out at the very instant of its expiry.
template <class Item>
bool HasExpired(const Item& item, DateTime now) {
    // Without an expiry this is false at any time, so a copy granted for good does not run out.
    return item.ExpireAt && *item.ExpireAt <= now;
}

// Throws unless the catalogue table has a row for the code, and that row is either free to wear or
// matched by a copy that has not expired. Owning a copy is not enough when the row is missing.
// Callers run this before they write the code.
template <class Item>
void RequireWearable(const Call& call, const char* table, const std::vector<Ref<Item>>& owned, std::int64_t code) {
    const Json& group = Tables::All()[table][std::to_string(code)];
    const auto copy = std::ranges::find(owned, code, &Item::Code);
    // The test against `end()` must stay first, since the copy may be dereferenced only after it.
    const bool isOwned = copy != owned.end() && !HasExpired(**copy, call.Host.Now());
    if (group.IsMissing() || !(FromJson<std::int64_t>(group) == FreeToWear || isOwned))
        throw Refusal::BadRequest("That crest or kit is not yours to wear.");
}

Server::Team_GroupRanked& EditLooks(Account& account) {
    return *Teams::Edit(account, Teams::TeamType::Group).GroupRanked;
}

// Puts the default team's look in place of each worn one that has expired, then deletes the
// expired copies. The order matters: `replace` recognises an expired look by its copy in the owned
// list, so if the copies went first the team would keep wearing it.
void DropExpired(Call& call) {
    const auto isExpired = [now = call.Host.Now()](const auto& item) { return HasExpired(*item, now); };
    const auto& owned = call.Me().Read<OwnedLooks>();
    // With nothing expired it returns before any `Edit`, so the account is only read.
    if (std::ranges::none_of(owned.Crests, isExpired) && std::ranges::none_of(owned.Jerseys, isExpired))
        return;

    const auto replace = [&](std::optional<std::int64_t>& worn, const auto& items, std::int64_t fallback) {
        // The worn code is compared as an optional, so an empty slot matches no copy and stays
        // empty. A worn look that has no copy, such as a free one, is left alone too.
        const auto copy = std::ranges::find(items, worn, [](const auto& item) { return std::optional(item->Code); });
        if (copy != items.end() && isExpired(*copy))
            worn = fallback;
    };
    using enum World::KitType;
    auto& looks = EditLooks(call.Me());
    replace(looks.CrestCode, owned.Crests, World::DefaultTeamId);
    replace(looks.JerseyCode->Home, owned.Jerseys, Tables::KitCode(World::DefaultTeamId, Home));
    replace(looks.JerseyCode->Away, owned.Jerseys, Tables::KitCode(World::DefaultTeamId, Away));
    replace(looks.JerseyCode->Third, owned.Jerseys, Tables::KitCode(World::DefaultTeamId, Third));

    std::erase_if(call.Me().Edit<OwnedLooks>().Crests, isExpired);
    std::erase_if(call.Me().Edit<OwnedLooks>().Jerseys, isExpired);
}

void SaveCrest(Call& call) {
    // A request without a crest becomes code -1, which then has to pass the same check as any
    // other code.
    const std::int64_t crest = call.Body<Server::CrestSaveRequest>().CrestId.value_or(NothingChosen);
    RequireWearable(call, "FOOTBALL_GROUP_CREST", call.Me().Read<OwnedLooks>().Crests, crest);
    EditLooks(call.Me()).CrestCode = crest;
    Teams::SendTeams(call, call.Me());
}

/// A slot that is left empty keeps its kit, so the team always has three.
void SaveJerseys(Call& call) {
    // Each kit is checked just before its slot is written. Both a missing value and -1 leave the
    // slot alone: if only Away is sent, Home and Third keep their kits.
    const auto wear = [&](std::optional<std::int64_t>& slot, std::optional<std::int64_t> kit) {
        if (kit.value_or(NothingChosen) == NothingChosen)
            return;
        RequireWearable(call, "FOOTBALL_GROUP_JERSEY", call.Me().Read<OwnedLooks>().Jerseys, *kit);
        slot = kit;
    };
    const auto request = call.Body<Server::JerseysSaveRequest>();
    Server::Team_JerseyCode& kits = *EditLooks(call.Me()).JerseyCode;
    wear(kits.Home, request.Home);
    wear(kits.Away, request.Away);
    wear(kits.Third, request.Third);
    Teams::SendTeams(call, call.Me());
}

// The crest and kit routes share this handler, and either one clears the expired copies of both.
// The teams are sent even when nothing had expired.
void ResetExpired(Call& call) {
    DropExpired(call);
    Teams::SendTeams(call, call.Me());
}

// Clears the new mark on the whole of one list and sends back just that list. A type other than 1
// or 2 changes no mark and sends nothing.
void MarkViewed(Call& call) {
    const auto type = call.Body<Server::LockerRoomMarkViewedRequest>().ViewType;
    auto& owned = call.Me().Edit<OwnedLooks>();
    if (type == static_cast<int>(LockerRoomList::Crests)) {
        for (const auto& crest : owned.Crests)
            crest->IsNew = false;
        SendCrests(call, call.Me());
    } else if (type == static_cast<int>(LockerRoomList::Jerseys)) {
        for (const auto& jersey : owned.Jerseys)
            jersey->IsNew = false;
        SendJerseys(call, call.Me());
    }
}

/// Any crest that the account may wear is also an image for its profile.
void SaveProfileImage(Call& call) {
    const std::int64_t crest = call.Body<Server::SaveProfileImageRequest>().Code;
    RequireWearable(call, "FOOTBALL_GROUP_CREST", call.Me().Read<OwnedLooks>().Crests, crest);
    auto& record = call.Me().Edit<Profile>().Record;
    // The record may not have a profile object yet, so one is made before the icon is written to
    // it.
    if (!record.Profile)
        record.Profile = MakeRef<Server::RawAccount_Profile>();
    record.Profile->Iconid = crest;
    SendProfile(call, call.Me());
}

// `IsNewIcon` is separate from `IsNew`, which the locker room clears, so seeing the profile images
// does not mark the crests there as seen.
void MarkIconsViewed(Call& call) {
    for (const auto& crest : call.Me().Edit<OwnedLooks>().Crests)
        crest->IsNewIcon = false;
    SendCrests(call, call.Me());
}

// Lends the crest and the home kit of the first team listed under the international league.
void LendWelcomeGifts(Backend& host, Account& account) {
    const auto nation = std::ranges::find(World::Teams(), World::InternationalLeagueId, &World::Team::LeagueId);
    GrantCrest(host, account, nation->TeamId, WelcomeLoan);
    GrantJersey(host, account, Tables::KitCode(nation->TeamId, World::KitType::Home), WelcomeLoan);
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Rest, LendWelcomeGifts);
    // Before the teams are sent, since the client does not notice what expired while it was away.
    routes.OnGetAccount(Stage::Cards, DropExpired);
    routes.OnGetAccount(Stage::Rest, [](Call& call) {
        SendCrests(call, call.Me());
        SendJerseys(call, call.Me());
    });
    routes.Post("/team/crestcode", SaveCrest);
    routes.Post("/team/jerseycode", SaveJerseys);
    routes.Post("/team/crestcode/reset", ResetExpired);
    routes.Post("/team/jerseycode/reset", ResetExpired);
    routes.Put("/lockerroom/viewed", MarkViewed);
    routes.Put("/user/profile/icon", SaveProfileImage);
    routes.Put("/user/profile/icon/viewed", MarkIconsViewed);
});

} // namespace

// A crest's code is the id of its team, which is why `DropExpired` can fall back to the default
// team's id.
void GrantCrest(Backend& host, Account& account, std::int64_t teamId, std::optional<TimeSpan> lifetime) {
    Grant(host, account, account.Edit<OwnedLooks>().Crests, teamId, lifetime).IsNewIcon = true;
}

void GrantJersey(Backend& host, Account& account, std::int64_t kitId, std::optional<TimeSpan> lifetime) {
    Grant(host, account, account.Edit<OwnedLooks>().Jerseys, kitId, lifetime);
}

namespace {

// The outer optional is empty when there is no copy, the inner one when the copy has no expiry.
// Expiry is not tested here: a copy that has run out is still found until `DropExpired` removes
// it.
template <class Item>
std::optional<Copy> Find(const std::vector<Ref<Item>>& items, std::int64_t code) {
    const auto copy = std::ranges::find(items, code, [](const auto& item) { return item->Code; });
    if (copy == items.end())
        return std::nullopt;
    return Copy{(*copy)->ExpireAt};
}

} // namespace

std::optional<Copy> FindCrest(const Account& account, std::int64_t teamId) {
    return Find(account.Read<OwnedLooks>().Crests, teamId);
}

std::optional<Copy> FindJersey(const Account& account, std::int64_t kitId) {
    return Find(account.Read<OwnedLooks>().Jerseys, kitId);
}

void SendCrests(ResourceList& list, const Account& account) {
    list.Send(ResourceEnums::Crests, account.Read<OwnedLooks>().Crests);
}

void SendJerseys(ResourceList& list, const Account& account) {
    list.Send(ResourceEnums::Jerseys, account.Read<OwnedLooks>().Jerseys);
}

} // namespace VEXO::Sandbox::Wardrobe
