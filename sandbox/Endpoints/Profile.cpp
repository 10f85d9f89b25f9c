/*
 * Keeps each account's profile record: fills it for a new account, checks and stores the owner's
 * name, reads and changes the BP balance, and sends the record to the client. A new account starts
 * without a name, and an empty `Name` is what lets a naming request through. `PUT /account/name`
 * runs the checks alone, while `POST /account` runs them again, stores the name and sends the
 * profile.
 */
#include "sandbox/Endpoints/Profile.h"

#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Json/Record.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Server/Backend.h"

namespace VEXO::Sandbox {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

namespace {

constexpr int MinNameLength = 4;
constexpr int MaxNameLength = 16;
constexpr std::string_view CensoredWords[] = {"admin", "moderator", "vexo"};

// `Currency` has to be set here, as `BpOf` and `AddBp` dereference it without a check.
void SetUpProfile(Backend& host, Account& account) {
    const DateTime now = host.Now();
    // Enough for a bulk purchase of a few players at the market's floor of 100,000,000 each.
    account.Edit<Profile>().Record = {
        .Id = account.Id(),
        .Currency =
            RefOf(Server::RawAccount_Currency{.Money = "2000000000", .Mobilecash = 1250, .CoachingPoint = 5000}),
        .Levelinfo = RefOf(Server::LevelInfo{.Level = 1, .UppedAt = now}),
        .Fan = RefOf(Server::RawAccount_Fan{.Number = 1000, .Satisfaction = 600, .Lastupdatedat = now}),
        .Temp = MakeRef<Server::RawAccount_Temp>(),
        .Touchedat = now,
        .Createdat = now,
        .Roster = RefOf(Server::RawAccount_Roster{.IsLatestRosterSeason = true}),
    };
}

[[noreturn]] void RefuseName(ErrorCodeGameServer code, const std::string& reason) {
    throw Refusal(static_cast<int>(code), reason);
}

/// The name in the request, provided that the caller may take it.
std::string AvailableName(Call& call) {
    const std::string name = call.Body<Server::UserAccountNameRequest>().Name;
    const std::string lowercase = Unicode::ToLower(name);
    const int length = NameWeight(name);

    // Comes before the rules on the name itself, so an account that has one gets this refusal
    // whatever it asks for.
    if (!call.Me().Read<Profile>().Record.Name.empty())
        throw Refusal(ErrorCodeGameServer::ACCOUNT_ALREADY_EXISTS);
    if (length < MinNameLength)
        RefuseName(ErrorCodeGameServer::ACCOUNT_NAME_TOO_SHORT, "TOO_SHORT_NAME");
    if (length > MaxNameLength)
        RefuseName(ErrorCodeGameServer::ACCOUNT_NAME_TOO_LONG, "TOO_LONG_NAME");
    // Single separators may stand between letters or digits: "Ann_Lee 9" passes, while "Ann__Lee",
    // "_Ann" and "Ann " do not.
    if (!Regex(R"(\A[\p{L}\p{N}]+([ _-][\p{L}\p{N}]+)*\z)").IsMatch(name))
        RefuseName(ErrorCodeGameServer::ACCOUNT_NAME_INVALID, "INVALID_NAME");
    // Matches inside longer words too: "Badminton" contains "admin" and is refused.
    for (const std::string_view word : CensoredWords) {
        if (Strings::Contains(lowercase, word))
            RefuseName(ErrorCodeGameServer::ACCOUNT_NAME_CENSORED, "CENSORED");
    }
    for (const Account& other : call.Host.Accounts().All()) {
        if (other.Read<Profile>().Record.Lowercasename == lowercase)
            RefuseName(ErrorCodeGameServer::ACCOUNT_NAME_UNAVAILABLE, "RESERVED_NAME");
    }
    return name;
}

void TakeName(Call& call) {
    SetOwnerName(call.Me(), AvailableName(call));
    SendProfile(call, call.Me());
}

const Feature feature([](Routes& routes) {
    routes.OnNewAccount(Stage::Profile, SetUpProfile);
    routes.OnGetAccount(Stage::Profile, [](Call& call) { SendProfile(call, call.Me()); });
    routes.Put("/account/name", AvailableName);
    routes.Post("/account", TakeName);
});

} // namespace

// For example, "Ab" followed by one Hangul syllable weighs 1 + 1 + 2 = 4 and just reaches the
// minimum.
int NameWeight(std::string_view name) {
    int weight = 0;
    for (const char32_t character : Unicode::ToCodePoints(name)) {
        const bool isWide = character > 0xFFFF || Unicode::CategoryOf(character) == Unicode::Category::OtherLetter ||
                            Unicode::CategoryOf(character) == Unicode::Category::MathSymbol;
        weight += isWide ? 2 : 1;
    }
    return weight;
}

VEXO_RECORD(Profile, Key("record", &Profile::Record))

void SendProfile(ResourceList& resources, const Account& account) {
    // The owner is filled in on a copy, so the stored record is not touched by sending.
    Server::Account record = account.Read<Profile>().Record;
    record.Owner = account.Owner();
    resources.Send(ResourceEnums::Account, record);
}

BigInteger BpOf(const Account& account) {
    return BigInteger::Parse(account.Read<Profile>().Record.Currency->Money);
}

void AddBp(Account& account, const BigInteger& amount) {
    // Worked out before anything is written, so a refusal leaves the balance alone: 2000000000
    // less 2000000000 gives 0 and passes, one more is refused.
    const BigInteger balance = BpOf(account) + amount;
    if (balance < 0)
        throw Refusal(ErrorCodeGameServer::NOT_ENOUGH_BP);
    account.Edit<Profile>().Record.Currency->Money = balance.ToString();
}

// Both forms change together, since `AvailableName` compares the lowercase one to find taken
// names.
void SetOwnerName(Account& account, const std::string& name) {
    auto& record = account.Edit<Profile>().Record;
    record.Name = name;
    record.Lowercasename = Unicode::ToLower(name);
}

} // namespace VEXO::Sandbox
