#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Trade/TradeHandler.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/Trade/TradeActions.h"
#include "Game/Store/Trade/TradeState.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;

class TradeJourney : public Journey {
protected:
    static const TradeState& Trade() { return Stores().GetState<TradeState>(); }

    static bool Owns(const std::string& cardId) {
        const auto& cards = Stores().GetState<PlayersState>().Cards();
        return std::ranges::find(cards, cardId, &PlayerExpanded::ServerPlayerId) != cards.end();
    }

    /// A reserve card that is worth more than the price alert's threshold.
    void SeedValuableReserveCard() {
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto card = std::ranges::find_if(Sandbox::World::Cards(), [](const auto& card) {
                const auto price = Sandbox::World::PriceOf(card, 2);
                return price > 5'000'000 && price < 500'000'000;
            });
            ASSERT_NE(card, Sandbox::World::Cards().end());
            Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                  {.Spid = card->Spid, .Grade = 2, .State = Sandbox::Cards::Reserve});
        });
    }

    BigInteger ServerBp() {
        BigInteger bp;
        LocalServer.Run([&](Sandbox::Backend& host) { bp = Sandbox::BpOf(host.Accounts().At(user.Id)); });
        return bp;
    }

    /// A scouter with a badge, a long description and its limits keeps the slot's padding below its last line, and a
    /// slot with lines to spare, such as the youth scout's, shows his description whole.
    static void ExpectEveryLineInsideItsSlot() {
        int lines = 0;
        for (const Node& properties : Node::Canvas().FindAll("properties")) {
            if (!properties.IsActive())
                continue;
            const Node description = properties.Find("description");
            if (TextOf(description).starts_with("Takes three to ten"))
                EXPECT_FALSE(description.Get("truncated").ToBool()) << TextOf(description);
            Node slot = properties.Parent();
            while (slot.Name() != "surface")
                slot = slot.Parent();
            const Bounds inside = slot.Rect().WorldBounds();
            for (const Node& line : properties.Children()) {
                if (!line.IsActive())
                    continue;
                const Bounds bounds = line.Rect().WorldBounds();
                EXPECT_GE(bounds.Min.Y, inside.Min.Y + 40) << line.Name();
                ++lines;
            }
        }
        EXPECT_GT(lines, 0);
    }

    /// A resting scouter's status overlaps none of his lines, in either view.
    static void ExpectTheRestingStatusClearOfTheLines() {
        int statuses = 0;
        for (const Node& status : Node::Canvas().FindAll("restingStatus")) {
            if (!status.IsActive())
                continue;
            ++statuses;
            Node slot = status.Parent();
            while (slot.Name() != "surface")
                slot = slot.Parent();
            const Bounds bounds = status.Rect().WorldBounds();
            for (const char* lines : {"properties", "conditions"}) {
                for (const Node& line : slot.Find(lines).Children()) {
                    if (line.IsActive())
                        EXPECT_FALSE(line.Rect().WorldBounds().Overlaps(bounds)) << line.Name();
                }
            }
        }
        EXPECT_GT(statuses, 0);
    }

    /// Uses the youth scout on the chosen cards, whose answer is lost, and dismisses the notice of it.
    void UseWithItsAnswerLost() {
        LocalServer.DropAnswer("POST /recycle/scouter/use/youth", 1);
        Tap("confirmButton");
        WaitForScreen("TradePriceAlertPopup");
        Tap("confirmButton");
        ExpectFindingOutTold("Your trade with the scouter");
        // Found carried out, the trade leads on to its rewards without a tap.
        WaitForScreen(ScreenNames::TradeRewardSelectionScreen, 1_min);
        EXPECT_FALSE(Screens().IsAnyPopupOpened());
    }

    /// The client comes to hold what the server does, which no longer has the chosen cards.
    void ExpectTheChosenCardsTaken() {
        const std::string differences = HoldingsApartAfter(user.Id);
        EXPECT_TRUE(differences.empty()) << differences;
        for (const auto& id : chosen)
            EXPECT_FALSE(Owns(id)) << "the scouter has taken " << id;
    }

    /// From the Manage tab to the youth scout's materials.
    void ReachTheYouthScout() {
        EnterHub();
        Tap("managementTab");
        Tap("tradeButton");
        WaitForScreen(ScreenNames::TradeScoutScreen);
        TapText("Youth scout");
        WaitForScreen(ScreenNames::TradeMaterialScreen);
    }

    /// From the Manage tab to the youth scout, with ten cards chosen dearest first.
    void ChooseTenCards() {
        EnterHub();
        Tap("managementTab");
        Tap("tradeButton");
        WaitForScreen(ScreenNames::TradeScoutScreen);
        WaitForText("Youth scout");
        EXPECT_EQ(TextOf("scoutersCounter"), "Scouters ready 2/4") << "the members' scouter and the coming one wait";
        // Each overlay tells why its scouter waits, and none of them has traded yet to be resting.
        EXPECT_TRUE(ShowsText("Members only"));
        EXPECT_TRUE(ShowsText("Not open yet"));
        EXPECT_FALSE(ShowsText("Resting"));
        ExpectEveryLineInsideItsSlot();
        ExpectTheRestingStatusClearOfTheLines();
        // A scouter's period gives the month before the day, as every other date of the game does.
        for (const auto& scouter : Stores().GetState<TradeState>().Scouters) {
            if (!scouter->StartDate)
                continue;
            const DateTime start = scouter->StartDate->ToLocalTime();
            EXPECT_TRUE(ShowsText(fmt::format("{}/{}/{} {:02}:{:02}", start.Month(), start.Day(), start.Year(),
                                              start.Hour(), start.Minute())));
        }
        Screenshot("TradeScoutScreen");
        Tap("probNoticeLink");
        EXPECT_EQ(SimulatedDevice.LastOpenedUrl, LocalServer.Url() + "/notice/odds/recycle");
        Tap("conditionsCheckbox");
        WaitForText("Worth 3,000,000 together");
        EXPECT_TRUE(ShowsText("2 players of grade +2 or more"));
        Advance(500_ms);
        ExpectTheRestingStatusClearOfTheLines();
        Screenshot("TradeScoutScreenConditions");
        Tap("conditionsCheckbox");
        WaitForText("Rests 30 min after a trade");

        TapText("Youth scout");
        WaitForScreen(ScreenNames::TradeMaterialScreen);
        EXPECT_EQ(TextOf("activeOffersCount"), "-");
        EXPECT_FALSE(Button(Find("confirmButton")).IsInteractable());
        Tap("slot0");
        WaitForScreen("MaterialPlayersTradeSelectionHalfPopup");
        Tap("byPrice");
        Tap("byPrice");
        // A tap on a row's tick box chooses the card, and a second one lets it go.
        Tap("checkboxToggleView");
        ASSERT_TRUE(RunUntil([] { return Trade().SelectedMaterials->size() == 1; }));
        Tap("checkboxToggleView");
        ASSERT_TRUE(RunUntil([] { return Trade().SelectedMaterials->empty(); }));
        Tap("autoSelectToggle");
        ASSERT_TRUE(RunUntil([] { return Trade().SelectedMaterials->size() == 10; }));
        // Once the ticks are drawn; a highlighted row holds its buttons as the others hold their lines.
        Advance(500_ms);
        const auto rows = Find("list").FindAll("content");
        ASSERT_FALSE(rows.empty());
        for (const Node& row : rows)
            EXPECT_GE(row.Rect().Height() + 1, row.Get("implicitHeight").ToNumber());
        EXPECT_GE(CheckCardRowsOnPopups(), 5);
        Screenshot("MaterialPlayersTradeSelectionHalfPopup");
        // A lock button has the accent's tint, as on every list of cards.
        int locks = 0;
        for (const Node& lock : Find("list").FindAll("lockButton")) {
            if (!lock.IsActive())
                continue;
            ++locks;
            EXPECT_EQ(lock.FindAll("glyph").front().Get("color").ToText(), "#2fd98a");
        }
        EXPECT_GT(locks, 0);
        chosen = Trade().SelectedMaterials;
        Tap("confirmButton");
        ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == ScreenNames::TradeMaterialScreen; }));
        Step(3);

        EXPECT_EQ(TextOf("activeOffersCount"), "3") << "ten cards reach the third offer";
        EXPECT_EQ(TextOf("selectedPlayerCount"), "10/10");
        // The scout says what his grid and his tiers of offers hold.
        EXPECT_EQ(TextOf("description"),
                  "Takes three to ten reserve players and finds a new face: more players, more offers.");
        EXPECT_TRUE(Find("part0/fulfilledCheckmark").Get("fulfilled").ToBool()) << "ten cards of grade 1 or more";
        Screenshot("TradeMaterialScreen");
    }

    void TradeTenCards() {
        ChooseTenCards();
        Tap("confirmButton");
        WaitForScreen("TradePriceAlertPopup");
        EXPECT_TRUE(ShowsText("worth more than 1,000,000. Trade them")) << TextOf("description");
        // The values are read against each other, so the millions have every digit as the others do.
        int prices = 0;
        for (const Node& price : Node::Canvas().FindAll("price")) {
            if (!PanelOf(price) || !price.IsActive())
                continue;
            ++prices;
            EXPECT_EQ(Text(price).GetText().find_first_not_of("0123456789,"), std::string::npos)
                << Text(price).GetText();
        }
        EXPECT_GE(prices, 4);
        EXPECT_GE(CheckCardRowsOnPopups(), 4);
        // The list is as tall as the cards it names, none hidden below its foot.
        const int named = std::stoi(TextOf("description"));
        constexpr float RowHeight = 130;
        constexpr float Spacing = 12;
        EXPECT_NEAR(Find("scroll").Rect().Height(), (named * RowHeight) + ((named - 1) * Spacing), 1);
        Screenshot("TradePriceAlertPopup");
        Tap("confirmButton");
        WaitForScreen(ScreenNames::TradeRewardSelectionScreen);
        ASSERT_TRUE(RunUntil([this] { return IsShown("slot0"); }));
        for (const auto& id : chosen)
            EXPECT_FALSE(Owns(id)) << "the scouter has taken " << id;
        EXPECT_TRUE(Trade().SelectedMaterials->empty());
    }

    /// The position of the first offer that holds a player.
    static int PlayerOffer() {
        const auto& rewards = Trade().RecycleRewards->Rewards;
        const auto offer = std::ranges::find_if(rewards, [](const auto& reward) { return reward->Spid.has_value(); });
        return offer == rewards.end() ? -1 : static_cast<int>(offer - rewards.begin());
    }

    /// Whether the animation of that name within `view` has been set going.
    static bool HasPlayed(const Node& view, const std::string& animation) {
        for (const Node& sequence : Node::Canvas().FindAll(animation)) {
            for (Node node = sequence; node; node = node.Parent()) {
                if (node == view)
                    return Sequence(sequence).Progress() > 0;
            }
        }
        ADD_FAILURE() << "no " << animation << " in " << view.Name();
        return false;
    }

    void RevealAndChoose(int offer) {
        // Each offer is dealt face down, and turns over as befits what it holds.
        const auto& rewards = Trade().RecycleRewards->Rewards;
        for (std::size_t slot = 0; slot < rewards.size(); ++slot)
            EXPECT_TRUE(HasPlayed(Find("slot" + std::to_string(slot)), "showAnimation")) << slot;
        Tap("nextButton");
        Step(3);
        for (std::size_t slot = 0; slot < rewards.size(); ++slot) {
            const bool bpAlone = rewards.at(slot)->Type == static_cast<std::int64_t>(Game::TradeEnums::RewardType::Bp);
            const Node face = Find("slot" + std::to_string(slot));
            EXPECT_EQ(HasPlayed(face, "revealBpAnimation"), bpAlone) << slot;
            EXPECT_EQ(HasPlayed(face, "revealPlayerAnimation"), !bpAlone) << slot;
        }
        Advance(500_ms);
        EXPECT_FALSE(Button(Find("nextButton")).IsInteractable()) << "nothing is chosen yet";
        // Each offer bears the crest and the name of a team: a player's own, most often his club's. That name, its last
        // line, stands clear of the rounded border at its foot.
        constexpr float FootClearance = 20;
        for (std::size_t slot = 0; slot < Trade().RecycleRewards->Rewards.size(); ++slot) {
            const std::string face = "slot" + std::to_string(slot);
            EXPECT_GE(Trade().RewardTeamIds->at(slot), 1) << "offer " << slot;
            EXPECT_NE(TextOf(face + "/teamName"), "") << "offer " << slot;
            EXPECT_GE(ContrastOnItsFace(Find(face + "/teamName")), 4.5) << "offer " << slot;
            EXPECT_GE(Find(face + "/teamName").Rect().WorldBounds().Min.Y,
                      Find(face).Rect().WorldBounds().Min.Y + FootClearance)
                << "offer " << slot;
        }
        // Whatever an offer is worth, its OVR reads clearly on the card's face, from the bronze of the cheapest up.
        const Node face = Find("slot0");
        const std::string worth = face.Get("rarity").ToText();
        for (const char* rarity : {"bronze", "silver", "gold", "purple"}) {
            face.Set("rarity", std::string(rarity));
            EXPECT_GE(ContrastOnItsFace(Find("slot0/ovrValue")), 4.5) << rarity;
        }
        face.Set("rarity", worth);
        // The offers rate their players without the grade that the claimed card will bring, and say so; an offer of
        // BP alone holds no place for a rating or a player's value.
        EXPECT_EQ(TextOf("ratingsLegend"), "Offers show base ratings: a card's grade raises it once it is yours.");
        EXPECT_TRUE(IsShown("ratingsLegend"));
        for (std::size_t slot = 0; slot < Trade().RecycleRewards->Rewards.size(); ++slot) {
            const std::string face = "slot" + std::to_string(slot);
            const bool bpAlone = Trade().RecycleRewards->Rewards.at(slot)->Type ==
                                 static_cast<std::int64_t>(Game::TradeEnums::RewardType::Bp);
            EXPECT_EQ(IsShown(face + "/ovrValue"), !bpAlone) << face;
            EXPECT_EQ(IsShown(face + "/playerValue"), !bpAlone) << face;
            // BP shows the icon of its smallest amount, a player his picture.
            const Node image = Find(face + "/rewardImage");
            if (bpAlone)
                EXPECT_EQ(image.GetComponent<UI::CdnImage>()->RelativePath(), "shop/items/instance/bp10001.png");
            EXPECT_TRUE(RunUntil([&image] { return static_cast<bool>(Image(image).GetSprite()); })) << face;
        }
        Screenshot("TradeRewardSelectionScreen");
        Tap("slot" + std::to_string(offer));
        Tap("nextButton");
    }

    Sandbox::TestUser user = LocalServer.SeedAccount();
    std::vector<std::string> chosen;
};

TEST_F(TradeJourney, TenCardsBuyAnOfferAndTheClaimedPlayerJoinsTheReserveWhileTheScouterRests) {
    SeedValuableReserveCard();
    // This luck offers a player first and BP alone among the rest.
    LocalServer.Run([](Sandbox::Backend& host) { host.Dice() = Random(1); });
    TradeTenCards();
    const int offer = PlayerOffer();
    ASSERT_GE(offer, 0) << "an offer holds a player";
    ASSERT_TRUE(std::ranges::any_of(Trade().RecycleRewards->Rewards, [](const auto& reward) {
        return reward->Type == static_cast<std::int64_t>(Game::TradeEnums::RewardType::Bp);
    })) << "an offer is of BP alone";
    const auto spid = *Trade().RecycleRewards->Rewards.at(offer)->Spid;
    RevealAndChoose(offer);

    // The offers fade before the claimed card comes up in their place, and only then does the screen lead on.
    ASSERT_TRUE(RunUntil([] { return Trade().ClaimOutcome == TradeClaimOutcome::Succeeded; }));
    Step();
    EXPECT_TRUE(IsShown("slot0"));
    EXPECT_FALSE(IsShown("result"));
    EXPECT_FALSE(Button(Find("nextButton")).IsInteractable());
    Find("claimedPlayerCardCard");
    EXPECT_FALSE(IsShown("slot0"));
    Step();
    EXPECT_TRUE(HasPlayed(Node::Canvas(), "showResultAnimation"));
    EXPECT_TRUE(Button(Find("nextButton")).IsInteractable());
    ASSERT_TRUE(RunUntil([] { return Trade().ClaimedRewardPlayer.Get() != nullptr; }));
    EXPECT_EQ(Trade().ClaimedRewardPlayer->SpId(), spid);
    EXPECT_TRUE(Owns(Trade().ClaimedRewardPlayer->ServerPlayerId()));
    Step(5);
    // The claim tells where the reward went.
    const std::string name = Trade().ClaimedRewardPlayer->Name;
    const bool withBp = Trade().RecycleRewards->Rewards.at(offer)->Type ==
                        static_cast<std::int64_t>(Game::TradeEnums::RewardType::BpAndPlayer);
    EXPECT_EQ(TextOf("receivedMessage"), withBp ? name + " has joined your reserve, and the BP your balance."
                                                : name + " has joined your reserve.");
    Advance(500_ms);
    Screenshot("TradeRewardSelectionScreenResult");

    // The new card waits in the reserve, and the reserve list leads back to the scouters.
    Tap("playerManagementButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Tap("reserveTabButton");
    Tap("reserveTradeButton");
    WaitForScreen(ScreenNames::TradeScoutScreen);
    const auto& youth = *std::ranges::find(Trade().Scouters, std::string("youth"),
                                           [](const auto& scouter) { return scouter->ScouterId; });
    EXPECT_TRUE(TradeHandler::IsInCooldown(*youth, LocalServer.Now()));
    Find("unavailableOverlay");
    EXPECT_TRUE(ShowsText("Back in 30 min"));
    // A resting scouter takes no trade, so his slot opens no choice that the server would refuse.
    const auto overlays = Find("list").FindAll("unavailableOverlay");
    const auto resting = std::ranges::find_if(overlays, &Node::IsActive);
    ASSERT_NE(resting, overlays.end());
    Tap(*resting);
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::TradeScoutScreen);
}

TEST_F(TradeJourney, TheScoutersOddsLinkLinesUpWithHisDescription) {
    ReachTheYouthScout();
    ASSERT_TRUE(RunUntil([&] { return IsShown("probNoticeLink"); }));
    Advance(500_ms);
    // The link's sign starts where the lines above and below it start, as the links of the settings do.
    const float column = Find("description").Rect().WorldBounds().Min.X;
    EXPECT_NEAR(Find("probNoticeLink/icon").Rect().WorldBounds().Min.X, column, 1);
    EXPECT_NEAR(Find("conditions").Rect().WorldBounds().Min.X, column, 1);
    Screenshot("TradeMaterialScreenOddsLink");
}

TEST_F(TradeJourney, ATotalOfManyDigitsStaysInsideItsCard) {
    // Ten cards that the youth scout takes one by one, and that together are worth many times his limit.
    LocalServer.Run([&](Sandbox::Backend& host) {
        const auto worth = [](const auto& card) { return Sandbox::World::PriceOf(card, 10); };
        const auto dearest = std::ranges::max(Sandbox::World::Cards() | std::views::filter([&](const auto& card) {
                                                  return worth(card) < 20'000'000'000;
                                              }),
                                              {}, worth);
        ASSERT_GT(worth(dearest), 10'000'000'000);
        for (int copy = 0; copy < 10; ++copy)
            Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                  {.Spid = dearest.Spid, .Grade = 10, .State = Sandbox::Cards::Reserve});
    });
    ChooseTenCards();
    const Node total = Find("totalPrice");
    ASSERT_GE(Text(total).GetText().size(), 30u) << Text(total).GetText();
    // Its line, the card's column, the card.
    const Bounds card = total.Parent().Parent().Parent().Rect().WorldBounds();
    const Bounds line = total.Rect().WorldBounds();
    EXPECT_TRUE(card.Contains(line.Min) && card.Contains(line.Max));
    EXPECT_LE(total.Get("paintedWidth").ToNumber(), total.Rect().Width() + 1);
    EXPECT_FALSE(total.Get("truncated").ToBool());
    Screenshot("TradeMaterialScreenLongTotal");
}

TEST_F(TradeJourney, ARefusedClaimReturnsToTheChoiceWithNothingSpentAndTheNextClaimPays) {
    TradeTenCards();
    const BigInteger bp = ServerBp();
    LocalServer.Refuse("POST /recycle/reward/" + Trade().RecycleRewards->ResultId,
                       Sandbox::Refusal(Server::ErrorCodeGameServer::SCOUTER_DATA_CHANGED), 1);
    RevealAndChoose(0);

    // The refusal is told first; the screen learns of it once the user has read it.
    ASSERT_TRUE(RunUntil([] { return Screens().IsAnyPopupOpened(); }));
    Step(10);
    // Behind the notice the offers are still there to choose from.
    for (const char* slot : {"slot0", "slot1"})
        EXPECT_FALSE(Find(slot).Get("hidden").ToBool()) << slot;
    Screenshot("TradeRewardClaimRefused");
    TapText("Confirm");
    ASSERT_TRUE(RunUntil([] { return Trade().ClaimOutcome == TradeClaimOutcome::Failed; }));
    ASSERT_TRUE(RunUntil([&] { return Button(Find("nextButton")).IsInteractable(); }));
    EXPECT_FALSE(IsShown("claimedBpCard") || IsShown("claimedPlayerCardCard"));
    EXPECT_TRUE(IsShown("slot0"));
    EXPECT_EQ(ServerBp(), bp);
    EXPECT_FALSE(Trade().ClaimedRewardPlayer.Get() != nullptr);

    Tap("nextButton");
    ASSERT_TRUE(RunUntil([] { return Trade().ClaimOutcome == TradeClaimOutcome::Succeeded; }));
    const auto& reward = *Trade().RecycleRewards->Rewards.front();
    if (!reward.Bp.empty())
        EXPECT_EQ(ServerBp(), bp + BigInteger::Parse(reward.Bp));
    Find("result");
}

TEST_F(TradeJourney, AClaimWhoseAnswerIsLostIsShownPaidOnceTheReloadsFindItWithoutAskingAgain) {
    constexpr auto Claim = "POST /recycle/reward/{result}";
    TradeTenCards();
    const BigInteger bp = ServerBp();
    const auto& reward = *Trade().RecycleRewards->Rewards.front();
    const BigInteger paid = reward.Bp.empty() ? BigInteger(0) : BigInteger::Parse(reward.Bp);
    LocalServer.DropAnswer(Claim, 1);
    RevealAndChoose(0);
    ExpectFindingOutTold("Claiming your reward");

    // The account's reload brings what the claim paid: the screen shows it as the answer would have, and leads on.
    ASSERT_TRUE(RunUntil([] { return Trade().ClaimOutcome == TradeClaimOutcome::Succeeded; }));
    Find("result");
    EXPECT_EQ(ServerBp(), bp + paid);
    EXPECT_EQ(LocalServer.Requests(Claim).size(), 1U);
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    ASSERT_TRUE(RunUntil([&] { return Button(Find("nextButton")).IsInteractable(); }));
    Tap("nextButton");
    WaitForScreen(ScreenNames::TradeScoutScreen);
    const std::string differences = HoldingsApartAfter(user.Id, 45_s);
    EXPECT_TRUE(differences.empty()) << differences;
    TakeLogs("Connection closed");
}

TEST_F(TradeJourney, AUseRefusedForChangedPricesKeepsTheChoiceAndAsksForTheStatusAgain) {
    ChooseTenCards();
    const auto checks = LocalServer.Requests("GET /recycle/status").size();
    LocalServer.Refuse("POST /recycle/scouter/use/youth",
                       Sandbox::Refusal(Server::ErrorCodeGameServer::SCOUTER_PRICE_CHANGED), 1);
    Tap("confirmButton");
    WaitForScreen("TradePriceAlertPopup");
    Tap("confirmButton");
    WaitForText("Player prices have just changed. Please choose again.");
    TapText("Confirm");
    ASSERT_TRUE(RunUntil([&] { return LocalServer.Requests("GET /recycle/status").size() == checks + 1; }));
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::TradeMaterialScreen);
    EXPECT_EQ(Trade().SelectedMaterials.Get(), chosen);
    for (const auto& id : chosen)
        EXPECT_TRUE(Owns(id));
}

/// Signing out clears the server's clock, which the scouters' list reads in every frame until the login screen has
/// taken its place.
TEST_F(TradeJourney, ASessionThatEndsUnderTheScoutersSignsOutWithoutAFault) {
    EnterHub();
    Tap("managementTab");
    Tap("tradeButton");
    WaitForScreen(ScreenNames::TradeScoutScreen);
    WaitForText("Youth scout");
    LocalServer.Edit(Stores().GetState<AccountState>().Account->Id, &Sandbox::Account::RevokeTokens);
    Stores().Dispatch(TradeScouterInfoRequestedAction{});
    WaitForText("You have been signed out");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    EXPECT_EQ(TakeLogs("HTTP 401"), 1);
}

TEST_F(TradeJourney, ANoticeLeftBehindAsTheTradeLeadsOnLetsTheNextWaitForTheServerBeTold) {
    ChooseTenCards();
    constexpr auto Use = "POST /recycle/scouter/use/youth";
    LocalServer.Stall(Use, 1);
    Tap("confirmButton");
    WaitForScreen("TradePriceAlertPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([&] { return !LocalServer.Requests(Use).empty(); }));
    // An error's notice is up over the material screen when the use's answer comes.
    const auto notice = Screens().OpenPopup(GenericInfoPopupConfig{.PopupDescription = "$COMMON_ERROR_INFO",
                                                                   .IsErrorPopup = true,
                                                                   .EnabledButtons = InfoButtons::Confirm},
                                            Core::UI::PreviousPopupHandlingStrategy::Keep, false, true);
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == "GenericInfoPopup"; }));
    LocalServer.Heal();
    WaitForScreen(ScreenNames::TradeRewardSelectionScreen);
    EXPECT_TRUE(RunUntil([&] { return notice.IsCompleted(); })) << "the notice went with the material screen";

    // The claim is lost on its way: the game finds out under its notice, tells that it was not carried out, and the
    // screen stays for another try.
    LocalServer.Drop("POST /recycle/reward/{result}", 1);
    ASSERT_TRUE(RunUntil([this] { return IsShown("slot0"); }));
    RevealAndChoose(0);
    ExpectFindingOutTold("Claiming your reward");
    ConfirmNotCarriedOut();
    ASSERT_TRUE(RunUntil([] { return !Screens().IsAnyPopupOpened(); }));
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::TradeRewardSelectionScreen);
    TakeLogs("Connection closed");
}

TEST_F(TradeJourney, AUseWhoseAnswerIsLostShowsWhatTheServerTookOnceTheUserIsTold) {
    ChooseTenCards();
    UseWithItsAnswerLost();
    ExpectTheChosenCardsTaken();
    TakeLogs("Connection closed");
}

TEST_F(TradeJourney, AReloadThatFailsTooIsTriedAgainUntilTheClientShowsWhatTheServerTook) {
    ChooseTenCards();
    LocalServer.Answer("GET /account", {.Status = 503, .Body = "{"}, 2);
    UseWithItsAnswerLost();
    ExpectTheChosenCardsTaken();
    EXPECT_GE(LocalServer.Requests("GET /account").size(), 3U);
    TakeLogs("Connection closed");
    EXPECT_EQ(TakeLogs("HTTP 503"), 2);
}

/// The candidates are found and rated off the main thread, from copies: an order by rating is the order of the ratings
/// that the rows show, and the list no longer says that it is loading once they are in.
TEST_F(TradeJourney, TheMaterialListOrdersItsCandidatesByTheRatingsThatItsRowsShow) {
    ReachTheYouthScout();
    Tap("slot0");
    WaitForScreen("MaterialPlayersTradeSelectionHalfPopup");
    const Node list = Find("list");
    const auto rows = [&] { return list.GetComponent<Game::UI::AdaptiveScroll>()->GetCreatedItems(); };
    const auto ratings = [&] {
        std::vector<int> shown;
        for (const auto& [index, row] : rows())
            shown.push_back(std::stoi(Text(row->GetNode().Find("playerOvr")).GetText()));
        return shown;
    };

    // By rating, then the other way round: the default order, by price, lists the lowest ratings first.
    Tap("byOvr");
    Tap("byOvr");
    ASSERT_TRUE(RunUntil([&] { return !rows().empty(); }));
    EXPECT_FALSE(list.Get("loading").ToBool());
    const std::vector<int> descending = ratings();
    EXPECT_TRUE(std::ranges::is_sorted(descending, std::greater<>())) << fmt::format("{}", fmt::join(descending, ", "));
    EXPECT_GT(descending.front(), descending.back());
}

TEST_F(TradeJourney, OnlyTheTappedCardOfTheMaterialListTicksBeforeTheUsersEyes) {
    ReachTheYouthScout();
    Tap("slot0");
    WaitForScreen("MaterialPlayersTradeSelectionHalfPopup");
    const Node list = Find("list");
    ASSERT_TRUE(
        RunUntil([&] { return !list.Get("loading").ToBool() && list.FindAll("checkboxToggleView").size() > 1; }));
    // The rows are pooled and drawn anew at each change of the selection: a box that another card left ticked must not
    // stir as it takes this card's state.
    for (const bool ticked : {true, false}) {
        Tap("checkboxToggleView");
        ASSERT_TRUE(RunUntil([&] { return Trade().SelectedMaterials->empty() != ticked; }));
        Step();
        int animated = 0;
        for (const Node& box : list.FindAll("checkboxToggleView")) {
            if (box.IsActive() && box.Get("animated").ToBool()) {
                ++animated;
                EXPECT_EQ(Toggle(box).IsOn(), ticked);
            }
        }
        EXPECT_EQ(animated, 1) << ticked;
        Advance(500_ms);
    }
}

TEST_F(TradeJourney, ATrainedCardJoinsTheMaterialsOnlyOnceItsTrainingIsResetAndItsBoxSaysSo) {
    std::string trained;
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Dearer than any card of the club, so that it heads the list by price; within what the youth scout takes.
        const auto card = std::ranges::max_element(Sandbox::World::Cards(), {}, [](const auto& card) {
            const auto price = Sandbox::World::PriceOf(card, 8);
            return price < 20'000'000'000 ? price : 0;
        });
        const auto granted = Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                                   {.Spid = card->Spid, .Grade = 8, .State = Sandbox::Cards::Reserve});
        TrainIntensively(*granted);
        trained = granted->Id;
    });
    const auto isTrained = [&] { return IsTrainedIntensively(user.Id, trained); };
    ReachTheYouthScout();
    Tap("slot0");
    WaitForScreen("MaterialPlayersTradeSelectionHalfPopup");
    Tap("byPrice");
    Tap("byPrice");
    Advance(500_ms);
    const auto firstBox = [this] { return Toggle(Find("list").FindAll("checkboxToggleView").front()); };

    // Declined, the card stays out, and its box unticked.
    Tap("checkboxToggleView");
    WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
    PressBack();
    ASSERT_TRUE(RunUntil([] { return Screens().GetTopScreenName() == "MaterialPlayersTradeSelectionHalfPopup"; }));
    Advance(500_ms);
    EXPECT_TRUE(Trade().SelectedMaterials->empty());
    EXPECT_FALSE(firstBox().IsOn());
    EXPECT_TRUE(isTrained());

    // Agreed, the training is reset on the server before the card joins.
    Tap("checkboxToggleView");
    WaitForScreen("ClubHouseSaleTrainedPlayerPopup");
    Tap("confirmButton");
    ASSERT_TRUE(RunUntil([] { return Trade().SelectedMaterials->size() == 1; }));
    EXPECT_EQ(Trade().SelectedMaterials->front(), trained);
    EXPECT_FALSE(isTrained());
    Advance(500_ms);
    EXPECT_TRUE(firstBox().IsOn());
}

/// A card waiting to be unlocked shows another lock than a locked card does, on its line and on its button.
TEST_F(TradeJourney, TheMaterialListTellsACardWaitingToBeUnlockedFromALockedOne) {
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Dearer than any card of the club, so that both head the list by price; within what the youth scout takes.
        const auto card = std::ranges::max_element(Sandbox::World::Cards(), {}, [](const auto& card) {
            const auto price = Sandbox::World::PriceOf(card, 8);
            return price < 20'000'000'000 ? price : 0;
        });
        for (const std::optional<DateTime> unlockAt : {std::optional<DateTime>(), std::optional(host.Now() + 1_h)}) {
            Sandbox::Cards::Grant(host, host.Accounts().At(user.Id),
                                  {.Spid = card->Spid, .Grade = 8, .State = Sandbox::Cards::Reserve})
                ->Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now() - 1_h, .UnlockAt = unlockAt});
        }
    });
    ReachTheYouthScout();
    Tap("slot0");
    WaitForScreen("MaterialPlayersTradeSelectionHalfPopup");
    Tap("byPrice");
    Tap("byPrice");
    Advance(500_ms);
    const Node list = Find("list");
    // The rows are pooled and drawn anew at each tap, so they are found anew by where they stand, top first.
    const auto activeInList = [&](const char* name) {
        std::vector<Node> found;
        for (const Node& node : list.FindAll(name)) {
            if (node.IsActive() && node.Rect().WorldBounds().Overlaps(list.Rect().WorldBounds()))
                found.push_back(node);
        }
        std::ranges::sort(found, std::greater{}, [](const Node& node) { return node.Rect().WorldBounds().Min.Y; });
        return found;
    };
    std::set<PlayerLockState> seen;
    for (std::size_t row = 0; row < 2; ++row) {
        const auto lockIcons = activeInList("lockIcon");
        ASSERT_GE(lockIcons.size(), 2u);
        const Sprite shown = Image(lockIcons.at(row)).GetSprite();
        const PlayerLockState state = shown == UI::ResourcesUtils::GetLockStatusIcon(PlayerLockState::Locked)
                                          ? PlayerLockState::Locked
                                          : PlayerLockState::UnlockWaiting;
        EXPECT_EQ(shown, UI::ResourcesUtils::GetLockStatusIcon(state));
        seen.insert(state);
        // Highlighted, the row offers its lock button, whose icon tells what a tap does.
        Tap(lockIcons.at(row));
        Advance(300_ms);
        const auto buttons = activeInList("lockButton");
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_EQ(Image(buttons.front().FindAll("glyph").front()).GetSprite(),
                  UI::ResourcesUtils::GetLockButtonIcon(state));
        if (state == PlayerLockState::UnlockWaiting)
            Screenshot("MaterialPlayersTradeSelectionHalfPopup-locks");
    }
    EXPECT_EQ(seen.size(), 2u) << "one locked, one waiting";
}

} // namespace
} // namespace VEXO::Tests
