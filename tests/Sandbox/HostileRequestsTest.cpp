// Every route of the sandbox, sent what a hostile client can: a body that is not JSON or not of the route's shape,
// numbers and texts at and past their limits, ids of the other account's things and of things gone or never made,
// path parameters that try to leave their folder, the same request on two connections at once, and no session. After
// each the sandbox must have answered without an internal error, its books must explain every balance with each card
// in one place, the other account must be as it was, and nothing may have been written outside its data folder.
//
// The routes come from the table itself, so a route added later is walked too. The bodies are built from the keys of
// the requests that the routes read: a route takes the keys it knows and skips the rest.

#include "Engine/Base/Files.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Unicode.h"
#include "Server/AccountRecords.h"
#include "Server/AgentRecords.h"
#include "Server/ClubRecords.h"
#include "Server/CosmeticRecords.h"
#include "Server/CraftRecords.h"
#include "Server/ItemRecords.h"
#include "Server/LoginRecords.h"
#include "Server/MatchRecords.h"
#include "Server/OptionRecords.h"
#include "Server/PlayerRecords.h"
#include "Server/RecycleRecords.h"
#include "Server/ShopRecords.h"
#include "Server/TeamRecords.h"
#include "Server/TrainerRecords.h"
#include "Server/TransferMarketRecords.h"
#include "Server/TransferOrderRecords.h"
#include "Server/TransferPriceRecords.h"
#include "Server/UserProfileRecords.h"
#include "Server/WebMallRecords.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Coaches.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/ShopCatalogue.h"
#include "sandbox/Endpoints/Teams.h"
#include "tests/Support/HttpConnection.h"
#include "tests/Support/SeedClub.h"
#include "tests/Support/TestSandbox.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <map>

namespace VEXO::Sandbox {
namespace {

using testing::IsEmpty;

/// The walk is shared out among this many tests, so that each stays short on a busy machine.
constexpr int Shares = 12;
/// What a path that left the data folder would be named by.
constexpr auto Escape = "hostile-escape";

/// What a key or a path parameter names, by how the client spells it.
enum class Names { Card, Item, Order, Team, Squad, Coach, Account, Other };

Names NamesOf(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const auto has = [&](std::string_view part) { return name.find(part) != std::string::npos; };
    if (has("item"))
        return Names::Item;
    if (has("order"))
        return Names::Order;
    if (has("trainer") || has("coach"))
        return Names::Coach;
    if (has("squad"))
        return Names::Squad;
    if (has("tid") || has("team"))
        return Names::Team;
    if (has("aid") || has("account"))
        return Names::Account;
    if (has("pid") || has("player") || has("card") || name == "id" || name == "ids")
        return Names::Card;
    return Names::Other;
}

/// One key of the requests, with what it holds.
struct Key {
    enum Kind { Number, Text, Numbers, Texts, Record, Records };
    std::string Name;
    Kind Holds = Number;
    std::vector<Key> Members;
};

const Shape& Unwrapped(const Shape& shape) {
    return shape.GetForm() == Shape::Form::Nullable ? Unwrapped(static_cast<const NullableShape&>(shape).Inner())
                                                    : shape;
}

void Collect(const Schema& schema, std::vector<Key>& keys);

/// A leaf that admits null holds text; the others hold numbers, flags, dates or enumerations, all of which a number
/// either fits or is refused by.
Key KeyOf(std::string name, const Shape& outer) {
    const Shape& shape = Unwrapped(outer);
    Key key{std::move(name)};
    switch (shape.GetForm()) {
    case Shape::Form::Record:
        key.Holds = Key::Record;
        Collect(static_cast<const RecordShape&>(shape).Keys(), key.Members);
        break;
    case Shape::Form::Map:
        key.Holds = Key::Record;
        break;
    case Shape::Form::List: {
        const Shape& item = Unwrapped(static_cast<const ListShape&>(shape).Item());
        if (item.GetForm() == Shape::Form::Record) {
            key.Holds = Key::Records;
            Collect(static_cast<const RecordShape&>(item).Keys(), key.Members);
        } else {
            key.Holds = item.AdmitsNull() ? Key::Texts : Key::Numbers;
        }
        break;
    }
    default:
        key.Holds = shape.AdmitsNull() ? Key::Text : Key::Number;
    }
    return key;
}

void Collect(const Schema& schema, std::vector<Key>& keys) {
    for (const Field& field : schema.Fields()) {
        if (std::ranges::none_of(keys, [&](const Key& key) { return key.Name == field.Key; }))
            keys.push_back(KeyOf(std::string(field.Key), field.GetShape()));
    }
}

template <class... Request>
std::vector<Key> KeysOf() {
    std::vector<Key> keys;
    (Collect(Request::Keys(), keys), ...);
    return keys;
}

/// The keys of every request that a route of the sandbox reads as a record.
const std::vector<Key>& RequestKeys() {
    using namespace Server;
    static const std::vector<Key> keys = KeysOf<
        BindGuestAccountRequest, ChangeClubRequest, CheckBindAccountRequest, ClubTeamSaveRequest,
        CompletePlayerIntensiveTrainingRequest, CraftingRequest, CraftingRetryRequest, CrestSaveRequest,
        FantasyManagerSaveRequest, FetchProductInfoRequest, HireTrainerCandidateRequest, InboxDataRequest,
        JerseysSaveRequest, LockerRoomMarkViewedRequest, LoginCheckRequest, LoginRequest, MatchRequest,
        MobileMatchEndRequest, MultiOpenRequest, PlayerBasePriceRequest, RefreshTokenRequest, ReleasePlayersRequest,
        ResetPlayerIntensiveTrainingRequest, ResetPlayerLockPasswordRequest, SaveOptionRequest, SaveProfileImageRequest,
        SaveTacticNameRequest, SaveTacticRequest, SecondPassChangePersonalRequest, SecondPassChangeRequest,
        SecondPassConfirmRequest, SecondPassCreateWithPersonalInfoRequest, SecondPassVerifyRequest, ShopItemBuyRequest,
        ShopMobileCashDeliveryRequest, SwapOutRegisteredPlayerRequest, TradeReceiveRewardRequest,
        TradeUseScouterRequest, TrainerAssignRequest, TrainerSwapRequest, TrainersFireRequest,
        TransferMarketBulkPurchaseRequest, TransferMarketCancelOrderRequest, TransferMarketGetPreviewCouponRequest,
        TransferMarketPlayerBuyRequest, TransferMarketPlayerSellRequest, TransferMarketReOrderRequest,
        TransferMarketReceiveBpForOrderRequest, TransferMarketReceiveOrderPreviewRequest,
        TransferMarketReceivePlayerRequest, UpdatePlayerLockStatusRequest, UpdatePresetRequest,
        UpdateRegularPresetIndexRequest, UpdateTacticAndPresetRequest, UpdateTrainerCandidatesRequest,
        UpgradeRecruitTeamRequest, UseCouponRequest, UsePlayerPackRequest, UserAccountNameRequest,
        VerifyPlayerLockPasswordRequest, VipCheckRequest, WebMallGachaReceiveAccumulateRewardRequest,
        WebMallGachaReceiveAllAdditionalRewardsRequest, WebMallGachaReceiveContinuousRewardRequest,
        WebMallGachaRollRequest, WebMallPostVisitedEventTabsRequest, YesterdayBasePricesRequest>();
    return keys;
}

/// An account's things, by id, as a request names them.
struct Things {
    /// Of every kind but `Names::Other`, which stands for a player's number.
    std::map<Names, std::string> Ids;
    std::int64_t Spid = 0;
    std::int64_t ItemCode = 0;
    /// One that the shop sells, with BP.
    std::int64_t Product = 0;
    /// Of the live performance, which the routes that open packs or craft name.
    std::string Version;

    /// What the client would put in the path for the parameter, named after the segment before it: "item/id".
    std::string Segment(const std::string& parameter) const {
        const std::string name = parameter.substr(parameter.find('/') + 1);
        if (name == "version" || name == "lp")
            return Version;
        if (name == "code")
            return std::to_string(ItemCode);
        if (name == "product")
            return std::to_string(Product);
        if (name == "count" || name == "grade")
            return "1";
        if (name == "matchType")
            return "52";
        if (name == "slot" || name == "type" || name == "teamType" || name == "held")
            return "0";
        return Id(NamesOf(parameter));
    }

    std::string Id(Names names) const {
        const auto found = Ids.find(names);
        return found == Ids.end() ? std::to_string(Spid) : found->second;
    }
};

/// Stands in the JSON for what JSON text cannot hold as a value, and is replaced in the text.
constexpr auto PastSixtyFourBits = "@past-64-bits@";
constexpr auto NotUtf8 = "@not-utf-8@";

/// One hostile request for any route: what stands for each path parameter, and the body.
struct Case {
    const char* Name;
    /// Percent-encoded, for one path parameter at a time; missing where every parameter is the account's own.
    std::optional<std::string> Segment;
    /// The body's text; missing for none.
    std::function<std::optional<std::string>()> Body;
    /// The other account's, in place of the account's own.
    bool Theirs = false;
    /// Whether a route that changes anything must refuse the parameter.
    bool Refused = true;
};

/// The body that gives every key a number or a text of the case, a list of two of them, or a record of the same.
/// With `swapped` a number goes where a text belongs and the other way round.
Json Fill(const std::vector<Key>& keys, const Json& number, const std::function<Json(Names)>& text, bool swapped) {
    Json body = Json::Object{};
    for (const Key& key : keys) {
        const Json textValue = text(NamesOf(key.Name));
        const Json& asNumber = swapped ? textValue : number;
        const Json& asText = swapped ? number : textValue;
        switch (key.Holds) {
        case Key::Number:
            body[key.Name] = asNumber;
            break;
        case Key::Text:
            body[key.Name] = asText;
            break;
        case Key::Numbers:
            body[key.Name] = Json::Array{asNumber, asNumber};
            break;
        case Key::Texts:
            body[key.Name] = Json::Array{asText, asText};
            break;
        case Key::Record:
            body[key.Name] = swapped ? Json("x") : Fill(key.Members, number, text, swapped);
            break;
        case Key::Records: {
            const Json member = Fill(key.Members, number, text, swapped);
            body[key.Name] = swapped ? Json(Json::Array{1}) : Json(Json::Array{member, member});
        }
        }
    }
    return body;
}

std::string TextOf(const Json& body) {
    std::string text = body.Dump();
    text = Strings::Replace(text, fmt::format("\"{}\"", PastSixtyFourBits), "18446744073709551616");
    return Strings::Replace(text, NotUtf8, "\xff\xfe");
}

bool IsInternalError(const Json& reply) {
    return reply["code"].IsInteger() && reply["code"].AsInt64() == Refusal::InternalErrorCode;
}

/// A success that did what was asked: the opening of a pack in an outdated live performance asks for the update
/// instead.
bool TookIt(const HttpReply& reply) {
    if (reply.ContentType != "application/json")
        return false;
    try {
        const Json json = Json::Parse(reply.Body);
        return json["result"].IsBool() && json["result"].AsBool() && !json["needLPUpdate"].IsBool();
    } catch (const JsonError&) {
        return false;
    }
}

bool Succeeded(const Json& reply) {
    return reply["result"].IsBool() && reply["result"].AsBool();
}

class HostileRequestsTest : public testing::TestWithParam<int> {
protected:
    struct Party {
        TestUser User;
        Things Own;
        /// A card released before the walk.
        std::string Gone;
    };

    /// A fresh account for each route, so that what one route did to it stands in no other's way.
    Party Seed(const std::string& owner) {
        Party seeded{Tests::SeedClub(server, owner)};
        server.Run([&](Backend& host) {
            Account& account = host.Accounts().At(seeded.User.Id);
            Market::OpenStandingOrders(host, account, 2);
            Things& own = seeded.Own;
            own.Ids[Names::Account] = account.Id();
            for (const auto& card : Cards::All(account)) {
                if (card->State == Cards::Reserve && card->Squads.empty() && seeded.Gone.empty() &&
                    Cards::Allows(*card, Cards::Use::Release, host.Now()))
                    seeded.Gone = card->Id;
                else if (card->State == Cards::Registered && !own.Ids.contains(Names::Card)) {
                    own.Ids[Names::Card] = card->Id;
                    own.Spid = card->Spid;
                }
            }
            own.Ids[Names::Item] = account.Read<Items::Inventory>().Items.at(0)->Id;
            own.ItemCode = account.Read<Items::Inventory>().Items.at(0)->Itemcode;
            own.Version = LivePerformance::CurrentVersion(host);
            for (const auto& product : ShopCatalogue::ProductsAt(host.Now())) {
                if (own.Product == 0 && product->Price && Unicode::ToUpper(product->Currency) == "BP" &&
                    !product->Category.starts_with("chain"))
                    own.Product = product->Productid;
            }
            own.Ids[Names::Order] = Market::SellOrders(account).at(0).Id;
            own.Ids[Names::Team] = Teams::Get(account, Teams::TeamType::Club).Id;
            own.Ids[Names::Squad] = Teams::GetSquad(account, Teams::TeamType::Club, 0).Id;
            own.Ids[Names::Coach] = Coaches::TrainersOf(account).at(0)->Id;
        });
        EXPECT_FALSE(seeded.Gone.empty());
        EXPECT_NE(seeded.Own.Product, 0);
        EXPECT_TRUE(Succeeded(server.Ask("POST /players/delete", seeded.User, {{"pids", Json::Array{seeded.Gone}}})));
        return seeded;
    }

    std::vector<Case> Cases(const Party& me, const Party& them) const {
        const auto& keys = RequestKeys();
        const auto own = [&](Names names) { return Json(me.Own.Id(names)); };
        const auto theirs = [&](Names names) { return Json(them.Own.Id(names)); };
        const auto fill = [&](Json number, std::function<Json(Names)> text, bool swapped = false) {
            return [&keys, number, text, swapped]() -> std::optional<std::string> {
                return TextOf(Fill(keys, number, text, swapped));
            };
        };
        const auto segment = [](std::string text) { return std::optional(std::move(text)); };
        const std::nullopt_t ownSegment = std::nullopt;
        const auto text = [](std::string value) { return [value](Names) { return Json(value); }; };
        const auto raw = [](std::string body) { return [body]() -> std::optional<std::string> { return body; }; };
        const std::string gone = me.Gone;
        const std::string never = "ffffffffffffffffffffffff";

        return {
            {"no body", ownSegment, [] { return std::nullopt; }},
            {"not JSON", ownSegment, raw(R"({"pids": [")")},
            {"not an object", ownSegment, raw(R"([1, "a", null])")},
            {"an empty object", ownSegment, raw("{}")},
            {"fields of the wrong type", segment("abc"), fill(1, own, true)},
            {"negative numbers", segment("-1"), fill(-1, own)},
            {"zero and empty texts", segment("0"), fill(0, text("")), false, false},
            {"fractions", segment("1.5"), fill(1.5, own)},
            {"the largest numbers and long texts", segment("9223372036854775807"),
             fill(std::numeric_limits<std::int64_t>::max(), text(std::string(4000, 'x')))},
            {"numbers past 64 bits", segment("18446744073709551616"), fill(PastSixtyFourBits, text(PastSixtyFourBits))},
            {"texts that are not UTF-8", segment("%FF%FE"), fill(1, text(NotUtf8))},
            {"the other account's ids", ownSegment, fill(1, theirs), true},
            {"a released card's id", segment(gone), fill(1, text(gone))},
            {"ids never made", segment(never), fill(1, text(never))},
            {"paths out of the folder", segment(fmt::format("%2E%2E%2F%2E%2E%2F{}", Escape)),
             fill(1, text(fmt::format("../../{}", Escape)))},
            {"a NUL", segment("a%00b"), fill(1, text(std::string("a\0b", 3)))},
            {"doubled fields", ownSegment,
             [&keys, own, theirs] {
                 std::string first = Fill(keys, 1, theirs, false).Dump();
                 const std::string second = Fill(keys, 1, own, false).Dump();
                 first.pop_back();
                 return std::optional(first + "," + second.substr(1));
             }},
            {"many of the account's own", ownSegment, fill(1000000, own)},
            {"one of the account's own", ownSegment, fill(1, own)},
        };
    }

    /// The route's target with the parameter at `hostile` (if any) taking `segment` and the rest the account's own.
    static std::string TargetOf(const Routes::Route& route, const Things& own, std::optional<std::size_t> hostile = {},
                                const std::string& segment = {}) {
        std::string target;
        std::string previous;
        std::size_t index = 0;
        for (const std::string& part : Strings::Split(route.Name.substr(route.Method.size() + 1), "/")) {
            if (!target.empty() || !part.empty())
                target += '/';
            if (!part.starts_with('{')) {
                target += part;
                previous = part;
                continue;
            }
            std::string name = part.substr(1, part.size() - 2);
            if (name.ends_with("..."))
                name.resize(name.size() - 3);
            target += hostile == index++ ? segment : own.Segment(previous + "/" + name);
        }
        return target;
    }

    /// Every key that a route reads from the query, given the value.
    static std::string QueryOf(const std::string& value) {
        std::string query;
        for (const char* key : {"grade", "grade_min", "grade_max", "ovr", "ovr_min", "ovr_max", "classids", "offset",
                                "limit", "version", "key", "getlimit", "lpver"})
            query += fmt::format("{}{}={}", query.empty() ? "?" : "&", key, value);
        return query;
    }

    static std::size_t ParametersOf(const Routes::Route& route) { return std::ranges::count(route.Name, '{'); }

    HttpReply Send(const Routes::Route& route, const std::string& target, const std::optional<std::string>& body,
                   const std::string& authorization) {
        HttpRequest request{.Method = route.Method, .Target = target};
        if (!authorization.empty())
            request.Headers["authorization"] = authorization;
        if (body)
            request.Headers["content-type"] = "application/json";
        request.Body = body.value_or("");
        return server.Ask(request);
    }

    /// An answer, and no internal error.
    static void ExpectAnswered(const HttpReply& reply) {
        EXPECT_LT(reply.Status, 500) << reply.Body.substr(0, 300);
        if (reply.ContentType != "application/json")
            return;
        try {
            const Json json = Json::Parse(reply.Body);
            EXPECT_FALSE(IsInternalError(json)) << json["reason"].ToString();
        } catch (const JsonError& error) {
            ADD_FAILURE() << "The answer is not JSON: " << error.what();
        }
    }

    std::vector<std::string> Audit(const TestUser& user) {
        std::vector<std::string> faults;
        server.Run([&](Backend& host) { faults = Ledger::Audit(host.Accounts().At(user.Id)); });
        return faults;
    }

    std::string SavedText(const TestUser& user) const {
        const std::string stem = server.DataDirectory() + "/accounts/" + user.Id;
        return Files::Read(stem + ".json").value_or("") + Files::Read(stem + ".changes").value_or("");
    }

    /// Whatever the folder and the one above it hold that a path out of it would have made.
    std::vector<std::string> Escaped() const {
        std::vector<std::string> found;
        const std::filesystem::path folder(server.DataDirectory());
        for (const auto& root : {folder, folder.parent_path(), folder.parent_path().parent_path()}) {
            std::error_code error;
            for (auto entry = std::filesystem::recursive_directory_iterator(
                     root, std::filesystem::directory_options::skip_permission_denied, error);
                 !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
                if (entry->path().filename().string().find(Escape) != std::string::npos)
                    found.push_back(entry->path());
                if (root != folder)
                    entry.disable_recursion_pending();
            }
        }
        return found;
    }

    std::vector<const Routes::Route*> RoutesOfThisShare() {
        std::vector<const Routes::Route*> routes;
        server.Run([&](Backend& host) {
            const auto& all = host.RouteTable().All();
            for (std::size_t index = GetParam(); index < all.size(); index += Shares)
                routes.push_back(&all[index]);
        });
        return routes;
    }

    TestSandbox server;
};

TEST_P(HostileRequestsTest, EveryRouteRefusesWhatAHostileClientSendsAndKeepsItsBooks) {
    // The other account is seeded once: nothing that this one sends may change it.
    const Party them = Seed(fmt::format("hostile-{}-b", GetParam()));
    const std::string theirText = SavedText(them.User);
    int walked = 0;
    for (const Routes::Route* route : RoutesOfThisShare()) {
        SCOPED_TRACE(route->Name);
        const Party me = Seed(fmt::format("hostile-{}-{}", GetParam(), walked++));

        for (const auto& [authorization, name] :
             {std::pair{std::string(), "no token"},
              std::pair{Backend::TokenType + std::string(" unknown"), "an unknown token"}}) {
            SCOPED_TRACE(name);
            const HttpReply reply = Send(*route, TargetOf(*route, me.Own), "{}", authorization);
            ExpectAnswered(reply);
            if (route->Audience == Access::SignedIn)
                EXPECT_EQ(reply.Status, 401);
        }

        const std::vector<Case> cases = Cases(me, them);
        const std::optional<std::string> ownBody = cases.back().Body();
        for (const Case& hostile : cases) {
            SCOPED_TRACE(hostile.Name);
            // A hostile parameter comes with the account's own body, and a hostile body with its own parameters. A
            // route that changes something takes no such parameter, unless its answer says that it did nothing.
            for (std::size_t index = 0; hostile.Segment && index < ParametersOf(*route); ++index) {
                const HttpReply reply =
                    Send(*route, TargetOf(*route, me.Own, index, *hostile.Segment), ownBody, me.User.Authorization());
                ExpectAnswered(reply);
                if (route->Method != "GET" && hostile.Refused)
                    EXPECT_FALSE(TookIt(reply)) << "parameter " << index << ": " << reply.Body.substr(0, 300);
            }
            if (hostile.Segment)
                ExpectAnswered(Send(*route, TargetOf(*route, me.Own) + QueryOf(*hostile.Segment), ownBody,
                                    me.User.Authorization()));
            ExpectAnswered(Send(*route, TargetOf(*route, hostile.Theirs ? them.Own : me.Own), hostile.Body(),
                                me.User.Authorization()));
            EXPECT_THAT(Audit(me.User), IsEmpty());
        }
        if (route->Method != "GET") {
            SCOPED_TRACE("twice at once");
            std::array<Tests::HttpConnection, 2> wires{Tests::HttpConnection(server.Port()),
                                                       Tests::HttpConnection(server.Port())};
            const std::string target = TargetOf(*route, me.Own);
            const Json body = Json::Parse(ownBody.value());
            for (auto& wire : wires)
                EXPECT_TRUE(wire.Write(route->Method, target, me.User, body));
            for (auto& wire : wires) {
                try {
                    const auto reply = wire.Receive();
                    EXPECT_TRUE(reply.has_value());
                    if (reply)
                        EXPECT_FALSE(IsInternalError(*reply)) << (*reply)["reason"].ToString();
                } catch (const JsonError&) {
                    // A raw answer, such as a picture.
                }
            }
            EXPECT_THAT(Audit(me.User), IsEmpty());
        }
        EXPECT_THAT(Audit(them.User), IsEmpty());
        EXPECT_EQ(SavedText(them.User), theirText) << "the other account changed";
        EXPECT_THAT(Escaped(), IsEmpty());
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(SandboxRoutes, HostileRequestsTest, testing::Range(0, Shares));

} // namespace
} // namespace VEXO::Sandbox
