/*
 * Builds player widgets from markup snippets on a test page, feeds them cards of a signed-in test
 * account, and checks the texts, visibility and bounds that result. The fixture signs in first,
 * because the cards come from the stores, and the tests change copies rather than the stored
 * cards. Most tests follow one path: show markup, get a component by its id, hand it data, let
 * time advance, then read the nodes. The last test opens list popups instead, filled by the small
 * picker and row classes defined first.
 */
#include "Game/Store/Players/PlayersState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/Team/TeamSelectors.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/Graph/Graph.h"
#include "Game/UI/Lists/ScrollableListPopup.h"
#include "Game/UI/Pitch/TeamFormationPitch.h"
#include "Game/UI/Pitch/TrapezoidField.h"
#include "Game/UI/PlayerInformation/PlayerInfoPanels.h"
#include "Game/UI/Players/PlayerAttributeDisplays.h"
#include "Game/UI/Players/PlayerCard.h"
#include "Game/UI/Players/PlayerDisplays.h"
#include "Game/UI/Players/TraitsDisplay.h"
#include "tests/Game/UI/WidgetPage.h"
#include "tests/Support/SeedClub.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

// The picker test names this class as a string in its row template, where it sits on a Label. That
// is why SetData can write straight to the text of its own node.
class NameRow final : public Component {
public:
    void SetData(const std::string& name) const { Text(GetNode()).SetText(name); }
};
VEXO_COMPONENT(NameRow)

class NamePicker final : public ScrollableListWithDynamicContent<NameRow, std::string> {
    void PrepareContentData() override {
        // Each item number packs its letter and its place in the group: 'A' is 65, so its items
        // are 651 to 653, and 'F' is 70, so its items start at 701. The numbers cannot collide
        // while a group has fewer than ten items. The picker test waits for exactly these numbers.
        for (char letter = 'A'; letter <= 'M'; ++letter) {
            AddHeader({letter});
            for (int number = 1; number <= 3; ++number)
                AddItem(letter * 10 + number);
        }
        // Comes after the loop, once every header and item has been added. The picker test taps
        // the F button of this bar to bring the F group into view.
        _bar->SetupButtons(SortersContentData, Scroll);
    }

    // Rows are built from the stored number, so 651 reads "Club 651". An index outside the items
    // throws.
    std::string GetItemContentData(int index) override { return "Club " + std::to_string(ItemsContentData.at(index)); }

    Bound<SortersBar> _bar{this, "bar"};
};
VEXO_COMPONENT(NamePicker)

class PlayerWidgetsTest : public WidgetPage {
protected:
    // The constructor runs anew for every test, so each one starts signed in before it reads a
    // card.
    PlayerWidgetsTest() { SignIn(); }

    // A reference to the state's own list; a test that needs to alter a card goes through
    // CopyOfCard.
    static const PlayerList& Cards() { return Stores().GetState<PlayersState>().Cards(); }
    static Ref<PlayerExpanded> CopyOfCard(int index) { return Cards().at(index)->CloneWithUpdatedServerPlayer(); }

    // Changes the card it is given and returns that same card, so callers can mark an element of a
    // list in place and go on to set its name in one expression.
    static Ref<PlayerExpanded> Lent(Ref<PlayerExpanded> card, int matchesLeft) {
        card->ServerPlayer->IsTimeLimited = true;
        card->ServerPlayer->TimeLimitedInfo = RefOf(Server::TimeLimitedInfo{.MatchCount = matchesLeft});
        return card;
    }

    /// One card of each class that the account has, made to show every marker between them.
    static PlayerList VariedCards() {
        PlayerList cards;
        // Walks from the last card to the first, with a signed index so that the loop can end
        // below 0. The account's first six cards are always taken, and earlier indices only when
        // their class is not in the list yet. The list therefore holds at least six cards, which
        // the at() calls below rely on, and ends with the account's first card.
        for (int index = static_cast<int>(Cards().size()) - 1; index >= 0; --index) {
            const auto isSameClass = [&](const auto& card) { return card->ClassId == Cards()[index]->ClassId; };
            if (index < 6 || std::ranges::none_of(cards, isSameClass))
                cards.push_back(CopyOfCard(index));
        }
        cards.at(0)->ServerPlayer->Grade = 8;
        // Gives this card a database row of its own before the next line writes to it, so the
        // change stays out of the row it pointed to until now.
        cards.at(0)->DatabasePlayer = RefOf(SQLite::PlayerLp(*cards.at(0)->DatabasePlayer));
        cards.at(0)->DatabasePlayer->LpWeekDiff = 2;
        cards.at(1)->Name = LongName;
        cards.at(2)->Name = HangulName;
        cards.at(2)->ServerPlayer->Bound = true;
        // The name looks like markup and the next two like an image tag and a localization key.
        // The cards test expects all three to appear letter for letter. The 9 matches are what it
        // later reads from the match counter.
        Lent(cards.at(3), 9)->Name = "<b>x</b>";
        cards.at(4)->Name = "<img src=\"art/crest.png\">";
        cards.at(5)->Name = "$COMMON_CONFIRM";
        return cards;
    }
};

TEST_F(PlayerWidgetsTest, CardsAndRowsShowTheirPlayers) {
    const PlayerList cards = VariedCards();
    const Node page = ShowPage(R"(
        HStack { Repeater { model: 2; PlayerCardContainer { Layout.fillWidth: true } } }
        HStack { Repeater { model: 3; PlayerCardContainer { Layout.fillWidth: true; implicitWidth: 300; implicitHeight: 400 } } }
        AdaptiveScroll {
            id: list
            implicitHeight: 720
            itemTemplate: CardButton {
                padding: Theme.gap
                Script { type: "PlayerDataSynchronizer" }
                PlayerSummary {}
                PlayerValueDisplay {}
            }
        })");
    const auto containers = page.GetComponentsInChildren<PlayerCardContainer>();
    int taps = 0;
    containers.at(0)->SetOnPlayerCardClicked([&] { ++taps; });
    for (std::size_t index = 0; index < containers.size(); ++index) {
        // Starts a setup with another card and does not wait for it, then sets up the right one.
        // The name checked below must belong to the later call, even if the first finishes late.
        // The page has 2 + 3 containers and the list at least six cards, so the last card is never
        // the one expected.
        containers[index]->Setup(cards.back()).Forget();
        Await(containers[index]->Setup(cards.at(index)));
        EXPECT_EQ(Stage::LabelsIn(containers[index]->GetNode().Find("nameText")).at(0).GetText(), cards[index]->Name);
    }
    Get<AdaptiveScroll>("list")->Show<PlayerDataSynchronizer>(
        cards, [](PlayerDataSynchronizer& row, const auto& card) { row.RefreshComponents(card); });
    // Only the first container was given a click handler, so exactly one tap is counted.
    TapAt(containers.at(0)->Rect().WorldBounds().Center());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(TextOf("matchCountText"), "9");
    for (const char* name : {"<b>x</b>", "<img src=\"art/crest.png\">", "$COMMON_CONFIRM"})
        EXPECT_NE(TextOf("list").find(name), std::string::npos) << name;
    Photograph("PlayerCards");
}

TEST_F(PlayerWidgetsTest, DetailsPitchesAndGraphs) {
    ShowPage(R"(
        Card {
            id: details
            Flow {
                Layout.fillWidth: true; spacing: 24
                PlayerNationFlagDisplay {} PlayerNationNameDisplay {} PlayerClubDisplay {} PlayerClubNameDisplay { id: club }
                PlayerNationalClubDisplay {} PlayerFootDisplay { id: feet } PlayerHeightDisplay { id: height }
                PlayerWeightDisplay {} PlayerBodyTypeDisplay {} PlayerJerseyDisplay {} PlayerPreferredPositionDisplay {}
                PlayerOvrDisplay { id: ovr } SquadPlayerPositionTypeDisplay {} PlayerConditionDisplay { id: condition }
                PlayerSalaryDisplay { id: salary } StarRatingDisplay { id: stars } CoachNameDisplay { id: coach }
            }
            PlayerPositionDisplay { id: positions; count: 4 }
            PlayerStaminaDisplay { id: stamina }
            TraitsDisplay { id: traits; count: 7; hasPlaceholders: true }
            TraitsDisplay { id: coachTraits; traitType: 1; showsNames: true }
        }
        RegisteredPlayersBar {}
        HStack { TeamFormationPitch { id: formation; Layout.preferredHeight: 520 } HighlightableTrapezoidField { id: field } }
        Graph { id: graph; implicitHeight: 220 }
        TraitsDisplay { id: edgeTraits; count: 1; layoutDirection: Qt.RightToLeft })");
    const auto card = CopyOfCard(9);
    card->ServerPlayer->Conditions = {{"club", 4}};
    const auto details = Get<PlayerDataSynchronizer>("details");
    details->RefreshComponents(card);
    // Gives the displays time to fill in before their texts are kept as the baseline for the
    // checks after the overrides.
    Advance(200_ms);
    const std::string club = TextOf("club");
    const int ovr = std::stoi(TextOf("ovr"));
    EXPECT_EQ(TextOf("height"), std::to_string(card->Height()) + " cm");

    // A slower lookup for the row's previous card must not win, and overrides outlast a call without any.
    details->RefreshComponents(Cards().back());
    details->SetOverrideData(PlayerInfoOverrides{.Grade = 8});
    details->SetOverrideData(std::nullopt);
    details->RefreshComponents(card);
    Advance(200_ms);
    EXPECT_EQ(TextOf("club"), club);
    // The baseline was read without overrides, so a higher rating shows that grade 8 survived both
    // the empty call and the change of card.
    EXPECT_GT(std::stoi(TextOf("ovr")), ovr);

    Get<PlayerPositionDisplay>("positions")->SetUpAllPlayerPositions(*card);
    Get<StarRatingDisplay>("stars")->SetRating(2);
    Get<CoachNameDisplay>("coach")->SetData("Ode", true);
    Get<PlayerStaminaDisplay>("stamina")->SetStamina(45);
    const auto traits = Stores().GetStore<StaticDataState::Store>().GetTraits();
    Get<TraitsDisplay>("traits")->SetTraitIds({int(traits.at(1)->TraitId), int(traits.at(2)->TraitId), -1, -2});
    Get<TraitsDisplay>("coachTraits")->SetTraitIds({1, 2, 3}, {{1, 3}, {2, 1}, {3, 2}});
    Get<TraitsDisplay>("coachTraits")->SetMaxLevels({{1, 3}, {2, 5}, {3, 5}});
    const auto squad = Await(TeamSelectors::SelectCurrentTeamSquadData(Stores()).First());
    Get<TeamFormationPitch>("formation")->Render(*squad->LatestTactic(), SeededClub().TeamId, 0);
    // Both ends of the pitch carry the same formation name.
    for (const char* end : {"formation/formationTextTop", "formation/formationTextBottom"})
        EXPECT_EQ(TextOf(end), FormationsHandler::GetFormationNameFromTactic(*squad->LatestTactic()));
    Get<HighlightableTrapezoidField>("field")->DrawArea(PlayerPosition::CAM);
    const auto graph = Get<Graph>("graph");
    graph->SetSizeInUnits({12, 100});
    graph->Setup({0, 20});
    // The points zigzag but stay inside the 100 units of height: day 1 gives 15 + 5 + 2 * 6 = 32,
    // and day 12, the highest, gives 15 + 60 + 4 * 6 = 99.
    for (int day = 1; day <= 12; ++day)
        graph->DrawPoint({day, 15 + day * 5 + day * 7 % 5 * 6});
    EXPECT_TRUE(TextOf("gkCounter").ends_with("GK"));
    Photograph("PlayerDetails");

    const std::string trait = "Trait: " + traits.at(1)->TraitName;
    // The hint is detected by counting labels on the whole canvas: more after the first tap, and
    // exactly this many again once the second tap has closed it.
    const std::size_t labels = Stage::LabelsIn(Node::Canvas()).size();
    Tap(trait + "/button");
    Advance(300_ms);
    EXPECT_GT(Stage::LabelsIn(Node::Canvas()).size(), labels);
    Screenshot("widgets/TraitHint");
    Tap(trait + "/button");
    Advance(300_ms);
    EXPECT_EQ(Stage::LabelsIn(Node::Canvas()).size(), labels);

    // A trait at the right edge of the screen opens its hint wholly on the screen.
    Get<TraitsDisplay>("edgeTraits")->SetTraitIds({int(traits.at(3)->TraitId)});
    Tap("Trait: " + traits.at(3)->TraitName + "/button");
    Advance(300_ms);
    const Bounds hint = Find("Hints").Children().at(0).Rect().WorldBounds();
    EXPECT_GE(hint.Min.X, 0);
    EXPECT_GE(hint.Min.Y, 0);
    EXPECT_LE(hint.Max.X, Stage::CanvasSize().X);
    EXPECT_LE(hint.Max.Y, Stage::CanvasSize().Y);
    // Shows that the trait really sits at the edge: the hint's right side passes the button's by
    // less than one unit, so it had to open towards the left.
    EXPECT_GT(Find("Trait: " + traits.at(3)->TraitName + "/button").Rect().WorldBounds().Max.X, hint.Max.X - 1);
    Screenshot("widgets/TraitHintAtTheEdge");
}

TEST_F(PlayerWidgetsTest, AttributeBarsEndOnOneLineWithOrWithoutABonus) {
    ShowPage("PlayerInformationScrollItem { id: plain } PlayerInformationScrollItem { id: trained }"
             "PlayerInformationScrollItem { id: coloured }");
    const auto setUp = [&](const std::string& row, const std::optional<std::string>& bonus) {
        // Label, value and number are the same for every row, so only the bonus can move a bar.
        Get<PlayerInformationScrollItem>(row)->SetUp(LocalizationTables::MLanguageString, "$COMMON_CONFIRM", "88",
                                                     bonus, std::nullopt, 88);
    };
    setUp("plain", std::nullopt);
    setUp("trained", "+3");
    setUp("coloured", "+12");
    Advance(100_ms);
    // The row without a bonus sets the reference. Bonuses of two and three characters must leave
    // both ends of the bar where they are here, and must not run into it.
    const Bounds plain = Find("plain/bar").Rect().WorldBounds();
    for (const char* row : {"trained", "coloured"}) {
        const Bounds bar = Find(std::string(row) + "/bar").Rect().WorldBounds();
        EXPECT_FLOAT_EQ(bar.Min.X, plain.Min.X) << row;
        EXPECT_FLOAT_EQ(bar.Max.X, plain.Max.X) << row;
        EXPECT_FALSE(bar.Overlaps(Find(std::string(row) + "/bonusValueText").Rect().WorldBounds())) << row;
    }
}

TEST_F(PlayerWidgetsTest, MarkersTellLoansAndBindingsApart) {
    using Markers = AdditionalPlayerIconContainer;
    ShowPage("AdditionalPlayerIconContainer { id: markers }");
    const auto markers = Get<Markers>("markers");
    // The three calls pin the limits: 10 matches left is still normal, 9 is soon to expire, and 0
    // is expired but keeps its icon on show.
    EXPECT_EQ(markers->SetData(*Lent(CopyOfCard(0), 10)).TimeLimited, Markers::TimeLimitedData::Normal);
    EXPECT_EQ(markers->SetData(*Lent(CopyOfCard(0), 9)).TimeLimited, Markers::TimeLimitedData::SoonToExpire);
    EXPECT_EQ(markers->SetData(*Lent(CopyOfCard(0), 0)).TimeLimited, Markers::TimeLimitedData::Expired);
    EXPECT_TRUE(IsShown("timeLimitedIconContainer"));

    const auto card = CopyOfCard(0);
    const auto& levels = *Stores().GetState<StaticDataState>().PlayerExpAdaptationExp;
    // Halfway between the accumulated experience of levels 3 and 4, so the bar must be half full.
    // With limits of 100 and 200, for example, this would be 150 and a fill of 0.5.
    card->ServerPlayer->Exp = (levels.at("3")->Accumulatedexp + levels.at("4")->Accumulatedexp) / 2;
    EXPECT_TRUE(markers->SetData(*card, 3).ShowsAnything());
    EXPECT_NEAR(Image(Find("expBar")).FillAmount(), 0.5, 0.01);
    // A card shown after another keeps none of its markers.
    EXPECT_FALSE(IsShown("timeLimitedIconContainer"));
    EXPECT_TRUE(IsShown("levelDisplay"));
    // The same card with 5 in place of 3 has nothing to show, as it is neither lent nor bound yet.
    EXPECT_FALSE(markers->SetData(*card, 5).ShowsAnything());
    card->ServerPlayer->Bound = true;
    EXPECT_EQ(markers->SetData(*card, 3).Adaptability, Markers::AdaptabilityData::BoundAdaptability);
    EXPECT_TRUE(IsShown("miniatureBoundIconImage"));
    // The third argument turns the small bound icon beside the level into the full one, which
    // takes the place of the level display.
    EXPECT_EQ(markers->SetData(*card, 3, true).Adaptability, Markers::AdaptabilityData::FullyBound);
    EXPECT_FALSE(IsShown("levelDisplay"));
    EXPECT_TRUE(IsShown("fullyBoundIconImage"));
    // Views find the marks by type.
    const auto shown = [&]<class Mark>(std::type_identity<Mark>) {
        // Marks that are switched off still exist under the container, so only those on active
        // nodes count. The type arrives as an argument value because a lambda's template parameter
        // is awkward to name in a call.
        return std::ranges::count_if(markers->GetNode().GetComponentsInChildren<Mark>(),
                                     [](const Handle<Mark>& mark) { return mark->GetNode().IsActive(); });
    };
    EXPECT_EQ(shown(std::type_identity<PlayerBoundIndicator>()), 1);
    EXPECT_EQ(shown(std::type_identity<PlayerTimeLimitedDisplay>()), 0);
    // Goes from a bound card straight to a lent one, to show that the bound mark is cleared as
    // well.
    markers->SetData(*Lent(CopyOfCard(0), 10));
    EXPECT_FALSE(IsShown("fullyBoundIconImage"));
    EXPECT_TRUE(IsShown("timeLimitedIconContainer"));
    EXPECT_EQ(shown(std::type_identity<PlayerBoundIndicator>()), 0);
    EXPECT_EQ(shown(std::type_identity<PlayerTimeLimitedDisplay>()), 1);
}

TEST_F(PlayerWidgetsTest, PickersOpenOneAtATimeAndARefusedOneEnds) {
    auto& manager = Core::ServiceLocator::Get<ScrollableListPopupManager>();
    const Template body = Template::FromSource(R"(Item {
        anchors.fill: parent
        Script { type: "NamePicker" }
        SortersBar { id: bar; anchors.right: parent.right; height: parent.height } })");
    const Template row = Template::FromSource(R"(Label { height: 112; leftPadding: 32; Script { type: "NameRow" } })");
    // Starts a popup and returns its task without waiting, so several requests can be pending at
    // once.
    const auto show = [&](const char* title) {
        return manager.ShowScrollableList(ScrollableListsNames::ClubTeamCreationClubFilter, title, body, row, {});
    };

    // A popup requested while navigation is blocked has to end by itself; otherwise the await
    // would never return. Navigation is released before the next request.
    Screens().BlockNavigation();
    Await(show("Refused"));
    Screens().UnblockNavigation();

    const Task<> first = show("Clubs");
    WaitForText("Club 651");
    // Requested while the first list is open, so it has to wait until that one closes.
    const Task<> second = show("Other clubs");
    const CancellationSource withdrawn;
    const Task<> third = manager.ShowScrollableList(ScrollableListsNames::ClubTeamCreationClubFilter, "Withdrawn", body,
                                                    row, withdrawn.Token());
    // The source is const, so a copy is cancelled; copies share one state, and the token already
    // handed out sees it. The third request must complete at once, although the first list is
    // still open.
    CancellationSource(withdrawn).Cancel();
    Step();
    EXPECT_TRUE(third.IsCompleted());
    Tap("F Button");
    // 701 is the first item of the F group, so the tap has scrolled the list there.
    WaitForText("Club 701");
    WaitForScreen("GenericScrollableList");
    EXPECT_FALSE(ShowsText("Other clubs"));
    Photograph("ListPopup");
    Tap("closeButton");
    // The first task ends when its list is closed, and only then does the second list appear. The
    // back button closes that one.
    Await(first);
    WaitForText("Other clubs");
    PressBack();
    Await(second);
    // Leaves time for the withdrawn list to appear, if it were still queued, before checking that
    // no popup is left.
    Advance(1_s);
    EXPECT_FALSE(Screens().IsAnyPopupOpened());
    EXPECT_FALSE(ShowsText("Withdrawn"));
}

} // namespace
} // namespace VEXO::Tests
