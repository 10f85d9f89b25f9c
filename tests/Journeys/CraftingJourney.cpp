/*
 * Plays the card upgrade from end to end, with the client's screens and stores on one side and the
 * sandbox server on the other. A test usually seeds the account first, then forces an outcome,
 * signs in, opens the preparation for a target, chooses materials and extras, crafts, and reads
 * the result. The fixture's helpers are those stages; they share the seeded user, through which
 * the server-side ones find the account. Choices are made by taps where the popup is the subject
 * and by dispatching store actions where it is not. Results are checked on the screen, in the
 * client's state and, where it matters, in the server's records. A few tests hold or replace the
 * server's answers, or send it requests without the screens.
 */
#include "Game/ConstantData/FeatureSetHandler.h"
#include "Game/Handlers/Items/ItemExpanded.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crafting/CraftingState.h"
#include "Game/Store/Events/EventsActions.h"
#include "Game/Store/Events/EventsState.h"
#include "Game/Store/Items/ItemsState.h"
#include "Game/Store/Players/PlayersActions.h"
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/UI/CommonComponents/SortingTabs.h"
#include "Game/UI/Crafting/HalfPopups/CraftingTargetPlayerListItem.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/PlayerManagement/PlayerManagementTab.h"
#include "Server/CraftRecords.h"
#include "Server/ErrorCodes.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Endpoints/Crafting.h"
#include "sandbox/Endpoints/Events.h"
#include "sandbox/Endpoints/Items.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Static/Tables.h"
#include "sandbox/World/World.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

// The grade that SeedClubAndTarget gives its card. Results are read against it: 6 after a plain
// success, 4 after a failure that nothing softens, and still 5 when the grade was protected or
// restored.
constexpr int TargetGrade = 5;

class CraftingJourney : public Journey {
protected:
    // Called anew inside the polling lambdas, so that a wait looks at the store's present state
    // and not at a value saved before it began.
    static const CraftingPreparationState& Preparation() { return Stores().GetState<CraftingPreparationState>(); }

    /// The account's first item of a kind, as the client holds it.
    Ref<ItemExpanded> OwnedItemOf(ItemType type) {
        const auto items = Stores().GetState<ItemsState>().ExpandedItems.Get();
        const auto item = std::ranges::find(items, type, &ItemExpanded::ItemType);
        // The missing case is reported before the iterator is used. Which item comes first follows
        // the client's own order, so a test that needs a particular code has to look for that code
        // itself.
        if (item == items.end())
            Fail("The account holds no item of the kind asked for");
        return *item;
    }

    /// How many the account holds in all its stacks, as the client sees it, of the items of this code or of this kind.
    static std::int64_t HeldInAll(std::int64_t code) {
        return HeldOf([code](const ItemExpanded& item) { return item.ItemCode() == code; });
    }
    // The argument's type picks the overload: Sandbox::Crafting::RetryItem counts a single item
    // code, while ItemType::ItemTypePlayerCraftRetry counts the stacks of that whole kind, the
    // triple item included.
    static std::int64_t HeldInAll(ItemType type) {
        return HeldOf([type](const ItemExpanded& item) { return item.ItemType == type; });
    }

    static bool Owns(const std::string& cardId) {
        // Looks at the client's cards, not the server's. FindPlayer gives null for a card that is
        // gone, which is how the tests see that a material was spent.
        return FindPlayer(Stores().GetState<PlayersState>().Cards(), cardId) != nullptr;
    }

    /// A reserve card of a world player rated within the bounds.
    std::string Seed(int lowest, int highest, int grade) {
        std::string id;
        LocalServer.Run([&](Sandbox::Backend& host) {
            // Takes the middle entry of the rated list, index 3 of 7 for instance, so calls with
            // the same bounds pick from the same place and differ in their grade. Bounds that no
            // card meets make at() throw.
            const auto cards = Sandbox::World::CardsRated(lowest, highest);
            id = Sandbox::Cards::Grant(
                     host, host.Accounts().At(user.Id),
                     {.Spid = cards.at(cards.size() / 2)->Spid, .Grade = grade, .State = Sandbox::Cards::Reserve})
                     ->Id;
        });
        return id;
    }

    /// Gives the account a reserve copy of the card's player at the grade; gives the copy.
    std::string GrantCopyOf(const std::string& card, int grade) {
        std::string copy;
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = ServerAccount(host);
            // The Spid is copied out before Grant adds to the account, so nothing below depends on
            // the found card staying where it was.
            const std::int64_t spid = Sandbox::Cards::Find(account, card)->Spid;
            copy =
                Sandbox::Cards::Grant(host, account, {.Spid = spid, .Grade = grade, .State = Sandbox::Cards::Reserve})
                    ->Id;
        });
        return copy;
    }

    /// Seeds the club and a reserve card to craft on, rated 92 to 96 at the target grade; gives the card.
    std::string SeedClubAndTarget() {
        // The club has to come first: Seed grants its card to the account of `user`, which is
        // filled in here.
        user = SeedClub(LocalServer);
        return Seed(92, 96, TargetGrade);
    }

    Sandbox::Account& ServerAccount(Sandbox::Backend& host) const { return host.Accounts().At(user.Id); }
    std::int64_t BoostUsesLeftOnTheServer() {
        // Gives the server's own figure, so that a test can set the text on the screen against it.
        std::int64_t left = 0;
        LocalServer.Run(
            [&](Sandbox::Backend& host) { left = Sandbox::Events::CraftBoostUsesLeft(host, ServerAccount(host)); });
        return left;
    }

    void Force(Sandbox::Crafting::Outcome outcome, int errorCode = 0) {
        // The outcome is stored on the account and outlasts one craft: a test that forces it once
        // can craft twice and get it both times. An error code makes the server refuse the craft,
        // as the changed price test does together with Outcome::Random.
        LocalServer.Edit(user.Id,
                         [&](Sandbox::Account& account) { Sandbox::Crafting::Force(account, outcome, errorCode); });
    }

    /// From the hub to the preparation screen with the card as target.
    void OpenCraftingFor(const std::string& target) {
        Tap("clubTeamButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Tap("playersButton");
        WaitForScreen(ScreenNames::PlayerManagementScreen);
        CraftFromThePlayerList(target);
    }

    void CraftFromThePlayerList(const std::string& target) {
        OpenCraftingOf(target);
        // The screen can be up before its numbers are. Waiting for the target and for its material
        // points keeps the callers from reading chances, rows or counters that have not been
        // worked out yet.
        ASSERT_TRUE(RunUntil([&] {
            return Preparation().TargetPlayerServerPlayerId == target && !Preparation().MaterialPoints->IsEmpty();
        }));
    }

    /// Signs in and taps the empty target of a new preparation, whose popup is then on its way.
    void AskForATarget() {
        user = SeedClub(LocalServer);
        EnterHub();
        Tap("managementTab");
        Tap("craftButton");
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        // Ends on the tap without waiting, because one of the callers needs the frames in which
        // the popup is still on its way in.
        Tap("selectTargetPlayerButton");
    }

    /// From the hub to the reserve cards of the target popup over an empty preparation.
    void OpenTheReserveTargets() {
        EnterHub();
        Tap("managementTab");
        OpenTheReserveTargetsFromTheTab();
    }

    /// From the management tab to the reserve cards of the target popup over an empty preparation.
    void OpenTheReserveTargetsFromTheTab() {
        // Starts on the management tab and not in the hub, so that a test can change something in
        // between, or come this way a second time after leaving the preparation.
        Tap("craftButton");
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        Tap("selectTargetPlayerButton");
        WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
        Tap("unregisteredButton");
        Advance(500_ms);
    }

    /// The target popup's row of the card among those in sight, or none.
    Handle<CraftingTargetPlayerListItem> TargetRowInSight(const std::string& id) {
        // Looks at the rows now in view and does not scroll. An empty handle therefore means out
        // of sight, not absent from the list; the tests that call this seed a card rated 92 to 96,
        // which stands near the top.
        for (const auto& row :
             Find("list").GetComponent<AdaptiveScroll>()->GetVisibleItems<CraftingTargetPlayerListItem>()) {
            if (row->CurrentlyDisplayedPlayer->ServerPlayerId() == id)
                return row;
        }
        return {};
    }

    // False as soon as a popup lies over the preparation, since the popup is then the top screen.
    // That makes it a test for the popup having closed as well as for the screen having been left.
    static bool IsOnThePreparation() { return Screens().GetTopScreenName() == ScreenNames::CraftingPreparationScreen; }

    /// Taps the material rows of the popup, best first, until that many are chosen.
    std::vector<std::string> ChooseMaterials(std::size_t count) {
        Tap("slot0");
        WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
        Advance(500_ms);
        EXPECT_GE(CheckCardRowsOnPopups(), 1);
        Screenshot("MaterialPlayersCraftingSelectionHalfPopup");
        const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
        // The index moves on with each pass, while the choice grows only when a row was taken. For
        // two materials: row 0 is chosen, row 1 is trained and declined, row 2 is chosen, and the
        // loop ends. Materials already chosen before the call count towards the number.
        for (int index = 0; Preparation().MaterialPlayersInformation.size() < count; ++index) {
            // Fetched again on each pass, as the list makes its rows while it is in use. The rows
            // are keyed by their place in the list, so a missing key means that no row has been
            // made there.
            const auto& created = scroll->GetCreatedItems();
            const auto row = created.find(index);
            if (row == created.end())
                Fail("Too few material rows.");
            // Remembered so that the check at the end of the pass can tell a tap that chose
            // nothing, which is accepted, from one that dropped an earlier choice, which is not.
            const auto before = Preparation().MaterialPlayersInformation.size();
            Tap(row->second->GetNode());
            Advance(300_ms);
            // A trained card asks first; such a card is not wanted here.
            if (Screens().GetTopScreenName() == "ClubHouseSaleTrainedPlayerPopup") {
                PressBack();
                Advance(300_ms);
            }
            EXPECT_GE(Preparation().MaterialPlayersInformation.size(), before);
        }
        // Taken from the store and not from the rows tapped, since a tapped row may have been
        // declined. It is read before the popup closes, and a later comparison relies on the order
        // as well as on the cards.
        std::vector<std::string> chosen;
        for (const auto& pair : Preparation().MaterialPlayersInformation)
            chosen.push_back(pair.ServerId);
        Tap("confirmButton");
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        return chosen;
    }

    /// Signs in to the preparation of a craft that will end so, with two materials chosen; gives the target.
    /// Crafts, skips through the result and comes back to the preparation, ready for the next.
    void CraftAndComeBack() {
        Tap("craftButton");
        WaitForScreen(ScreenNames::CraftingResultScreen);
        // The result has two stages with a skip button each, and the second button is not there
        // until the first stage is over. Both are therefore awaited before they are tapped.
        ASSERT_TRUE(RunUntil([this] { return IsShown("progressStageSkipButton"); }));
        Tap("progressStageSkipButton");
        ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
        Tap("resultStageSkipButton");
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        // The return of the screen is not yet the end of the craft. The next one may be started
        // once this flag has dropped, so callers that craft in a row depend on this wait.
        ASSERT_TRUE(RunUntil([&] { return !Preparation().CraftingProcessStarted; }));
    }

    // Does everything up to the craft itself and leaves the button untapped, so that a test can
    // still add a protection, read a balance or change the account first. The target comes from
    // SeedClubAndTarget and `user` is set on the way.
    std::string PrepareACraft(Sandbox::Crafting::Outcome outcome) {
        const std::string target = SeedClubAndTarget();
        Force(outcome);
        SignIn();
        OpenCraftingFor(target);
        ChooseMaterials(2);
        return target;
    }

    /// Opens the craft of a seeded target with a copy of it chosen as material, the outcome forced; gives the target.
    std::string PrepareBesideACopy(Sandbox::Crafting::Outcome outcome) {
        const std::string target = SeedClubAndTarget();
        // Grade 1 is below the target's 5, as a copy must be to be taken as material. It is
        // granted before signing in, so the client receives it with the rest of the account.
        const std::string copy = GrantCopyOf(target, 1);
        Force(outcome);
        SignIn();
        OpenCraftingFor(target);
        // Dispatched by id to get exactly the copy; going through the popup would take whichever
        // rows stand first. The same action sent again would take the copy off.
        Stores().Dispatch(CraftingMaterialPlayerSelectedAction{copy});
        return target;
    }

    /// Lets the result's clip play to the end, and gives how far the card turned from facing the player, in degrees.
    /// Past a quarter turn its face would show mirrored.
    double PlayTheClipAndMeasureTheTurn() {
        // The turn can have either sign, so its size is what counts: frames of 0, 35, -88 and 0
        // give 88. It is sampled in the very lambda that waits for the end, which is why no
        // separate pass over the clip is needed.
        double widest = 0;
        EXPECT_TRUE(RunUntil([&] {
            widest = std::max(widest, std::abs(Find("animationPlayer").Get("turn").As<double>()));
            return IsShown("resultStageSkipButton");
        }));
        return widest;
    }

    /// Selects an item's row in the item popup and presses its button.
    void UseRow(const Node& row) {
        // The button belongs to the selected row, so the row is tapped first and given time to
        // redraw before its button is looked for.
        Tap(row);
        Advance(300_ms);
        Tap(row.Find("protectButton"));
    }

    /// The boost that applies to the target, changed as a new list of the server's events would change it.
    void ChangeBoost(const std::function<void(Server::EventInstance&)>& change) {
        // The target's boost is worked out from the events list, so it is changed by editing that
        // list and not the derived value. Without a target, or once the events are gone, there is
        // none to change.
        const auto boost = Stores().GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent;
        if (!boost || !boost->Meta)
            Fail("No boost applies to the target");
        // A copy of the list. Its entries still point at the store's own events, so the matching
        // entry is replaced below and not written through.
        auto events = Stores().GetState<EventsState>().ServerEvents;
        for (auto& event : events) {
            if (event->Id != boost->Id)
                continue;
            // The event and its Meta are copied, so the callback can set fields of both without
            // touching what the store holds. Anything deeper is still shared: a callback that
            // changes the CraftBoost has to copy that as well.
            auto changed = RefOf(Server::EventInstance(*event));
            changed->Meta = RefOf(Server::RetentionEvent(*event->Meta));
            change(*changed);
            event = changed;
        }
        // The expanded events are passed on as they are; the changed server event is enough for
        // the boost's line to follow.
        Stores().Dispatch(EventsSortedUpdateAction{events, Stores().GetState<EventsState>().ExpandedEvents});
        Advance(300_ms);
    }

    /// Opens the item popup by one of the preparation screen's protection and retry buttons.
    void OpenItemPopup(const std::string& button) {
        Tap(button);
        // The three buttons open the same popup and differ in the page it starts on, so the wait
        // is for one name whichever was tapped.
        WaitForScreen("AdditionalCraftingItemSelectionHalfPopup");
        Advance(300_ms);
    }

    // Filled when the club is seeded. Seed, GrantCopyOf, Force and ServerAccount look the account
    // up by its Id, so they are of use only after that.
    Sandbox::TestUser user;

private:
    template <class Counts>
    static std::int64_t HeldOf(const Counts& counts) {
        // Adds up the sizes of the stacks and not their number: stacks of 2 and 1 make 3. This is
        // what lets a test see one item spent from a stack that remains.
        std::int64_t count = 0;
        for (const auto& item : Stores().GetState<ItemsState>().ExpandedItems.Get())
            count += counts(*item) ? item->Count() : 0;
        return count;
    }
};

TEST_F(CraftingJourney, AForcedSuccessRaisesTheTargetAGradeAndSpendsItsMaterials) {
    const std::string target = SeedClubAndTarget();
    Force(Sandbox::Crafting::Outcome::Success);
    SignIn();
    OpenCraftingFor(target);
    EXPECT_FALSE(Button(Find("craftButton")).IsInteractable()) << "no material, no chance";
    // Each way to an extra is named as its tab in the item popup.
    EXPECT_EQ(TextOf("protectionButton/label"), "Protection");
    EXPECT_EQ(TextOf("bpProtectionButton/label"), "BP protection");
    EXPECT_EQ(TextOf("retryButton/label"), "Retry");
    // Items are counted; protection bought with BP is priced per craft and has no count to show.
    EXPECT_TRUE(IsShown("protectionButton/counter"));
    EXPECT_TRUE(IsShown("retryButton/counter"));
    EXPECT_FALSE(IsShown("bpProtectionButton/counter"));
    EXPECT_FALSE(IsShown("protectionButton/reason")) << "the items fit this card";
    // Its ratings are the grade's alone, lower than the market's and the squad's, and it says so.
    EXPECT_EQ(TextOf("ratingsLegend"), "Ratings here count the grade only, at level 1 and without team colours.");
    Screenshot("CraftingPreparationScreen");
    // The two tooltips of the chance: what a copy does, and up to which grade a critical success goes.
    Tap("protectionTooltipButton");
    Advance(300_ms);
    EXPECT_TRUE(ShowsText("Adding a copy of the same player as material keeps the grade if the upgrade fails."));
    // A tap in the screen's corner, away from the tooltip, puts it away, so that the next tap
    // meets the screen again.
    TapAt({20, 20});
    Advance(300_ms);
    Tap("craftProbabilityTooltipButton");
    Advance(300_ms);
    // The expected text is built from the static data, so the test follows the configured limit
    // and has no number of its own.
    const auto& craft = Stores().GetState<StaticDataState>().PlayerCraftStaticValues->Playercraft;
    EXPECT_TRUE(ShowsText("Fill the bar to raise the chance. Up to +" + std::to_string(craft->MaxCriticalGrade) +
                          " a critical success can raise two grades."));
    Screenshot("CraftingPreparationScreenProbabilityTooltip");
    TapAt({20, 20});
    Advance(300_ms);

    // The ids are kept because, after the craft, the preparation has forgotten its materials and
    // the cards themselves should be gone.
    const auto materials = ChooseMaterials(2);
    ASSERT_EQ(materials.size(), 2u);
    Advance(500_ms);
    EXPECT_TRUE(Button(Find("craftButton")).IsInteractable());
    // With a target the boost's line shows its end too, and the column still holds the button whole on a phone's
    // screen (the world's y grows upward).
    EXPECT_TRUE(IsShown("remainTimeText"));
    // The lower edge of the button must not lie below the lower edge of the safe area, or part of
    // it would be cut off.
    EXPECT_GE(Find("craftButton").Rect().WorldBounds().Min.Y, Stage::SafeArea().Min.Y);
    Screenshot("CraftingPreparationScreenWithMaterials");

    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    ASSERT_TRUE(RunUntil([this] { return IsShown("progressStageSkipButton"); }));
    Tap("progressStageSkipButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    EXPECT_EQ(TextOf("resultText"), "Upgrade successful!");
    // The screen's own picture is of a result too, not of the stage before it.
    Screenshot("CraftingResultScreen");
    Screenshot("CraftingResultScreenSuccess");
    Tap("resultStageSkipButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);

    // After the craft the preparation works out the requirement for the new grade. A value above
    // zero shows that it is in, and the flag that the old craft is over; the checks below would
    // otherwise read a state halfway through.
    ASSERT_TRUE(RunUntil([&] { return Preparation().RequirementPoints > 0 && !Preparation().CraftingProcessStarted; }));
    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), target);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Grade(), TargetGrade + 1);
    // The target is kept for another craft at its new grade, while the materials are cleared.
    EXPECT_EQ(Preparation().TargetPlayerServerPlayerId, target);
    EXPECT_TRUE(Preparation().MaterialPlayersInformation.empty());
    for (const auto& material : materials)
        EXPECT_FALSE(Owns(material));
    EXPECT_TRUE(Find("slot0").Find("plusIndicator").IsActive()) << "the slots are empty again";
}

/// Two boosted upgrades in a row: after each, back on the preparation, the boost's line counts the uses left as the
/// server does.
TEST_F(CraftingJourney, TheBoostsUsesLeftCountDownWithEachUpgradeInARow) {
    user = SeedClub(LocalServer);
    // A low card at grade 1 makes the two upgrades cheap, so that a single material is enough for
    // each.
    const std::string target = Seed(70, 74, 1);
    Force(Sandbox::Crafting::Outcome::Success);
    SignIn();
    OpenCraftingFor(target);
    ASSERT_EQ(TextOf("boostDescriptionText"), "Boost uses left today: 3");
    // Three uses at the start, so the two upgrades must leave 2 and then 1.
    for (const char* left : {"Boost uses left today: 2", "Boost uses left today: 1"}) {
        // One material makes the chance whole.
        ChooseMaterials(1);
        Advance(500_ms);
        CraftAndComeBack();
        Advance(500_ms);
        // The server's figure and the text on the screen are held against the same literal. That
        // shows that they agree and also that the craft took exactly one use, which comparing them
        // with each other would not.
        EXPECT_EQ(fmt::format("Boost uses left today: {}", BoostUsesLeftOnTheServer()), left);
        EXPECT_EQ(TextOf("boostDescriptionText"), left);
    }
    Screenshot("CraftingPreparationScreenAfterTwoBoostedUpgrades");
}

TEST_F(CraftingJourney, TheUpgradeTileOpensAnEmptyPreparationWhoseTargetPopupClosesOnceTheCardIsSet) {
    const std::string target = SeedClubAndTarget();
    // A second reserve card, turned into a loan on the server before the client signs in. It is
    // there for the count of the reserve further down.
    const std::string loan = Seed(80, 90, TargetGrade);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Cards::MakeLoan(host, Sandbox::Cards::Edit(ServerAccount(host), loan));
    });
    EnterHub();
    Tap("managementTab");
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    EXPECT_TRUE(ShowsText("Choose a player to upgrade"));
    EXPECT_FALSE(Find("slot0").Find("plusIndicator").IsActive()) << "no room for materials without a target";
    // Each line of the panel keeps its own height, and the caption keeps within the empty card.
    const char* lines[] = {"craftLevelContainer", "ovrContainer",         "traitContainer",
                           "skillContainer",      "playerValueContainer", "intensiveTrainingContainer"};
    // Compares neighbours, which for six lines makes five pairs, starting with the second line
    // against the first.
    for (std::size_t line = 1; line < std::size(lines); ++line)
        EXPECT_FALSE(Find(lines[line - 1]).Rect().WorldBounds().Overlaps(Find(lines[line]).Rect().WorldBounds()))
            << lines[line];
    // The dashes of the empty lines stand in one column, at the panel's right edge.
    const float panelRight = Find("craftingPlayerInfo").Rect().WorldBounds().Max.X;
    // Half a unit of tolerance lets rounding in the layout pass, but not a dash that is set in
    // from the edge.
    for (const char* line : lines)
        EXPECT_NEAR(Find(std::string(line) + "/dash").Rect().WorldBounds().Max.X, panelRight, 0.5f) << line;
    const Bounds card = Find("targetCard").Rect().WorldBounds();
    const Bounds caption = Find("emptyCaption").Rect().WorldBounds();
    EXPECT_TRUE(caption.Min.X >= card.Min.X && caption.Max.X <= card.Max.X);
    Screenshot("CraftingPreparationScreenEmpty");

    Tap("selectTargetPlayerButton");
    WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
    // The registered cards are those of whichever team the user plays, the fantasy team's as the club's.
    EXPECT_EQ(TextOf("startTeamButton"), "Registered");
    Tap("unregisteredButton");
    Advance(500_ms);
    // The helper checks the card rows it finds and gives their number, so the lower bound guards
    // against an empty list passing unnoticed.
    EXPECT_GE(CheckCardRowsOnPopups(), 5);
    Screenshot("TargetPlayerCraftingSelectionHalfPopup");
    // The count is of the reserve cards that may be upgraded, so a card on loan is left out of it, where the
    // market's count of the reserve takes it in.
    const PlayerList reserve = PlayersHandler::GetReservePlayers(Stores().GetState<PlayersState>().Cards());
    // Makes sure that the card on loan really is in the reserve list. Without it, the subtraction
    // below would be tested with nothing to subtract.
    ASSERT_TRUE(std::ranges::any_of(reserve, [&](const auto& card) { return card->ServerPlayerId() == loan; }));
    const auto onLoan = std::ranges::count_if(reserve, [](const auto& card) { return card->IsTimeLimited(); });
    // With 12 cards in the reserve, 2 of them on loan, and a limit of 50, the text would be
    // "(10/50)". Cards are counted with signed numbers, so the difference cannot wrap.
    EXPECT_EQ(TextOf("unregisteredCount"),
              "(" + std::to_string(std::ssize(reserve) - onLoan) + "/" +
                  std::to_string(Stores().GetStore<StaticDataState::Store>().GetGroupReserveMaxPlayers()) + ")");
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    ASSERT_FALSE(scroll->GetCreatedItems().empty());
    // The values are read against each other down the list, so each has every digit, the millions' as the others'.
    for (const auto& [index, row] : scroll->GetCreatedItems()) {
        const std::string value = Text(row->GetNode().Find("price")).GetText();
        // A shortened value such as "1.2M" fails here, both for its point and for its letter;
        // "1,200,000" passes. The test for emptiness is needed because all_of is true of an empty
        // text.
        EXPECT_TRUE(!value.empty() && std::ranges::all_of(value, [](char c) { return std::isdigit(c) || c == ','; }))
            << value;
    }
    Tap(scroll->GetCreatedItems().begin()->second->GetNode());
    // The target is set and the popup closes in steps of their own, so the wait is for both
    // together.
    ASSERT_TRUE(RunUntil([] {
        return Preparation().TargetPlayerServerPlayerId &&
               Screens().GetTopScreenName() == ScreenNames::CraftingPreparationScreen;
    })) << "the popup closes by itself once the card is the target";
    EXPECT_TRUE(RunUntil([this] { return Find("slot0").Find("plusIndicator").IsActive(); }));
}

/// The target popup opened over a chosen target closes only for a choice: a change of the cards meanwhile, such as a
/// lock running out, redraws it in place, and the target tapped again closes it.
TEST_F(CraftingJourney, TheTargetPopupStaysOpenThroughAChangeOfTheCardsAndClosesWhenItsTargetIsTappedAgain) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    Tap("selectTargetPlayerButton");
    WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
    Tap("unregisteredButton");
    Advance(500_ms);

    // Stands in for a change of the cards that has nothing to do with choosing a target.
    Stores().Dispatch(PlayerUnlockNotificationTimerExpiredAction{});
    Advance(1_s);
    // A full second has passed, more than a popup set on closing would need to leave the top.
    EXPECT_EQ(Screens().GetTopScreenName(), "TargetPlayerCraftingSelectionHalfPopup");

    const auto row = TargetRowInSight(target);
    ASSERT_TRUE(row) << "the target's row is in sight";
    // The selection has to survive the redraw too, because the tap below is meant to fall on the
    // row of the present target.
    EXPECT_TRUE(row->IsCurrentlySelected);
    Tap(row->GetNode());
    EXPECT_TRUE(RunUntil([] { return IsOnThePreparation(); }));
    EXPECT_EQ(Preparation().TargetPlayerServerPlayerId, target);
}

/// A card at the highest grade has nothing to gain: it is listed faded, and a tap on it only says why.
TEST_F(CraftingJourney, ACardAtTheHighestGradeIsListedFadedAndATapOnItOnlySaysWhy) {
    user = SeedClub(LocalServer);
    // The highest grade is read from the sandbox's tables, so the card stays at the top even if
    // that limit is changed.
    const std::string top = Seed(92, 96, Sandbox::Tables::Rows().Staticplayercraftstaticvalues->Playercraft->MaxGrade);
    OpenTheReserveTargets();
    const auto row = TargetRowInSight(top);
    ASSERT_TRUE(row) << "the best card of the reserve is in sight";
    EXPECT_LT(row->GetNode().Find("portrait").Get("opacity").ToNumber(), 1);

    Tap(row->GetNode());
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("This player has reached the highest grade."));
    // Closing the explanation leads back to the target popup, which shows that the tap neither
    // chose the card nor ended the selection.
    Tap("confirmButton");
    WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
    EXPECT_FALSE(Preparation().TargetPlayerServerPlayerId) << "nothing was chosen";
}

/// With the lock feature off a locked card is drawn like any other, yet a tap on it still only selects it: a locked
/// card never becomes the target.
TEST_F(CraftingJourney, WithTheLockFeatureOffALockedCardLooksUsableButATapDoesNotMakeItTheTarget) {
    user = SeedClub(LocalServer);
    const std::string locked = Seed(92, 96, TargetGrade);
    // Locked on the server before signing in, so the client learns of the lock with the account's
    // cards. The time is the server's own present.
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Cards::Edit(ServerAccount(host), locked).Lockinfo = RefOf(Server::Lock{.LockedAt = host.Now()});
    });
    EnterHub();
    // An empty set of features leaves the lock feature off. It is put in place after the hub is
    // reached and before the popup is built, so that the rows are drawn under it.
    Core::ServiceLocator::Get<FeatureSetHandler>().Initialize(ParseJson<Json>("{}"));
    Tap("managementTab");
    OpenTheReserveTargetsFromTheTab();
    const auto row = TargetRowInSight(locked);
    ASSERT_TRUE(row) << "the best card of the reserve is in sight";
    // The row knows that its card is locked even though it does not show it. The lock state and
    // the look are checked side by side because the feature takes away only the latter.
    EXPECT_NE(row->CurrentLockState, PlayerLockState::Unlocked);
    EXPECT_EQ(row->GetNode().Find("portrait").Get("opacity").ToNumber(), 1);
    EXPECT_FALSE(row->GetNode().Find("lockStatusIcon").IsActive());

    Tap(row->GetNode());
    Advance(500_ms);
    EXPECT_EQ(Screens().GetTopScreenName(), "TargetPlayerCraftingSelectionHalfPopup");
    EXPECT_FALSE(Preparation().TargetPlayerServerPlayerId) << "the locked card was not made the target";
    // Looked up again and not taken from the earlier handle, since the tap may have redrawn the
    // list.
    const auto selected = TargetRowInSight(locked);
    ASSERT_TRUE(selected);
    EXPECT_TRUE(selected->IsCurrentlySelected);
    EXPECT_FALSE(selected->GetNode().Find("lockButton").IsActive());
}

TEST_F(CraftingJourney, BothPopupsPickTheTargetAndTwoReserveCardsForASuccessfulCraft) {
    const std::string target = SeedClubAndTarget();
    Force(Sandbox::Crafting::Outcome::Success);
    OpenTheReserveTargets();
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    // Reads the ids in the order of the visible rows, so that two orders of the same list can be
    // told apart by their first card.
    const auto shownIds = [&] {
        std::vector<std::string> ids;
        for (const auto& row : scroll->GetVisibleItems<CraftingTargetPlayerListItem>())
            ids.push_back(row->CurrentlyDisplayedPlayer->ServerPlayerId());
        return ids;
    };
    const auto descending = shownIds();
    ASSERT_GE(descending.size(), 2u);
    // Two taps bring the list to the lowest rating first. The single tap further down turns it
    // round again, which puts the target, rated 92 to 96, back in sight.
    Tap("ovrSortButton");
    Tap("ovrSortButton");
    Advance(300_ms);
    const auto ascending = shownIds();
    ASSERT_FALSE(ascending.empty());
    EXPECT_NE(ascending.front(), descending.front()) << "the lowest rating comes first";
    EXPECT_TRUE(TextOf("unregisteredCount").starts_with("(")) << TextOf("unregisteredCount");

    Tap("ovrSortButton");
    Advance(300_ms);
    const auto visible = scroll->GetVisibleItems<CraftingTargetPlayerListItem>();
    const auto row = std::ranges::find_if(
        visible, [&](const auto& item) { return item->CurrentlyDisplayedPlayer->ServerPlayerId() == target; });
    // The target is looked for among the visible rows, so this fails if the sorting did not bring
    // it back to the top.
    ASSERT_NE(row, visible.end());
    Tap((*row)->GetNode());
    // The target, its material points and the closing of the popup arrive separately. The
    // materials can be chosen only when the three are in place.
    ASSERT_TRUE(RunUntil([&] {
        return Preparation().TargetPlayerServerPlayerId == target && !Preparation().MaterialPoints->IsEmpty() &&
               Screens().GetTopScreenName() == ScreenNames::CraftingPreparationScreen;
    }));

    const auto materials = ChooseMaterials(2);
    ASSERT_EQ(materials.size(), 2u);
    CraftAndComeBack();
    EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), target)->Grade(), TargetGrade + 1);
    for (const auto& material : materials)
        EXPECT_FALSE(Owns(material));
}

TEST_F(CraftingJourney, ATappedMaterialLeavesTheStripAndDrawsTheEyeToTheChanceWhileTwoOrMoreAreChosen) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    ChooseMaterials(2);
    const Node panel = Find("craftInfoPanel");
    // True if the panel grows past its normal size within 200 ms. Where no pulse is expected the
    // call waits out that time, and its false is the wanted answer.
    const auto pulses = [&] { return RunUntil([&] { return panel.Get("scale").As<double>() > 1.0; }, 200_ms); };
    Tap("slot0");
    EXPECT_TRUE(pulses());
    ASSERT_TRUE(RunUntil([] { return Preparation().MaterialPlayersInformation.size() == 1; }));
    // The first pulse has to be over before the second tap, or its tail would be taken for a new
    // one. The check of the scale below confirms that it is.
    Advance(1_s);
    ASSERT_EQ(panel.Get("scale").As<double>(), 1.0);
    Tap("slot0");
    EXPECT_FALSE(pulses()) << "a single material has nothing to compare";
    EXPECT_TRUE(RunUntil([] { return Preparation().MaterialPlayersInformation.empty(); }));
}

TEST_F(CraftingJourney, TheMaterialRowsLineUpTheirChanceBarsWhateverTheirValues) {
    const std::string target = SeedClubAndTarget();
    // Values of five and of eight figures: the widths of their texts differ by three digits.
    Seed(60, 64, 1);
    Seed(96, 99, 6);
    SignIn();
    OpenCraftingFor(target);
    Tap("slot0");
    WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
    Advance(500_ms);
    const auto rows = Find("list").GetComponent<AdaptiveScroll>()->GetVisibleItems<CraftingTargetPlayerListItem>();
    ASSERT_GE(rows.size(), 3u);
    // Holds the different widths of the value blocks, cut to whole units. More than one shows that
    // the rows really differ; with equal widths the bars would line up whatever the layout did.
    std::set<int> valueWidths;
    // The first row's bar is the measure for the others and, further down, for the same row once
    // it is selected.
    const Bounds first = rows.front()->GetNode().Find("boostBar").Rect().WorldBounds();
    for (const auto& row : rows) {
        valueWidths.insert(static_cast<int>(row->GetNode().Find("priceBlock").Rect().WorldBounds().Size().X));
        const Bounds bar = row->GetNode().Find("boostBar").Rect().WorldBounds();
        EXPECT_FLOAT_EQ(bar.Min.X, first.Min.X) << row->CurrentlyDisplayedPlayer->ServerPlayerId();
        EXPECT_FLOAT_EQ(bar.Max.X, first.Max.X) << row->CurrentlyDisplayedPlayer->ServerPlayerId();
    }
    EXPECT_GT(valueWidths.size(), 1u) << "the rows' values should be of different widths";
    Screenshot("MaterialPlayersCraftingSelectionHalfPopupBars");

    // Selected, a row shows its buttons in place of its value, and its bar stays where it was.
    const Node chosen = rows.front()->GetNode();
    // Selecting a row swaps its value for its buttons, the case in which the bar would be most
    // likely to move.
    Tap(chosen);
    Advance(300_ms);
    ASSERT_TRUE(chosen.Find("purchaseButton").IsActive());
    EXPECT_FLOAT_EQ(chosen.Find("boostBar").Rect().WorldBounds().Max.X, first.Max.X);
}

TEST_F(CraftingJourney, ASelectedMaterialOffersToBuyACopyOfItsPlayer) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    const RectTransform movingPart = Find("materialPlayersMovingPart").Rect();
    // The resting place is noted before the popup opens, since the part is moved while materials
    // are being chosen.
    const Vector2 resting = movingPart.AnchoredPosition();
    Tap("slot0");
    WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
    Advance(500_ms);
    EXPECT_TRUE(IsShown("buyTabButton")) << "the market is open, so its tabs are offered beside the owned cards";
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    const auto rows = scroll->GetVisibleItems<CraftingTargetPlayerListItem>();
    ASSERT_FALSE(rows.empty());
    const auto first = rows.front();
    // Checked before the tap, so that the button's appearance afterwards can be put down to the
    // selection.
    EXPECT_FALSE(first->GetNode().Find("purchaseButton").IsActive());
    Tap(first->GetNode());
    Advance(300_ms);
    EXPECT_EQ(Preparation().MaterialPlayersInformation.size(), 1u);
    EXPECT_TRUE(first->GetNode().Find("checkbox").IsActive());
    EXPECT_TRUE(first->GetNode().Find("purchaseButton").IsActive());
    EXPECT_TRUE(Preparation().ShouldBePreparationScreenShifted);
    Advance(500_ms);
    // The lower part of the screen is lifted by its set height, straight up.
    EXPECT_EQ(movingPart.AnchoredPosition().X, resting.X);
    EXPECT_GT(movingPart.AnchoredPosition().Y, resting.Y);
    Tap(first->GetNode().Find("purchaseButton"));
    WaitForScreen("TransferMarketPopUpBuy");
    // A price of millions is offered to the digit, not cut to its units.
    ASSERT_TRUE(RunUntil([&] { return Text(Find("priceDisplay/value")).GetText().size() >= 10; }))
        << Text(Find("priceDisplay/value")).GetText();
    // No character other than a digit or a comma is found. The wait above asks for at least ten
    // characters, which with commas means eight digits, as in 12,345,678; a short text from before
    // the price arrived does not end it.
    EXPECT_EQ(Text(Find("priceDisplay/value")).GetText().find_first_not_of("0123456789,"), std::string::npos);
    Screenshot("CraftingMaterialBuyPopup");
}

/// A chosen material's lock button is lit, and takes no tap while the card is chosen; let go, the card's button dims.
TEST_F(CraftingJourney, AMaterialsLockButtonIsLitWhileItsCardIsChosen) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    Tap("slot0");
    WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
    Advance(500_ms);
    const auto rows = Find("list").GetComponent<AdaptiveScroll>()->GetVisibleItems<CraftingTargetPlayerListItem>();
    ASSERT_FALSE(rows.empty());
    const Node row = rows.front()->GetNode();
    // The colour is read from the first glyph inside the button, as the button's own node is not
    // what carries the tint.
    const auto lockTint = [&] { return row.Find("lockButton").FindAll("glyph").front().Get("color").ToText(); };
    // The order matters: the same row is tapped twice, so the second step takes back what the
    // first one chose.
    const struct {
        const char* Step;
        std::size_t Chosen;
        const char* Tint;
    } steps[] = {{"chosen", 1, "#2fd98a"}, {"let go", 0, "#8e9cb3"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Step);
        Tap(row);
        Advance(300_ms);
        ASSERT_EQ(Preparation().MaterialPlayersInformation.size(), step.Chosen);
        ASSERT_TRUE(row.Find("lockButton").IsActive());
        EXPECT_EQ(lockTint(), step.Tint);
        // While the card is a material its lock button must not respond, so it is usable only in
        // the step that leaves nothing chosen.
        EXPECT_EQ(Button(row.Find("lockButton")).IsInteractable(), step.Chosen == 0);
    }
}

TEST_F(CraftingJourney, TheMaterialRowsShowNewPointsAsTheyArriveAndAChoiceThatFillsTheRequirement) {
    const std::string target = SeedClubAndTarget();
    // Three cards of equal grade make sure that the list has several rows whose points can be
    // compared.
    for (int material = 0; material < 3; ++material)
        Seed(80, 88, 3);
    SignIn();
    OpenCraftingFor(target);
    Tap("slot0");
    WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
    Advance(500_ms);
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    const auto rows = [&] { return scroll->GetVisibleItems<CraftingTargetPlayerListItem>(); };
    const auto pointsTextOf = [](const Handle<CraftingTargetPlayerListItem>& row) {
        return Text(row->GetNode().Find("pointsText")).GetText();
    };
    // The share of the requirement, cut down to a whole percent: 333 points of 1,000 are 33.3
    // percent and show as "+33%".
    const auto shownPoints = [&](double points) {
        return "+" + std::to_string(static_cast<int>(std::floor(points / Preparation().RequirementPoints * 100))) + "%";
    };
    ASSERT_GE(rows().size(), 2u);
    // A card that may be chosen at once, with no training to reset first.
    const auto shown = rows();
    // An active checkbox means that the row can still be taken. The training test passes over
    // cards that would open a question first, as this test taps the card without answering one.
    const auto first = std::ranges::find_if(shown, [](const auto& row) {
        return row->GetNode().Find("checkbox").IsActive() &&
               !PlayersHandler::IsPlayerHasIntensiveTrainingBoost(*row->CurrentlyDisplayedPlayer);
    });
    ASSERT_NE(first, shown.end());
    // The id is kept and not the row, because rows are reused for other cards when the order
    // changes.
    const std::string firstId = (*first)->CurrentlyDisplayedPlayer->ServerPlayerId();
    EXPECT_EQ(pointsTextOf(*first), shownPoints(Preparation().MaterialPoints->PointsOr0(firstId)));

    // New points for the same cards, as a recount brings them: that card alone now covers the requirement.
    CraftingMaterialPointsByCard recounted = Preparation().MaterialPoints->ByCard();
    // The one card gets the whole requirement and the others half of what they had: against a
    // requirement of 1,000, a card with 400 points drops to 200. That gives new texts on the rows
    // and moves the card to the front.
    for (auto& [card, points] : recounted)
        points = card->ServerPlayerId() == firstId ? Preparation().RequirementPoints : points / 2;
    Stores().Dispatch(CraftingMaterialPointsSetAction{recounted});
    Advance(100_ms);
    // The rows are fetched again after the dispatch, and each is held against the points of the
    // card it shows now.
    for (const auto& row : rows()) {
        const std::string id = row->CurrentlyDisplayedPlayer->ServerPlayerId();
        EXPECT_EQ(pointsTextOf(row), shownPoints(Preparation().MaterialPoints->PointsOr0(id))) << id;
    }
    ASSERT_EQ(rows().front()->CurrentlyDisplayedPlayer->ServerPlayerId(), firstId) << "the most points first";

    // Chosen, it leaves no room: the other rows in sight lose their boxes, and the chosen one keeps its own.
    Tap(rows().front()->GetNode());
    ASSERT_TRUE(RunUntil([] { return Preparation().MaterialPlayersInformation.size() == 1; }));
    Advance(100_ms);
    for (const auto& row : rows()) {
        const bool isChosen = row->CurrentlyDisplayedPlayer->ServerPlayerId() == firstId;
        // With the requirement covered no further card is accepted, so the boxes go from the rows
        // that can no longer be chosen. The chosen row keeps its box, since it can still be let
        // go.
        EXPECT_EQ(row->GetNode().Find("checkbox").IsActive(), isChosen) << row->CurrentlyDisplayedPlayer->Name;
    }

    // Nor does the strip: its empty slots lose their "+", and the bar is full.
    Tap("confirmButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    EXPECT_TRUE(Find("slot0").Find("playerCard").IsActive());
    for (const char* slot : {"slot1", "slot4"})
        EXPECT_FALSE(Find(slot).Find("plusIndicator").IsActive()) << slot;
    // The bar and its text are checked apart: the one card's points equal the requirement, which
    // makes the chance exactly whole.
    EXPECT_EQ(TextOf("probabilityText"), "100%");
    EXPECT_TRUE(Find("craftingProbabilityBar").Get("full").ToBool());
    Screenshot("CraftingPreparationScreenCertain");
}

TEST_F(CraftingJourney, TheMaterialListShowsItsLoadingStateUntilItsCandidatesAreInInTheOrderChosenMeanwhile) {
    const std::string target = SeedClubAndTarget();
    // Given out of order on purpose, so that a list left in its order of arrival does not look
    // sorted.
    for (const int grade : {2, 6, 4, 3})
        Seed(80, 88, grade);
    SignIn();
    OpenCraftingFor(target);
    Tap("slot0");
    // Waits for the list itself and goes on in the frame in which it appears. Waiting for the
    // popup to settle could pass over the loading state that is to be seen.
    ASSERT_TRUE(RunUntil([&] { return IsShown("list"); }));
    const Node list = Find("list");
    const auto scroll = list.GetComponent<AdaptiveScroll>();
    EXPECT_TRUE(list.Get("loading").ToBool());
    // No row may be made before the candidates are in; the loading state alone would not show
    // that.
    EXPECT_TRUE(scroll->GetCreatedItems().empty());

    // The grade order, chosen before the candidates are in, is the one that they come in.
    const auto sorter = Find("sortingTab").GetComponent<SortingTab>();
    // Sorting while the list is still loading must be remembered and applied later. It must not
    // end the loading state by filling the list with what there is.
    sorter->SelectTab(3, SortingOrder::Ascending);
    EXPECT_TRUE(list.Get("loading").ToBool()) << "sorted before its candidates are in";
    ASSERT_TRUE(RunUntil([&] { return !scroll->GetCreatedItems().empty(); }));
    EXPECT_FALSE(list.Get("loading").ToBool());
    Advance(300_ms);
    std::vector<std::int64_t> grades;
    for (const auto& row : scroll->GetVisibleItems<CraftingTargetPlayerListItem>())
        grades.push_back(row->CurrentlyDisplayedPlayer->Grade());
    // One row or none would count as sorted, so the check of the order needs the four seeded
    // grades in view.
    ASSERT_GE(grades.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(grades)) << ::testing::PrintToString(grades);
}

TEST_F(CraftingJourney, TheTargetListShowsItsLoadingStateUntilItsCardsAreInInTheTabAndOrderChosenMeanwhile) {
    // The returned target is not needed: this test is about the list from which a target would be
    // chosen.
    SeedClubAndTarget();
    for (const int grade : {2, 6, 4, 3})
        Seed(80, 88, grade);
    EnterHub();
    Tap("managementTab");
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    Tap("selectTargetPlayerButton");
    // As with the materials, the wait ends on the list's first appearance, while its cards are
    // still being fetched.
    ASSERT_TRUE(RunUntil([&] { return IsShown("list"); }));
    const Node list = Find("list");
    const auto scroll = list.GetComponent<AdaptiveScroll>();
    EXPECT_TRUE(list.Get("loading").ToBool());
    EXPECT_TRUE(scroll->GetCreatedItems().empty());

    // The reserve's tab and the grade order, chosen before the cards are in, are those that they come in.
    Find("sortingTab").GetComponent<SortingTab>()->SelectTab(3, SortingOrder::Ascending);
    Tap("unregisteredButton");
    // The first row is the sign that the cards are in; from then on the tab and the order asked
    // for earlier must both hold.
    ASSERT_TRUE(RunUntil([&] { return !scroll->GetCreatedItems().empty(); }));
    EXPECT_FALSE(list.Get("loading").ToBool());
    Advance(300_ms);
    std::vector<std::int64_t> grades;
    for (const auto& row : scroll->GetVisibleItems<CraftingTargetPlayerListItem>()) {
        // Shows that the tab chosen during the loading was applied, as the order of the grades
        // alone would not tell registered cards from those of the reserve.
        EXPECT_TRUE(row->CurrentlyDisplayedPlayer->IsReserve());
        grades.push_back(row->CurrentlyDisplayedPlayer->Grade());
    }
    ASSERT_GE(grades.size(), 4u);
    EXPECT_TRUE(std::ranges::is_sorted(grades)) << ::testing::PrintToString(grades);
    EXPECT_TRUE(TextOf("unregisteredCount").starts_with("(")) << TextOf("unregisteredCount");
}

TEST_F(CraftingJourney, CopiesOfTheTargetArePassedOverWhenHigherOrWhileBpProtectsIt) {
    const std::string target = SeedClubAndTarget();
    std::string lower;
    std::string higher;
    LocalServer.Run([&](Sandbox::Backend& host) {
        auto& account = ServerAccount(host);
        const std::int64_t spid = Sandbox::Cards::Find(account, target)->Spid;
        // Both copies carry the target's Spid and stand on either side of its grade, 1 and 6
        // against 5, so the grade is what tells the accepted copy from the refused one.
        lower = Sandbox::Cards::Grant(host, account, {.Spid = spid, .Grade = 1, .State = Sandbox::Cards::Reserve})->Id;
        higher = Sandbox::Cards::Grant(host, account,
                                       {.Spid = spid, .Grade = TargetGrade + 1, .State = Sandbox::Cards::Reserve})
                     ->Id;
    });
    SignIn();
    OpenCraftingFor(target);
    // Scrolls until the card's row has been made.
    const auto rowOf = [&](const std::string& id) {
        const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
        // Looks at the rows already in sight first, then moves on by four places at a time and
        // gives the list three frames to make the rows there.
        for (int index = 0; index < 40; index += 4) {
            for (const auto& row : scroll->GetVisibleItems<CraftingTargetPlayerListItem>()) {
                if (row->CurrentlyDisplayedPlayer->ServerPlayerId() == id)
                    return row->GetNode();
            }
            scroll->GoToPosition(index);
            Step(3);
        }
        Fail("No row for the card.");
        // Gives the lambda a value on this path too; the test has been reported as failed by then.
        return Node();
    };
    const auto openMaterials = [&] {
        Tap("slot0");
        WaitForScreen("MaterialPlayersCraftingSelectionHalfPopup");
        Advance(500_ms);
    };

    openMaterials();
    // Before any protection, the lower copy can be chosen. That makes its loss of the checkbox
    // further down the work of the BP protection.
    EXPECT_TRUE(rowOf(lower).Find("checkbox").IsActive());
    EXPECT_TRUE(Button(rowOf(lower).Find("itemButton")).IsInteractable());
    EXPECT_FALSE(rowOf(higher).Find("checkbox").IsActive()) << "a higher copy cannot be spent on the target";
    Tap("confirmButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);

    // Set straight in the store, since how the protection is bought is not the subject here. The
    // popup is opened anew afterwards, so its rows are built with the protection in place.
    Stores().Dispatch(CraftBpProtectionAppliedAction{BpProtectionInfo{.ProtectionPercentage = 50}});
    openMaterials();
    EXPECT_FALSE(Button(rowOf(lower).Find("itemButton")).IsInteractable()) << "BP protection forbids a copy";
    EXPECT_FALSE(rowOf(lower).Find("checkbox").IsActive());
}

TEST_F(CraftingJourney, TheTargetPopupClosedWhileOpeningClosesOnceItHasOpened) {
    AskForATarget();
    // The close button is pressed in the first frame in which the popup is on top, while it still slides in.
    for (int frame = 0; frame < 300 && Screens().GetTopScreenName() != "TargetPlayerCraftingSelectionHalfPopup";
         ++frame)
        Step();
    // Raised on the button itself and not by a tap, so that the press falls in this very frame.
    Button(Find("closeButton")).Clicked().Invoke();
    // The popup may finish opening before it closes, which is why the wait has five seconds and
    // does not ask for the next frame.
    EXPECT_TRUE(RunUntil(IsOnThePreparation, 5_s));
}

/// A notice of the server's, which opens over whatever is changing, calls off a close on its way; the popup must
/// take the next one.
TEST_F(CraftingJourney, TheTargetPopupWhoseCloseANoticeCutShortDoesNotComeBack) {
    AskForATarget();
    WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
    Button(Find("closeButton")).Clicked().Invoke();
    // One frame is enough to set the closing in motion, and the check below makes sure that the
    // notice really arrives in the middle of it.
    Step();
    ASSERT_TRUE(Screens().IsNavigating()) << "the popup slides out";
    auto notice = GenericInfoPopupConfig::Message("$M_SEVER_ERROR_MESSAGE_2");
    notice.IsErrorPopup = true;
    // Opened on top of whatever is there and not awaited, as the test has to go on while the popup
    // makes its way in.
    Screens().OpenPopup(std::move(notice), Core::UI::PreviousPopupHandlingStrategy::Keep, true, true).Forget();
    WaitForScreen("GenericInfoPopup");
    TapText("Confirm");
    // Closing the notice must lead back to the preparation by itself or at least leave nothing in
    // its way: no popup open and no navigation still held up.
    EXPECT_TRUE(RunUntil(IsOnThePreparation, 5_s));
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_FALSE(Screens().IsNavigationBlocked());
}

TEST_F(CraftingJourney, HalfOfTheValueIsProtectedWithBpAtTheEventsDiscount) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    OpenItemPopup("bpProtectionButton");
    EXPECT_TRUE(IsShown("bpPanel"));
    EXPECT_FALSE(IsShown("itemList"));
    EXPECT_TRUE(IsShown("eventTargetInfo")) << "the seeded discount event covers the target's grade";
    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), target);
    // The full price is worked out without the discount and the half with 20 percent off it. Both
    // come from the client's own calculation, so this test is about which figures the panel feeds
    // into it.
    const std::string full = PlayerCraftingHandler::CalcBpProtectPrice(card->BasePrice().value(), 100, 100, 0);
    const std::string half = PlayerCraftingHandler::CalcBpProtectPrice(card->BasePrice().value(), 50, 100, 20);
    EXPECT_EQ(TextOf("fullProtectionPrice"), CurrencyFormatHandler::FormatCurrency(BigInteger::Parse(full), true));
    // A press adds ten percent, so five of them reach the 50 percent that the expected price and
    // the stored protection are about.
    for (int step = 0; step < 5; ++step)
        Tap("incrementButton");
    EXPECT_EQ(TextOf("needBp"), CurrencyFormatHandler::FormatCurrency(BigInteger::Parse(half), true));
    Screenshot("CraftBpProtectPanel");

    Tap("eventTargetInfoButton");
    WaitForScreen("CraftBpProtectionEventTargetInfoPopup");
    EXPECT_TRUE(ShowsText("20% off"));
    Screenshot("CraftBpProtectionEventTargetInfoPopup");
    Tap("closeButton");
    WaitForScreen("AdditionalCraftingItemSelectionHalfPopup");

    // Looking at the event's popup in between must not lose the share that was set, so it is
    // applied only now.
    Tap("applyButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    ASSERT_TRUE(Preparation().BpProtectionInfo);
    EXPECT_EQ(Preparation().BpProtectionInfo->ProtectionPercentage, 50);
}

TEST_F(CraftingJourney, BpProtectionIsRefusedBesideACopyOfTheTargetOrAProtectionItem) {
    const std::string target = SeedClubAndTarget();
    const std::string copy = GrantCopyOf(target, 1);
    SignIn();
    OpenCraftingFor(target);
    const Ref<ItemExpanded> shield = OwnedItemOf(ItemType::ItemTypePlayerCraftProtect);

    // A way to bring about each conflict, with the way to undo it. Choosing the copy is its own
    // opposite, since the second dispatch takes it off again; the item is cleared by an action
    // that carries none.
    const struct {
        std::function<void()> Choose;
        std::function<void()> Undo;
        const char* Status;
    } cases[] = {
        {[&] { Stores().Dispatch(CraftingMaterialPlayerSelectedAction{copy}); },
         [&] { Stores().Dispatch(CraftingMaterialPlayerSelectedAction{copy}); },
         "A copy of this player is among the materials."},
        {[&] { Stores().Dispatch(CraftLevelProtectionItemSelectedAction{shield}); },
         [&] { Stores().Dispatch(CraftLevelProtectionItemSelectedAction{}); }, "A protection item is already in use."},
    };
    for (const auto& refusal : cases) {
        refusal.Choose();
        Advance(500_ms);
        OpenItemPopup("bpProtectionButton");
        // The popup is opened by the BP button and the tab is tapped as well, so the status is
        // read on the BP page whichever page the popup began with.
        Tap("bpTabButton");
        Advance(300_ms);
        EXPECT_EQ(TextOf("statusText"), refusal.Status);
        EXPECT_FALSE(Button(Find("applyButton")).IsInteractable()) << refusal.Status;
        PressBack();
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        // The first conflict has to be gone before the second is set up, or its text could still
        // be the one shown.
        refusal.Undo();
        Advance(500_ms);
    }
}

/// A target that has left the account meanwhile is not crafted, and the screen still lets the user leave.
TEST_F(CraftingJourney, ACraftTappedAfterItsTargetLeftTheAccountSendsNothingAndTheScreenStillLeaves) {
    const std::string target = PrepareACraft(Sandbox::Crafting::Outcome::Success);
    ASSERT_TRUE(Button(Find("craftButton")).IsInteractable());
    const auto& players = Stores().GetState<PlayersState>();
    // Copies of the state's lists. The card has to be taken out of both, the server's records and
    // the client's expanded cards, or one of them would still know the target.
    ServerPlayerList servers = players.ServerPlayers;
    std::erase_if(servers, [&](const auto& card) { return card->Id == target; });
    PlayerList cards = players.Cards();
    std::erase_if(cards, [&](const auto& card) { return card->ServerPlayerId() == target; });
    Stores().Dispatch(PlayersUpdatedAction{.ServerPlayers = servers, .ExpandedPlayers = cards});
    Advance(300_ms);
    // The button stays usable although its card is gone, so the tap below reaches the craft's own
    // check and is not merely swallowed by a disabled button.
    ASSERT_TRUE(Button(Find("craftButton")).IsInteractable()) << "a tap gets through";

    Tap("craftButton");
    Advance(500_ms);
    EXPECT_TRUE(LocalServer.Requests("POST /player/craft/{version}").empty());
    // The process must not be left marked as started. That the back key works afterwards is the
    // outward sign of it.
    EXPECT_FALSE(Preparation().CraftingProcessStarted);
    PressBack();
    EXPECT_TRUE(RunUntil([] { return !IsOnThePreparation(); })) << "the back key still leaves";
}

/// The boost's end is told in days, then hours from two on, then minutes, the last ten of them in the warning colour,
/// and the final minute without a number.
TEST_F(CraftingJourney, TheBoostsEndIsToldInTheLargestWholeUnitAndWarnsInItsLastTenMinutes) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);

    // The extra minutes and seconds keep the cases clear of their limits while ChangeBoost lets
    // 300 ms pass. With 2 hours and 30 seconds left the text still says 2 hours, and 1 hour, 59
    // minutes and 30 seconds are told as 119 minutes, because hours begin at two.
    const struct {
        TimeSpan Left;
        const char* Shown;
        bool Urgent;
    } cases[] = {
        {TimeSpan::FromDays(3) + 1_h, "Ends in 3 days", false},
        {23_h + 30_min, "Ends in 23 hours", false},
        {2_h + 30_s, "Ends in 2 hours", false},
        {1_h + 59_min + 30_s, "Ends in 119 minutes", false},
        {1_h + 30_min + 30_s, "Ends in 90 minutes", false},
        {10_min + 30_s, "Ends in 10 minutes", true},
        {70_s, "Ends in under a minute", true},
    };
    for (const auto& end : cases) {
        // Taken afresh for each case from the synchronized clock, as time moves on with the frames
        // of the case before.
        const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
        ChangeBoost([&](Server::EventInstance& event) { event.Meta->EndAt = now + end.Left; });
        EXPECT_EQ(TextOf("remainTimeText"), end.Shown);
        EXPECT_EQ(Find("remainTimeText").Get("urgent").ToBool(), end.Urgent) << end.Shown;
    }
}

TEST_F(CraftingJourney, TheBoostsUsesAreCountedForTheDayForTheWholeEventOrNotAtAll) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    // With two uses counted, a limit of five leaves 5 - 2 = 3. The refresh decides whether these
    // are called today's, and having no limit takes the number away. The last case has a rate of
    // zero and still tells its uses.
    const struct {
        std::optional<std::int64_t> Limit;
        const char* Refresh;
        std::int64_t BoostRate;
        const char* Shown;
    } cases[] = {
        {5, "daily", 20, "Boost uses left today: 3"},
        {5, "none", 20, "Boost uses left: 3"},
        {std::nullopt, "daily", 20, "Boost: unlimited uses"},
        {5, "daily", 0, "Boost uses left today: 3"},
    };
    for (const auto& uses : cases) {
        ChangeBoost([&](Server::EventInstance& event) {
            event.Count = 2;
            event.Meta->Refresh = uses.Refresh;
            // ChangeBoost copies the event and its Meta but not the CraftBoost beneath them.
            // Without a copy of it here, the change would be written into the object that the
            // store still holds.
            auto boost = RefOf(Server::CraftBoost(*event.Meta->CraftBoost));
            boost->LimitCount = uses.Limit;
            boost->BoostRate = uses.BoostRate;
            event.Meta->CraftBoost = boost;
        });
        EXPECT_EQ(TextOf("boostDescriptionText"), uses.Shown);
        // A boost of nothing is no boost: its rate and its end are not told, and its line is dimmed.
        const bool active = uses.BoostRate > 0;
        // The two texts and the line's state must agree, so they are compared with the same value
        // and not only looked for when the boost is on.
        EXPECT_EQ(IsShown("boostRateText"), active) << uses.Shown;
        EXPECT_EQ(IsShown("remainTimeText"), active) << uses.Shown;
        EXPECT_EQ(Find("boostLine").Get("active").ToBool(), active) << uses.Shown;
        if (active)
            EXPECT_EQ(TextOf("boostRateText"), "+20%");
    }
}

/// A material's card shows in its slot once it is drawn; taken off while it may still be drawing, it leaves the slot
/// empty for good.
TEST_F(CraftingJourney, AMaterialsCardShowsInItsSlotOnceDrawnAndNotAfterItWasTakenOff) {
    const std::string target = SeedClubAndTarget();
    // A card rated clear of the target's 92 to 96, so it is an ordinary material and not a copy of
    // the target.
    const std::string material = Seed(70, 80, 1);
    SignIn();
    OpenCraftingFor(target);
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{material});
    ASSERT_TRUE(RunUntil([this] { return IsShown("slot0/playerCard"); }));
    EXPECT_FALSE(IsShown("slot0/plusIndicator"));
    Screenshot("CraftingPreparationScreen-material");

    // The same action chooses and lets go in turn. The test goes on, off, on, then off again one
    // frame later.
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{material});
    ASSERT_TRUE(RunUntil([this] { return !IsShown("slot0/playerCard"); }));
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{material});
    // A single frame, so that the card is taken off while its picture may still be on its way.
    Skip(TestEngine::FrameLength);
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{material});
    // Gives a late picture a whole second to turn up in the slot, which it must not do.
    Advance(1_s);
    EXPECT_TRUE(Preparation().MaterialPlayersInformation.empty());
    EXPECT_FALSE(IsShown("slot0/playerCard"));
    EXPECT_TRUE(IsShown("slot0/plusIndicator"));
}

/// Once every event has ended the server's list comes empty, and the boost with its rate goes with them.
TEST_F(CraftingJourney, AnEmptyListOfEventsLeavesNoBoostOnTheOdds) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    // Both must be there to begin with, or their absence afterwards would prove nothing.
    ASSERT_TRUE(Stores().GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent);
    ASSERT_TRUE(IsShown("boostRateText"));

    // The default action carries empty lists, the same state as when the last event has ended.
    Stores().Dispatch(EventsSortedUpdateAction{});
    Advance(300_ms);
    EXPECT_FALSE(Stores().GetState<CraftingPreparationDerivativeState>().HighestBoostingEvent);
    EXPECT_FALSE(IsShown("boostRateText"));
    EXPECT_FALSE(Find("boostLine").Get("active").ToBool());
    Screenshot("CraftingPreparationScreen-noBoost");
}

/// A protection item spent beside a copy of the target would guard a card that the copy already guards: the craft asks
/// first, and each way of saying no leaves it unsent and ready to be asked again.
TEST_F(CraftingJourney, AShieldBesideACopyOfTheTargetAsksFirstAndEveryNoLeavesTheCraftReady) {
    PrepareBesideACopy(Sandbox::Crafting::Outcome::Success);
    // With the copy already among the materials, the item makes the second protection that the
    // question is about.
    Stores().Dispatch(CraftLevelProtectionItemSelectedAction{OwnedItemOf(ItemType::ItemTypePlayerCraftProtect)});
    ASSERT_TRUE(RunUntil([this] { return Button(Find("craftButton")).IsInteractable(); }));
    // The copy wears the restore look, and the guide under the strip turns through what a copy does.
    EXPECT_TRUE(IsShown("restoreHintIcon"));
    Find("slot0/playerCard/restoreAction");
    // The guide is read at once and then every 2.1 seconds, four times in all. The fourth must
    // equal the first, which shows that three texts take turns.
    std::vector<std::string> guides{TextOf("hintDescriptionText")};
    for (int turn = 0; turn < 3; ++turn) {
        Advance(2100_ms);
        guides.push_back(TextOf("hintDescriptionText"));
    }
    EXPECT_EQ(guides.at(0), "A copy of the same player keeps the grade if the upgrade fails.");
    EXPECT_EQ(guides.at(1), "Only one copy of the same player counts for protection.");
    EXPECT_TRUE(guides.at(2).starts_with("Grades +")) << guides.at(2);
    EXPECT_EQ(guides.at(3), guides.at(0));
    Screenshot("CraftingPreparationScreen-copy");
    const std::string route = "POST /player/craft/{version}";

    // Three ways out of the same question. They are tried one after another on one preparation, so
    // each also checks that the one before left it in order.
    const struct {
        const char* Way;
        std::function<void()> SayNo;
    } refusals[] = {
        {"cancel", [&] { Tap("cancelButton"); }},
        {"close", [&] { Tap("closeButton"); }},
        {"back key", [&] { PressBack(); }},
    };
    for (const auto& refusal : refusals) {
        Tap("craftButton");
        WaitForScreen("GenericInfoPopup");
        EXPECT_TRUE(IsShown("confirmButton")) << refusal.Way;
        refusal.SayNo();
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        Advance(300_ms);
        EXPECT_TRUE(Button(Find("craftButton")).IsInteractable()) << refusal.Way;
        EXPECT_TRUE(LocalServer.Requests(route).empty()) << refusal.Way;
        EXPECT_FALSE(Preparation().CraftingProcessStarted) << refusal.Way;
    }

    // Counted before the craft that is confirmed; the figure must be the same at the end, because
    // the copy does the work and the item is not spent.
    const std::int64_t shields = HeldInAll(ItemType::ItemTypePlayerCraftProtect);
    Tap("craftButton");
    WaitForScreen("GenericInfoPopup");
    Screenshot("CraftingPreparationScreen-shieldBesideACopy");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    // The copy's protection is told on the card while the clip plays, and stays told.
    ASSERT_TRUE(RunUntil([this] { return IsShown("progressStageSkipButton"); }));
    EXPECT_TRUE(IsShown("sameSpIdProtectionTransform"));
    Screenshot("CraftingResultScreen-progress");
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    EXPECT_TRUE(IsShown("sameSpIdProtectionTransform"));
    // One request in all: the three refusals sent nothing and the confirmation did not send the
    // craft twice.
    EXPECT_EQ(LocalServer.Requests(route).size(), 1U);
    EXPECT_EQ(HeldInAll(ItemType::ItemTypePlayerCraftProtect), shields) << "the warning says the item is kept";
}

TEST_F(CraftingJourney, ACardsOwnRateOfZeroShowsTheGeneralRateThatItsPriceUses) {
    const std::string target = SeedClubAndTarget();
    std::int64_t spid = 0;
    // The answer below has to name the target's own Spid, which is known only once the card has
    // been seeded.
    LocalServer.Run([&](Sandbox::Backend& host) { spid = Sandbox::Cards::Find(ServerAccount(host), target)->Spid; });
    LocalServer.Answer(
        "GET /player/craft/bp/protection/config/{spid}",
        {.Body = R"({"result": true, "timestamp": 1, "resources": [{"resource": "CraftProtectionSpidConfig",
                           "body": {"spid": )" +
                 std::to_string(spid) + R"(, "grade": {"5": 0}}}]})"});
    SignIn();
    OpenCraftingFor(target);
    // The config is waited for, so that the panel is opened with the zero already known and not
    // before it has arrived.
    ASSERT_TRUE(RunUntil([&] { return Preparation().GetCraftProtectionSpidConfig(spid) != nullptr; }));
    OpenItemPopup("bpProtectionButton");
    EXPECT_EQ(TextOf("fullProtectionGuideText"), "Full protection costs 100% of the player's value.");
    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), target);
    // At the general rate of 100 percent, full protection costs just what the card is worth. Taken
    // at its word, the zero would have made it free.
    EXPECT_EQ(TextOf("fullProtectionPrice"), CurrencyFormatHandler::FormatCurrency(card->BasePriceValue(), true));
    EXPECT_TRUE(IsShown("fullProtectionIcon"));
}

// Without a card to protect, full protection says that it is out of reach, and no BP sign stands before the words.
TEST_F(CraftingJourney, FullProtectionOutOfReachIsToldInWordsWithoutAPriceSign) {
    // The club is seeded without the extra card, and the preparation is opened from the management
    // tab, which leaves its target empty.
    user = SeedClub(LocalServer);
    EnterHub();
    Tap("managementTab");
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    OpenItemPopup("bpProtectionButton");
    EXPECT_EQ(TextOf("fullProtectionPrice"), "Not available for this player");
    EXPECT_FALSE(IsShown("fullProtectionIcon"));
    Screenshot("BpCraftProtectPanel-noTarget");
}

// A failure at +1 lowers nothing, so no protection, by item or with BP, is offered there; from +2 both are.
TEST_F(CraftingJourney, NoProtectionIsOfferedToACardThatAFailureCannotLower) {
    user = SeedClub(LocalServer);
    // The same bounds serve for both cards, so the grade is what sets them apart: 1 has nothing to
    // lose, 2 has.
    const std::string lowest = Seed(92, 96, 1);
    const std::string above = Seed(92, 96, 2);
    SignIn();
    OpenCraftingFor(lowest);
    EXPECT_FALSE(Button(Find("protectionButton")).IsInteractable());
    EXPECT_EQ(TextOf("protectionButton/counter"), "0");
    EXPECT_FALSE(Button(Find("bpProtectionButton")).IsInteractable());
    // Leaves the preparation of the first card and takes the second from the list, so that the
    // buttons are worked out again for a new target.
    PressBack();
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    CraftFromThePlayerList(above);
    Advance(500_ms);
    EXPECT_TRUE(Button(Find("protectionButton")).IsInteractable());
    // The items were in the account the whole time; the counter tells how many fit the target,
    // which is why it goes from 0 to 3 with the card.
    EXPECT_EQ(TextOf("protectionButton/counter"), "3");
    EXPECT_TRUE(Button(Find("bpProtectionButton")).IsInteractable());
}

// With BP protection switched off by the server only the items protect, and they have one button.
TEST_F(CraftingJourney, WithBpProtectionSwitchedOffTheItemsAreOfferedByOneProtectionButton) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    // Put in place after signing in and before the preparation opens, which is when the buttons
    // are laid out. Retry and protection are switched on by name, and BP protection is not
    // mentioned.
    Core::ServiceLocator::Get<FeatureSetHandler>().Initialize(
        ParseJson<Json>(R"({"craft": {"retry": true, "protect": true}, "playerlock": true, "bp_conversion": true})"));
    OpenCraftingFor(target);
    Advance(300_ms);
    int protectionButtons = 0;
    // A button counts only if it is shown and bears the word, so a hidden one does not, whatever
    // its label says.
    for (const char* button : {"protectionButton", "bpProtectionButton"})
        protectionButtons += IsShown(button) && TextOf(std::string(button) + "/label") == "Protection" ? 1 : 0;
    EXPECT_EQ(protectionButtons, 1);
    EXPECT_FALSE(IsShown("bpProtectionButton"));
    EXPECT_TRUE(IsShown("retryButton"));
    Screenshot("CraftingPreparationScreenWithoutBpProtection");
    OpenItemPopup("protectionButton");
    EXPECT_TRUE(IsShown("itemList"));
    EXPECT_FALSE(IsShown("tabBar")) << "no BP tab to switch to";
}

TEST_F(CraftingJourney, TheProtectionListShowsItsItemsAndNothingFoundOnlyWhenEmpty) {
    const std::string target = SeedClubAndTarget();
    // Only a protection item without a reward: the new account's Grade Shields are taken away.
    LocalServer.Run([&](Sandbox::Backend& host) {
        // Taken from the inventory on the server before signing in, so the client never sees them
        // and the list is built from what is left.
        std::erase_if(ServerAccount(host).Edit<Sandbox::Items::Inventory>().Items,
                      [](const auto& item) { return item->Itemcode == Sandbox::Crafting::ProtectionItem; });
    });
    LocalServer.Answer("GET /player/craft/bp/protection/config",
                       {.Body = R"({"result": true, "timestamp": 1, "resources": [{"resource": "CraftProtectionConfig",
                           "body": {"version": 1, "config": {"grade": {"min": 1, "max": 9}, "rate": 100}}}]})"});
    SignIn();
    OpenCraftingFor(target);
    // Without a protection item the line has no page to open, and offers none.
    EXPECT_EQ(TextOf("custodyText"), "No protection");
    EXPECT_FALSE(IsShown("custodyArrow"));
    OpenItemPopup("protectionButton");
    EXPECT_TRUE(IsShown("itemList"));
    EXPECT_FALSE(IsShown("bpPanel"));
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    // One row, because the shields were removed and the guard alone fits the target.
    ASSERT_EQ(scroll->GetCreatedItems().size(), 1u) << "the protection item fits the target";
    EXPECT_FALSE(IsShown("noItemsFound")) << "the item brings no reward, but it is listed";
    Screenshot("AdditionalCraftingItemSelectionHalfPopupProtection");

    // Goes to the BP page and back, so that the item is used from a list that was hidden in
    // between.
    Tap("bpTabButton");
    Advance(300_ms);
    EXPECT_TRUE(IsShown("bpPanel"));
    Tap("protectionTabButton");
    Advance(300_ms);
    UseRow(scroll->GetCreatedItems().begin()->second->GetNode());
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    ASSERT_TRUE(Preparation().ProtectionItem);

    // The whole line opens the item's page, its words as well as its arrow.
    Tap("custodyText");
    WaitForScreen("CraftLevelProtectionPopup");
    EXPECT_EQ(TextOf("itemName"), "Grade Guard");
    EXPECT_EQ(TextOf("ovrText"), "All");
    EXPECT_EQ(TextOf("dateText"), "No time limit");
    // The page has buttons when it asks whether to use an item, as for a retry. The protection
    // item is already chosen here, so there is nothing to confirm.
    EXPECT_FALSE(IsShown("buttonsContainer")) << "a protection item asks nothing";
    Screenshot("CraftLevelProtectionPopupProtection");
}

TEST_F(CraftingJourney, TheItemPopupShowsEachConstraintAsItIsBounded) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    // A real item of the account serves as the pattern; only its constraints are replaced below.
    const Ref<ItemExpanded> retry = OwnedItemOf(ItemType::ItemTypePlayerCraftRetry);
    std::vector<std::int64_t> seven;
    // The index goes round the list of classes, so seven entries come out even if the world has
    // fewer classes than that.
    for (std::size_t index = 0; seven.size() < 7; ++index)
        seven.push_back(Sandbox::World::Classes().at(index % Sandbox::World::Classes().size()).ClassId);
    const std::vector<std::int64_t> six(seven.begin(), seven.begin() + 6);
    // Seven classes are told as a number and six are drawn one by one. A price from 0 to 500 reads
    // as an upper limit, and one from 1,000 without an end as a lower limit.
    const struct {
        std::vector<std::int64_t> Classes;
        std::optional<std::int64_t> PriceMin, PriceMax;
        bool ShowsClassCount;
        const char* Price;
    } cases[] = {
        {seven, 0, 500, true, "500 BP or less"},
        {six, 1000, std::nullopt, false, "1,000 BP or more"},
    };
    for (const auto& item : cases) {
        // The static row is copied before it is changed, so that the item in the client's own list
        // keeps its constraints.
        auto row = MakeRef<Server::StaticITEM>(*retry->StaticItem);
        row->Constraints =
            RefOf(Server::Constraints{.Price = RefOf(Server::Constraint{item.PriceMin, item.PriceMax}),
                                      .Class = RefOf(Server::ConstraintClass{.Whitelist = item.Classes})});
        Stores().Dispatch(CraftRetryItemSelectedAction{MakeRef<ItemExpanded>(retry->ServerItem, row)});
        // The first choice opens the popup; it shows the second in place.
        WaitForScreen("CraftLevelProtectionPopup");
        Advance(300_ms);
        // The two ways of showing the classes exclude each other. The icon "class5" is the sixth,
        // counted from 0, so it is there only if all six are drawn.
        EXPECT_EQ(IsShown("classButton"), item.ShowsClassCount) << item.Classes.size();
        EXPECT_EQ(IsShown("class5"), !item.ShowsClassCount) << item.Classes.size();
        if (item.ShowsClassCount)
            EXPECT_EQ(TextOf("classText"), "7 classes");
        EXPECT_EQ(TextOf("priceText"), item.Price);
        EXPECT_TRUE(IsShown("buttonsContainer")) << "a retry item asks before it is used";
    }
    Screenshot("CraftLevelProtectionPopupRetry");
}

// Grade Shields and Guards keep +2 and above: a +1 card's protection button is dimmed and says so, lest the player
// think the items gone.
TEST_F(CraftingJourney, AFirstGradeCardsProtectionButtonSaysWhyNoneOfTheItemsFits) {
    user = SeedClub(LocalServer);
    const std::string target = Seed(92, 96, 1);
    SignIn();
    OpenCraftingFor(target);
    Advance(300_ms);
    EXPECT_EQ(TextOf("protectionButton/counter"), "0");
    // The button is off and the counter at zero for the grade's sake; the reason beside them is
    // what tells the player so.
    EXPECT_FALSE(Button(Find("protectionButton")).IsInteractable());
    EXPECT_EQ(TextOf("protectionButton/reason"), "For +2 and up");
    EXPECT_FALSE(IsShown("retryButton/reason")) << "a retry item fits a +1 card";
    Screenshot("CraftingPreparationScreenFirstGrade");
}

TEST_F(CraftingJourney, AFailureUnderAShieldKeepsTheGradeAndAPlainOneOffersTheRetries) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    ChooseMaterials(2);
    const Ref<ItemExpanded> shield = OwnedItemOf(ItemType::ItemTypePlayerCraftProtect);
    Stores().Dispatch(CraftLevelProtectionItemSelectedAction{shield});
    // Forced just before the craft and kept by the account, so both crafts of this test fail: the
    // first under the shield, the second without it.
    Force(Sandbox::Crafting::Outcome::Failure);
    Advance(300_ms);
    // The protection's line now offers its page, and the column still holds the button whole on a phone's screen.
    EXPECT_TRUE(IsShown("custodyArrow"));
    EXPECT_GE(Find("craftButton").Rect().WorldBounds().Min.Y, Stage::SafeArea().Min.Y);
    Screenshot("CraftingPreparationScreenWithProtection");

    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    // The caption of the grade kept stands only under the card that kept it, never under the one that fell.
    std::set<std::string> captionedCards;
    double recovered = 0;
    // One wait gathers the widest turn and the cards under which the caption was seen. Both exist
    // only while the clip plays and could not be read after it.
    ASSERT_TRUE(RunUntil([&] {
        recovered = std::max(recovered, std::abs(Find("animationPlayer").Get("turn").As<double>()));
        if (IsShown("restorationText"))
            captionedCards.insert(TextOf("progressPlayerCard"));
        return IsShown("resultStageSkipButton");
    }));
    // The cards swap during the clip, so a caption shown too early would have added the fallen
    // card's text to the set. Only that of the card left at the end may be in it.
    EXPECT_EQ(captionedCards, std::set{TextOf("progressPlayerCard")});
    EXPECT_GT(recovered, 60) << "the card turns as the cards swap";
    EXPECT_LE(recovered, 90);
    EXPECT_EQ(TextOf("resultText"), "Grade protected");
    Screenshot("CraftingResultScreenProtected");
    EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), target)->Grade(), TargetGrade);
    Tap("resultStageSkipButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    // The second craft needs the points and the requirement worked out anew; without them the
    // popup would have no materials to offer.
    ASSERT_TRUE(
        RunUntil([] { return !Preparation().MaterialPoints->IsEmpty() && Preparation().RequirementPoints > 0; }));

    ChooseMaterials(2);
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    const double failed = PlayTheClipAndMeasureTheTurn();
    EXPECT_GT(failed, 60);
    EXPECT_LE(failed, 90);
    EXPECT_EQ(TextOf("resultText"), "Upgrade failed");
    EXPECT_EQ(TextOf("restoreCountText"), "Retry items you can use: 2");
    // From 5 to 4: the shield went with the first craft and nothing protected the second.
    EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), target)->Grade(), TargetGrade - 1);
    Screenshot("CraftingResultScreenFailed");
}

// An item that runs out says how long it has left on its row while the row is not chosen, and its date in its hint.
TEST_F(CraftingJourney, AnExpiringShieldTellsItsTimeLeftOnItsRowAndItsEndInItsHint) {
    const std::string target = SeedClubAndTarget();
    // Five days and two hours, so that the time the test takes does not bring the row below "5 d
    // left".
    LocalServer.Run([&](Sandbox::Backend& host) {
        for (auto& item : ServerAccount(host).Edit<Sandbox::Items::Inventory>().Items)
            if (item->Itemcode == Sandbox::Crafting::ProtectionItem)
                item->ExpireAt = DateTime::UtcNow().AddDays(5).AddHours(2);
    });
    SignIn();
    OpenCraftingFor(target);
    OpenItemPopup("protectionButton");
    const auto rows = Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems();
    // Finds a row by its label, as the order of the items in the list is not what the test is
    // about. A missing name is reported before the iterator is used.
    const auto rowNamed = [&](const std::string& name) {
        const auto row = std::ranges::find_if(rows, [&](const auto& created) {
            return Text(created.second->GetNode().Find("nameLabel")).GetText() == name;
        });
        if (row == rows.end())
            Fail("No row of " + name);
        return row->second->GetNode();
    };
    const Node shield = rowNamed("Grade Shield");
    EXPECT_TRUE(shield.Find("expireLabel").IsActive());
    EXPECT_EQ(Text(shield.Find("expireLabel")).GetText(), "5 d left");
    EXPECT_FALSE(rowNamed("Grade Guard").Find("expireLabel").IsActive()) << "the guard has no end";
    Screenshot("AdditionalCraftingItemSelectionHalfPopupExpiring");

    Tap(shield.Find("hintButton"));
    Advance(300_ms);
    EXPECT_TRUE(IsShown("itemDetail"));
    // Looks only for the year, worked out in local time as the hint has it, and so does not depend
    // on how the date is written.
    EXPECT_NE(TextOf("itemDetail").find(std::to_string(DateTime::UtcNow().AddDays(5).AddHours(2).ToLocalTime().Year())),
              std::string::npos)
        << TextOf("itemDetail");
    Screenshot("ProtectRetryHintPopupExpiring");

    // Chosen, the row offers its button in the place of its time.
    TapAt({20, 20});
    Advance(300_ms);
    Tap(shield);
    Advance(300_ms);
    // The time and the button share one place on the row, so one must go when the other comes.
    EXPECT_FALSE(shield.Find("validityContainer").IsActive());
    EXPECT_TRUE(shield.Find("buttonContainer").IsActive());
}

// A bound card's result wears the bound look behind its card; any other card's the plain one.
TEST_F(CraftingJourney, ABoundTargetsResultWearsTheBoundLook) {
    const std::string target = SeedClubAndTarget();
    // Set on the server before signing in, so the client holds the card as bound from the start.
    LocalServer.Run([&](Sandbox::Backend& host) { Sandbox::Cards::Edit(ServerAccount(host), target).Bound = true; });
    Force(Sandbox::Crafting::Outcome::Success);
    SignIn();
    OpenCraftingFor(target);
    ChooseMaterials(2);
    Advance(500_ms);
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    ASSERT_TRUE(RunUntil([this] { return IsShown("progressStageSkipButton"); }));
    Tap("progressStageSkipButton");
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    EXPECT_TRUE(IsShown("boundIcon"));
    // There are two overlays for the result and just one may be shown. The plain one is checked as
    // well, since both at once would lie on top of each other.
    EXPECT_TRUE(IsShown("cardBackgroundOverlayWithBoundIcon"));
    EXPECT_FALSE(IsShown("cardBackgroundOverlay"));
    Screenshot("CraftingResultScreenBound");
}

// A failure beside a copy of the target is a restore: the clip tells of it, the card keeps its grade, and the
// retries are offered.
TEST_F(CraftingJourney, AFailureBesideACopyRestoresTheGradeAndSaysSo) {
    const std::string target = PrepareBesideACopy(Sandbox::Crafting::Outcome::Failure);
    ASSERT_TRUE(RunUntil([this] { return Button(Find("craftButton")).IsInteractable(); }));
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    std::string caption;
    // The caption is noted while the clip runs, because it is not certain to be there still when
    // the button shows that the clip has ended.
    ASSERT_TRUE(RunUntil([&] {
        if (IsShown("restorationText"))
            caption = TextOf("restorationText");
        return IsShown("resultStageSkipButton");
    }));
    EXPECT_EQ(caption, "Grade restored");
    EXPECT_EQ(TextOf("resultText"), "Upgrade failed, grade restored");
    // The forced failure would have cost a grade; the copy among the materials is what keeps it at
    // 5.
    EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), target)->Grade(), TargetGrade);
    EXPECT_TRUE(IsShown("additionalInfoSection")) << "no retry and no protection item: the retries are offered";
    Screenshot("CraftingResultScreenRestored");
}

TEST_F(CraftingJourney, ACriticalSuccessSaysSoAndRaisesTheGradeFurther) {
    const std::string target = PrepareACraft(Sandbox::Crafting::Outcome::Critical);
    Advance(500_ms);
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    // The clip is left to play to its end here and is not skipped.
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    EXPECT_EQ(TextOf("resultText"), "Critical success!");
    const std::int64_t grade = FindPlayer(Stores().GetState<PlayersState>().Cards(), target)->Grade();
    EXPECT_GT(grade, TargetGrade + 1);
    // The text tells the whole gain: a card that goes from 5 to 7 shows "+2".
    EXPECT_EQ(TextOf("resultPlayerInfo/craftLevelContainer/additionalText"), "+" + std::to_string(grade - TargetGrade));
    Screenshot("CraftingResultScreenCritical");
}

TEST_F(CraftingJourney, AShieldThatASuccessDidNotNeedLeavesTheRewardOfItsRow) {
    PrepareACraft(Sandbox::Crafting::Outcome::Success);
    // Counted by item code and not by kind, because the reward has to be told from the other retry
    // items.
    const std::int64_t shields = HeldInAll(Sandbox::Crafting::ProtectionItem);
    const std::int64_t tickets = HeldInAll(Sandbox::Crafting::RetryItem);

    OpenItemPopup("protectionButton");
    const auto rows = Find("list").GetComponent<AdaptiveScroll>()->GetCreatedItems();
    const auto row = std::ranges::find_if(rows, [](const auto& created) {
        return Text(created.second->GetNode().Find("nameLabel")).GetText() == "Grade Shield";
    });
    ASSERT_NE(row, rows.end());
    const Node shield = row->second->GetNode();
    Tap(shield.Find("hintButton"));
    Advance(300_ms);
    EXPECT_TRUE(IsShown("rewardItemDisplay")) << "the item's hint names what a success leaves";
    Screenshot("ProtectRetryHintPopupReward");
    // Closes the hint, which would otherwise lie over the row that is used next.
    TapAt({20, 20});
    Advance(300_ms);
    UseRow(shield);
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    ASSERT_TRUE(Preparation().ProtectionItem);
    Tap("custodyButton");
    WaitForScreen("CraftLevelProtectionPopup");
    EXPECT_EQ(TextOf("rewardNameText"), "Upgrade Retry Ticket");
    // The name could be in the text and still be squeezed to nothing on the page, so its width is
    // checked too.
    EXPECT_GT(Find("rewardNameText").Rect().WorldBounds().Size().X, 200) << "the name has room to be read";
    EXPECT_EQ(TextOf("rewardCountText"), "x1");
    Screenshot("CraftLevelProtectionPopupReward");
    PressBack();
    WaitForScreen(ScreenNames::CraftingPreparationScreen);

    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    EXPECT_EQ(TextOf("resultText"), "Upgrade successful!");
    // The reward takes the place that the retries have after a failure, so just one of the two
    // sections is up.
    ASSERT_TRUE(IsShown("rewardSectionTransform"));
    EXPECT_FALSE(IsShown("restoreSectionTransform"));
    EXPECT_EQ(TextOf("rewardNameText"), "Upgrade Retry Ticket");
    Tap("rewardSectionTransform");
    Advance(300_ms);
    EXPECT_EQ(TextOf("rewardHintName"), "Upgrade Retry Ticket");
    EXPECT_EQ(TextOf("rewardHintCount"), "×1");
    // With the reward's section the column still fits: Confirm keeps the frame's margin below it, as without.
    EXPECT_LE(Find("resultStageSkipButton").Rect().WorldBounds().Max.Y, Stage::CanvasSize().Y - 48);
    Screenshot("CraftingResultScreenReward");
    // The shield is spent even though the craft succeeded, and its reward comes in return: one
    // shield fewer, one ticket more.
    EXPECT_EQ(HeldInAll(Sandbox::Crafting::ProtectionItem), shields - 1);
    EXPECT_EQ(HeldInAll(Sandbox::Crafting::RetryItem), tickets + 1);
}

TEST_F(CraftingJourney, ARetryAfterAFailureCountsItsTriesDownAndEndsWithoutASecondOffer) {
    const std::string target = PrepareACraft(Sandbox::Crafting::Outcome::Failure);
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    ASSERT_TRUE(Button(Find("restoreButton")).IsInteractable());

    // Counts the whole kind, so that spending the triple item shows as one item fewer although it
    // stands for three tries.
    const std::int64_t before = HeldInAll(ItemType::ItemTypePlayerCraftRetry);
    const auto items = Stores().GetState<ItemsState>().ExpandedItems.Get();
    const auto triple = std::ranges::find(items, Sandbox::Crafting::TripleRetryItem, &ItemExpanded::ItemCode);
    ASSERT_NE(triple, items.end());
    OpenItemPopup("restoreButton");
    // The retry items have no tabs to switch between, so the sheet is as tall as their rows, not the screen.
    EXPECT_LT(RoomBelowTheRowsOf("list"), 40);
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    const auto rows = scroll->GetCreatedItems();
    const auto row = std::ranges::find_if(rows, [&](const auto& created) {
        // The rows show names and no codes, so the item's own name is what leads from the
        // account's item to its row.
        return Text(created.second->GetNode().Find("nameLabel")).GetText() == (*triple)->Name();
    });
    ASSERT_NE(row, rows.end()) << "the triple retry item is listed";
    Screenshot("AdditionalCraftingItemSelectionHalfPopupRetry");
    const Node chosen = row->second->GetNode();
    Tap(chosen.Find("hintButton"));
    Advance(300_ms);
    EXPECT_EQ(TextOf("itemDetail"), "Retries: 3") << "the conditions are drawn, not spelled out as markup";
    Screenshot("ProtectRetryHintPopup");
    TapAt({20, 20});
    Advance(300_ms);
    UseRow(chosen);
    WaitForScreen("CraftLevelProtectionPopup");
    Advance(300_ms);
    ASSERT_TRUE(Preparation().RetryItem);
    EXPECT_EQ(Preparation().RetryItem->ItemCode(), Sandbox::Crafting::TripleRetryItem);
    Tap("confirmButton");

    std::vector<std::string> counts;
    // Notes the count whenever it changes and passes over the frames in which it stays the same,
    // so the three tries leave three entries.
    ASSERT_TRUE(RunUntil([&] {
        if (IsShown("retryAdditionalInfoTransform")) {
            const std::string text = TextOf("retryAmountAdditionalInfoText");
            if (counts.empty() || counts.back() != text)
                counts.push_back(text);
        }
        // The first craft's result already shows this button. Without asking for a count as well,
        // the wait could end before the retry had begun.
        return IsShown("resultStageSkipButton") && !counts.empty();
    }));
    EXPECT_EQ(counts, (std::vector<std::string>{"Tries left: 2", "Tries left: 1", "Tries left: 0"}));
    EXPECT_EQ(TextOf("resultText"), "Upgrade failed");
    EXPECT_FALSE(IsShown("additionalInfoSection")) << "no second retry offer";
    EXPECT_EQ(HeldInAll(ItemType::ItemTypePlayerCraftRetry), before - 1);
    Screenshot("CraftingResultScreenRetried");
}

TEST_F(CraftingJourney, TheRestoreButtonListsTheRetryItemsAndTheChosenOneAsksBeforeItIsUsed) {
    PrepareACraft(Sandbox::Crafting::Outcome::Failure);
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    ASSERT_TRUE(RunUntil([this] { return IsShown("resultStageSkipButton"); }));
    // Read after the failed craft and before the retry, so that the retry alone accounts for the
    // difference.
    const std::int64_t before = HeldInAll(ItemType::ItemTypePlayerCraftRetry);

    OpenItemPopup("restoreButton");
    EXPECT_EQ(TextOf("title"), "Retry items");
    EXPECT_FALSE(IsShown("tabBar")) << "after a failed craft only the retry list is offered";
    EXPECT_TRUE(IsShown("retrySortButton"));
    const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
    ASSERT_FALSE(scroll->GetCreatedItems().empty());
    Screenshot("AdditionalCraftingItemSelectionHalfPopupRetry");
    UseRow(scroll->GetCreatedItems().begin()->second->GetNode());
    WaitForScreen("CraftLevelProtectionPopup");
    EXPECT_TRUE(IsShown("buttonsContainer"));
    Tap("confirmButton");
    // The button was there before the retry too. It is the missing offer that tells the new result
    // from the old one.
    ASSERT_TRUE(RunUntil([this] {
        return Screens().GetTopScreenName() == ScreenNames::CraftingResultScreen && IsShown("resultStageSkipButton") &&
               !IsShown("additionalInfoSection");
    }));
    EXPECT_EQ(HeldInAll(ItemType::ItemTypePlayerCraftRetry), before - 1);
}

// Only full protection keeps the grade; a share of it pays back that share of what the failure takes.
TEST_F(CraftingJourney, FullBpProtectionKeepsTheGradeOfAFailureAndCostsItsShownPrice) {
    const std::string target = PrepareACraft(Sandbox::Crafting::Outcome::Failure);
    OpenItemPopup("bpProtectionButton");
    // Ten presses of ten percent each lead to the full share, as the text below confirms.
    for (int step = 0; step < 10; ++step)
        Tap("incrementButton");
    EXPECT_EQ(TextOf("valueText"), "100%");
    Tap("applyButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    Advance(300_ms);
    EXPECT_EQ(TextOf("custodyText"), "100% of the value protected with BP");
    EXPECT_FALSE(IsShown("custodyArrow"));
    Screenshot("CraftingPreparationScreenWithBpProtection");

    const auto card = FindPlayer(Stores().GetState<PlayersState>().Cards(), target);
    ASSERT_TRUE(card);
    const auto& preparation = Preparation();
    // The price has to be worked out before the craft, while the card still has the grade and the
    // value that the server will charge for. A rate set for this very player counts before the
    // general one.
    const int rate = PlayerCraftingHandler::GetCraftRate(
        preparation.ProtectionConfig, preparation.GetCraftProtectionSpidConfig(card->SpId()), card->Grade());
    // The week's BP-protection event takes a fifth off.
    const BigInteger price =
        BigInteger::Parse(PlayerCraftingHandler::CalcBpProtectPrice(card->BasePrice().value(), 100, rate, 20));
    // A price of zero would let the comparison of the balances pass without anything having been
    // paid.
    ASSERT_GT(price, BigInteger(0));
    BigInteger bpBefore;
    LocalServer.Run([&](Sandbox::Backend& host) { bpBefore = Sandbox::BpOf(ServerAccount(host)); });

    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingResultScreen);
    // Waits for the clip of a recovered grade, so the frames looked at next belong to it and not
    // to the stage before.
    ASSERT_TRUE(RunUntil([this] { return Find("animationPlayer").Get("clip").As<std::string>() == "Recover"; }));
    // The card swells during the clip: its caption stands clear of the card, of the plate behind it and of the grade
    // it reveals in every frame, not only once the clip has ended. While the card turns, its box in perspective
    // reaches past the shape drawn in it, so those few frames are left out.
    int framesShown = 0;
    int framesTouching = 0;
    // The wait doubles as a check of each frame: those in which the caption stands and the card
    // faces the player are counted, and among them those in which the caption touches something.
    ASSERT_TRUE(RunUntil([&] {
        if (IsShown("restorationText") && Find("animationPlayer").Get("turn").As<double>() == 0) {
            ++framesShown;
            const Bounds caption = Find("restorationText").Rect().WorldBounds();
            if (caption.Overlaps(Find("progressPlayerCard").Rect().WorldBounds()) ||
                caption.Overlaps(Find("cardBackgroundOverlay").Rect().WorldBounds()) ||
                caption.Overlaps(Find("gradeIcon").Rect().WorldBounds()))
                ++framesTouching;
        }
        return IsShown("resultStageSkipButton");
    }));
    ASSERT_TRUE(IsShown("restorationText"));
    // More than ten such frames must have been seen, or finding none that touch would say little.
    EXPECT_GT(framesShown, 10);
    EXPECT_EQ(framesTouching, 0) << "of " << framesShown << " frames with the recovery's caption";
    EXPECT_EQ(TextOf("resultText"), "Grade protected");
    EXPECT_EQ(FindPlayer(Stores().GetState<PlayersState>().Cards(), target)->Grade(), TargetGrade);
    BigInteger bpAfter;
    LocalServer.Run([&](Sandbox::Backend& host) { bpAfter = Sandbox::BpOf(ServerAccount(host)); });
    // Both balances are the server's, so this is what was really charged, to the last unit.
    EXPECT_EQ(bpAfter, bpBefore - price);
    Screenshot("CraftingResultScreenBpProtected");
}

TEST_F(CraftingJourney, AChangedPriceDropsTheProtectionItemAndKeepsTheMaterials) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    const auto materials = ChooseMaterials(2);
    const Ref<ItemExpanded> shield = OwnedItemOf(ItemType::ItemTypePlayerCraftProtect);
    Stores().Dispatch(CraftLevelProtectionItemSelectedAction{shield});
    ASSERT_TRUE(Preparation().ProtectionItem);
    // The error code makes the server refuse the craft, so the outcome given with it is not
    // reached.
    Force(Sandbox::Crafting::Outcome::Random, PlayerCraftingHandler::ErrorMinPriceChanged);

    Tap("craftButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Value changed"));
    EXPECT_TRUE(ShowsText("Check again"));
    Screenshot("CraftingPriceChangedPopup");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    // Leaves time for a second popup to come up, as the check after it is that there was just one.
    Advance(500_ms);

    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::CraftingPreparationScreen) << "only the one popup";
    EXPECT_FALSE(Preparation().ProtectionItem);
    EXPECT_FALSE(Preparation().CraftingProcessStarted);
    std::vector<std::string> kept;
    for (const auto& pair : Preparation().MaterialPlayersInformation)
        kept.push_back(pair.ServerId);
    // Compared as lists, so the materials have to be the same and in the same order.
    EXPECT_EQ(kept, materials);
    for (const auto& material : materials)
        EXPECT_TRUE(Owns(material));
    EXPECT_TRUE(Button(Find("craftButton")).IsInteractable());
}

TEST_F(CraftingJourney, AResultWithoutItsCardIsRefusedBeforeTheResultScreenOpens) {
    const std::string target = SeedClubAndTarget();
    SignIn();
    OpenCraftingFor(target);
    const auto materials = ChooseMaterials(2);
    // The reply reports success and holds a result, but no card that was changed by it. It is to
    // be refused as a whole.
    LocalServer.Answer("POST /player/craft/{version}", {.Body = R"({"result": true, "timestamp": 1, "resources": [
        {"resource": "PlayerCraftResult", "body": {"result": {"normalsuccess": true}, "contextid": ""}}]})"},
                       1);
    Tap("craftButton");
    WaitForScreen("GenericInfoPopup");
    EXPECT_TRUE(ShowsText("Upgrade"));
    Tap("confirmButton");
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::CraftingPreparationScreen);
    EXPECT_FALSE(Preparation().TargetPlayerServerPlayerId) << "the crafting data is reset";
    EXPECT_FALSE(Preparation().CraftingProcessStarted);
    // The client must not take the materials away on the strength of a result that it refused.
    for (const auto& material : materials)
        EXPECT_TRUE(Owns(material));
    const auto sent = LocalServer.Requests("POST /player/craft/{version}");
    // The craft was really asked for; a request that was never sent would have left the materials
    // in place just as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent.front().Path(), "/player/craft/") << "the live-performance version is behind the path";
}

TEST_F(CraftingJourney, ARefusedMaterialKeepsItsTraining) {
    const std::string target = SeedClubAndTarget();
    std::string trained;
    // Reads the training from the server, since that is where a wrongly confirmed reset would do
    // its harm. A card that is no longer there counts as untrained.
    const auto isTrained = [&] {
        bool result = false;
        LocalServer.Run([&](Sandbox::Backend& host) {
            const auto card = Sandbox::Cards::Find(ServerAccount(host), trained);
            result = card && card->IntensiveTraining && !card->IntensiveTraining->Stat.empty();
        });
        return result;
    };
    SignIn();
    OpenCraftingFor(target);
    // The upgrade's first opening brought a trained spare card.
    LocalServer.Run([&](Sandbox::Backend& host) {
        for (const auto& card : Sandbox::Cards::All(ServerAccount(host))) {
            if (card->IntensiveTraining && !card->IntensiveTraining->Stat.empty())
                trained = card->Id;
        }
    });
    ASSERT_FALSE(trained.empty());
    // The server has the card as soon as the upgrade has been opened; the client learns of it
    // later and must know it before it can be dispatched.
    ASSERT_TRUE(RunUntil([&] { return Owns(trained); }));

    // Full: five materials of the reserve, none of them the trained card.
    CraftingMaterialList five;
    for (const auto& card : Stores().GetState<PlayersState>().Cards()) {
        // Takes the first five that are allowed as materials, leaving out the trained card and the
        // target.
        if (five.size() < 5 && card->ServerPlayerId() != trained && card->ServerPlayerId() != target &&
            PlayerCraftingHandler::IsMaterialablePlayer(*card, target))
            five.push_back({card->ServerPlayerId(), card->SpId()});
    }
    ASSERT_EQ(five.size(), 5u);
    // The points are emptied before the five are set, so it is their number and not a covered
    // requirement that leaves no room.
    Stores().Dispatch(CraftingMaterialPointsSetAction{});
    Stores().Dispatch(CraftingMaterialPlayersSetAction{five});
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{trained});
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::CraftingPreparationScreen) << "no training popup";
    // Both the popup and the list are checked: the sixth card must neither raise its question nor
    // push out one of the five.
    EXPECT_EQ(Preparation().MaterialPlayersInformation, five);
    EXPECT_TRUE(isTrained());

    // The target itself, trained, is never a material.
    Stores().Dispatch(CraftingMaterialPlayersSetAction{});
    // Makes the trained card itself the target, so that the next dispatch offers a card as
    // material for its own upgrade.
    Stores().Dispatch(CraftingTargetPlayerSetAction{0, trained, std::nullopt, 1e9, std::nullopt});
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{trained});
    Advance(1_s);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::CraftingPreparationScreen);
    EXPECT_TRUE(Preparation().MaterialPlayersInformation.empty());
    EXPECT_TRUE(isTrained());
}

TEST_F(CraftingJourney, TheBoostCountsEachCraftItLiftsAndIsRefusedOnceTheDaysUsesAreGone) {
    user = SeedClub(LocalServer);
    const std::string target = Seed(90, 94, 3);
    // A copy of the card as it was seeded. Its grade and price go into the requests, and its grade
    // is put back before each craft.
    Server::Player targetCard;
    std::int64_t boostEvent = 0;
    LocalServer.Run([&](Sandbox::Backend& host) { targetCard = *Sandbox::Cards::Find(ServerAccount(host), target); });
    // Asks the server for its events and gives the count of the first one with a craft boost. It
    // also notes that event's id, which the requests need, so it has to be called once before the
    // loop. Without such an event the answer is -1.
    const auto boostUses = [&] {
        const Json reply = LocalServer.Ask("GET /events", user, {});
        const auto& records = reply["resources"];
        for (std::size_t index = 0; index < records.Size(); ++index) {
            const auto& events = records[index]["body"];
            for (std::size_t event = 0; event < events.Size(); ++event) {
                if (events[event]["meta"].Contains("craft_boost")) {
                    boostEvent = events[event]["_id"].AsInt64();
                    return events[event]["count"].AsInt64();
                }
            }
        }
        return std::int64_t{-1};
    };
    ASSERT_EQ(boostUses(), 0);
    // Crafts 0, 1 and 2 are accepted and leave a count of 1, 2 and 3; craft 3 is refused.
    for (int craft = 0; craft < 4; ++craft) {
        const std::string material = Seed(80, 86, 3);
        // A craft moves the grade up or down, while the request names the grade as it was seeded.
        // Putting it back keeps the two in agreement, so that the fourth refusal can only be for
        // the boost.
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Cards::Edit(ServerAccount(host), target).Grade = targetCard.Grade;
        });
        const Server::CraftingRequest request{.Target = {target, targetCard.Grade, targetCard.BasePrice},
                                              .MList = {{material, 3}},
                                              .BoostEventCodes = {boostEvent},
                                              .BpProtection = {"0", 0}};
        const Json reply = LocalServer.Ask("POST /player/craft/", user, ToJson(request));
        if (craft < 3) {
            EXPECT_NE(reply["result"], Json(false)) << reply.Dump();
            EXPECT_EQ(boostUses(), craft + 1);
        } else {
            EXPECT_EQ(reply["code"], Json(Server::ErrorCodeGameServer::INVALID_CRAFT_BOOST_REQUEST)) << "three a day";
        }
    }
}

/// How often the dice agree with the chance is the sandbox's own test; here the chance that decides is the one shown.
TEST_F(CraftingJourney, TheSandboxCraftsByTheChanceThatTheBarShows) {
    user = SeedClub(LocalServer);
    const std::string target = Seed(90, 94, TargetGrade);
    const std::string first = Seed(84, 88, 4);
    const std::string second = Seed(80, 84, 5);
    SignIn();
    OpenCraftingFor(target);
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{first});
    Advance(300_ms);
    Stores().Dispatch(CraftingMaterialPlayerSelectedAction{second});
    Advance(300_ms);
    const auto& state = Preparation();
    // Both cards must have been taken, or the chance on the screen would be that of a single one.
    ASSERT_EQ(state.MaterialPlayersInformation.size(), 2u);
    // The raw value can lie beyond a whole chance when the points exceed the requirement; it is
    // held between 0 and 1 before it is compared with the server's.
    const double shown = std::clamp(
        PlayerCraftingHandler::GetCraftingProbability({first, second}, *state.MaterialPoints, state.RequirementPoints),
        0.0, 1.0);
    // A chance close to either end could agree by being cut off there, so it has to lie well in
    // between.
    ASSERT_GT(shown, 0.05);
    ASSERT_LT(shown, 0.95);

    Server::Player targetCard;
    Server::Player firstCard;
    Server::Player secondCard;
    // Copies taken before the first craft: they are what the target is set back to and what the
    // new materials are modelled on.
    LocalServer.Run([&](Sandbox::Backend& host) {
        targetCard = *Sandbox::Cards::Find(ServerAccount(host), target);
        firstCard = *Sandbox::Cards::Find(ServerAccount(host), first);
        secondCard = *Sandbox::Cards::Find(ServerAccount(host), second);
    });
    for (int craft = 0; craft < 3; ++craft) {
        SCOPED_TRACE(craft);
        std::string a;
        std::string b;
        LocalServer.Run([&](Sandbox::Backend& host) {
            auto& account = ServerAccount(host);
            // The result of the last craft is undone field by field, since the chance depends on
            // the target's state. New materials of the same players and grades are granted because
            // the former ones are used up.
            auto& card = Sandbox::Cards::Edit(account, target);
            card.Grade = targetCard.Grade;
            card.Ovrboost = targetCard.Ovrboost;
            card.BasePrice = targetCard.BasePrice;
            a = Sandbox::Cards::Grant(host, account,
                                      {.Spid = firstCard.Spid, .Grade = 4, .State = Sandbox::Cards::Reserve})
                    ->Id;
            b = Sandbox::Cards::Grant(host, account,
                                      {.Spid = secondCard.Spid, .Grade = 5, .State = Sandbox::Cards::Reserve})
                    ->Id;
        });
        const Server::CraftingRequest request{.Target = {target, targetCard.Grade, targetCard.BasePrice},
                                              .MList = {{a, 4}, {b, 5}},
                                              .BpProtection = {"0", 0}};
        const Json reply = LocalServer.Ask("POST /player/craft/", user, ToJson(request));
        ASSERT_NE(reply["result"], Json(false)) << reply.Dump();
        const auto result =
            FromJson<Server::PlayerCraftResult>(Sandbox::ResourceIn(reply, Server::ResourceEnums::PlayerCraftResult));
        ASSERT_TRUE(result.Result && result.Detail) << reply.Dump();
        // Both sides work the chance out for themselves, so a tiny tolerance for floating-point
        // arithmetic is left.
        EXPECT_NEAR(result.Detail->Successrate, shown, 1e-9);
        // Without a copy or a protection, a failure costs a grade.
        const std::int64_t step = result.Result->Criticalsuccess ? 2 : result.Result->Normalsuccess ? 1 : -1;
        EXPECT_EQ(result.Detail->NewGrade, targetCard.Grade + step) << reply.Dump();
    }
}

/// The popup is closed and the preparation left while the chosen card's requests are held; their late answers must not
/// bring the card into the next preparation, whose controls and back key work as ever.
TEST_F(CraftingJourney, ATargetWhoseRequestsAnswerAfterTheBackKeyIsNotBroughtIntoTheNextPreparation) {
    user = SeedClub(LocalServer);
    EnterHub();
    Tap("managementTab");
    // The protection of a card is asked for once, so its round comes first.
    for (const char* route : {"GET /player/craft/bp/protection/config/{spid}", "POST /trade/baseprice"}) {
        SCOPED_TRACE(route);
        OpenTheReserveTargetsFromTheTab();
        const auto scroll = Find("list").GetComponent<AdaptiveScroll>();
        // The place of the first row is worked out while the list can still be asked; afterwards
        // the pointer is moved by hand.
        const Vector2 card = scroll->GetCreatedItems().begin()->second->GetNode().Rect().WorldBounds().Center();
        // The number of earlier requests, as the route may have been asked before. The wait below
        // is for one more than that.
        const auto asked = LocalServer.Requests(route).size();
        LocalServer.Stall(route);
        // Pressed and released by hand, one frame apart, because the frames that follow run while
        // the server holds its answer.
        Window.PressPointer(card);
        Skip(FrameLength);
        Window.ReleasePointer(card);
        ASSERT_TRUE(RunWhileStalled(1, 5_s, [&] { return LocalServer.Requests(route).size() > asked; }));
        // The popup, then the preparation.
        for (int press = 0; press < 2; ++press) {
            Window.PressKey(Stage::Key::Back);
            RunWhileStalled(1, 1_s);
        }
        // Both presses must have had their effect before the answers are let go, or they would
        // arrive on the old preparation and not after it.
        ASSERT_FALSE(IsOnThePreparation());
        LocalServer.Heal();
        // Two seconds for the held answers to come in and for anything they set off to show.
        Advance(2_s);
        EXPECT_FALSE(Preparation().TargetPlayerServerPlayerId) << "the late target is dropped";

        // A new preparation is opened to see that the dropped target has left nothing behind: no
        // card, no missing caption and no popup that will not open or close.
        Tap("craftButton");
        WaitForScreen(ScreenNames::CraftingPreparationScreen);
        EXPECT_FALSE(Preparation().TargetPlayerServerPlayerId);
        EXPECT_TRUE(ShowsText("Choose a player to upgrade"));
        Tap("selectTargetPlayerButton");
        WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
        PressBack();
        ASSERT_TRUE(RunUntil(IsOnThePreparation, 5_s));
        Advance(500_ms);
        PressBack();
        // Leaving takes the screen some time, so the wait is for another screen that also accepts
        // input again; the next route starts from there.
        ASSERT_TRUE(RunUntil([this] { return !IsOnThePreparation() && IsReadyForInput(); }, 5_s))
            << "the back key leaves the preparation";
        Advance(500_ms);
    }
}

} // namespace
} // namespace VEXO::Tests
