/*
 * Plays the squad and tactics screens through taps, drags and keys against a sandbox server that
 * runs beside the game, and checks the widgets, the stores and the requests that the server
 * received. A test that needs particular cards, loans or tables prepares the sandbox account first
 * and only then enters a mode, which signs in and notes the home screen for the later steps. Edits
 * made on a screen live apart from the stored squad until a save is answered, and many checks
 * compare the two. Widgets and their coordinates are read after the screen has settled, since
 * tokens and entries move while it animates.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Core/Utils/DateTimeUtils.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/LayoutValue.h"
#include "Game/Handlers/Players/PlayerPositionHandler.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/Handlers/Players/PlayersHandler.h"
#include "Game/Handlers/Teams/FormationsHandler.h"
#include "Game/Localization/CurrencyFormat.h"
#include "Game/Navigation/GenericPopups.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Account/AccountState.h"
#include "Game/Store/Derivative/CurrentTeamDerivativeState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/Store/SquadManagement/SquadManagementActions.h"
#include "Game/Store/SquadManagement/SquadManagementState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Store/Team/TeamState.h"
#include "Game/Store/TeamColor/TeamColorBoostingState.h"
#include "Game/Store/TeamInfo/TeamInfoActions.h"
#include "Game/Store/TeamInfo/TeamInfoState.h"
#include "Game/UI/FieldManagement/FieldGrid.h"
#include "Game/UI/FieldManagement/TacticsDropdown.h"
#include "Game/UI/Lists/AdaptiveScroll.h"
#include "Game/UI/Pitch/TrapezoidField.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "sandbox/Endpoints/Cards.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;
using enum PlayerPosition;
using Card = Ref<PlayerExpanded>;

// The route with its placeholders, by which the tests refuse, stall or count the saves of a squad.
constexpr auto SaveSquadRoute = "POST /teamsquadlist/{tid}/{squad}";

class SquadJourney : public Journey {
protected:
    // Has to run before Leave, which waits for the home screen that is noted here. Any sandbox
    // set-up comes earlier still, because this signs in.
    void EnterMode(GameMode mode) {
        SignIn();
        Tap(mode == GameMode::ClubTeam ? "clubTeamButton" : "fantasyTeamButton");
        _home = mode == GameMode::ClubTeam ? ScreenNames::ClubTeamMainScreen : ScreenNames::FantasyTeamMainScreen;
        WaitForScreen(_home);
    }

    /// Puts new cards into the fantasy squad: a card id of the world for each place.
    void Seed(const Sandbox::TestUser& user, const std::map<int, std::int64_t>& cards) {
        // Changes the group team's squad 0, which is the one that the fantasy mode shows. A place
        // is an index into the squad's card ids, so place 17 is the last of eighteen, and a place
        // beyond them throws from at().
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            const Server::TeamSquadList squad = Sandbox::Teams::GetSquad(account, Sandbox::Teams::TeamType::Group, 0);
            Sandbox::ResourceList changes;
            for (const auto& [place, spid] : cards) {
                Sandbox::Teams::ReplacePlayer(changes, account, squad.Id, squad.Pids.at(place),
                                              Sandbox::Cards::Grant(host, account, {spid})->Id);
            }
        });
    }

    /// Makes the account's cards of that card id loans with that many matches left.
    void Lend(const Sandbox::TestUser& user, std::int64_t spid, int matches) {
        // Touches each card of the account with that card id, not just one in the squad, so it has
        // to come after Seed when the card is a seeded one. Zero matches makes a loan that has
        // already ended.
        LocalServer.Run([&](Sandbox::Backend& host) {
            Sandbox::Account& account = host.Accounts().At(user.Id);
            for (const auto& owned : Sandbox::Cards::All(account)) {
                if (owned->Spid == spid) {
                    Server::Player& card = Sandbox::Cards::Edit(account, owned->Id);
                    // The loan is made first, because the match count belongs to the time limit
                    // that a loan carries.
                    Sandbox::Cards::MakeLoan(host, card);
                    card.TimeLimitedInfo->MatchCount = matches;
                }
            }
        });
    }

    // Waits out the entrance as well, so that the coordinates read next are those of tokens at
    // rest. Tests about the entrance itself tap the button directly instead.
    void OpenSquad() {
        Tap("squadButton");
        WaitForScreen(ScreenNames::SquadManagementScreen);
        Settle();
    }

    void OpenTactics() {
        Tap("tacticsButton");
        WaitForScreen(ScreenNames::MatchTacticsScreen);
    }

    // Fits only where the back button leads straight home. When a question about the salary or a
    // refusal comes up, the test taps through it by hand.
    void Leave() {
        Tap("backButton");
        WaitForScreen(_home);
    }

    // Signs in anew, so what the screens show afterwards has come back from the server and not
    // from the state of the earlier run.
    void RestartIn(GameMode mode) {
        Quit();
        EnterMode(mode);
    }

    // Half a second is enough for the screens, swaps and tab changes here to come to rest.
    void Settle() { Advance(500_ms); }

    /// Shows each preset formation in turn and checks it.
    void ForEachFormation(const std::function<void(const std::string&)>& check) {
        // The formation in use is checked without opening the grid. Choosing one leaves an unsaved
        // edit behind, so a test that goes on after this starts from the last preset's layout.
        for (const auto& formation : Stores().GetState<TeamState>().PresetFormations) {
            const std::string name = FormationsHandler::GetFormationName(*formation);
            if (name != Formation()) {
                Tap("formationsButton");
                WaitForScreen("FormationsGridScrollPopup");
                TapText(name);
                WaitForScreen(ScreenNames::SquadManagementScreen);
                Settle();
            }
            check(name);
        }
    }

    // The squad as it was last saved. PositionOf and Formation read ShownSquad::Own() instead,
    // which includes unsaved edits, so after a refused save the same card can be a substitute here
    // and a starter there.
    static Ref<TeamSquadData> Stored() { return Stores().GetState<CurrentTeamDerivativeState>().Squad; }
    static bool HasEdits() { return Stores().GetState<ModifiedTeamSquadDataState>().HasEditsOf(Stored()); }
    static FieldSelectionMode Mode() { return Stores().GetState<SquadManagementState>().FieldSelectionMode.Get(); }
    static std::string Formation() { return FormationsHandler::GetFormationNameFromTactic(*ShownSquad::Own().Tactic); }
    // Looks the card up in the squad shown at the time of the call, so a card kept from before a
    // swap or a restart gives its present place.
    static PlayerPosition PositionOf(const Card& card) {
        return PlayerPositionHandler::GetPlayerPositionInSquad(*card, ShownSquad::Own().Squad);
    }

    std::vector<FieldBase::Token> Tokens() { return Find("field").GetComponent<FieldBase>()->FieldPlayers(); }
    std::vector<FieldGridBase::Entry> Entries() {
        return Find("bench").GetComponent<FieldGridBase>()->ActiveGridPlayers();
    }

    /// The first starter from that position on.
    FieldBase::Token Starter(PlayerPosition from) {
        // Relies on the order of the position enum: tokens below the asked position are dropped
        // and the lowest of the rest is taken. In a formation without a right forward, Starter(RF)
        // therefore gives the next position up that is held. At least one token has to remain,
        // since the minimum of an empty range is undefined.
        auto tokens = Tokens();
        std::erase_if(tokens, [&](const auto& token) { return PositionOf(token->GetPlayerData()) < from; });
        return std::ranges::min(tokens, {}, [](const auto& token) { return PositionOf(token->GetPlayerData()); });
    }

    FieldGridBase::Entry Benched(const std::function<bool(const PlayerExpanded&)>& matches) {
        // Looks only at the page of the bench that is on screen, so a card on another page has to
        // be turned to first. When nothing matches, the failure lists the cards that were there.
        for (const auto& entry : Entries()) {
            if (matches(*entry->GetPlayerData()))
                return entry;
        }
        std::string shown;
        for (const auto& entry : Entries())
            shown += (shown.empty() ? "" : ", ") + entry->ToString();
        Fail("No such card is on this page of the bench: " + shown + ".");
    }
    FieldGridBase::Entry OutfieldSubstitute() { return Benched(std::not_fn(&PlayerExpanded::IsGoalKeeper)); }

    /// A midfield position that nobody holds or stands near, and its middle on the canvas.
    std::pair<PlayerPosition, Vector2> EmptyMidfieldSpot() {
        // The area's middle is given in normalized pitch coordinates, mapped onto the trapezoid
        // and then to the canvas, where the pointer works. A spot counts as empty only if no
        // token's centre is within 130 units, because a drop close to a token could be taken as a
        // swap with it.
        const auto pitch = Find("trapezoidField").GetComponent<TrapezoidField>();
        for (const PlayerPosition position : {CAM, CDM, CM, LAM, RAM, LM, RM}) {
            const auto& area = FormationMap::NormalizedFieldAreas().at(position);
            const Vector2 spot = pitch->Rect().ToWorld(pitch->GetTrapezoidPosition(area.CenterX, area.CenterY));
            if (std::ranges::none_of(Tokens(), [&](const auto& token) {
                    return PositionOf(token->GetPlayerData()) == position ||
                           (token->GetDragCenter() - spot).Length() < 130;
                }))
                return {position, spot};
        }
        Fail("The midfield is full.");
    }

    /// Leaves the finger down.
    void Carry(Vector2 from, Vector2 to) {
        // Moves in six equal parts with a frame before each, so the game sees a drag and not a
        // jump: from 0 to 600 the finger stops at 100, 200 and so on, and the sixth move lands
        // exactly on the target. A DropAt has to follow, or the pointer stays pressed.
        Window.PressPointer(from);
        for (int move = 1; move <= 6; ++move) {
            Step();
            Window.MovePointer(Lerp(from, to, static_cast<float>(move) / 6));
        }
        Advance(250_ms);
    }

    void DropAt(Vector2 position) {
        Window.ReleasePointer(position);
        Settle();
    }

    void DragAndDrop(Vector2 from, Vector2 to) {
        Carry(from, to);
        DropAt(to);
    }

    // Steps three frames and does not settle, so a swap that the tap starts is still moving when
    // this returns. Callers that read positions afterwards call Settle themselves.
    void Pick(const FieldBase::Widget& widget) {
        TapAt(widget->GetDragCenter());
        Step(3);
    }

private:
    // Set by EnterMode and empty before it.
    std::string _home;
};

TEST_F(SquadJourney, DraggedChangesArePreviewedSavedAndSurviveARestart) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    Screenshot(ScreenNames::SquadManagementScreen);
    const std::string oldFormation = Formation();
    // A new club plays its own formation, which the button calls by that name.
    EXPECT_EQ(TextOf("formationsButton"), "Default");

    // The card is kept rather than the token, because after the drop Starter(RCB) may answer with
    // another player.
    const Card defender = Starter(RCB)->GetPlayerData();
    const auto [midfield, spot] = EmptyMidfieldSpot();
    Carry(Starter(RCB)->GetDragCenter(), spot);
    // The dragged copy has to sit within three units of the finger, not merely follow it from
    // afar.
    EXPECT_LT((Find("dragToken").Rect().WorldPosition() - spot).Length(), 3);
    // Kept so that the token's own label after the drop can be compared with it: what was promised
    // during the drag is what the player then gets.
    const std::string preview = TextOf("dragToken/positionDisplay");
    EXPECT_TRUE(preview.starts_with(EnumName(midfield))) << preview;
    Screenshot("SquadManagementScreen_Moving");
    DropAt(spot);
    EXPECT_EQ(PositionOf(defender), midfield);
    EXPECT_EQ(TextOf("FieldPlayer: " + defender->Name + "/positionDisplay"), preview);

    const Card forward = Starter(RF)->GetPlayerData();
    // The place and the spot of the forward are read before the drag, since both belong to the
    // substitute afterwards.
    const PlayerPosition upFront = PositionOf(forward);
    const auto entry = OutfieldSubstitute();
    const Card substitute = entry->GetPlayerData();
    const Vector2 forwardSpot = Starter(RF)->GetDragCenter();
    Carry(entry->GetDragCenter(), forwardSpot);
    Screenshot("SquadManagementScreen_Swapping");
    DropAt(forwardSpot);
    // A swap with the bench leaves the entry where it is and changes the card in it, so the same
    // entry now shows the forward.
    EXPECT_EQ(entry->GetPlayerData()->Name, forward->Name);

    Tap("backButton");
    WaitForText("Formation saved.");
    // Only a new sign-in shows that the server kept the changes. The cards held from before are
    // looked up in the squad that came back.
    RestartIn(GameMode::ClubTeam);
    OpenSquad();
    EXPECT_EQ(PositionOf(defender), midfield);
    EXPECT_EQ(PositionOf(substitute), upFront);
    EXPECT_EQ(PositionOf(forward), SUB);
    // The defender moved into midfield has changed the formation, so the button now carries a
    // formation's name and no longer the one for the club's own.
    EXPECT_NE(Formation(), oldFormation);
    EXPECT_EQ(TextOf("formationsButton"), Formation());
}

/// A starter carried over the bench lifts each entry it passes and rates that card in the starter's place, but for a
/// keeper; dropped, it takes the place of that one entry alone, and the page keeps its order.
TEST_F(SquadJourney, AStarterCarriedOverTheBenchPreviewsEachCardInItsPlace) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const auto starter = Starter(RF);
    const Card forward = starter->GetPlayerData();
    const PlayerPosition upFront = PositionOf(forward);
    const auto entry = OutfieldSubstitute();
    // Both entries have to be on the first page together, because the finger passes from one to
    // the other without turning it.
    const auto keeperEntry = Benched(&PlayerExpanded::IsGoalKeeper);
    const auto positionText = [](const FieldGridBase::Entry& shown) {
        return TextOf(shown->GetNode().Find("positionDisplay"));
    };
    const auto isLifted = [](const FieldGridBase::Entry& shown) { return shown->GetNode().Get("lifted").ToBool(); };
    // The labels at rest are noted before the finger comes, to see later that a passed entry gets
    // its own label back.
    const std::string resting = positionText(entry);
    const std::string keeperResting = positionText(keeperEntry);
    // Remembers the cards in page order for the comparison after the drop.
    std::vector<Card> page;
    for (const auto& shown : Entries())
        page.push_back(shown->GetPlayerData());

    Carry(starter->GetDragCenter(), entry->GetDragCenter());
    EXPECT_TRUE(isLifted(entry));
    // Over the entry, the label rates the substitute in the forward's position and no longer in
    // its own.
    EXPECT_TRUE(positionText(entry).starts_with(EnumName(upFront))) << positionText(entry);
    Screenshot("SquadManagementScreen_OverTheBench");
    const Vector2 over = keeperEntry->GetDragCenter();
    // The finger is still down from Carry, which would press it again, so the way to the next
    // entry is moved by hand in the same six parts.
    for (int move = 1; move <= 6; ++move) {
        Window.MovePointer(Lerp(entry->GetDragCenter(), over, static_cast<float>(move) / 6));
        Step();
    }
    Advance(250_ms);
    EXPECT_FALSE(isLifted(entry));
    EXPECT_EQ(positionText(entry), resting);
    EXPECT_TRUE(isLifted(keeperEntry));
    // The keeper's entry is lifted like the others but keeps its label, since a keeper is not
    // rated for an outfield place.
    EXPECT_EQ(positionText(keeperEntry), keeperResting);

    for (int move = 1; move <= 6; ++move) {
        Window.MovePointer(Lerp(over, entry->GetDragCenter(), static_cast<float>(move) / 6));
        Step();
    }
    Advance(250_ms);
    DropAt(entry->GetDragCenter());
    // Waits longer than a drop does by itself, so that the bench has finished any new showing
    // before its order is read.
    Advance(1_s);
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), page.size());
    for (std::size_t index = 0; index < page.size(); ++index) {
        // One entry alone may differ: where the finger let go the forward is expected, and at each
        // other index the card from before.
        const Card& expected = entries.at(index) == entry ? forward : page.at(index);
        EXPECT_EQ(entries.at(index)->GetPlayerData()->ServerPlayerId(), expected->ServerPlayerId()) << index;
    }
    EXPECT_FALSE(isLifted(entry));
    // The entry must take taps again once the swap is over.
    EXPECT_TRUE(entry->IsSelectable());
}

/// The page comes in under a veil of its backdrop's colour, which lifts as its entrance plays: by then the pitch and
/// the bench show their cards, which stay as the screen settles.
TEST_F(SquadJourney, TheBenchIsFilledBeforeTheScreenShowsThroughItsEntrance) {
    EnterMode(GameMode::ClubTeam);
    // OpenSquad would settle and so miss the entrance, which is why the button is tapped directly
    // here.
    Tap("squadButton");
    const auto entranceProgress = [&] {
        // Climbs from the bench to the nearest ancestor with an entrance of its own and reads how
        // far that has played. Until the bench is shown the loop does not start and the result is
        // 0, so waiting for more than 0 waits for both.
        for (Node node = IsShown("bench") ? Find("bench") : Node(); node; node = node.Parent()) {
            if (node.Has("transitionIn"))
                return Sequence(node.Get("transitionIn").ToNode()).Progress();
        }
        return 0.0F;
    };
    ASSERT_TRUE(RunUntil([&] { return entranceProgress() > 0; }));
    // Counted in the first frame of the entrance that is seen, and again after it: an entry that
    // came late would make the two differ.
    const std::size_t shown = Entries().size();
    EXPECT_GT(shown, 0U);
    EXPECT_EQ(Tokens().size(), 11U);
    Settle();
    EXPECT_EQ(shown, Entries().size());
}

/// The save that the back key makes is refused for a session that has expired; what it does after the sign-out
/// belongs to a session that is over.
TEST_F(SquadJourney, ASaveRefusedForAnExpiredSessionSignsOutWithoutAFault) {
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    const auto entry = OutfieldSubstitute();
    const Vector2 forwardSpot = Starter(RF)->GetDragCenter();
    Carry(entry->GetDragCenter(), forwardSpot);
    DropAt(forwardSpot);
    // Without an edit the back key would have nothing to save, and the refusal would not come
    // about.
    ASSERT_TRUE(HasEdits());

    // The tokens are revoked after the edit and before the back key, so the save is what meets the
    // expired session.
    LocalServer.Edit(Stores().GetState<AccountState>().Account->Id, &Sandbox::Account::RevokeTokens);
    Tap("backButton");
    WaitForText("You have been signed out");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::GameModeSelectionScreen);
    // Exactly one refusal is logged: a second would mean that something went on asking for the
    // session that is over.
    EXPECT_EQ(TakeLogs("HTTP 401"), 1);
}

/// Another request's failure takes the loading overlay down and puts its notice over the screen while the save that the
/// back key made waits for the server; a notice that blocks navigation or one that does not. The save's answer leaves
/// the notice to be read, and the screen after it.
TEST_F(SquadJourney, ASaveAnsweredUnderANoticeLeavesTheScreenOnceTheNoticeIsRead) {
    const auto ShownNotice = [] { return Screens().GetTopScreenName() == GenericInfoPopupConfig::PopupName; };
    EnterMode(GameMode::ClubTeam);
    // Both kinds of notice run through the same steps in one sign-in, so the second round starts
    // from the home screen that the first one returned to.
    for (const bool blocks : {true, false}) {
        SCOPED_TRACE(blocks ? "blocking" : "not blocking");
        OpenSquad();
        DragAndDrop(OutfieldSubstitute()->GetDragCenter(), Starter(RF)->GetDragCenter());
        ASSERT_TRUE(HasEdits());

        LocalServer.Stall(SaveSquadRoute);
        // The count from before the key is the base, since in the second round the list already
        // holds the save of the first.
        const std::size_t saves = LocalServer.Requests(SaveSquadRoute).size();
        Window.PressKey(Stage::Key::Back);
        // The notice may come up only once the save has reached the server, or the order under
        // test would not arise.
        ASSERT_TRUE(WaitFor([&] { return LocalServer.Requests(SaveSquadRoute).size() > saves; }));
        // Takes the overlay away as another request's failure would, while the save's answer is
        // still held back.
        Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().ForceRemoveAllOverlays();
        Screens()
            .OpenPopup(GenericInfoPopupConfig::Message("Another request failed."),
                       Core::UI::PreviousPopupHandlingStrategy::Keep, blocks, /*force=*/true)
            .Forget();
        ASSERT_TRUE(RunWhileStalled(1, 5_s, ShownNotice));
        // Lets the held answer through. The edits vanish when it is taken in, which the next line
        // waits for.
        LocalServer.Heal();
        ASSERT_TRUE(RunUntil([] { return !HasEdits(); }));
        // Thirty more frames give whatever follows the save time to act, so a notice that it
        // closed by mistake would be gone by the check.
        Step(30);
        EXPECT_TRUE(ShownNotice());

        Tap("confirmButton");
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        // Leaving happens after the notice has been read, and nothing may be left lying over the
        // home screen.
        EXPECT_FALSE(Screens().IsAnyPopupOpened());
    }
}

TEST_F(SquadJourney, TapsAndDropsSwapOnlyWhatMayBeSwapped) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const auto back = Starter(RWB);
    const Vector2 backSpot = back->GetDragCenter();
    const auto keeperEntry = Benched(&PlayerExpanded::IsGoalKeeper);

    // Three drops that change nothing: a starter on the substitute keeper, that keeper on the
    // starter, and a substitute on empty grass, where there is nobody to swap with.
    DragAndDrop(backSpot, keeperEntry->GetDragCenter());
    DragAndDrop(keeperEntry->GetDragCenter(), backSpot);
    DragAndDrop(OutfieldSubstitute()->GetDragCenter(), EmptyMidfieldSpot().second);
    EXPECT_EQ(Mode(), FieldSelectionMode::None);
    // The refused drag has to bring the token back to exactly where it stood.
    EXPECT_EQ(back->GetDragCenter(), backSpot);
    // A second tap on the same token leaves it chosen. The tap on the keeper, with whom an
    // outfield player cannot swap, ends the choice and makes no edit.
    Pick(back);
    Pick(back);
    EXPECT_EQ(Mode(), FieldSelectionMode::Select);
    Pick(Starter(GK));
    EXPECT_EQ(Mode(), FieldSelectionMode::None);
    EXPECT_FALSE(HasEdits());

    const auto forward = Starter(RF);
    const PlayerPosition upFront = PositionOf(forward->GetPlayerData());
    Pick(back);
    Pick(forward);
    Settle();
    // Between two starters the tokens travel with their cards: the back's token now stands up
    // front, and the forward's within one unit of the back's old spot.
    EXPECT_EQ(PositionOf(back->GetPlayerData()), upFront);
    EXPECT_LT((forward->GetDragCenter() - backSpot).Length(), 1);

    // The forward stands on the back's spot since the swap, so it is the one that the next drag
    // carries to the bench.
    const Card benched = forward->GetPlayerData();
    DragAndDrop(backSpot, OutfieldSubstitute()->GetDragCenter());
    EXPECT_EQ(PositionOf(benched), SUB);

    // A swipe of 400 units to the left over the bench turns it instead of carrying a card. Its
    // first entry is then a card outside the squad, and no choice has been started.
    const Vector2 bench = Find("bench/area").Rect().WorldBounds().Center();
    DragAndDrop(bench + Vector2{200, 60}, bench + Vector2{-200, 60});
    EXPECT_FALSE(ShownSquad::Own().Squad->HasPlayer(Entries().at(0)->GetPlayerData()->ServerPlayerId()));
    EXPECT_EQ(Mode(), FieldSelectionMode::None);
    // Goes back to the substitutes, because the keeper's entry noted at the start is tapped again
    // below.
    Tap("substitutesTab");

    // Leaving while the cards are still in the air saves their swap too.
    const Card keeper = keeperEntry->GetPlayerData();
    Pick(keeperEntry);
    Pick(Starter(GK));
    Leave();
    EXPECT_EQ(PositionOf(keeper), GK);
    EXPECT_FALSE(HasEdits());
}

// The keeper stands on the goal line, below the back line of every formation, with its name on the grass.
/// A reserve card dropped on the pitch would bring in a player whom the eleven has already, on another card: the swap
/// is refused with its reason, and the squad stays as it was.
TEST_F(SquadJourney, AReserveCardOfAPlayerAlreadyInTheSquadIsRefusedWithItsReason) {
    const auto user = SeedClub(LocalServer);
    std::string twin;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // The squad of the club mode this time, since that is the mode that the test enters.
        const auto squad = Sandbox::Teams::GetSquad(account, Sandbox::Teams::TeamType::Club, 0);
        // Grants a second card with the card id of the one at place 9, as a registered card
        // outside the squad, which is what puts it among the reserves.
        twin = Sandbox::Cards::Grant(
                   host, account,
                   {.Spid = Sandbox::Cards::Find(account, squad.Pids.at(9))->Spid, .State = Sandbox::Cards::Registered})
                   ->Id;
    });
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    Tap("reservesTab");
    Settle();
    const auto isTwin = [&](const PlayerExpanded& card) { return card.ServerPlayerId() == twin; };
    // Turns at most twenty pages and stops as soon as the twin is on show. If it does not turn up,
    // Benched fails with the list of the last page.
    for (int page = 0; page < 20 && std::ranges::none_of(
                                        Entries(), [&](const auto& entry) { return isTwin(*entry->GetPlayerData()); });
         ++page) {
        Tap("rightGridButton");
        Settle();
    }
    const auto entry = Benched(isTwin);
    const auto target = Starter(RF);
    const Card standing = target->GetPlayerData();
    DragAndDrop(entry->GetDragCenter(), target->GetDragCenter());
    WaitForScreen("GenericInfoPopup");
    EXPECT_EQ(TextOf("title"), "Can't swap players");
    EXPECT_EQ(TextOf("text"), "This player is already in the squad with another card.");
    Screenshot("GenericInfoPopup_SquadDuplicate");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::SquadManagementScreen);
    // Three things stay as they were: the twin is out, the starter it was dropped on is in, and
    // there is no edit to save.
    EXPECT_FALSE(ShownSquad::Own().Squad->HasPlayer(twin));
    EXPECT_TRUE(ShownSquad::Own().Squad->HasPlayer(standing->ServerPlayerId()));
    EXPECT_FALSE(HasEdits());
}

/// A card's form is the one of the mode that it plays in: the club's on the squad, the ranked mode's from that mode's
/// screens on, and the club's again once the mode is left.
TEST_F(SquadJourney, ACardsFormIsTheOneOfTheModeItPlaysIn) {
    const auto user = SeedClub(LocalServer);
    std::string cardId;
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // Place 5 has to be on the pitch, because the form is read from the field's tokens alone.
        cardId = Sandbox::Teams::GetSquad(account, Sandbox::Teams::TeamType::Group, 0).Pids.at(5);
        // Two values that differ, 1 and 5, so that the number on the token tells which mode's form
        // it took.
        Sandbox::Cards::Edit(account, cardId).Conditions = {{"club", 1}, {"group_ranked", 5}};
    });
    const auto formShown = [&] {
        for (const auto& token : Tokens()) {
            if (token->GetPlayerData()->ServerPlayerId() == cardId)
                return token->GetNode().Find("conditionDisplay").Get("condition").ToNumber();
        }
        Fail("The card is not on the pitch.");
    };
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    EXPECT_EQ(formShown(), 1);
    Leave();

    Tap("playButton");
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    Tap("proceedButton");
    WaitForScreen(ScreenNames::PreMatchScreen);
    Settle();
    // The screen before a match has a field of its own under the same name, so the same lookup
    // works there.
    EXPECT_EQ(formShown(), 5);
    PressBack();
    WaitForScreen(ScreenNames::PlacementMatchDashboardScreen);
    PressBack();
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);

    // Opening the squad again shows that the ranked mode's form has not stuck to the card.
    OpenSquad();
    EXPECT_EQ(formShown(), 1);
}

TEST_F(SquadJourney, TheKeeperStandsClearOfTheDefendersInEveryFormation) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const Bounds grass = Find("field").Rect().WorldBounds();
    ForEachFormation([&](const std::string& name) {
        // Read anew for each formation. The keeper's whole rectangle has to stay above the near
        // edge of the grass, and no other token's may overlap it.
        const Bounds keeper = Starter(GK)->Rect().WorldBounds();
        EXPECT_GE(keeper.Min.Y, grass.Min.Y) << name;
        for (const auto& token : Tokens()) {
            if (PositionOf(token->GetPlayerData()) != GK)
                EXPECT_FALSE(token->Rect().WorldBounds().Overlaps(keeper))
                    << name << " " << token->GetPlayerData()->Name;
        }
    });
}

// The far row's heads stand on the grass too, whichever formation brings the row closest to its edge.
TEST_F(SquadJourney, EveryTokenStandsWholeOnTheGrassInEveryFormation) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const auto pitch = Find("trapezoidField").GetComponent<TrapezoidField>();
    // Maps shares of the drawn grass to canvas points: across runs from 0 at the left to 1 at the
    // right, and along from 0 at the near edge to 1 at the far one.
    const auto grass = [&](float across, float along) {
        return pitch->Rect().ToWorld(pitch->GetGrassPosition(across, along));
    };
    // Above zero left of the line from a to b, looking from a; below zero right of it.
    const auto sideOf = [](Vector2 a, Vector2 b, Vector2 point) {
        // The cross product of the line and the way to the point. For a line from (0, 0) up to (0,
        // 1) and the point (1, 0) it is 0 * 0 - 1 * 1 = -1, so the point is to the right.
        return (b.X - a.X) * (point.Y - a.Y) - (b.Y - a.Y) * (point.X - a.X);
    };
    const float grassTop = grass(0.5f, 1).Y;
    // Ties the calculation to the picture: if the far edge worked out here differed from the drawn
    // one, the checks below would measure against the wrong grass.
    ASSERT_EQ(grassTop, Find("trapezoidField/grass").Rect().WorldBounds().Max.Y) << "The grass is drawn where it is.";
    ForEachFormation([&](const std::string& name) {
        for (const auto& token : Tokens()) {
            const Bounds body = token->Rect().WorldBounds();
            const Bounds head = token->GetNode().FindAll("avatar").at(0).Rect().WorldBounds();
            const std::string who = name + " " + token->GetPlayerData()->Name;
            // The head can reach beyond the token's rectangle, so the outermost of the two is
            // taken, here and for the sides.
            const float top = std::max(body.Max.Y, head.Max.Y);
            EXPECT_LE(top, grassTop) << who;
            // The sides lean in towards the far edge, so the top corners are the ones to hold.
            EXPECT_LE(sideOf(grass(0, 0), grass(0, 1), {std::min(body.Min.X, head.Min.X), top}), 0) << who;
            // Inside is to the left of the right-hand edge, hence not below zero, whereas at the
            // left-hand edge inside is to the right and must not be above zero.
            EXPECT_GE(sideOf(grass(1, 0), grass(1, 1), {std::max(body.Max.X, head.Max.X), top}), 0) << who;
        }
    });
}

TEST_F(SquadJourney, NoBadgeBesideATokensHeadTouchesANeighboursPlateInAnyFormation) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    // A badge can be active while its content is hidden. Such a badge draws nothing, so its
    // rectangle is left out of the comparison.
    const auto isShown = [](const Node& badge) {
        const Node content = badge.Find("content");
        return badge.IsActive() && (!content || content.IsActive());
    };
    ForEachFormation([&](const std::string& name) {
        // One list serves both loops, so that comparing the tokens themselves leaves out a badge
        // over its own player's plate.
        const auto tokens = Tokens();
        for (const auto& token : tokens)
            for (const char* badge : {"conditionDisplay", "salaryDisplay", "gradeDisplay"}) {
                const Node shown = token->GetNode().Find(badge);
                if (!isShown(shown))
                    continue;
                for (const auto& other : tokens)
                    EXPECT_TRUE(other == token || !shown.Rect().WorldBounds().Overlaps(
                                                      other->GetNode().Find("plate").Rect().WorldBounds()))
                        << name << ": " << badge << " of " << token->GetPlayerData()->Name << " on the plate of "
                        << other->GetPlayerData()->Name;
            }
    });
}

TEST_F(SquadJourney, TheTokensSpreadFromTheDrawnCentreCircle) {
    EnterMode(GameMode::ClubTeam);
    Tap("squadButton");
    // Catches the first frame with all eleven tokens, while they are still on their way. OpenSquad
    // would return only after they had arrived.
    ASSERT_TRUE(RunUntil([&] { return IsShown("field") && Tokens().size() == 11; }));
    // Pairs each token with where it was early on. The same token is asked again after settling
    // for its final spot.
    std::vector<std::pair<FieldBase::Token, Vector2>> early;
    for (const auto& token : Tokens())
        early.emplace_back(token, token->Rect().LocalPosition());
    Settle();
    const Vector2 centre = Find("trapezoidField").GetComponent<TrapezoidField>()->GetGrassPosition(0.5f, 0.5f);
    // On the way out, each token is still on the straight line from the centre to its spot.
    for (const auto& [token, position] : early) {
        const Vector2 spot = token->Rect().LocalPosition();
        const Vector2 way = spot - centre;
        const Vector2 gone = position - centre;
        // The cross product over the length of the way is the distance from the straight line.
        // With a way of (30, 40), a token at (3, 4) gives 0, and one at (4, 3) gives (90 - 160) /
        // 50 = -1.4, still within the two units allowed.
        EXPECT_NEAR((way.X * gone.Y - way.Y * gone.X) / way.Length(), 0, 2) << token->GetPlayerData()->Name;
        // More than ten units were left to go. Without this, tokens that appeared at their final
        // spots would pass the line check too.
        EXPECT_GT((spot - position).Length(), 10) << token->GetPlayerData()->Name;
    }
}

TEST_F(SquadJourney, AtAFractionalScaleTheStrikersHeadStandsWholeOnTheGrass) {
    // A 1280 x 720 desktop once gave the window this size, and so a scale of a third and a bit.
    Window.Resize(372, 662);
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    // This formation has the striker whom the test looks for. It is chosen only when it is not in
    // use already.
    if (Formation() != "4-3-3") {
        Tap("formationsButton");
        WaitForScreen("FormationsGridScrollPopup");
        TapText("4-3-3");
        WaitForScreen(ScreenNames::SquadManagementScreen);
        Settle();
    }
    Screenshot("SquadManagementScreen_Fractional");

    const auto tokens = Tokens();
    const auto striker =
        std::ranges::find_if(tokens, [](const auto& token) { return PositionOf(token->GetPlayerData()) == ST; });
    ASSERT_NE(striker, tokens.end());
    const Bounds head = (*striker)->GetNode().FindAll("avatar").at(0).Rect().WorldBounds();
    const float grassTop = Find("trapezoidField/grass").Rect().WorldBounds().Max.Y;
    // More than six units are two whole pixels at this scale, so a sample three units above the
    // head still lies at least three units below the edge of the grass.
    ASSERT_LT(head.Max.Y, grassTop - 6) << "The head stands under the grass's far edge.";
    // Three canvas units make a pixel here: over the head's middle, the pixel above the head is grass and the one
    // above the grass is backdrop; the head's middle is the face, drawn over the grass.
    const std::string backdrop = ThemeColor("background").ToHex();
    const std::string grass = Window.PixelAt({head.Center().X, head.Max.Y + 3}).ToHex();
    EXPECT_NE(grass, backdrop);
    EXPECT_EQ(Window.PixelAt({head.Center().X, grassTop + 3}).ToHex(), backdrop);
    EXPECT_NE(Window.PixelAt(head.Center()).ToHex(), grass);
}

TEST_F(SquadJourney, NoTwoFormationTilesAreNamedAlike) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    // The first tile stands for this formation, so without it the check of the first name would
    // have nothing to find.
    ASSERT_TRUE(Stores().GetState<TeamState>().ClubTeamFormation);
    Tap("formationsButton");
    WaitForScreen("FormationsGridScrollPopup");
    Settle();
    std::vector<std::string> names;
    for (const Text& label : Stage::LabelsIn(Find("gridScroll"))) {
        if (label.IsActive() && !label.GetText().empty()) {
            // Each pitch names its formation at both ends: the one at its foot stands for the tile.
            if (label.Name() != "formationTextTop")
                names.push_back(label.GetText());
            // Each name is whole, however long.
            EXPECT_FALSE(label.Get("truncated").ToBool()) << label.GetText();
        }
    }
    ASSERT_GE(names.size(), 3u);
    EXPECT_TRUE(names.front().ends_with("club's own")) << names.front();
    // The tiles of the two columns alternate in shade, row after row.
    const auto tiles = Find("gridScroll").GetComponent<GridAdaptiveScroll>()->GetCreatedItems();
    ASSERT_GE(tiles.size(), 4u);
    for (const auto& [index, tile] : tiles) {
        // Gives a chequered pattern in two columns: index 0 gives 0 and is plain, 1 and 2 give 1
        // and are shaded, 3 and 4 give 2 and are plain again. Each row thus starts with the shade
        // in which the row above it ended.
        EXPECT_EQ(tile->GetNode().Get("shaded").ToBool(), (index + 1) / 2 % 2 == 1) << index;
        const Node pitch = tile->GetNode().Find("pitch");
        EXPECT_EQ(Text(pitch.Find("formationTextTop")).GetText(), Text(pitch.Find("formationTextBottom")).GetText());
    }
    // Sorting puts equal names side by side, where adjacent_find sees them. It comes after the
    // check of the first name, which needs the order of the grid.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end()) << fmt::format("{}", fmt::join(names, ", "));
    Screenshot("FormationsGridScrollPopup_Club");
}

/// The grid of formations shows the one in use whenever the squad changes under it, as it does when it opens.
TEST_F(SquadJourney, TheFormationGridComesBackToTheFormationInUseOnEachChange) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const auto& presets = Stores().GetState<TeamState>().PresetFormations;
    // With this many presets the last two lie far enough down that the grid has to scroll to show
    // them.
    ASSERT_GE(presets.size(), 8u);
    Tap("formationsButton");
    WaitForScreen("FormationsGridScrollPopup");
    Settle();
    const auto grid = Find("gridScroll").GetComponent<GridAdaptiveScroll>();
    EXPECT_EQ(grid->GetPosition(), 0);

    for (const std::size_t chosen : {presets.size() - 1, presets.size() - 2}) {
        // Back to the top before each choice, so that a position above 0 afterwards comes from
        // this change and not from the round before.
        grid->SetPosition(0);
        // Dispatched instead of tapped, since a tap on a tile closes the grid, and here it has to
        // stay open while the squad changes.
        Stores().Dispatch(SquadFormationSelectedAction{ShownSquad::Own().Squad, presets.at(chosen)});
        Settle();
        ASSERT_EQ(Screens().GetTopScreenName(), "FormationsGridScrollPopup");
        EXPECT_GT(grid->GetPosition(), 0) << chosen;
        const auto tiles = grid->GetCreatedItems();
        // The club's own formation comes first, before the presets.
        const auto tile = tiles.find(static_cast<int>(chosen) + 1);
        // Only tiles near the visible part are sure to exist, so finding this one already shows
        // that the grid went to it.
        ASSERT_NE(tile, tiles.end()) << chosen;
        EXPECT_TRUE(tile->second->GetNode().Get("selected").ToBool()) << chosen;
    }
    Screenshot("FormationsGridScrollPopup_Chosen");
}

TEST_F(SquadJourney, ARefusedSaveIsToldAndKeepsItsEditsAndItsPreset) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const std::string oldFormation = Formation();
    Tap("formationsButton");
    WaitForScreen("FormationsGridScrollPopup");
    // Picks whichever of the two is not in use, so that there is a real change to save whatever
    // the club started with.
    TapText(oldFormation == "4-4-2" ? "4-3-3" : "4-4-2");
    WaitForScreen(ScreenNames::SquadManagementScreen);
    const std::string newFormation = Formation();
    ASSERT_NE(newFormation, oldFormation);

    // Refuses until Heal is called, as no count is given.
    LocalServer.Refuse(SaveSquadRoute, Sandbox::Refusal(1, "refused"));
    // Changing the preset saves the open edits first. As that save is refused, the change does not
    // take place and the first preset stays on.
    Tap("presetB");
    WaitForText("couldn't be saved");
    EXPECT_TRUE(Toggle(Find("presetA")).IsOn());
    EXPECT_FALSE(Toggle(Find("presetB")).IsInteractable());
    // The stored squad still has the old formation while the button shows the new one: the edit is
    // kept, but not as a saved one.
    EXPECT_EQ(FormationsHandler::GetFormationNameFromTactic(*Stored()->LatestTactic()), oldFormation);
    EXPECT_EQ(TextOf("formationsButton"), newFormation);

    LocalServer.Heal();
    // The toast goes by itself, and leaves the dropdown in the clear.
    ASSERT_TRUE(RunUntil([this] { return !ShowsText("couldn't be saved"); }));
    Tap("tacticsDropdown");
    Settle();
    Screenshot("SquadManagementScreen_Tactics");
    // The slot brings its own formation, and the player is told when that moves the eleven.
    const std::string highPress = FormationsHandler::GetFormationNameFromTactic(*Stored()->Tactics.at(2));
    const std::string notice = "High press is in use, and it plays " + highPress;
    // The notice comes only when the slot moves the eleven, so the two formations have to differ.
    ASSERT_NE(highPress, newFormation);
    TapText("High press");
    ASSERT_TRUE(RunUntil([] { return Stored()->LatestTacticId() == 2; }));
    WaitForText(notice);
    Advance(500_ms);
    Screenshot("SquadManagementScreen_TacticFormation");
    // The edit was saved into slot 0, in which it was made, before the new slot came into use.
    EXPECT_EQ(FormationsHandler::GetFormationNameFromTactic(*Stored()->Tactics.at(0)), newFormation);
    Tap("presetB");
    // With the server answering again, the same tap that failed above now goes through, and the
    // second preset is the one with index 1.
    EXPECT_TRUE(RunUntil([&] { return Stored()->Index == 1 && Toggle(Find("presetB")).IsOn(); }));
}

TEST_F(SquadJourney, EditsThatCouldNotBeSavedOnLeavingWaitForTheNextVisit) {
    EnterMode(GameMode::ClubTeam);
    OpenSquad();
    const auto entry = OutfieldSubstitute();
    const Card substitute = entry->GetPlayerData();
    DragAndDrop(entry->GetDragCenter(), Starter(RWB)->GetDragCenter());
    const PlayerPosition position = PositionOf(substitute);
    // Positions on the pitch come before SUB in the enum, so this says that the substitute is now
    // a starter.
    ASSERT_LT(position, SUB);

    // Just one save is refused, so the next visit's goes through without a Heal.
    LocalServer.Refuse(SaveSquadRoute, Sandbox::Refusal(1, "refused"), 1);
    Tap("backButton");
    WaitForText("couldn't be saved");
    WaitForScreen(ScreenNames::ClubTeamMainScreen);
    // Leaving does not throw the edits away: they still count against the stored squad, in which
    // the card remains a substitute.
    EXPECT_TRUE(HasEdits());
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*substitute, Stored()), SUB);

    OpenSquad();
    EXPECT_EQ(PositionOf(substitute), position);
    // Nothing was touched on this visit, so what is saved here are the edits carried over from the
    // last one.
    Leave();
    WaitForText("Formation saved.");
    EXPECT_FALSE(HasEdits());
    EXPECT_EQ(PlayerPositionHandler::GetPlayerPositionInSquad(*substitute, Stored()), position);
}

TEST_F(SquadJourney, ACostlyCardIsWarnedOfAndSavedOnlyAfterAQuestion) {
    const auto user = SeedClub(LocalServer);
    auto cards = Sandbox::World::CardsRated(0, 200);
    // Keepers are taken out because the card is to be swapped with an outfield player.
    std::erase_if(cards, [](const auto* card) { return card->Position == static_cast<int>(GK); });
    const auto* costly = std::ranges::max(cards, {}, &Sandbox::World::Card::Salary);
    // Place 17 is on the bench, so the card's salary does not count until the card is brought on.
    Seed(user, {{17, costly->Spid}});
    EnterMode(GameMode::FantasyTeam);
    // The cap is set to what the eleven earn now, so bringing on any dearer card goes over it.
    const std::int64_t cap = PlayersHandler::GetTeamSalary(ShownSquad::Own().Players, Stored());
    Stores().GetState<StaticDataState>().TeamManagement->at("salary_cap")->Value = cap;
    OpenSquad();

    const auto entry = Benched([&](const PlayerExpanded& card) { return card.SpId() == costly->Spid; });
    const Card star = entry->GetPlayerData();
    EXPECT_TRUE(entry->GetSalaryWarningStatus());
    // Before the choice, only the costly card itself carries the warning.
    EXPECT_FALSE(Starter(RWB)->GetSalaryWarningStatus());
    Pick(entry);
    WaitForText("Any swap with this player");
    Settle();
    Screenshot("SquadManagementScreen_Salary");
    ASSERT_FALSE(Tokens().empty());
    // With the card chosen, each outfield starter warns as a possible partner for the swap, and
    // the keeper does not, since that swap cannot be made.
    for (const auto& token : Tokens())
        EXPECT_EQ(token->GetSalaryWarningStatus(), !token->GetPlayerData()->IsGoalKeeper());
    // While the card stays chosen, the tip comes back with each new showing of the bench.
    ASSERT_TRUE(RunUntil([&] { return !ShowsText("Any swap with this player"); }, 4_s));
    // Showing the first page again is a new showing of the bench, without the choice being
    // touched.
    Find("bench").GetComponent<FieldGridBase>()->UpdateGrid(0);
    WaitForText("Any swap with this player");
    EXPECT_EQ(Mode(), FieldSelectionMode::Select);

    // Worked out before the swap, as Starter(RWB) is the star himself afterwards. With a cap of
    // 200, a star at 30 and a back at 12 the popup has to read 218/200.
    const std::int64_t salary = cap + star->Salary() - Starter(RWB)->GetPlayerData()->Salary();
    Pick(Starter(RWB));
    Settle();
    Tap("backButton");
    WaitForScreen("SalaryOverCapInSquadManagementConfirmationPopup");
    EXPECT_EQ(TextOf("teamSalaryText"), std::to_string(salary) + "/" + std::to_string(cap));
    Tap("cancelButton");
    WaitForScreen(ScreenNames::SquadManagementScreen);
    // Cancelling has sent nothing: the question comes before the request, not after it.
    EXPECT_TRUE(LocalServer.Requests(SaveSquadRoute).empty());

    Tap("backButton");
    Tap("confirmButton");
    WaitForText("Formation saved.");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    EXPECT_LT(PositionOf(star), SUB);
    EXPECT_FALSE(HasEdits());
    // The squad was opened from the home, but it is the Manage tab that is lit now, and the home is a tap away.
    EXPECT_TRUE(Find("managementTab").Get("selected").ToBool());
    Tap("mainTab");
    WaitForScreen(ScreenNames::FantasyTeamMainScreen);
}

TEST_F(SquadJourney, AThirdPlayerOfOneClubBringsItsColour) {
    const auto user = SeedClub(LocalServer);
    const auto& club = Sandbox::World::Teams().front();
    // Two players of the club start and the third sits on the bench, so the club's colour is one
    // player short until the drag.
    Seed(user, {{1, club.Squad.at(1).Spid}, {2, club.Squad.at(2).Spid}, {17, club.Squad.at(3).Spid}});
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    const Card first = FindPlayer(ShownSquad::Own().Players, Stored()->PlayerIds().at(1));
    // The label holds the position and the rating with a bar between them: from "CB|71" this takes
    // 71.
    const auto rating = [&] {
        return std::stoi(Strings::Split(TextOf("FieldPlayer: " + first->Name + "/positionDisplay"), "|").at(1));
    };
    const int oldRating = rating();
    const int oldCount = std::stoi(TextOf("teamColorAffiliation"));
    // The counts fade in once they are known. Colours that go missing afterwards are a fault, and leave them be.
    EXPECT_FLOAT_EQ(Find("teamColorLayoutGroup").Alpha(), 1);
    // Kept so that the real data can be put back once the empty set has been tried.
    const auto known = Stores().GetState<TeamColorBoostingState>().PlayerIdsToUnlockableTeamColors;
    Stores().Dispatch(TeamColorsParsedAction{});
    Settle();
    EXPECT_EQ(TakeLogs("At this point we should have a team color boosting data"), 1);
    // The missing data is logged once, and the last known count stays on the screen instead of
    // falling to zero.
    EXPECT_EQ(std::stoi(TextOf("teamColorAffiliation")), oldCount);
    Stores().Dispatch(TeamColorsParsedAction{known});
    Settle();

    const auto third = Benched([&](const PlayerExpanded& card) { return card.SpId() == club.Squad.at(3).Spid; });
    const std::string name = third->GetPlayerData()->Name;
    DragAndDrop(third->GetDragCenter(), Starter(RF)->GetDragCenter());
    // The third player completes the colour, which adds one to the count and lifts the rating of a
    // clubmate who did not move.
    EXPECT_EQ(std::stoi(TextOf("teamColorAffiliation")), oldCount + 1);
    EXPECT_GT(rating(), oldRating);
    Tap("additionalInformationButton");
    Settle();
    Screenshot("SquadManagementScreen_Information");

    Tap("teamColorButton");
    WaitForScreen("TeamColorPopup");
    // Goes through the rows by title, because the club's colour can stand anywhere in the list.
    // Rows without a title are passed over.
    for (const Node& row : ScrollRect(Find("list")).Content().Children()) {
        if (const Node title = row.Find("boostName"); title && Text(title).GetText() == club.Name)
            Tap(row.Find("playersButton"));
    }
    Settle();
    Screenshot("TeamColorPopup");
    EXPECT_EQ(Find("players").Children().size(), 3u);
    EXPECT_NE(TextOf("players").find(name), std::string::npos);
    PressBack();
    Tap("managerInfoButton");
    WaitForScreen("ManagerInformationPopup");
}

/// A colour of limited time counts until its end, also on a squad that is on screen then; at the end it stops lifting
/// the players who shared it, without the screen being left.
TEST_F(SquadJourney, AColourThatEndsWhileTheSquadIsShownStopsCountingThen) {
    const auto user = SeedClub(LocalServer);
    const auto& club = Sandbox::World::Teams().front();
    Seed(user, {{1, club.Squad.at(1).Spid}, {2, club.Squad.at(2).Spid}, {3, club.Squad.at(3).Spid}});
    const std::int64_t colourId = Sandbox::World::ClubColourBase + club.TeamId;
    std::string endDate;
    LocalServer.Run([&](Sandbox::Backend& host) {
        // The table is changed on the server before the sign-in, so the game loads it with the new
        // end and nothing in the store has to be altered.
        Json colours = Sandbox::Tables::Served(host, "TEAMCOLORBOOSTS");
        ASSERT_TRUE(colours.Contains(std::to_string(colourId)));
        // The format stops at the minute, so the seconds are cut off: fifteen minutes from
        // 10:07:40 is written as 10:22, which leaves 14 minutes and 20 seconds.
        endDate = host.Now().AddMinutes(15).ToString("yyyyMMddHHmm");
        colours[std::to_string(colourId)]["end_date"] = endDate;
        Sandbox::Tables::ServeOwn(host, "TEAMCOLORBOOSTS", std::move(colours));
    });
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    const Card first = FindPlayer(ShownSquad::Own().Players, Stored()->PlayerIds().at(1));
    // Asks whether the simulated boosts give the player this colour. No data yet, or no colours
    // for the player, both count as no.
    const auto carries = [&] {
        const auto& simulated = Stores().GetState<TeamColorBoostingDerivativeState>().SimulatedTeamColorBoostData;
        const auto* colours = simulated ? simulated->FulfilledColorBoosts.TryGet(first->ServerPlayerId()) : nullptr;
        return colours && std::ranges::any_of(*colours, [&](const TeamColorBoostData& colour) {
                   return colour.TeamColorBoostId == colourId;
               });
    };
    // Opens the popup and closes it again, so that the squad is on screen both before and after
    // the question.
    const auto listsTheClub = [&] {
        Tap("teamColorButton");
        WaitForScreen("TeamColorPopup");
        const bool listed = ShowsText(club.Name);
        PressBack();
        WaitForScreen(ScreenNames::SquadManagementScreen);
        return listed;
    };
    ASSERT_TRUE(carries());
    EXPECT_TRUE(listsTheClub());

    // Measured on the game's synchronized clock and not from the fifteen minutes, because the
    // sign-in and the cut seconds have used up part of them.
    const TimeSpan left = Core::DateTimeUtils::ParseSimpleDateString(endDate) -
                          Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    ASSERT_GT(left, 5_min);
    // Stops about thirty seconds before the end, where the colour still has to count. The next
    // skip of 35 seconds then passes the end by some five.
    Skip(left - 30_s);
    Settle();
    EXPECT_TRUE(carries());
    Skip(35_s);
    Settle();
    EXPECT_FALSE(carries());
    // The colour ended without the screen being left, which is what makes this more than a check
    // on opening.
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::SquadManagementScreen);
    Screenshot("SquadManagementScreen_ColourEnded");
    EXPECT_FALSE(listsTheClub());
}

/// The squad's value is what its eighteen cards are worth, a loan's aside; its salary is what the eleven on the pitch
/// earn, a loan's included. Both follow a card brought onto the pitch.
TEST_F(SquadJourney, TheSquadsValueCountsItsEighteenButNoLoanAndItsSalaryOnlyTheEleven) {
    const auto user = SeedClub(LocalServer);
    std::int64_t lentSpid = 0;
    LocalServer.Run([&](Sandbox::Backend& host) {
        const Sandbox::Account& account = host.Accounts().At(user.Id);
        const auto squad = Sandbox::Teams::GetSquad(account, Sandbox::Teams::TeamType::Group, 0);
        // The card at place 5 starts, so the loan counts in the salary and is left out of the
        // value.
        lentSpid = Sandbox::Cards::Find(account, squad.Pids.at(5))->Spid;
    });
    Lend(user, lentSpid, 3);
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    // Works both figures out from the cards themselves, independently of the text on the screen,
    // and is called again after the swap for the new expectation.
    const auto expected = [] {
        const ShownSquad shown = ShownSquad::Own();
        BigInteger value;
        std::int64_t salary = 0;
        bool hasLoan = false;
        for (const std::string& id : shown.Squad->PlayerIds()) {
            const Card card = FindPlayer(shown.Players, id);
            const bool isLoan = TimeLimitedPlayerHandler::IsPlayerTimeLimited(*card);
            // A loan with a price of its own, so that leaving it out shows.
            hasLoan = hasLoan || (isLoan && card->BasePriceValue() > BigInteger(0));
            if (!isLoan)
                value = value + card->BasePriceValue();
            // Value runs over each id in the squad, but salary stops at the starters, whose
            // positions come before SUB.
            if (PlayerPositionHandler::GetPlayerPositionInSquad(*card, shown.Squad) < PlayerPosition::SUB)
                salary += card->Salary();
        }
        EXPECT_TRUE(hasLoan);
        return std::pair(CurrencyFormatHandler::FormatCurrency(value) + " BP", salary);
    };
    // The text holds the salary and the cap with a slash between: from "185/200" this takes 185.
    const auto salaryShown = [&] { return std::stoll(Strings::Split(TextOf("salaryText"), "/").at(0)); };
    auto [value, salary] = expected();
    EXPECT_EQ(TextOf("squadBp"), value);
    EXPECT_EQ(salaryShown(), salary);

    const auto benched = Benched([](const PlayerExpanded&) { return true; });
    DragAndDrop(benched->GetDragCenter(), Starter(RF)->GetDragCenter());
    Settle();
    // Writes over the two figures from before the swap, so the same comparisons below hold against
    // the new eleven.
    std::tie(value, salary) = expected();
    EXPECT_EQ(TextOf("squadBp"), value);
    EXPECT_EQ(salaryShown(), salary);
}

TEST_F(SquadJourney, TheRarestCardsShineOrGlowAndAnEndedLoanFadesOnThePitch) {
    const auto user = SeedClub(LocalServer);
    // Takes the first card of the class in the world's list. There is no check for a missing one,
    // so a class without cards must not be asked for.
    const auto firstOf = [](Sandbox::World::Id classId) {
        return std::ranges::find(Sandbox::World::Cards(), classId, &Sandbox::World::Card::ClassId)->Spid;
    };
    const std::int64_t loan = firstOf(260);
    Seed(user, {{1, firstOf(200)}, {2, firstOf(100)}, {3, firstOf(Sandbox::World::CurrentSeasonClassId)}, {4, loan}});
    // The card has to be in the account before it can be lent. With no matches left it stands on
    // the pitch as an ended loan.
    Lend(user, loan, 0);
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    Screenshot("SquadManagementScreen_ClassEffects");

    // Goes by the stored squad's places, so the numbers match those given to Seed as long as
    // nothing has been saved since.
    const auto token = [&](std::size_t place) {
        return Find("FieldPlayer: " + FindPlayer(ShownSquad::Own().Players, Stored()->PlayerIds().at(place))->Name);
    };
    // Counts the effects that are switched on, not those that exist, as the face keeps the unused
    // ones as inactive children.
    const auto shines = [](const Node& face) {
        const auto effects = face.Find("specialEffects").Children();
        return std::ranges::count_if(effects, &Node::IsActive);
    };
    EXPECT_EQ(shines(token(1)), 1);
    EXPECT_FALSE(token(1).Get("glows").ToBool());
    EXPECT_EQ(shines(token(2)), 0);
    EXPECT_TRUE(token(2).Get("glows").ToBool());
    EXPECT_EQ(shines(token(3)), 0);
    EXPECT_FALSE(token(3).Get("glows").ToBool());
    // A loan that has run out stands faded.
    EXPECT_FALSE(token(3).Get("expired").ToBool());
    EXPECT_TRUE(token(4).Get("expired").ToBool());
    EXPECT_LT(token(4).Get("presence").ToNumber(), 1);

    // A shining card moved onto the bench leaves no shine behind on the token that takes its place.
    const auto substitute = OutfieldSubstitute();
    // The name is read before the swap, since the entry holds the shining card afterwards.
    const std::string incoming = substitute->GetPlayerData()->Name;
    const auto tokens = Tokens();
    // Found by card id among the tokens, because the drag needs the token's centre and not its
    // node.
    const auto shining =
        std::ranges::find(tokens, firstOf(200), [](const auto& field) { return field->GetPlayerData()->SpId(); });
    DragAndDrop((*shining)->GetDragCenter(), substitute->GetDragCenter());
    EXPECT_EQ(shines(Find("FieldPlayer: " + incoming)), 0);
}

TEST_F(SquadJourney, ALoansInformationSaysWhatIsLeftOfItOrThatItHasEnded) {
    const auto user = SeedClub(LocalServer);
    const auto loans = Sandbox::World::CardsRated(0, 200, 260);
    ASSERT_GE(loans.size(), 3u);
    Seed(user, {{4, loans.at(0)->Spid}, {5, loans.at(1)->Spid}, {6, loans.at(2)->Spid}});
    // 0, 3 and 12 matches cover the three marks checked below: run out, soon to run out with its
    // count, and an ordinary loan without one.
    Lend(user, loans.at(0)->Spid, 0);
    Lend(user, loans.at(1)->Spid, 3);
    Lend(user, loans.at(2)->Spid, 12);
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    Tap("additionalInformationButton");
    Settle();
    // On the pitch each loan wears its mark: run out, with its few matches left, or with a while to go.
    const auto mark = [&](std::size_t place) {
        const Card card = FindPlayer(ShownSquad::Own().Players, Stored()->PlayerIds().at(place));
        return Find("FieldPlayer: " + card->Name).Find("timeLimitedIconContainer");
    };
    using Loan = UI::AdditionalPlayerIconContainer::TimeLimitedData;
    for (const auto& [place, state, count] :
         {std::tuple{4u, Loan::Expired, ""}, std::tuple{5u, Loan::SoonToExpire, "3"},
          std::tuple{6u, Loan::Normal, ""}}) {
        EXPECT_TRUE(mark(place).IsActive()) << place;
        // The mark is stored on the node as a number, so the enum is cast for the comparison.
        EXPECT_EQ(mark(place).Get("timeLimit").ToNumber(), static_cast<int>(state)) << place;
        EXPECT_EQ(TextOf(mark(place).Find("matchCountText")), count) << place;
    }
    Screenshot("SquadManagementScreen_Loans");
    // With the additional information switched on, a tap on a token opens its popup instead of
    // choosing it for a swap. The token is found by the card's own id.
    const auto open = [&](std::size_t place) {
        const Card card = FindPlayer(ShownSquad::Own().Players, Stored()->PlayerIds().at(place));
        const auto tokens = Tokens();
        Pick(*std::ranges::find(tokens, card->Id, [](const auto& token) { return token->GetPlayerData()->Id; }));
        WaitForScreen("PlayerAdditionalInfoPopup");
        Advance(300_ms);
        EXPECT_TRUE(TextOf("descriptionText").starts_with(card->Name)) << TextOf("descriptionText");
        EXPECT_TRUE(IsShown("timeLimitedInfo"));
    };

    open(5);
    Screenshot("PlayerAdditionalInfoPopup_Loan");
    EXPECT_EQ(TextOf("matchCountText"), "3");
    EXPECT_FALSE(TextOf("expireTimeText").empty());
    // Kept for the comparison with the ended loan, which has to say something else in the same
    // place.
    const std::string running = TextOf("expireTimeText");
    PressBack();
    WaitForScreen(ScreenNames::SquadManagementScreen);

    open(4);
    Screenshot("PlayerAdditionalInfoPopup_LoanEnded");
    EXPECT_EQ(TextOf("matchCountText"), "Expired");
    EXPECT_NE(TextOf("expireTimeText"), running);
}

// A colour whose row the pitch's figures and its button cannot work out is left out of them: it neither ends the game
// with the error popup nor leaves the buttons dead.
TEST_F(SquadJourney, AColourThatCannotBeWorkedOutOpensNothingAndLeavesThePitchWorking) {
    const auto user = SeedClub(LocalServer);
    const auto& club = Sandbox::World::Teams().front();
    Seed(user, {{1, club.Squad.at(1).Spid}, {2, club.Squad.at(2).Spid}, {3, club.Squad.at(3).Spid}});
    EnterMode(GameMode::FantasyTeam);
    OpenSquad();
    // The colour has to count at first, or taking its boosts away would prove nothing.
    ASSERT_GT(std::stoi(TextOf("teamColorAffiliation")), 0);
    // The club's colour loses the boosts of its levels, as a table sent without them would have it.
    for (const auto& [id, row] : *Stores().GetState<StaticDataState>().TeamColorBoosts)
        row->Boosts.clear();

    // The tap is taken and opens nothing, neither the list of colours nor an error.
    Tap("teamColorButton");
    Settle();
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    DragAndDrop(OutfieldSubstitute()->GetDragCenter(), Starter(ST)->GetDragCenter());
    // The swap itself goes through although the colours behind it cannot be worked out, and the
    // failure shows up only in the log.
    EXPECT_TRUE(HasEdits());
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_GT(TakeLogs("The team colors cannot be simulated"), 0);
    Tap("managerInfoButton");
    WaitForScreen("ManagerInformationPopup");
}

TEST_F(SquadJourney, AnotherUsersSquadIsShownButCannotBeEdited) {
    const auto& club = Sandbox::World::Teams().front();
    std::string owner;
    // The sandbox makes the opponent's account, so its id is known only here and is carried out of
    // the lambda.
    LocalServer.Run([&](Sandbox::Backend& host) { owner = Sandbox::Teams::Opponent(host, club.TeamId).Id(); });
    EnterMode(GameMode::ClubTeam);
    Stores().Dispatch(TeamInfoTeamDetailsOpenRequestedAction{owner, TeamIndex::Club});
    WaitForScreen(ScreenNames::TeamDetailsScreen);
    Stores().Dispatch(TeamInfoSwitchSquadRequestedAction{owner, TeamIndex::Club, 1});
    // The screen's picture waits for the squad it shows.
    ASSERT_TRUE(WaitFor(
        [] { return static_cast<bool>(Stores().GetState<CurrentTeamInfoDerivativeState>().CurrentTeamSquad); }));
    Settle();
    Screenshot(ScreenNames::TeamDetailsScreen);
    // A page made of the widgets for a viewed team. It gives them the names field and bench, so
    // that the fixture's lookups work on it unchanged.
    const Node page = ShowSource(R"(import Vexo
        ScreenFrame {
            actions: FormationsDropdownTeamInfo {}
            SquadManagementClubInfoTeamInfo {}
            FieldTeamInfo { id: field }
            FieldGridTeamInfo { id: bench; field: field }
            FieldButtonsBar { viewed: true }
        })");
    // Lifts the page above the team screen, so that the drags and taps below reach it.
    page.SetSortingOrder(1000);
    Settle();
    ASSERT_EQ(Tokens().size(), 11u);
    // Eighteen cards less the eleven on the pitch.
    EXPECT_EQ(Entries().size(), 7u);
    // Its bench is turned by the arrows alone, with no page dots, even given more cards than a page holds.
    EXPECT_TRUE(ActiveChildren(Find("bench/dotsParent")).empty());
    const ShownSquad viewed = ShownSquad::Of(TeamSource::Viewed);
    PlayerList many = viewed.Players;
    // Adds the signed-in user's registered cards that the viewed squad lacks, just to make the
    // list longer than one page.
    for (const auto& card : ShownSquad::Own().Players) {
        if (card->IsRegistered() && !viewed.Squad->HasPlayer(card->ServerPlayerId()))
            many.push_back(card);
    }
    Find("bench").GetComponent<FieldGridBase>()->UpdateData(many, viewed.Squad, viewed.Tactic, false);
    Step(2);
    EXPECT_TRUE(Button(Find("bench/rightGridButton")).IsInteractable());
    EXPECT_TRUE(ActiveChildren(Find("bench/dotsParent")).empty());
    // The viewed team's own cards go back in before the drag, so that the check for edits runs on
    // the real squad.
    Find("bench").GetComponent<FieldGridBase>()->UpdateData(viewed.Players, viewed.Squad, viewed.Tactic, false);
    DragAndDrop(Tokens().at(1)->GetDragCenter(), Tokens().at(9)->GetDragCenter());
    // A drag between two tokens leaves no modified squad at all, not even one equal to the stored
    // one.
    EXPECT_FALSE(Stores().GetState<ModifiedTeamSquadDataState>().ModifiedTeamSquadData);

    Tap("teamColorButton");
    WaitForText(club.Name);
    // The page was put up by hand and not through the screens, so it has to be taken down by hand
    // too.
    page.Destroy();
}

TEST_F(SquadJourney, APitchButtonThatHasNothingToShowLeavesTheBarWorking) {
    const auto& club = Sandbox::World::Teams().front();
    std::string owner;
    // Fetched before the sign-in, while the team itself is opened only further down, once the
    // empty case has been tried.
    LocalServer.Run([&](Sandbox::Backend& host) { owner = Sandbox::Teams::Opponent(host, club.TeamId).Id(); });
    EnterMode(GameMode::ClubTeam);
    const Node page = ShowSource("import Vexo\nScreenFrame { FieldButtonsBar { viewed: true } }");
    page.SetSortingOrder(1000);

    // Nobody's team has been looked at yet: neither button has anything to open.
    for (const char* button : {"managerInfoButton", "teamColorButton", "managerInfoButton"}) {
        Tap(button);
        Settle();
        EXPECT_FALSE(Screens().IsAnyPopupOpened()) << button;
    }

    // The page lies over whatever opens, so waiting here must leave no picture that would replace the real one.
    const auto waitForTop = [&](const std::string& name) {
        EXPECT_TRUE(RunUntil([&] { return Screens().GetTopScreenName() == name && IsReadyForInput(); })) << name;
    };
    Stores().Dispatch(TeamInfoTeamDetailsOpenRequestedAction{owner, TeamIndex::Club});
    waitForTop(ScreenNames::TeamDetailsScreen);
    // Now there is a squad to look at, and the same button that did nothing above opens its popup.
    Stores().Dispatch(TeamInfoSwitchSquadRequestedAction{owner, TeamIndex::Club, 1});
    Settle();
    Tap("teamColorButton");
    waitForTop("TeamColorPopup");
    page.Destroy();
}

using TacticsJourney = SquadJourney;

TEST_F(TacticsJourney, ValuesInstructionsAndTheNameSurviveARestart) {
    EnterMode(GameMode::ClubTeam);
    OpenTactics();
    // Copied before the first edit, as the base for the value expected after the restart.
    const Server::TeamTacticData before = *Stored()->LatestTactic()->Teamtactics;
    // Nothing has been changed yet, so there is nothing to reset.
    EXPECT_FALSE(Button(Find("resetButton")).IsInteractable());

    Tap("defenceWidth/rightArrow");
    // Dragging far to the right takes the bar to its end, which reads 5 after the restart.
    Drag("cornerKick/bar", {400, 0});
    Tap("teamTendency/button");
    WaitForScreen("TeamTacticsListTeamTendencyPopup");
    TapText("All-out attack");
    WaitForScreen(ScreenNames::MatchTacticsScreen);
    // Only the values that were touched are marked as changed; the depth of the defence was left
    // alone.
    EXPECT_TRUE(Find("defenceWidth").Get("changed").ToBool());
    EXPECT_TRUE(Find("teamTendency").Get("changed").ToBool());
    EXPECT_FALSE(Find("defenceDepth").Get("changed").ToBool());

    Tap("personalTacticsTab");
    Tap(Find("players").Children().front());
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    Tap("attackBar/level3");
    Tap(Find("instructions").Children().front());
    Settle();
    Screenshot("PersonalTacticalSettingsHalfPopup_Options");
    Tap(Find("options").Children().at(1));
    Tap("closeButton");

    // The back key during a rename drops what was typed, and only that.
    const std::string name = TextOf("tacticsDropdown");
    Tap("renameButton");
    Type("nameField", " dropped");
    PressBack();
    Settle();
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::MatchTacticsScreen);
    EXPECT_FALSE(IsShown("nameField"));
    // A slot may have no name at all, which value_or turns into an empty text before the search.
    EXPECT_EQ(Stored()->LatestTactic()->Name.value_or("").find("dropped"), std::string::npos);
    EXPECT_EQ(TextOf("tacticsDropdown"), name);

    // The answer to a new name must not wipe the unsaved instructions.
    Tap("renameButton");
    Tap("eraseButton");
    // The name looks like markup on purpose: after the restart the dropdown has to show the tags
    // as typed, not bold text.
    Type("nameField", "<b>Wide</b>");
    Screenshot("MatchTacticsScreen_Renaming");
    PressReturn();
    ASSERT_TRUE(RunUntil([&] { return Stored()->LatestTactic()->Name == "<b>Wide</b>"; }));
    Settle();
    const std::string cards = TextOf("instructionCards");
    // One instruction has been given, and the text ends with that count. It is kept to be compared
    // after the restart.
    EXPECT_TRUE(cards.ends_with("1")) << cards;
    Leave();

    RestartIn(GameMode::ClubTeam);
    OpenTactics();
    EXPECT_EQ(TextOf("tacticsDropdown"), "<b>Wide</b>");
    // The display is one above the stored number, and the arrow added one more: a stored 2 was
    // shown as 3, and now reads 4, which is 2 + 2.
    EXPECT_EQ(TextOf("defenceWidth/valueDisplay"), std::to_string(before.Defwidth + 2));
    EXPECT_EQ(TextOf("cornerKick/valueDisplay"), "5");
    EXPECT_EQ(TextOf("teamTendency/button"), "All-out attack");
    Tap("personalTacticsTab");
    // A light runs up the pitch as the tab comes into view.
    Step(3);
    const double travelled = Find("sweep").Get("travelled").ToNumber();
    EXPECT_GT(travelled, 0);
    EXPECT_LT(travelled, 1);
    Settle();
    Screenshot("MatchTacticsScreen_Players");
    EXPECT_EQ(TextOf("instructionCards"), cards);
    EXPECT_EQ(TextOf("attackText"), "3");
}

TEST_F(TacticsJourney, EditsGoToTheSlotOnShowOrAreUndoneAndARefusalIsTold) {
    EnterMode(GameMode::ClubTeam);
    OpenTactics();
    const std::int64_t width = Stored()->LatestTactic()->Teamtactics->Defwidth;
    Tap("defenceWidth/rightArrow");
    Tap("tacticsDropdown");
    TapText("Long ball");
    ASSERT_TRUE(RunUntil([] { return Stored()->LatestTacticId() == 4; }));
    Settle();
    // The change belongs to slot 0, in which it was made, and not to the slot that is now on show.
    EXPECT_EQ(Stored()->Tactics.at(0)->Teamtactics->Defwidth, width + 1);
    EXPECT_EQ(TextOf("buildUpPlay/button"), "Long ball");

    Tap("formationTab");
    Settle();
    const auto entry = OutfieldSubstitute();
    const Card substitute = entry->GetPlayerData();
    // The formation tab has the same field and bench as the squad screen, so the same drag makes
    // an edit here.
    DragAndDrop(entry->GetDragCenter(), Starter(RWB)->GetDragCenter());
    Screenshot("MatchTacticsScreen_Formation");
    ASSERT_TRUE(HasEdits());
    Tap("resetButton");
    Tap("confirmButton");
    Settle();
    EXPECT_FALSE(HasEdits());
    // The reset puts the substitute back into the very entry that he was dragged from.
    EXPECT_EQ(entry->GetPlayerData()->Name, substitute->Name);

    Tap("teamTacticsTab");
    Tap("defenceDepth/rightArrow");
    LocalServer.Refuse("PUT /team/{tid}/tactic/{slot}", Sandbox::Refusal(1, "refused"));
    Tap("backButton");
    // The start of the refusal's code as the popup shows it: the 1 is the one given to Refusal
    // above. Once it is confirmed, a message says that the save failed.
    WaitForText("(1, ");
    Tap("confirmButton");
    WaitForText("Failed to save tactic");
}

TEST_F(TacticsJourney, ABlankOrRefusedNameAndRefusedInstructionsKeepWhatIsStored) {
    constexpr auto RenameRoute = "PUT /teamsquadlist/{tid}/{squad}/{slot}/name";
    EnterMode(GameMode::ClubTeam);
    OpenTactics();
    const std::string name = TextOf("tacticsDropdown");
    // Erases first, so that the text replaces the old name instead of being added to it. Return
    // ends the entry, and settling leaves time for the answer.
    const auto rename = [&](const std::string& text) {
        Tap("renameButton");
        Tap("eraseButton");
        Type("nameField", text);
        PressReturn();
        Settle();
    };

    // The back key first shuts the list of slots.
    Tap("tacticsDropdown");
    Settle();
    PressBack();
    Settle();
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::MatchTacticsScreen);
    EXPECT_FALSE(Find("tacticsDropdown").GetComponent<TacticsDropdownController>()->IsOpen());

    rename("   ");
    // A name of blanks is dropped before any request is made.
    EXPECT_TRUE(LocalServer.Requests(RenameRoute).empty());
    LocalServer.Refuse(RenameRoute, Sandbox::Refusal(1, "refused"), 1);
    rename("Nope");
    WaitForText("That name can't be used");
    Tap("confirmButton");
    WaitForScreen(ScreenNames::MatchTacticsScreen);
    Settle();
    EXPECT_EQ(TextOf("tacticsDropdown"), name);
    Tap("renameButton");
    // The field opens with the stored name, so the refused one has left no trace.
    EXPECT_EQ(InputField(Find("nameField")).GetText(), name);
    // A tap inside goes on renaming; one anywhere else ends it, and asks for the name even though it is unchanged.
    Tap("nameField");
    EXPECT_TRUE(Find("rename").Get("renaming").ToBool());
    TapText("Tactics");
    EXPECT_FALSE(Find("rename").Get("renaming").ToBool());
    // Two requests in all: the refused name and this unchanged one. The blank name sent none.
    EXPECT_TRUE(RunUntil([&] { return LocalServer.Requests(RenameRoute).size() == 2; }));

    Tap("personalTacticsTab");
    Tap(Find("players").Children().front());
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    Tap("attackBar/level3");
    Tap("closeButton");
    WaitForScreen(ScreenNames::MatchTacticsScreen);
    LocalServer.Refuse("POST /teamsquadlist/{tid}/{squad}/instructions", Sandbox::Refusal(1, "refused"));
    // Leaving the players' tab is what saves the instructions, so the refusal comes up here.
    Tap("teamTacticsTab");
    WaitForText("(1, ");
    Tap("confirmButton");
    WaitForText("couldn't be saved");
    Tap("personalTacticsTab");
    Settle();
    // After the refusal the edit is still on the screen and can be undone, with the chosen level 3
    // on show.
    EXPECT_TRUE(Button(Find("personalTacticsPanel/resetButton")).IsInteractable());
    EXPECT_EQ(TextOf("attackText"), "3");
    // The first number of a slot's work rates is the one for attack. None of the stored ones may
    // be 3, and slots without work rates are skipped before the first is read.
    EXPECT_TRUE(std::ranges::none_of(*Stored()->LatestTactic()->Positions, [](const auto& slot) {
        return !slot->Starting.empty() && slot->Starting[0] == 3;
    }));

    // Undoing brings back the stored work rates, and there is then nothing left to undo.
    Tap("personalTacticsPanel/resetButton");
    Tap("confirmButton");
    Settle();
    // Level 2 is what was stored all along, and it is shown again without a request having
    // succeeded.
    EXPECT_EQ(TextOf("attackText"), "2");
    EXPECT_FALSE(Button(Find("personalTacticsPanel/resetButton")).IsInteractable());
}

TEST_F(TacticsJourney, ValuesFollowASaveThatIsAnsweredAfterOtherNews) {
    EnterMode(GameMode::ClubTeam);
    OpenTactics();
    const std::int64_t width = Stored()->LatestTactic()->Teamtactics->Defwidth;
    Tap("defenceWidth/rightArrow");
    // Leaving the tab with a changed value starts the save, whose answer is still to come when the
    // next line runs.
    Tap("formationTab");
    // Other news about the squad arrives in between. The tab must not take it for the answer to
    // the save and keep old values.
    Stores().Dispatch(ModifiedTeamSquadDataUpdatedAction{});
    ASSERT_TRUE(RunUntil([&] { return Stored()->LatestTactic()->Teamtactics->Defwidth == width + 1; }));
    Tap("teamTacticsTab");
    Settle();
    // The display is one above the stored number, so a stored width + 1 reads as width + 2, and
    // the mark of a change is gone because the value is now the stored one.
    EXPECT_EQ(TextOf("defenceWidth/valueDisplay"), std::to_string(width + 2));
    EXPECT_FALSE(Find("defenceWidth").Get("changed").ToBool());
}

/// A work rate stored outside the three levels is shown as it is held, cut to a whole number, while the bars that
/// set it stand at their middle level.
TEST_F(TacticsJourney, WorkRatesOutsideTheLevelsShowAsHeldAndTheirBarsAtTheMiddle) {
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        Server::TeamSquadList& squad = Sandbox::Teams::EditSquad(account, Sandbox::Teams::TeamType::Club, 0);
        // Gives attack 4.7 and defence 0.5, one above and one below the levels from 1 to 3. Slots
        // with fewer than two numbers are left as they are.
        const auto skew = [](std::vector<Ref<Server::Position>>& slots) {
            for (auto& slot : slots) {
                if (slot->Starting.size() >= 2) {
                    slot->Starting.at(0) = 4.7;
                    slot->Starting.at(1) = 0.5;
                }
            }
        };
        // The squad has positions of its own and each tactic may have others, so both are changed,
        // whichever of them the screen reads. Tactics that are missing or have no positions are
        // passed over.
        skew(squad.Positions);
        for (auto& [key, tactic] : squad.Tactics) {
            if (tactic && tactic->Positions)
                skew(*tactic->Positions);
        }
    });
    EnterMode(GameMode::ClubTeam);
    OpenTactics();
    Tap("personalTacticsTab");
    Settle();
    // Cut, not rounded: 4.7 shows as 4, where rounding would give 5, and 0.5 shows as 0.
    EXPECT_EQ(TextOf("attackText"), "4");
    EXPECT_EQ(TextOf("defenceText"), "0");
    Screenshot("MatchTacticsScreen_Players_OffTheLevels");

    Tap(Find("players").Children().front());
    WaitForScreen("PersonalTacticalSettingsHalfPopup");
    Settle();
    // The bars know only the three levels, so both values outside them fall back to the middle
    // one, whichever side they are on.
    EXPECT_EQ(TextOf("attackBar/title"), "Attack-Medium");
    EXPECT_EQ(TextOf("defenceBar/title"), "Defence-Medium");
    Screenshot("PersonalTacticalSettingsHalfPopup_OffTheLevels");
}

} // namespace
} // namespace VEXO::Tests
