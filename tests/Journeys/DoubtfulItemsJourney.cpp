#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Events.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/World/World.h"
#include "tests/Support/DoubtfulJourney.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using Sandbox::Crafting::Outcome;
using Codes = Sandbox::Items::Codes;

constexpr int TargetGrade = 5;
/// The edition of the players whom the loan pack lends.
constexpr Sandbox::World::Id LoanEdition = 260;
constexpr const char* UseRoute = "POST /item/{id}/use/{count}";
constexpr const char* PackUseRoute = "POST /item/{id}/use/{count}/lp/{version}";

/// Upgrades, coupons and openings whose answers are lost, and what the player is shown of them.
class DoubtfulItemsJourney : public DoubtfulJourney {
public:
    static const CraftingPreparationState& Preparation() { return Stores().GetState<CraftingPreparationState>(); }
    static bool Owns(const std::string& cardId) {
        return FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId) != nullptr;
    }
    /// The outcome at rest, in place of the picture of the frame on which it came up.
    void PictureTheOutcome() {
        Screenshot(std::string("AfterALostAnswer-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    /// The uses of the running boost of a craft's chance that the client holds, if one runs.
    static std::optional<std::int64_t> BoostsUsed() {
        for (const auto& event : Stores().GetState<EventsState>().ServerEvents)
            if (event && event->Meta && event->Meta->CraftBoost)
                return event->Count;
        return std::nullopt;
    }
    void ForceCrafts(Outcome outcome) {
        LocalServer.Edit(User.Id, [&](Sandbox::Account& account) { Sandbox::Crafting::Force(account, outcome); });
    }

    /// Signs in and goes through the players to the preparation of a craft of the card.
    void SignInAndPrepareToCraft(const std::string& target) {
        SignIn();
        for (const auto& [button, screen] : {std::pair{"clubTeamButton", ScreenNames::ClubTeamMainScreen},
                                             std::pair{"playersButton", ScreenNames::PlayerManagementScreen}}) {
            Tap(button);
            WaitForScreen(screen);
        }
        OpenCraftingOf(target);
        ASSERT_TRUE(RunUntil([&] { return !Preparation().MaterialPoints->IsEmpty(); }));
    }

    /// On the preparation of a craft whose outcome the server is told, of a reserve card at grade 5 with two reserve
    /// cards of lower players as its materials.
    void PrepareACraft(Outcome outcome) {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            const auto grant = [&](const Sandbox::World::Card* card, int grade) {
                return Sandbox::Cards::Grant(host, account,
                                             {.Spid = card->Spid, .Grade = grade, .State = Sandbox::Cards::Reserve})
                    ->Id;
            };
            _target = grant(Sandbox::World::CardsRated(92, 96).front(), TargetGrade);
            const auto lower = Sandbox::World::CardsRated(80, 84);
            _materials = {grant(lower.at(0), 1), grant(lower.at(1), 1)};
        });
        ForceCrafts(outcome);
        SignInAndPrepareToCraft(_target);
        for (const auto& material : _materials) {
            Stores().Dispatch(CraftingMaterialPlayerSelectedAction{material});
            Advance(300_ms);
        }
        ASSERT_EQ(Preparation().MaterialPlayersInformation.size(), 2u);
        ASSERT_TRUE(RunUntil([&] { return Button(Find("craftButton")).IsInteractable(); }));
    }

    /// A craft carried out shows its result screen, with what the cards tell of it; one never carried out leaves the
    /// preparation as it was, ready to craft again.
    void ComeToCraft() {
        PrepareACraft(Outcome::Success);
        const std::optional<std::int64_t> boosts = BoostsUsed();
        ASSERT_TRUE(boosts) << "no boost of the chance runs";
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            for (const auto& material : _materials)
                EXPECT_EQ(Owns(material), !isCarriedOut) << "a spent material is still offered";
            // The boost's uses left today are told from the account's count, which the craft raised.
            EXPECT_EQ(BoostsUsed(), *boosts + (isCarriedOut ? 1 : 0)) << "the boost's uses are not the server's";
            if (!isCarriedOut) {
                EXPECT_FALSE(Preparation().CraftingProcessStarted);
                EXPECT_EQ(Preparation().MaterialPlayersInformation.size(), 2u);
                return;
            }
            ASSERT_TRUE(RunUntil([&] { return IsShown("resultStageSkipButton"); }));
            EXPECT_EQ(TextOf("resultText"), "Upgrade successful!");
            EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), _target)->Grade(), TargetGrade + 1);
            PictureTheOutcome();
        };
    }

    /// Over the confirmation of a retry ticket after a failed craft, which the server will let succeed.
    void ComeToRetry() {
        PrepareACraft(Outcome::Failure);
        Tap("craftButton");
        WaitForScreen(ScreenNames::CraftingResultScreen);
        ASSERT_TRUE(RunUntil([&] { return IsShown("resultStageSkipButton"); }));
        ASSERT_EQ(TextOf("resultText"), "Upgrade failed");
        ForceCrafts(Outcome::Success);
        Tap("restoreButton");
        WaitForScreen("AdditionalCraftingItemSelectionHalfPopup");
        Advance(300_ms);
        const auto rows = Find("list").GetComponent<UI::AdaptiveScroll>()->GetCreatedItems();
        const auto ticket = std::ranges::find_if(rows, [&](const auto& created) {
            return TextOf(created.second->GetNode().Find("nameLabel")) == "Upgrade Retry Ticket";
        });
        ASSERT_NE(ticket, rows.end());
        Tap(ticket->second->GetNode());
        Advance(300_ms);
        Tap(ticket->second->GetNode().Find("protectButton"));
        WaitForScreen("CraftLevelProtectionPopup");
        Advance(300_ms);
        const std::int64_t ticketsBefore = HeldCount(Sandbox::Crafting::RetryItem);
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(HeldCount(Sandbox::Crafting::RetryItem), ticketsBefore - (isCarriedOut ? 1 : 0));
            EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), _target)->Grade(),
                      isCarriedOut ? TargetGrade + 1 : TargetGrade - 1);
            if (isCarriedOut) {
                ASSERT_TRUE(RunUntil([&] { return IsShown("resultStageSkipButton"); }));
                EXPECT_FALSE(IsShown("additionalInfoSection")) << "no second retry offer";
                PictureTheOutcome();
            }
        };
    }

    /// On the screen of an item that opens, with three of it held; what it gave is then held against the stack.
    void ComeToOpen(std::int64_t code, const char* screen, bool isNewClub = true) {
        if (isNewClub)
            User = SeedClub(LocalServer);
        LocalServer.Run(
            [&](Sandbox::Backend& host) { Sandbox::Items::Give(host, host.Accounts().At(User.Id), code, 3); });
        EnterItems();
        const std::int64_t held = HeldCount(code);
        SelectItem(code);
        WaitForScreen(screen);
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(HeldCount(code) < held, isCarriedOut);
            if (isCarriedOut) {
                ASSERT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
                Advance(2_s);
                PictureTheOutcome();
            }
        };
    }
    void ComeToOpenALoanPack() { ComeToOpen(Codes::LoanPlayerPack, ScreenNames::PlayerPackPreOpenScreen); }
    /// The same, on a club that has on loan already every player whom the pack can give, so that it lengthens a loan.
    void ComeToLengthenALoan() {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = host.Accounts().At(User.Id);
            for (const auto* card : Sandbox::World::CardsRated(80, 200, LoanEdition)) {
                const auto owned =
                    Sandbox::Cards::Grant(host, account, {.Spid = card->Spid, .State = Sandbox::Cards::Registered});
                Sandbox::Cards::MakeLoan(host, *owned);
            }
        });
        ComeToOpen(Codes::LoanPlayerPack, ScreenNames::PlayerPackPreOpenScreen, false);
        const std::size_t cards = Stores().GetState<PlayersState>().Cards().size();
        const auto onTheAccount = ExpectOnTheAccount;
        ExpectOnTheAccount = [=](bool isCarriedOut) {
            EXPECT_EQ(Stores().GetState<PlayersState>().Cards().size(), cards) << "no second card of a loan";
            onTheAccount(isCarriedOut);
        };
    }
    void ComeToOpenABpCard() { ComeToOpen(Codes::BronzeBpCard, ScreenNames::DefaultPreOpenScreen); }
    void ComeToOpenACoachPack() { ComeToOpen(Codes::SpecialCoachPack, ScreenNames::CoachPackPreOpenScreen); }
    void ComeToOpenAPackage() { ComeToOpen(Codes::StarterPackage, ScreenNames::BoxRandomPreOpenScreen); }
    void ComeToOpenADraftPack() { ComeToOpen(Codes::DraftPlayerPack, ScreenNames::DraftPlayersPackPreOpenScreen); }
    /// Over the question of a multi-open of four random BP cards.
    void ComeToOpenMany() {
        User = SeedClub(LocalServer);
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Items::Give(host, host.Accounts().At(User.Id), Codes::RandomBpCard, 4);
        });
        EnterItems();
        Tap("inventoryTabButton");
        Advance(1_s);
        AskToOpenTogether("filter3", Codes::RandomBpCard);
        const std::int64_t held = HeldCount(Codes::RandomBpCard);
        ExpectOnTheAccount = [=, this](bool isCarriedOut) {
            EXPECT_EQ(HeldCount(Codes::RandomBpCard), isCarriedOut ? 0 : held);
            if (isCarriedOut) {
                ASSERT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
                Advance(2_s);
                PictureTheOutcome();
            }
        };
    }

    /// In the coupon popup, a code typed that the account has not redeemed.
    void ComeToRedeem() {
        User = EnterHub();
        Tap("settingsButton");
        WaitForScreen("SettingsPopup");
        Tap("couponButton");
        WaitForScreen("CouponPopup");
        Type("couponInput", "KICKOFF-2027");
        ExpectOnTheAccount = [this](bool isCarriedOut) {
            if (isCarriedOut) {
                ASSERT_TRUE(RunUntil([&] { return IsReadyForInput(); }));
                Advance(1_s);
                EXPECT_FALSE(IsShown("emptyState")) << "the goods that the coupon gave are not listed";
                PictureTheOutcome();
            } else {
                // The notice told it; the code may be redeemed again.
                EXPECT_EQ(Screens().GetTopScreenName(), "CouponPopup");
            }
            const auto counted = [] { return Stores().GetState<ItemsState>().InboxItemsCount->value_or(-1); };
            EXPECT_TRUE(RunUntil([&] { return std::cmp_equal(counted(), WaitingInInbox()); }))
                << counted() << " counted in the inbox, where the server holds " << WaitingInInbox();
        };
    }
    std::size_t WaitingInInbox() {
        std::size_t waiting = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { waiting = Sandbox::Items::WaitingInInbox(host.Accounts().At(User.Id)); });
        return waiting;
    }

    const std::string& Target() const { return _target; }

private:
    std::string _target;
    std::vector<std::string> _materials;
};

/// A request that changes something, where the journey sends it.
struct DoubtfulStep {
    const char* Name;
    void (DoubtfulItemsJourney::*ComeThere)();
    DoubtfulRequest Request;

    friend void PrintTo(const DoubtfulStep& step, std::ostream* out) { *out << step.Name; }
};

const DoubtfulStep DoubtfulSteps[] = {
    {"Craft",
     &DoubtfulItemsJourney::ComeToCraft,
     {"POST /player/craft/{version}", "craftButton", ScreenNames::CraftingResultScreen}},
    {"CraftRetry",
     &DoubtfulItemsJourney::ComeToRetry,
     {"POST /player/craft/retry/{version}", "confirmButton", "Upgrade successful!"}},
    {"Coupon", &DoubtfulItemsJourney::ComeToRedeem, {"PUT /m/coupon/use", "confirmButton", "CouponResultPopup"}},
    {"LoanPack",
     &DoubtfulItemsJourney::ComeToOpenALoanPack,
     {PackUseRoute, "whiteButton", ScreenNames::PlayerPackResultScreen}},
    // The lengthened loan is told over the result screen.
    {"LoanLengthened",
     &DoubtfulItemsJourney::ComeToLengthenALoan,
     {PackUseRoute, "whiteButton", "TimeLimitedExtendedPlayerTransferConfirmPopup"}},
    {"BpCard",
     &DoubtfulItemsJourney::ComeToOpenABpCard,
     {UseRoute, "whiteButton", ScreenNames::CurrencyPackResultScreen}},
    {"CoachPack",
     &DoubtfulItemsJourney::ComeToOpenACoachPack,
     {UseRoute, "whiteButton", ScreenNames::CoachPackResultScreen}},
    {"Package", &DoubtfulItemsJourney::ComeToOpenAPackage, {UseRoute, "mainButton", ScreenNames::PackageResultScreen}},
    {"DraftPack",
     &DoubtfulItemsJourney::ComeToOpenADraftPack,
     {PackUseRoute, "mainButton", ScreenNames::PlayerPackResultScreen}},
    {"MultiOpen",
     &DoubtfulItemsJourney::ComeToOpenMany,
     {"POST /item/use/multi/{lp}", "confirmButton", ScreenNames::RandomCurrencyPackResultScreen}},
};

class DoubtfulItemCases : public DoubtfulItemsJourney,
                          public testing::WithParamInterface<std::tuple<DoubtfulStep, LostAnswer>> {};

/// The client finds out from what the server holds whether it did what was asked, and then shows it as the lost answer
/// would have; of a request never carried out it shows nothing but the one notice.
TEST_P(DoubtfulItemCases, WhatTheServerDidIsShownAsItsAnswerWouldHave) {
    const auto& [step, lost] = GetParam();
    (this->*step.ComeThere)();
    TryLosing(step.Request, lost);
}

INSTANTIATE_TEST_SUITE_P(Requests, DoubtfulItemCases,
                         testing::Combine(testing::ValuesIn(DoubtfulSteps), testing::ValuesIn(LostAnswers)),
                         DoubtfulCaseName<DoubtfulStep>);

/// A craft's outcome, and how its result screen names it.
struct CraftOutcome {
    const char* Name;
    Outcome Forced;
    bool IsShielded;
    int GradeAfter;
    const char* Told;

    friend void PrintTo(const CraftOutcome& outcome, std::ostream* out) { *out << outcome.Name; }
};

class LostCraftOutcomes : public DoubtfulItemsJourney, public testing::WithParamInterface<CraftOutcome> {};

/// Of a craft whose answer was lost, only the cards tell the outcome: the target's grade, and the copy or shield that
/// kept it.
TEST_P(LostCraftOutcomes, AreToldByTheTargetsGrade) {
    const CraftOutcome& outcome = GetParam();
    PrepareACraft(outcome.Forced);
    if (outcome.IsShielded) {
        const auto items = Stores().GetState<ItemsState>().ExpandedItems.Get();
        const auto shield = std::ranges::find(items, ItemType::ItemTypePlayerCraftProtect, &ItemExpanded::ItemType);
        ASSERT_NE(shield, items.end());
        Stores().Dispatch(CraftLevelProtectionItemSelectedAction{*shield});
        Advance(300_ms);
    }
    ExpectOnTheAccount = [&](bool) {
        ASSERT_TRUE(RunUntil([&] { return IsShown("resultStageSkipButton"); }));
        EXPECT_EQ(TextOf("resultText"), outcome.Told);
        EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), Target())->Grade(), outcome.GradeAfter);
        EXPECT_FALSE(IsShown("restoreSectionTransform")) << "a retry is offered that the client cannot send";
        PictureTheOutcome();
    };
    TryLosing({"POST /player/craft/{version}", "craftButton", ScreenNames::CraftingResultScreen}, LostAnswers.at(1));
}

INSTANTIATE_TEST_SUITE_P(
    Crafts, LostCraftOutcomes,
    testing::Values(CraftOutcome{"Failure", Outcome::Failure, false, TargetGrade - 1, "Upgrade failed"},
                    CraftOutcome{"Shielded", Outcome::Failure, true, TargetGrade, "Grade protected"},
                    CraftOutcome{"Critical", Outcome::Critical, false, TargetGrade + 2, "Critical success!"}),
    [](const testing::TestParamInfo<CraftOutcome>& info) { return std::string(info.param.Name); });

class LostBoostedCrafts : public DoubtfulItemsJourney, public testing::WithParamInterface<LostAnswer> {
protected:
    std::string _boosted;

    /// The boost's line, and the server's count of its uses left today, in the same words.
    std::pair<std::string, std::string> BoostUsesLeft() {
        std::int64_t left = 0;
        LocalServer.Run([&](Sandbox::Backend& host) {
            left = Sandbox::Events::CraftBoostUsesLeft(host, host.Accounts().At(User.Id));
        });
        return {TextOf("boostDescriptionText"), fmt::format("Boost uses left today: {}", left)};
    }
    /// Crafts with the material, which makes the chance whole, and comes back to the preparation once the result
    /// has shown.
    void CraftWith(const std::string& material) {
        Stores().Dispatch(CraftingMaterialPlayerSelectedAction{material});
        ASSERT_TRUE(RunUntil([&] { return Button(Find("craftButton")).IsInteractable(); }));
        Tap("craftButton");
        WaitForScreen(ScreenNames::CraftingResultScreen);
        ComeBackFromTheResult();
    }
    void ComeBackFromTheResult() {
        ASSERT_TRUE(RunUntil([&] { return IsShown("resultStageSkipButton"); }));
        Tap("resultStageSkipButton");
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        ASSERT_TRUE(RunUntil([] { return !Preparation().CraftingProcessStarted; }));
        Advance(500_ms);
    }
};

/// A boosted upgrade whose answer was lost counts its use of the boost all the same: back on the preparation, and
/// after a second upgrade, the boost's line tells the uses left as the server counts them.
TEST_P(LostBoostedCrafts, CountTheBoostsUsesAsTheServerDoes) {
    User = SeedClub(LocalServer);
    std::vector<std::string> materials;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = host.Accounts().At(User.Id);
        const auto grant = [&](const Sandbox::World::Card* card) {
            return Sandbox::Cards::Grant(host, account,
                                         {.Spid = card->Spid, .Grade = 1, .State = Sandbox::Cards::Reserve})
                ->Id;
        };
        _boosted = grant(Sandbox::World::CardsRated(70, 74).front());
        const auto higher = Sandbox::World::CardsRated(80, 84);
        materials = {grant(higher.at(0)), grant(higher.at(1))};
    });
    ForceCrafts(Outcome::Success);
    SignInAndPrepareToCraft(_boosted);
    ASSERT_EQ(TextOf("boostDescriptionText"), "Boost uses left today: 3");
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{materials.at(0)});
    ASSERT_TRUE(RunUntil([&] { return Button(Find("craftButton")).IsInteractable(); }));
    ExpectOnTheAccount = [&](bool) {
        ComeBackFromTheResult();
        const auto [shown, counted] = BoostUsesLeft();
        EXPECT_EQ(counted, "Boost uses left today: 2");
        EXPECT_EQ(shown, counted) << "after the upgrade whose answer was lost";
        CraftWith(materials.at(1));
        const auto [shownAfter, countedAfter] = BoostUsesLeft();
        EXPECT_EQ(countedAfter, "Boost uses left today: 1");
        EXPECT_EQ(shownAfter, countedAfter) << "after the second upgrade";
    };
    TryLosing({"POST /player/craft/{version}", "craftButton", ScreenNames::CraftingResultScreen}, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Crafts, LostBoostedCrafts,
                         testing::Values(LostAnswers.at(1), LostAnswers.at(2), LostAnswers.at(3)),
                         [](const testing::TestParamInfo<LostAnswer>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace VEXO::Tests
