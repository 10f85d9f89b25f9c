#include "Engine/Base/Files.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Audio/AudioState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Server/AgentRecords.h"
#include "Server/CraftRecords.h"
#include "sandbox/Endpoints/Agents.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Ledger.h"
#include "sandbox/Endpoints/LivePerformance.h"
#include "sandbox/Endpoints/Market.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/Holdings.h"
#include "tests/Support/Journey.h"
#include "tests/Support/PlatformSignIn.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>

#include <map>

namespace VEXO::Tests {
namespace {

using namespace Game;

/// A card that the striker's request accepts, of another kind than the one that it gives.
const VEXO::Sandbox::World::Card& StrikerCard() {
    const auto cards = VEXO::Sandbox::World::CardsRated(88, 99);
    return **std::ranges::find_if(cards, [](const auto* card) {
        return VEXO::Sandbox::Agents::Plays(card->Position, VEXO::Sandbox::Agents::Forwards) &&
               card != &VEXO::Sandbox::World::Cards().at(7);
    });
}

class PowerCut : public Journey {
protected:
    enum class Victim { Client, Sandbox, Both };

    /// Ends client, sandbox or both as a kill would: whatever they write on their way out never reaches the disk.
    void Kill(Victim victim) {
        std::vector<std::string> folders;
        if (victim != Victim::Sandbox)
            folders.push_back(DataFolder());
        if (victim != Victim::Client)
            folders.push_back(LocalServer.DataDirectory());
        std::map<std::string, std::string> disk;
        for (const std::string& folder : folders) {
            for (const std::string& path : Files::Find(folder)) {
                if (auto bytes = Files::Read(path))
                    disk[path] = std::move(*bytes);
            }
        }
        if (victim != Victim::Sandbox)
            Quit();
        if (victim != Victim::Client)
            LocalServer.Stop();
        for (const std::string& folder : folders)
            Files::Remove(folder);
        for (const auto& [path, bytes] : disk)
            Files::Write(path, bytes);
    }

    void OpenSquad() {
        Tap("squadButton");
        WaitForScreen(ScreenNames::SquadManagementScreen);
    }

    /// From the club's screen: saves a formation other than the one shown, and gives it.
    std::string ChangeFormation() {
        OpenSquad();
        const std::string other = TextOf("formationsButton") == "4-4-2" ? "4-3-3" : "4-4-2";
        SaveFormation(other);
        return other;
    }

    /// The formation shown after a start.
    std::string SavedFormation() {
        Tap("clubTeamButton");
        OpenSquad();
        return TextOf("formationsButton");
    }

    void SaveFormation(const std::string& formation) {
        Tap("formationsButton");
        TapText(formation);
        WaitForScreen(ScreenNames::SquadManagementScreen);
        Window.PressKey(Stage::Key::Back);
    }
};

TEST_F(PowerCut, WhatWasConfirmedIsKeptAndWhatWasUnderWayIsNot) {
    constexpr auto SaveRoute = "POST /teamsquadlist/{tid}/{squad}";
    SignIn();
    Tap("clubTeamButton");
    const std::string confirmed = ChangeFormation();
    WaitForText("Formation saved.");

    LocalServer.Stall(SaveRoute, 1);
    ChangeFormation();
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(SaveRoute).size() == 2; }));
    Kill(Victim::Both);

    LocalServer.Start();
    Launch();
    EXPECT_EQ(SavedFormation(), confirmed);
}

TEST_F(PowerCut, ASandboxKilledUnderTheClientKeepsWhatItAnsweredAndServesAgain) {
    SignIn();
    Tap("clubTeamButton");
    const std::string confirmed = ChangeFormation();
    WaitForText("Formation saved.");

    Kill(Victim::Sandbox);
    LocalServer.Start();
    OpenSquad();
    EXPECT_EQ(TextOf("formationsButton"), confirmed);
    Window.PressKey(Stage::Key::Back);
    const std::string next = ChangeFormation();
    WaitForText("Formation saved.");

    Kill(Victim::Sandbox);
    LocalServer.Start();
    Quit();
    Launch();
    EXPECT_EQ(SavedFormation(), next);
}

TEST_F(PowerCut, AClientKilledAtAnyStepOfTheWayInKeepsItsSignInAndSettings) {
    const auto user = SignIn();
    Stores().Dispatch(AudioBgmMuteChangeRequested{true});
    Step();
    Kill(Victim::Client);
    // Killed again before the hub is reached, from the first frame on, the game must still come back whole.
    for (const int frames : {1, 5, 30, 90}) {
        Launch();
        Step(frames);
        Kill(Victim::Client);
    }
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(Stores().GetState<AccountState>().Account->Id, user.Id);
    EXPECT_TRUE(Stores().GetState<AudioState>().IsBgmMuted);
}

/// The client is killed while the server holds its agent's request; then the server carries it out, and the client
/// starts again: it shows what the server did, and sends nothing twice. Killed with the client before it ran, the
/// server keeps nothing of it.
TEST_F(PowerCut, AnAgentsRequestSentByAClientKilledIsCarriedOutOnceOrNotAtAll) {
    namespace Sandbox = VEXO::Sandbox;
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        for (int copy = 0; copy < 2; ++copy)
            Sandbox::Cards::Grant(host, account, {.Spid = StrikerCard().Spid, .State = Sandbox::Cards::Reserve});
    });
    const std::string route = std::string("POST /agent/submit/") + Sandbox::Agents::StrikerRequest;
    const auto holdings = [&] { return Holdings::OnServer(LocalServer, user.Id); };
    const auto send = [&] {
        Tap("managementTab");
        Tap("agentButton");
        WaitForScreen("AgentSystemQuestListScreen");
        Tap("AgentQuest: A striker over 85");
        WaitForScreen("AgentSystemQuestInfoScreen");
        Tap("proceedButton");
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
        Tap("materialCardsListView/card1");
        WaitForScreen("AgentPlayerSelectHalfPopup");
        const auto scroll = Find("ownedPlayersTab/scroll").GetComponent<UI::AdaptiveScroll>();
        ASSERT_TRUE(RunUntil([&] { return scroll->GetCreatedItems().contains(0); }));
        Tap(scroll->GetCreatedItems().at(0)->GetNode());
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
        Tap("materialCardsListView/card0");
        WaitForScreen("AgentItemSelectHalfPopup");
        Tap("AgentItem0");
        WaitForScreen("AgentSystemQuestConditionProgressionScreen");
        ASSERT_TRUE(RunUntil([&] { return TextOf("conditions/playersCount") == "1/1"; }));
        Tap("proceedButton");
        WaitForScreen("GenericInfoPopup");
        LocalServer.Stall(route, 1);
        const std::size_t sent = LocalServer.Requests(route).size();
        TapText("Confirm");
        ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests(route).size() == sent + 1; }));
    };

    // Killed alone: the server goes on, and carries the request out for a client that is no longer there.
    EnterHub();
    const auto before = holdings();
    send();
    Kill(Victim::Client);
    LocalServer.Heal();
    ASSERT_TRUE(WaitFor([&] { return !Holdings::Differences(before, holdings()).empty(); }));
    const auto after = holdings();
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    std::string differences;
    EXPECT_TRUE(RunUntil([&] {
        differences = Holdings::Differences(holdings(), Holdings::OnClient());
        return differences.empty();
    })) << differences;

    // Killed with the server, before it ran the request: nothing of it is kept.
    const DateTime now = LocalServer.Now();
    LocalServer.Edit(user.Id, [&](Sandbox::Account& account) {
        Sandbox::Agents::StartCooldown(account, Sandbox::Agents::StrikerRequest, now);
    });
    Tap("fantasyTeamButton");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
    send();
    Kill(Victim::Both);
    LocalServer.Start();
    EXPECT_EQ(Holdings::Differences(after, holdings()), "");
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_TRUE(RunUntil([&] {
        differences = Holdings::Differences(holdings(), Holdings::OnClient());
        return differences.empty();
    })) << differences;

    EXPECT_EQ(LocalServer.Requests(route).size(), 2U) << "each sent once, and never again";
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto& account = host.Accounts().At(user.Id);
        for (const std::string& fault : Sandbox::Ledger::Audit(account))
            ADD_FAILURE() << fault;
        const auto books = Sandbox::Ledger::Read(account);
        EXPECT_EQ(std::ranges::count(books.Entries, "POST /agent/submit/{request}", &Sandbox::Ledger::Entry::Rule), 1);
    });
}

/// Each trade, a pack's opening and an agent's request among them, is made on an account large enough that its commit
/// adds a line to the account's file. The sandbox is killed while it writes that line, at a random byte of it, or once
/// it is whole; then sandbox and client start again over the same folders. A line cut short was never answered, so its
/// trade is wholly undone and may be made again; a whole one is kept, once, in the books as in the account, and the
/// client shows what the server holds.
TEST_F(PowerCut, ATradeKilledAtAnyByteOfItsWriteIsKeptWholeOnceOrNotAtAll) {
    namespace Sandbox = VEXO::Sandbox;
    using Codes = Sandbox::Items::Codes;
    const auto user = SeedClub(LocalServer);
    constexpr int SpareCards = 2500;
    constexpr int SpareReserve = 10;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(user.Id);
        const auto cards = Sandbox::World::CardsRated(55, 72);
        // Registered, so that the reserve keeps room for what a pack gives; a few in the reserve are sold and crafted.
        for (int given = 0; given < SpareCards; ++given) {
            Sandbox::Cards::Grant(
                host, account,
                {.Spid = cards.at(given % cards.size())->Spid,
                 .State = given < SpareReserve ? Sandbox::Cards::Reserve : Sandbox::Cards::Registered});
        }
        Sandbox::AddBp(account, BigInteger(50'000'000));
        Sandbox::Items::Give(host, account, Codes::BronzeBpCard, 5);
        Sandbox::Items::Give(host, account, Codes::BronzePlayerPack, 2);
        // What the striker's request takes: a card over 85, and the agents' own bronze card.
        Sandbox::Cards::Grant(host, account, {.Spid = StrikerCard().Spid, .State = Sandbox::Cards::Reserve});
    });
    LocalServer.Ask("GET /agent?types[]=0", user);

    // What each trade asks for follows from what the account holds when it is made.
    const auto itemOf = [&](std::int64_t code) {
        std::string id;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& item : host.Accounts().At(user.Id).Read<Sandbox::Items::Inventory>().Items) {
                if (item->Itemcode == code)
                    id = item->Id;
            }
        });
        return id;
    };
    const auto spareCards = [&](std::size_t count) {
        std::vector<Server::Player> spares;
        LocalServer.Run([&](Sandbox::Backend& host) {
            for (const auto& card : Sandbox::Cards::All(host.Accounts().At(user.Id))) {
                if (card->State == "reserve" && card->Squads.empty() && card->Grade == 1 && spares.size() < count)
                    spares.push_back(*card);
            }
        });
        return spares;
    };
    const struct Trade {
        const char* Route;
        std::function<Json()> Make;
    } trades[] = {
        {"POST /m/shop/buy/{product}",
         [&] {
             return LocalServer.Ask("POST /m/shop/buy/1002", user, {{"count", 1}, {"starpoint", 0}, {"reason", 0}});
         }},
        {"POST /trade/sell",
         [&] {
             const Server::Player card = spareCards(1).at(0);
             const auto price = Sandbox::Market::Limits(card.Spid, card.Grade).first;
             return LocalServer.Ask(
                 "POST /trade/sell", user,
                 {{"players", Json::Array{{{"playerid", card.Id}, {"price", std::to_string(price)}}}},
                  {"order_place", 0},
                  {"sell_type", 0},
                  {"price_type", 1},
                  {"bundle_id", ""}});
         }},
        {"POST /trade/buy",
         [&] {
             const std::int64_t spid = Sandbox::World::Cards().at(101).Spid;
             const auto price = Sandbox::Market::Limits(spid, 1).second;
             return LocalServer.Ask("POST /trade/buy", user,
                                    {{"spid", spid}, {"grade", 1}, {"price", std::to_string(price)}});
         }},
        {"POST /player/craft/",
         [&] {
             const auto cards = spareCards(2);
             const auto basePrice = Sandbox::World::PriceOf(Sandbox::World::GetCard(cards[0].Spid), 1);
             const Server::CraftingRequest request{
                 .Target = {.Id = cards[0].Id, .Grade = 1, .BasePrice = std::to_string(basePrice)},
                 .MList = {{.Id = cards[1].Id, .Grade = 1}},
                 .BpProtection = {.Price = "0"}};
             return LocalServer.Ask("POST /player/craft/", user, ToJson(request));
         }},
        {"POST /item/{id}/use/{count}",
         [&] {
             const std::string id = itemOf(Codes::BronzeBpCard);
             return LocalServer.Ask("POST /item/" + id + "/use/1", user, {{"id", id}});
         }},
        {"POST /item/{id}/use/{count}/lp/{version}",
         [&] {
             const std::string id = itemOf(Codes::BronzePlayerPack);
             std::string version;
             LocalServer.Run([&](Sandbox::Backend& host) { version = Sandbox::LivePerformance::CurrentVersion(host); });
             return LocalServer.Ask("POST /item/" + id + "/use/1/lp/" + version, user, {{"id", id}});
         }},
        {"POST /agent/submit/{request}",
         [&] {
             std::string card;
             std::string item;
             LocalServer.Run([&](Sandbox::Backend& host) {
                 const auto& account = host.Accounts().At(user.Id);
                 for (const auto& held : Sandbox::Cards::All(account)) {
                     if (held->Spid == StrikerCard().Spid)
                         card = held->Id;
                 }
                 for (const auto& held : account.Read<Sandbox::Items::Inventory>().Items) {
                     if (held->Itemcode == Codes::BronzeBpCard && held->ExpireAt)
                         item = held->Id;
                 }
             });
             const Server::AgentSubmitRequest::AgentItem bronze{
                 .Count = 1, .ItemId = item, .ItemCode = Codes::BronzeBpCard};
             return LocalServer.Ask(
                 std::string("POST /agent/submit/") + Sandbox::Agents::StrikerRequest, user,
                 {{"pids", Json::Array{card}}, {"items", Json::Array{ToJson(bronze)}}, {"repeat", 1}});
         }},
    };

    const std::string folder = LocalServer.DataDirectory() + "/accounts";
    const auto holdings = [&] {
        Sandbox::Ledger::Counts counts;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { counts = Sandbox::Ledger::Holdings(host.Accounts().At(user.Id)); });
        return counts;
    };
    Random dice(7);
    for (const Trade& trade : trades) {
        SCOPED_TRACE(trade.Route);
        for (const bool isCut : {true, false}) {
            std::map<std::string, std::string> before;
            for (const std::string& path : Files::Find(folder))
                before[path] = Files::Read(path).value_or("");
            const auto holdingsBefore = holdings();
            const Json reply = trade.Make();
            ASSERT_TRUE(reply["result"].AsBool()) << reply.Dump();
            const auto holdingsAfter = holdings();
            ASSERT_NE(holdingsAfter, holdingsBefore);

            LocalServer.Stop();
            const std::string changes = folder + "/" + user.Id + ".changes";
            const std::string written = Files::Read(changes).value_or("");
            const std::string& old = before[changes];
            if (written.size() > old.size() && written.starts_with(old)) {
                // A line added: the kill leaves some of it.
                if (isCut) {
                    const auto cut = dice.Range(0, static_cast<int>(written.size() - old.size()));
                    Files::Write(changes, written.substr(0, old.size() + static_cast<std::size_t>(cut)));
                }
            } else if (isCut) {
                // The file written anew: killed before it replaced the old one, everything is as it was.
                for (const auto& [path, bytes] : before)
                    Files::Write(path, bytes);
            } else if (!old.empty()) {
                // Killed once the new file is in place, the old lines of changes are still there beside it.
                Files::Write(changes, old);
            }
            LocalServer.Start();
            EXPECT_EQ(holdings(), isCut ? holdingsBefore : holdingsAfter);
        }
    }

    RememberMember(LocalServer, 1001);
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Kill(Victim::Both);
    LocalServer.Start();
    Launch();
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    Advance(2_s);
    const std::string differences =
        Holdings::Differences(Holdings::OnServer(LocalServer, user.Id), Holdings::OnClient());
    EXPECT_TRUE(differences.empty()) << differences;
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto& account = host.Accounts().At(user.Id);
        for (const std::string& fault : Sandbox::Ledger::Audit(account))
            ADD_FAILURE() << fault;
        const auto books = Sandbox::Ledger::Read(account);
        for (const Trade& trade : trades)
            EXPECT_EQ(std::ranges::count(books.Entries, trade.Route, &Sandbox::Ledger::Entry::Rule), 1) << trade.Route;
    });
}

} // namespace
} // namespace VEXO::Tests
