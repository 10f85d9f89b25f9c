/*
 * Drives the crests and jerseys screen against the sandbox server: choosing and saving, late
 * answers, expiry, choices that cannot be worn and where the grids open. The tests tap nodes or
 * dispatch actions, then compare what the nodes show with the crest and jersey stores and with the
 * requests that the server recorded. Grid cells are named by code, so an id read from a store
 * leads straight to its node. Server-side holdings are set up before sign-in, so that the client
 * loads them with the account.
 */
#include "Core/UI/LoadingOverlayService.h"
#include "Game/Handlers/CrestsJerseys/Ownership.h"
#include "Game/Navigation/ScreenNames.h"
#include "Game/Store/Crests/CrestsActions.h"
#include "Game/Store/Crests/CrestsState.h"
#include "Game/Store/Jerseys/JerseysState.h"
#include "Game/Store/Menu/MenuActions.h"
#include "Game/UI/CommonComponents/CdnImage.h"
#include "sandbox/Endpoints/Wardrobe.h"
#include "sandbox/Static/Tables.h"
#include "tests/Support/Journey.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using enum Sandbox::World::KitType;
using Sandbox::Tables::KitCode;

class CrestsJerseysJourney : public Journey {
protected:
    /// As a reward does: from anywhere, and from the club team's mode.
    void OpenJerseyTab() {
        // The mode's main screen is awaited before the request to open goes out, so that the two
        // navigations do not overlap.
        Stores().Dispatch(ChangeGameModeAction{{GameMode::ClubTeam}});
        WaitForScreen(ScreenNames::ClubTeamMainScreen);
        Stores().Dispatch(CrestsJerseysScreenOpenRequestAction{.SelectJerseyTabOnStart = true});
        WaitForScreen(ScreenNames::CrestsJerseysScreen);
    }

    // Crest ids and kit codes share this form: 123 gives "item123" on either tab.
    static std::string Item(std::int64_t code) { return "item" + std::to_string(code); }
    static const CrestsState& Crests() { return Stores().GetState<CrestsState>(); }
    static const JerseysState& Jerseys() { return Stores().GetState<JerseysState>(); }
};

TEST_F(CrestsJerseysJourney, TheChosenCrestAndKitsSurviveARestart) {
    const auto& league = *Sandbox::World::FindLeague(SeededClub().LeagueId);
    EnterHub();
    Tap("managementTab");
    Tap("uniformButton");
    WaitForScreen(ScreenNames::CrestsJerseysScreen);

    Tap("countriesButton");
    WaitForScreen("CrestsFilterPopup");
    TapText("All nations");
    Tap("leaguesButton");
    TapText(league.Name);
    WaitForScreen(ScreenNames::CrestsJerseysScreen);
    EXPECT_EQ(TextOf("leaguesButton"), league.Name);
    // The nation was set to all above, so a changed label shows that choosing the league filled in
    // the nation too.
    EXPECT_NE(TextOf("countriesButton"), "Nation");
    // The second crest of the filtered list; `at` throws if the league lists fewer than two.
    const std::int64_t club = CrestsSelectors::SelectFilteredCrestInfos(Stores(), false).at(1).Id;
    Tap(Item(club));
    WaitForScreen(ScreenNames::CrestsJerseysScreen);
    EXPECT_EQ(TextOf("selectedName"), Sandbox::World::GetTeam(club).Name);
    // The cells alternate their shades by their place in the grid, from the first on.
    const auto crests = CrestsSelectors::SelectFilteredCrestInfos(Stores(), false);
    // The first four cells, or fewer if the list is shorter, must read false, true, false, true.
    for (std::size_t index = 0; index < std::min<std::size_t>(crests.size(), 4); ++index)
        EXPECT_EQ(Find(Item(crests[index].Id)).Get("odd").ToBool(), index % 2 == 1) << index;
    Screenshot("CrestsJerseysScreen-crest");

    Tap("jerseyTab");
    Tap("leaguesButton");
    WaitForScreen("JerseysFilterPopup");
    TapText(league.Name);
    Tap("thirdSlot");
    // Each choice moves on to the next slot, and from the third back to the first. Starting at the
    // third slot, the Home kit lands there, the Third kit in the home slot and the Away kit in the
    // away slot.
    for (const auto type : {Home, Third, Away})
        Tap(Item(KitCode(club, type)));
    // In slot order: home, away, third. No kit but the Away one sits in the slot of its own type,
    // so a mix-up of slot and type would show.
    const KitSlots kits = {KitCode(club, Third), KitCode(club, Away), KitCode(club, Home)};
    Step(30);
    Screenshot("CrestsJerseysScreen-kits");
    // Long enough for the choices' animations to end; the window must then be at rest.
    Advance(5_s);
    EXPECT_FALSE(Window.IsAnimating());

    Tap("crestTab");
    // Just one request is refused, so the second tap on save below goes through with the same
    // choices.
    LocalServer.Refuse("POST /team/jerseycode", Sandbox::Refusal::BadRequest("Not now."), 1);
    Tap("saveButton");
    Tap("confirmButton");
    TakeLogs("Not now.");
    // The lookup itself is the check: after the refused kits the jersey panel is there, although
    // save was tapped on the crest tab.
    Find("jerseyPanel");
    Tap("saveButton");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    // Leaving the screen drops the filter, although a league was chosen above.
    EXPECT_EQ(Crests().Filter.LeagueId, NationLeagueChoice::All);
    // The count covers the whole visit, with both tabs opened and save tapped twice.
    EXPECT_EQ(LocalServer.Requests("PUT /lockerroom/viewed").size(), 2u);

    // The game is closed before the server restarts, so the choices checked below have to be
    // loaded again.
    Quit();
    LocalServer.Restart();
    SignIn();
    OpenJerseyTab();
    EXPECT_EQ(Crests().SelectedCrest.Get(), club);
    EXPECT_EQ(Jerseys().SelectedJerseys.Get(), kits);
    EXPECT_TRUE(Find(Item(kits[0])).Get("selected").ToBool());
    // That the jerseys were viewed is kept across the restart as well.
    EXPECT_FALSE(Jerseys().Jerseys->front()->IsNew);
}

TEST_F(CrestsJerseysJourney, TheListOfCardsShowsTheCrestChosenForTheTeam) {
    EnterHub();
    Tap("managementTab");
    // The crest that an image shows, whatever its size and shade: its file is named by the crest.
    const auto shown = [this](const std::string& image) {
        // A path ending in "/x123.png" gives the file "x123.png"; dropping its first letter and
        // all from the dot on leaves "123".
        const std::string path = Find(image).GetComponent<Game::UI::CdnImage>()->RelativePath();
        const std::string file = path.substr(path.find_last_of('/') + 1);
        return file.substr(1, file.find('.') - 1);
    };
    const std::string founded = shown("teamInformation/logo");
    Tap("uniformButton");
    WaitForScreen(ScreenNames::CrestsJerseysScreen);
    const auto crests = CrestsSelectors::SelectFilteredCrestInfos(Stores(), true);
    Advance(500_ms);
    // The crest must be usable to be saved, and on screen to be tapped. It must also differ from
    // the selected one, or the logo would never change and the wait below would run out.
    const auto other = std::ranges::find_if(crests, [this](const CrestInfo& crest) {
        return crest.IsUsable && crest.Id != Crests().SelectedCrest.Get() && IsShown(Item(crest.Id));
    });
    ASSERT_NE(other, crests.end());
    Tap(Item(other->Id));
    Tap("saveButton");
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    // The logo may follow a little after the screen appears, so the worn crest is read only once
    // it differs from the first one.
    ASSERT_TRUE(RunUntil([&] { return shown("teamInformation/logo") != founded; }));
    const std::string worn = shown("teamInformation/logo");

    Tap("playersButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);
    Advance(500_ms);
    EXPECT_EQ(shown("registeredTabClubIcon"), worn);
    // Its guide imitates the list, crest included.
    Tap("helpButton");
    WaitForScreen("TutorialImagePopupScreen");
    Advance(1_s);
    EXPECT_EQ(shown("clubIcon"), worn);
    Screenshot("TutorialImagePopupScreen_WornCrest");
    Tap("gotItButton");
    WaitForScreen(ScreenNames::PlayerManagementScreen);

    // And over the cards that an upgrade may take.
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);
    Tap("craftButton");
    WaitForScreen(ScreenNames::CraftingPreparationScreen);
    Tap("selectTargetPlayerButton");
    WaitForScreen("TargetPlayerCraftingSelectionHalfPopup");
    EXPECT_EQ(shown("clubLogo"), worn);
}

/// A filter's choice closes its popup, and the save's success closes the screen. A choice that comes once its popup
/// has closed, or a save answered once the user has left the screen (another request's failure having taken the
/// loading overlay down), leaves no other screen.
TEST_F(CrestsJerseysJourney, AChoiceOrASaveThatComesLateLeavesNoOtherScreen) {
    EnterHub();
    Tap("managementTab");
    Tap("uniformButton");
    WaitForScreen(ScreenNames::CrestsJerseysScreen);
    // Opens a filter's popup, closes it with the back key, and only then dispatches the choices,
    // in the order given. They are dispatched because the popup's own rows are gone by then. The
    // thirty steps give a navigation time to show itself before the top screen is checked.
    const auto chooseLate = [this](const char* tab, const char* button, const char* popup, auto... choices) {
        Tap(tab);
        Tap(button);
        WaitForScreen(popup);
        PressBack();
        WaitForScreen(ScreenNames::CrestsJerseysScreen);
        (Stores().Dispatch(choices), ...);
        Step(30);
        ASSERT_EQ(Screens().GetTopScreenName(), ScreenNames::CrestsJerseysScreen) << popup;
    };
    constexpr std::int64_t All = NationLeagueChoice::All;
    chooseLate("jerseyTab", "countriesButton", "JerseysFilterPopup", JerseysNationFilterSelectedAction{All},
               JerseysLeagueFilterSelectedAction{All});
    chooseLate("crestTab", "leaguesButton", "CrestsFilterPopup", CrestsNationFilterSelectedAction{All},
               CrestsLeagueFilterSelectedAction{All});

    Advance(500_ms);
    const auto crests = CrestsSelectors::SelectFilteredCrestInfos(Stores(), true);
    const auto other = std::ranges::find_if(crests, [this](const CrestInfo& crest) {
        return crest.IsUsable && crest.Id != Crests().SelectedCrest.Get() && IsShown(Item(crest.Id));
    });
    ASSERT_NE(other, crests.end());
    Tap(Item(other->Id));
    // While the save is held, time passes only for what the player does.
    const auto isOn = [](const char* screen) {
        return [screen] { return Screens().GetTopScreenName() == screen && !Screens().IsNavigating(); };
    };
    LocalServer.Stall("POST /team/crestcode");
    Stores().Dispatch(CrestSaveRequestedAction{});
    // The overlay is taken down only after the request has reached the server, so that the user
    // leaves with the save really pending.
    ASSERT_TRUE(WaitFor([this] { return !LocalServer.Requests("POST /team/crestcode").empty(); }));
    Core::ServiceLocator::Get<Core::UI::LoadingOverlayService>().ForceRemoveAllOverlays();
    Window.PressKey(Stage::Key::Back);
    ASSERT_TRUE(RunWhileStalled(1, 5_s, isOn(ScreenNames::FantasyManagementScreen)));
    RunWhileStalled(1, 500_ms);
    const Vector2 players = Find("playersButton").Rect().WorldBounds().Center();
    // The tap is made by hand, press and release one frame apart, so that no more time than that
    // passes for it.
    Window.PressPointer(players);
    Skip(FrameLength);
    Window.ReleasePointer(players);
    ASSERT_TRUE(RunWhileStalled(1, 5_s, isOn(ScreenNames::PlayerManagementScreen)));

    LocalServer.Heal();
    // The saved crest in the store proves that the late answer has been handled; checking the top
    // screen earlier would prove nothing.
    ASSERT_TRUE(RunUntil([&] { return Crests().SavedCrest == other->Id; }));
    Step(30);
    EXPECT_EQ(Screens().GetTopScreenName(), ScreenNames::PlayerManagementScreen);
    // Going back also shows that the screen beneath is still the one the user came from.
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);
}

TEST_F(CrestsJerseysJourney, WhatIsWornWhenItExpiresLeavesTheGridAndItsSlot) {
    const auto& teams = Sandbox::World::Teams();
    // The team listed right after the first one of the international league: if that is at index
    // 40, this is 41. The list must go on past the first match.
    const auto nation = std::ranges::find(teams, LeagueId::LeagueInternational, &Sandbox::World::Team::LeagueId) + 1;
    const std::int64_t kit = KitCode(nation->TeamId, Away);
    const auto user = SeedClub(LocalServer);
    LocalServer.Run([&](Sandbox::Backend& host) {
        Sandbox::Account& account = host.Accounts().At(user.Id);
        // The worn kit is the second of two that expire together.
        Sandbox::Wardrobe::GrantJersey(host, account, KitCode(nation->TeamId, Home), 20_s);
        Sandbox::Wardrobe::GrantJersey(host, account, kit, 20_s);
        Sandbox::Wardrobe::GrantCrest(host, account, nation->TeamId, 20_s);
    });
    // Worn only after being granted above. The Away kit goes into the home slot, which is why the
    // wait below looks at the front of the selected jerseys.
    LocalServer.Ask("POST /team/jerseycode", user, {{"home", kit}, {"away", -1}, {"third", -1}});
    LocalServer.Ask("POST /team/crestcode", user, {{"crestcode", nation->TeamId}});

    SignIn();
    OpenJerseyTab();
    // The time left is rounded up: at most 20 seconds still read as one minute.
    EXPECT_EQ(TextOf(Item(kit) + "/expirationTime"), "1 minute left");
    Step(30);
    Screenshot("CrestsJerseysScreen-expiring");

    // Once expired, the kit gives way in its slot to the default team's home kit; the crest falls
    // back to the default team's likewise.
    ASSERT_TRUE(RunUntil(
        [&] { return Jerseys().SelectedJerseys->front() == KitCode(Sandbox::World::DefaultTeamId, Home); }, 30_s));
    ASSERT_TRUE(
        RunUntil([&] { return Crests().SelectedCrest == Sandbox::World::DefaultTeamId && !IsShown(Item(kit)); }, 30_s));
    // One reset each, even though two kits expired at the same moment.
    EXPECT_EQ(LocalServer.Requests("POST /team/jerseycode/reset").size(), 1u);
    EXPECT_EQ(LocalServer.Requests("POST /team/crestcode/reset").size(), 1u);

    // With the toggle off, the grid also lists what the club does not hold, so the expired kit
    // returns, and exactly once.
    Tap("ownedToggle");
    Step(2);
    EXPECT_EQ(std::ranges::count(JerseysSelectors::SelectAvailableJerseys(Stores()), kit, &JerseyInfo::KitId), 1);
    // Listed again, it can no longer be worn: dimmed, locked and deaf to taps.
    const Node expired = Find(Item(kit));
    EXPECT_FALSE(expired.Get("usable").ToBool());
    EXPECT_FALSE(Button(expired).IsInteractable());
    Screenshot("CrestsJerseysScreen-unusable");
    PressBack();
    WaitForScreen(ScreenNames::FantasyManagementScreen);
}

/// A crest or a kit that cannot be worn, once chosen, still shows its tick and its chosen look, dimmed.
TEST_F(CrestsJerseysJourney, AChoiceThatCannotBeWornIsStillMarkedChosen) {
    SignIn();
    OpenJerseyTab();
    // The national teams' crests and kits are worn only while held.
    const auto listAll = [&](const char* popup) {
        if (Toggle(Find("ownedToggle")).IsOn())
            Tap("ownedToggle");
        Tap("countriesButton");
        WaitForScreen(popup);
        TapText("International");
        WaitForScreen(ScreenNames::CrestsJerseysScreen);
        Step(2);
    };
    // Finds the first entry that is flagged as not wearable and is also on screen, and returns its
    // code. The members are passed as pointers so that the same lambda serves kits and crests.
    // When nothing fits it returns -1, which the assertions after each call catch; the explicit
    // type keeps both returns the same, as deduction requires.
    const auto shownUnusable = [&](const auto& infos, auto code, auto isUsable) {
        for (const auto& info : infos)
            if (!(info.*isUsable) && IsShown(Item(info.*code)))
                return info.*code;
        return std::int64_t{-1};
    };

    listAll("JerseysFilterPopup");
    const std::int64_t kit =
        shownUnusable(JerseysSelectors::SelectAvailableJerseys(Stores()), &JerseyInfo::KitId, &JerseyInfo::IsValid);
    ASSERT_GE(kit, 0) << "no kit that cannot be worn is listed";
    // Dispatched and not tapped, since the cell's button takes no taps.
    Stores().Dispatch(NewJerseySelectedAction{.SlotNumber = 0, .UniformId = kit});
    ASSERT_TRUE(RunUntil([&] { return Find(Item(kit)).Get("selected").ToBool(); }));
    EXPECT_FALSE(Find(Item(kit)).Get("usable").ToBool());
    EXPECT_FALSE(Button(Find(Item(kit))).IsInteractable());
    Advance(500_ms);
    Screenshot("CrestsJerseysScreen-chosenUnusableKit");

    Tap("crestTab");
    listAll("CrestsFilterPopup");
    const std::int64_t crest =
        shownUnusable(CrestsSelectors::SelectFilteredCrestInfos(Stores(), false), &CrestInfo::Id, &CrestInfo::IsUsable);
    ASSERT_GE(crest, 0) << "no crest that cannot be worn is listed";
    Stores().Dispatch(NewCrestSelectedAction{crest});
    ASSERT_TRUE(RunUntil([&] { return Find(Item(crest)).Get("selected").ToBool(); }));
    EXPECT_FALSE(Find(Item(crest)).Get("usable").ToBool());
    Screenshot("CrestsJerseysScreen-chosenUnusableCrest");
}

// Each grid opens on what is worn, and a filter that lists from the start lays its first row in the same place: the
// first showing and the later ones line up under the filter bar.
TEST_F(CrestsJerseysJourney, EachGridOpensWhereAFilterChangeLaysIt) {
    EnterHub();
    OpenJerseyTab();
    // Kits come first because the screen was opened on their tab; the second round switches to the
    // crests.
    for (const bool crests : {false, true}) {
        if (crests)
            Tap("crestTab");
        Step(30);
        // Asked anew at each call, because the filter changes which entry comes first.
        const auto firstCell = [crests] {
            return Item(crests ? CrestsSelectors::SelectFilteredCrestInfos(Stores(), false).at(0).Id
                               : JerseysSelectors::SelectAvailableJerseys(Stores()).at(0).KitId);
        };
        // Opened on what is worn, far down the grid.
        ASSERT_FALSE(IsShown(firstCell())) << crests;
        const std::int64_t worn = crests ? Crests().SelectedCrest.Get() : Jerseys().SelectedJerseys->front();
        // The edge of the worn cell as the grid opened, before any filter. The first cell of the
        // filtered list must later have its own edge at this very value.
        const float opened = Find(Item(worn)).Rect().WorldBounds().Max.Y;
        Tap("leaguesButton");
        WaitForScreen(crests ? "CrestsFilterPopup" : "JerseysFilterPopup");
        TapText(Sandbox::World::FindLeague(SeededClub().LeagueId)->Name);
        WaitForScreen(ScreenNames::CrestsJerseysScreen);
        ASSERT_TRUE(RunUntil([&] { return IsShown(firstCell()); })) << crests;
        // Lets the grid come to rest, since the positions are compared for exact equality and a
        // scroll still moving would break it.
        Step(30);
        const std::string first = firstCell();
        EXPECT_EQ(Find(first).Rect().WorldBounds().Max.Y, opened) << crests;
    }
}

} // namespace
} // namespace VEXO::Tests
