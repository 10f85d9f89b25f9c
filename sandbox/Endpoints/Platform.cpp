/*
 * Keeps the platform's users, sign-in tokens and store receipts, and answers the requests about
 * them. One Directory, shared through the backend, holds the users and writes them to a file at
 * each change. Signing in hands out a token of which just a digest is kept, and later requests
 * send that token to be matched to its user. A user and a game account are tied by the owner
 * string alone, so binding and unregistering work by changing the account's owner. Receipts live
 * on the game account: paying adds one as unfinished, and finishing it takes it off that list.
 */
#include "sandbox/Endpoints/Platform.h"

#include "Engine/Base/Files.h"
#include "Sdk/Results.h"
#include "Server/LoginRecords.h"
#include "sandbox/Endpoints/Profile.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Sandbox::Platform {
namespace {

// Guest numbers and member serials share User::Id and the owner strings made from it, so guests
// start far above the first member's serial.
constexpr std::int64_t FirstGuestNumber = 900'000'001;
/// A member's user number is its serial number plus this, so that a client which mixes them up is found out.
constexpr std::int64_t MemberNumberOffset = 500'000'000;
// A user who signs in once more than this loses the oldest token.
constexpr std::size_t MostTokens = 8;
constexpr int MemberAge = 30;
constexpr const char* MemberNames[] = {"Alex", "Robin", "Morgan", "Jamie", "Casey", "Taylor", "Drew", "Quinn"};

// Whether a user is a guest depends on Device alone. Member 1001 has the owner "1001" and the
// number 500001001; guest 900000001 uses the same figure for both.
struct User {
    /// A member's serial number, or a guest's user number: the owner of the user's game account.
    std::int64_t Id = 0;
    /// Only a guest has one, and a device has one guest.
    std::string Device;
    // Oldest first, which is the order in which IssueToken drops them.
    std::vector<std::string> TokenDigests;

    bool IsGuest() const { return !Device.empty(); }
    std::string Owner() const { return std::to_string(Id); }
    std::int64_t Number() const { return IsGuest() ? Id : Id + MemberNumberOffset; }
    std::string LoginId() const { return fmt::format("member{}", Id); }
    std::string Name() const;
    static const Schema& Keys();
};
VEXO_RECORD(User, Key("id", &User::Id), Key("device", &User::Device), Key("tokens", &User::TokenDigests))

std::string User::Name() const {
    if (IsGuest())
        return "Guest";
    // Serial 1001 gives index 0 and "Alex"; serial 1009 gives index 8, which wraps round to "Alex
    // 1009". A serial below the first turns into a huge unsigned index, so the remainder still
    // falls inside the array and the name gets its number.
    const auto index = static_cast<std::uint64_t>(Id - FirstMemberSerial);
    const std::string name = MemberNames[index % std::size(MemberNames)];
    return index < std::size(MemberNames) ? name : fmt::format("{} {}", name, Id);
}

/// The platform's users. They are apart from the game's accounts, and saved as soon as they change.
class Directory {
public:
    // Without a saved file the counters keep their defaults. The first member is put back at each
    // start if it is gone, and that is when the constructor writes the file.
    explicit Directory(Backend& host) : _path(host.DataDirectory() + "/platform.json") {
        if (const auto text = Files::Read(_path))
            _saved = ParseJson<Saved>(*text);
        AddMember(FirstMemberSerial);
    }

    const std::vector<Ref<User>>& Users() const { return _saved.Users; }

    // Gives null when no user matches, so callers must check before they use the result.
    template <class Predicate>
    Ref<User> Find(Predicate matches) const {
        const auto found = std::ranges::find_if(_saved.Users, [&](const auto& user) { return matches(*user); });
        return found == _saved.Users.end() ? nullptr : *found;
    }

    // Finds members and guests alike; a caller that wants one kind must check IsGuest itself.
    Ref<User> FindOwner(const std::string& owner) const {
        return Find([&](const User& user) { return user.Owner() == owner; });
    }

    // Digests the token once and compares it with the stored digests. Unlike Find it never returns
    // null: an unknown token ends the request with a refusal.
    Ref<User> HolderOf(const std::string& token) const {
        const auto holder = Find(
            [digest = DigestOf(token)](const User& user) { return std::ranges::count(user.TokenDigests, digest); });
        if (!holder)
            throw Refusal::BadRequest("INVALID_PLATFORM_TOKEN");
        return holder;
    }

    Ref<User> AddMember(std::int64_t serial) {
        if (const auto member = FindOwner(std::to_string(serial)))
            return member;
        // Never lowers the counter: with the next serial at 1002, adding 1005 moves it to 1006,
        // and adding 1003 afterwards leaves it there. It is set before Add, whose save then writes
        // the counter and the member together.
        _saved.NextSerial = std::max(_saved.NextSerial, serial + 1);
        return Add({.Id = serial});
    }

    Ref<User> AddNewMember() { return AddMember(_saved.NextSerial); }

    Ref<User> GuestOf(const std::string& device) {
        if (device.empty())
            throw Refusal::BadRequest("A guest needs a device.");
        const auto guest = Find([&](const User& user) { return user.Device == device; });
        // The counter moves on with each new guest and is not wound back on removal, so a new
        // guest does not inherit the number, and with it the owner, of one who left.
        return guest ? guest : Add({.Id = _saved.NextGuestNumber++, .Device = device});
    }

    // The user must be one that the directory holds, or the save would miss the new digest. The
    // token itself can't be read back later, so the caller has to pass it on.
    std::string IssueToken(User& user) {
        const std::string token = NewSecret();
        if (user.TokenDigests.size() >= MostTokens)
            user.TokenDigests.erase(user.TokenDigests.begin());
        user.TokenDigests.push_back(DigestOf(token));
        Save();
        return token;
    }

    // An unknown token is refused by HolderOf before anything is changed or saved. The user's
    // other tokens stay good.
    void RevokeToken(const std::string& token) {
        std::erase(HolderOf(token)->TokenDigests, DigestOf(token));
        Save();
    }

    // The user's token digests go too, so those tokens are refused from then on. The game account
    // is not touched; callers must deal with its owner themselves.
    void Remove(const Ref<User>& user) {
        std::erase(_saved.Users, user);
        Save();
    }

private:
    // All that the file holds. The counters are saved beside the users because the list alone
    // can't tell which numbers were used by users since removed.
    struct Saved {
        std::vector<Ref<User>> Users;
        std::int64_t NextSerial = FirstMemberSerial;
        std::int64_t NextGuestNumber = FirstGuestNumber;
        static const Schema& Keys();
    };

    Ref<User> Add(User user) {
        _saved.Users.push_back(RefOf(std::move(user)));
        Save();
        return _saved.Users.back();
    }

    // Rewrites the whole file each time, so each method that changes the saved data has to end
    // here.
    void Save() const { Files::Write(_path, ToJson(_saved).Dump(), Files::Access::OwnerOnly); }

    std::string _path;
    Saved _saved;
};
VEXO_RECORD(Directory::Saved, Key("users", &Saved::Users), Key("next_serial", &Saved::NextSerial),
            Key("next_guest", &Saved::NextGuestNumber))

/// An account's payments. The platform issues a receipt, and the game server finishes it.
struct Receipts {
    static constexpr auto PartName = "receipts";

    /// The store's product by receipt.
    OrderedMap<std::string, std::string> Skus;
    // The receipts still to be delivered, each of which must also be in Skus. Finishing one
    // removes it here but leaves it in Skus, so its product can still be looked up.
    std::vector<std::string> Unfinished;
    static const Schema& Keys();
};
VEXO_RECORD(Receipts, Key("skus", &Receipts::Skus), Key("unfinished", &Receipts::Unfinished))

Directory& DirectoryOf(const Call& call) {
    return call.Host.Service<Directory>();
}

// The platform's routes are open without a game session, so the token in the body is what tells
// who is calling.
Ref<User> Caller(const Call& call) {
    return DirectoryOf(call).HolderOf(call.Body()["token"].ToString());
}

/// The name that the member's club goes by in the game, or empty while the member has no club.
std::string ClubOwnerName(Backend& host, const User& user) {
    const Account* account = host.Accounts().FindByOwner(user.Owner());
    // An account whose profile has no name yet counts as no club, just like a missing account.
    return account ? account->Read<Profile>().Record.Name : std::string();
}

/// Nobody can sign in to the user's game account any more; the session that is open may end in good order.
void Orphan(Backend& host, const User& user) {
    if (Account* account = host.Accounts().FindByOwner(user.Owner()))
        account->SetOwner("former:" + account->Id());
}

void ListMembers(Call& call) {
    Json members = Json::Array{};
    for (const auto& user : DirectoryOf(call).Users()) {
        if (!user->IsGuest()) {
            const std::string owner = ClubOwnerName(call.Host, *user);
            members.Append(
                {{"serial", user->Id}, {"name", user->Name()}, {"has_club", !owner.empty()}, {"owner_name", owner}});
        }
    }
    call.Answer({{"data", members}});
}

// The presence of "member" decides the kind of sign-in. An unknown member is refused rather than
// created, while a new device gets a new guest.
void SignIn(Call& call) {
    Directory& directory = DirectoryOf(call);
    const Json body = call.Body();
    const bool isMember = body.Contains("member");
    const auto user =
        isMember ? directory.FindOwner(body["member"].ToString()) : directory.GuestOf(body["device"].ToString());
    // A guest's number sent as "member" does find a user, so the kind is checked as well;
    // otherwise knowing the number would open the guest's club without the device.
    if (!user || user->IsGuest() == isMember)
        throw Refusal::BadRequest("UNKNOWN_MEMBER");
    call.Answer({{"data", Sdk::LoginResultSet{user->Number(), directory.IssueToken(*user)}}});
}

// Repeats the token that the caller sent and issues no new one. The serial is given for members
// alone, apart from the user number.
void DescribeUser(Call& call) {
    const auto user = Caller(call);
    const auto type = user->IsGuest() ? Sdk::ZELoginType::ZELoginTypeGuest : Sdk::ZELoginType::ZELoginTypeKVCom;
    const std::string guid = std::to_string(user->Number());
    Sdk::UserInfoResultSet info{{user->Number(), call.Body()["token"].ToString()},
                                guid,
                                "LOCAL" + guid,
                                {Sdk::ZEEnum::AsInt(type), guid, user->Name()}};
    if (!user->IsGuest())
        info.kalvorUserInfo = {user->LoginId(), MemberAge, user->Id, fmt::format("me****{}", user->Id)};
    call.Answer({{"data", info}});
}

// The account must lose its owner as well: SignInMember can add a member with the same serial
// again, who would otherwise get the old club.
void Unregister(Call& call) {
    const auto user = Caller(call);
    Orphan(call.Host, *user);
    DirectoryOf(call).Remove(user);
}

/// The member whom the caller's guest account may be bound to. Refuses any other.
Ref<User> BindableMember(const Call& call, const std::string& serial) {
    const auto guest = DirectoryOf(call).FindOwner(call.Me().Owner());
    const auto member = DirectoryOf(call).FindOwner(serial);
    if (!guest || !guest->IsGuest() || !member || member->IsGuest())
        throw Refusal::BadRequest("Only a guest can be bound, and only to a member.");
    if (!ClubOwnerName(call.Host, *member).empty())
        throw Refusal::BadRequest("The member already has a club.");
    return member;
}

void BindGuest(Call& call) {
    const auto body = call.Body<Server::BindGuestAccountRequest>();
    const auto member = BindableMember(call, body.PubId.value_or(""));
    Directory& directory = DirectoryOf(call);
    const auto guest = directory.FindOwner(call.Me().Owner());
    // The two ids are of different kinds. Binding guest 900000001 to member 1001 takes "900000001"
    // as MobileId and "500001001" as NewMobileId. The guest can't be null, since BindableMember
    // has just made the same lookup.
    const bool namesBoth = body.MobileId == guest->Owner() && body.NewMobileId == std::to_string(member->Number());
    // The token must be the chosen member's own, which shows that the caller can sign in as that
    // member.
    if (!namesBoth || directory.HolderOf(body.Token.value_or("")) != member)
        throw Refusal::BadRequest("INVALID_PLATFORM_TOKEN");

    // The member may have an account that was never named. It gives up the owner first, so that
    // two accounts do not share one.
    Orphan(call.Host, *member);
    call.Me().SetOwner(member->Owner());
    directory.Remove(guest);
}

const CashPack* FindPack(const std::string& sku) {
    const auto* found = std::ranges::find(CashPacks, sku, &CashPack::Sku);
    return found == std::end(CashPacks) ? nullptr : found;
}

void ListProducts(Call& call) {
    constexpr std::int64_t MicrosPerCent = 10'000;
    Sdk::ProductsResultSet offer;
    for (const std::string& sku : FromJson<std::vector<std::string>>(call.Body().Get("productIds"))) {
        // A product that the store does not know is still listed, in its place, but without title,
        // price or the valid mark.
        auto& product = offer.products.emplace_back(Sdk::KVPMoxBillingProduct{.productId = sku, .type = "inapp"});
        if (const CashPack* pack = FindPack(sku)) {
            product.valid = 1;
            product.localizedTitle = pack->Title;
            product.localizedDescription = fmt::format("{} gems for the shop", pack->MobileCash);
            // Dividing by 100.0 keeps the cents: 99 becomes "US$0.99", and in micros 990000.
            product.localizedPrice = fmt::format("US${:.2f}", pack->PriceInCents / 100.0);
            product.priceAmountMicros = pack->PriceInCents * MicrosPerCent;
            product.priceCurrencyCode = "USD";
        }
    }
    call.Answer({{"data", offer}});
}

/// The game account that a billing request names, which must be the caller's.
Account& Buyer(const Call& call) {
    const std::string character = call.Body()["servicePayload"]["billingCharacterID"].ToString();
    Account* account = call.Host.Accounts().FindByOwner(Caller(call)->Owner());
    if (!account || character != account->Id() + "@154")
        throw Refusal::BadRequest("The account is not this user's.");
    return *account;
}

// Each stamp must be in Skus, as at() throws otherwise. Pay keeps to this by filing the product
// before it answers.
void AnswerWithReceipts(Call& call, const Receipts& receipts, const std::vector<std::string>& stampTokens) {
    Sdk::BillingResultSet paid;
    for (const std::string& stamp : stampTokens)
        paid.billingTransactions.push_back({.state = Sdk::ZEBillingTransactionState::PaymentCompleted,
                                            .products = {{receipts.Skus.at(stamp)}},
                                            .stampToken = stamp});
    call.Answer({{"data", paid}});
}

// The product is checked before the receipts are touched, so a refused purchase leaves no trace.
// The answer holds the new receipt alone, not older unfinished ones.
void Pay(Call& call) {
    const std::string sku = call.Body()["productId"].ToString();
    if (!FindPack(sku))
        throw Refusal::BadRequest("UNKNOWN_PRODUCT");
    auto& receipts = Buyer(call).Edit<Receipts>();
    const std::string stamp = NewSecret();
    receipts.Skus.insert_or_assign(stamp, sku);
    receipts.Unfinished.push_back(stamp);
    AnswerWithReceipts(call, receipts, {stamp});
}

// Changes nothing, so a receipt is listed again on each call until FinishReceipt takes it off.
void ListUnfinished(Call& call) {
    const auto& receipts = Buyer(call).Read<Receipts>();
    AnswerWithReceipts(call, receipts, receipts.Unfinished);
}

const Feature feature([](Routes& routes) {
    // The platform checks its own tokens.
    const auto post = [&](const std::string& path, Routes::Handler handler) {
        routes.Post("/platform" + path, std::move(handler), Access::Public);
    };
    post("/members", ListMembers);
    post("/members/new", [](Call& call) { call.Answer({{"data", DirectoryOf(call).AddNewMember()->Id}}); });
    post("/sign-in", SignIn);
    post("/user", DescribeUser);
    post("/sign-out", [](Call& call) { DirectoryOf(call).RevokeToken(call.Body()["token"].ToString()); });
    post("/unregister", Unregister);
    post("/products", ListProducts);
    post("/pay", Pay);
    post("/unfinished", ListUnfinished);

    // The returned member is not used; the check lies in whether BindableMember refuses. These two
    // routes need the signed-in account, so they are not registered as public.
    routes.Post("/m/login/guest/bind/check",
                [](Call& call) { BindableMember(call, call.Body<Server::CheckBindAccountRequest>().PubId); });
    routes.Post("/m/login/guest/bind", BindGuest);
});

} // namespace

std::string OwnerOf(Backend& host, const std::string& token) {
    return host.Service<Directory>().HolderOf(token)->Owner();
}

// Creates a missing member, which the sign-in route does not do.
std::string SignInMember(Backend& host, std::int64_t serial) {
    auto& directory = host.Service<Directory>();
    return directory.IssueToken(*directory.AddMember(serial));
}

std::string SignInGuest(Backend& host) {
    auto& directory = host.Service<Directory>();
    // A fresh id takes the place of a device, so that no earlier guest is found.
    return directory.IssueToken(*directory.GuestOf(host.NewId()));
}

// Still answers after the receipt is finished, so having a product here does not mean that the
// goods are still owed.
std::optional<std::string> SkuOfReceipt(const Account& buyer, const std::string& stampToken) {
    const std::string* sku = buyer.Read<Receipts>().Skus.TryGet(stampToken);
    return sku ? std::optional(*sku) : std::nullopt;
}

// The number of entries erased gives the answer: the first call for a receipt returns true and a
// repeat returns false, as does a stamp that this account never had.
bool FinishReceipt(Account& buyer, const std::string& stampToken) {
    return std::erase(buyer.Edit<Receipts>().Unfinished, stampToken) > 0;
}

} // namespace VEXO::Sandbox::Platform
