/*
 * Exercises the shared widgets of the game's interface, along with a few colour, text and limit
 * rules that need no screen. The fixture tests first launch the game or sign in, and nearly all
 * then build a small page from markup, fetch components by node path, drive them by calls, taps,
 * drags or typing, and read back text, colours and geometry. Animations, loading and the removal
 * of nodes take game time, so a test advances or steps the game before it looks at their outcome.
 * Expected error messages are taken from the log and counted. Some tests also store screenshots,
 * at several window sizes where the layout matters.
 */
#include "Engine/Base/Unicode.h"
#include "Game/ConfigFile.h"
#include "Game/Handlers/Players/ClubHouseUtil.h"
#include "Game/Handlers/Players/PlayerRules.h"
#include "Game/SQL/Players/PlayerSearchAids.h"
#include "Game/Store/NewsCenter/NewsCenterState.h"
#include "Game/Store/StaticData/StaticDataState.h"
#include "Game/Store/SyncTime/SyncTimeState.h"
#include "Game/Theme/ColorTheme.h"
#include "Game/UI/CommonComponents/Buttons.h"
#include "Game/UI/CommonComponents/Currencies.h"
#include "Game/UI/CommonComponents/Dropdowns.h"
#include "Game/UI/CommonComponents/FilterButtons.h"
#include "Game/UI/CommonComponents/Gestures.h"
#include "Game/UI/CommonComponents/Grade2.h"
#include "Game/UI/CommonComponents/ItemCounter.h"
#include "Game/UI/CommonComponents/SmallDisplays.h"
#include "Game/UI/CommonComponents/Sorters.h"
#include "Game/UI/CommonComponents/TextInputs.h"
#include "Game/UI/Hint/HintManager.h"
#include "Game/UI/Resources/ResourcesUtils.h"
#include "Game/UI/Search/SearchBar.h"
#include "Server/NewsRecords.h"
#include "sandbox/World/World.h"
#include "tests/Game/UI/WidgetPage.h"

namespace VEXO::Tests {
namespace {

using namespace Game;
using namespace Game::UI;

// A dropdown of three fixed names, one of them Hangul and one very long, to try the popup with
// text that is hard to fit.
class NameDropdown final : public DropdownController<> {
    int NumberOfItems() const override { return 3; }

    void OnItemCreated(int index, const Handle<DropdownOption>& row) override {
        const std::string name = std::array{"Newest", HangulName, LongName}.at(index);
        row->SetText(name);
        row->SetSelected(index == 0);
        // The name is captured by value, because the local string is gone by the time the row is
        // tapped. The action has to set the button's text and close the list itself.
        row->SetButtonAction([this, name] {
            _dropdownButton->SetText(name);
            Close();
        });
    }
};
VEXO_COMPONENT(NameDropdown)

struct NumberSorters final : SortersGroup<int> {
    // Each sorter button is paired with what it compares. The order of the pairs matters: the
    // first one is also the default sort.
    NumberSorters(Handle<Sorter> value, Handle<Sorter> lastDigit) {
        Comparers = {{value, ComparerPair<int>::By(std::identity())},
                     {lastDigit, ComparerPair<int>::By([](int number) { return number % 10; })}};
    }
    void SetDefaultSort() override { SetUsedSorter(Comparers.front().first, false); }
};

using WidgetsTest = WidgetPage;

// The limit counts numerals, not characters. With 3, "1,234,567" is coloured up to the 3, and the
// comma passed on the way lies inside the same tag without being counted. A limit of -1 colours
// every run, each in a tag of its own, and 0 leaves the text without tags.
TEST(RecolorTest, WrapsRunsOfNumerals) {
    const Color green = Color::Parse("#07F468").value();
    EXPECT_EQ(NumbersRecolor(green, 3, true).Recolor("1,234,567"), "<color=#07F468>1,23</color>4,567");
    EXPECT_EQ(NumbersRecolor(green, -1, false).Recolor("1억2"), "<color=#07F468>1</color>억<color=#07F468>2</color>");
    EXPECT_EQ(NumbersRecolor(green, 0, true).Recolor("12"), "12");
    // Every numeral counts, not only the decimal digits.
    EXPECT_EQ(NumbersRecolor(green, -1, false).Recolor("x²Ⅲ½٣"), "x<color=#07F468>²Ⅲ½٣</color>");
}

TEST(ColorThemeTest, PositionsFollowTheirLineAndClassesFallBackToTheDefault) {
    using enum PlayerPosition;
    const ColorTheme theme;
    // A position takes the colour of its line, and None that of the defenders. A new position in
    // the enum needs a line too, since those without a colour, such as SUB, throw.
    for (const auto& [position, line] :
         {std::pair{None, GROUP_DF}, {LWB, GROUP_DF}, {RDM, GROUP_MF}, {LAM, GROUP_MF}, {RF, GROUP_FW}})
        EXPECT_EQ(theme.GetPositionColor(position), theme.GetPositionColor(line)) << EnumName(position);
    EXPECT_NE(theme.GetPositionColor(GK), theme.GetPositionColor(SW));
    EXPECT_THROW(theme.GetPositionColor(SUB), FormatError);
    // Class 101 has a font colour of its own but shares its name colour with class 5, so the two
    // lookups must stay separate.
    EXPECT_NE(theme.GetClassPlayerFontColor(101), theme.GetClassPlayerFontColor(5));
    EXPECT_EQ(theme.GetClassPlayerNameColor(101), theme.GetClassPlayerNameColor(5));
    EXPECT_THROW(theme.GetCraftItemTooltipColor("colour"), KeyNotFoundError);
    EXPECT_THROW(theme.GetPositionColor(GROUP_ALL), FormatError);

    // A colour left all zero is no colour: the class's name takes the default's, and its font keeps its own.
    ColorTheme cleared;
    cleared.Import(Json::Parse(R"({"classPlayer": {
        "default": {"fontColor": "#F2F5FA", "nameColor": "#F2F5FA", "salaryBGColor": "#1F2A3C", "isCrestDarkType": true},
        "7": {"fontColor": "#112233", "nameColor": "#00000000", "salaryBGColor": "#445566", "isCrestDarkType": false}}})"));
    EXPECT_EQ(cleared.GetClassPlayerNameColor(7), Color::Parse("#F2F5FA"));
    EXPECT_EQ(cleared.GetClassPlayerFontColor(7), Color::Parse("#112233"));
    EXPECT_EQ(cleared.GetClassPlayerSalaryBGColor(7), Color::Parse("#445566"));
    // Only a colour can count as left out. The false given for class 7 is a real value and must
    // not be replaced by the default's true.
    EXPECT_FALSE(cleared.GetClassPlayerIsCrestDarkType(7));
}

// The increases add up row by row on top of the base of 5. Grade 1 takes the first two rows, 5 + 0
// + 1 = 6, and grade 3 takes all four, 5 + 0 + 1 + 1 + 2 = 9. A grade below 0 gets the bare base,
// and one past the last row stays at the full sum. The row with key "9" comes first on purpose:
// its key is not its grade.
TEST(ClubHouseTest, TrainingLimitGoesByTheRowsPlace) {
    StaticDataState state;
    state.ClubHouseInfo = MakeRef<Server::StaticCLUBHOUSE_INFO>();
    state.ClubHouseInfo->IntensiveTrainingMax = RefOf(Server::StaticValue<std::int64_t>{5});
    state.PlayerCraftReward = MakeRef<Server::StaticRows<Server::StaticPLAYERCRAFTREWARD>>();
    for (const auto& [key, increase] : {std::pair{"9", 0}, {"1", 1}, {"2", 1}, {"3", 2}})
        (*state.PlayerCraftReward)[key] =
            RefOf(Server::StaticPLAYERCRAFTREWARD{.IntensiveTrainingStatIncrease = increase});
    for (const auto& [grade, limit] : {std::pair{-1, 5}, {0, 5}, {1, 6}, {3, 9}, {10, 9}})
        EXPECT_EQ(ClubHouseUtil::GetMaxIntensiveTrainingCount(grade, state), limit) << grade;
}

// Lays every picture out on one sheet, for the screenshots, and checks on the way that the art
// exists. The fallbacks for unknown codes are checked last, apart from the sheet.
TEST_F(WidgetsTest, EveryClassGradeAndDivisionHasItsArt) {
    using namespace ResourcesUtils;
    SignIn();
    ShowPage("Flow { id: sheet; Layout.fillWidth: true; spacing: 16 }");
    const Template picture = Template::FromSource("Picture {}");
    // Adds one picture to the sheet and returns it, so that a caller can nest more inside, as the
    // card covers and the division emblems do.
    const auto show = [&](const Sprite& sprite, Vector2 size) {
        const Image image(picture.Instantiate(Find("sheet")));
        image.Rect().SetSize(size);
        image.SetSprite(sprite);
        return image;
    };
    for (const auto& cardClass : Sandbox::World::Classes()) {
        const Image card = show(GetCardBackground(cardClass.ClassId, -1), {184, 256});
        const Image cover(picture.Instantiate(card));
        cover.Rect().Stretch();
        cover.SetSprite(GetCardPhotoCover(cardClass.ClassId, -1));
        EXPECT_TRUE(cover.GetSprite() && GetClassIcon(cardClass.ClassId)) << cardClass.Name;
    }
    // The division icon is a layout of its own, so an empty picture serves as its sized parent and
    // the emblem is set after it is built.
    for (const std::string code : {"SCMP", "CMPS", "SCLG", "CLG1", "CLG2", "CLG3", "WCL1", "WCL2", "WCL3", "PRO1",
                                   "PRO2", "PRO3", "SMP1", "SMP2", "SMP3", "AMA1", "AMA2", "AMA3", "NORANK"})
        Get2V2DivisionIcon(code, true).Instantiate(show({}, {148, 148}))->SetEmblem(GetManagerDivisionIconSprite(code));
    for (const CurrencyItemID currency : EnumValues<CurrencyItemID>())
        show(CurrencyIconsRegistry::GetCurrencyIcon(currency), {66, 66});
    // The currency earned in play and the one bought on the platform never share a picture, nor do their prices
    // that star points may pay in part.
    for (const bool combined : {false, true})
        for (const CurrencyItemID bought : {CurrencyItemID::MobileCash, CurrencyItemID::Mc})
            EXPECT_NE(CurrencyIconsRegistry::GetCurrencyIcon(CurrencyItemID::VellCash, {}, combined),
                      CurrencyIconsRegistry::GetCurrencyIcon(bought, {}, combined))
                << EnumName(bought) << (combined ? ", combined" : "");
    // The highest grade is itself a valid one, hence the <= in the condition.
    for (int grade = 0; grade <= Stores().GetState<StaticDataState>().MaxGrade(); ++grade)
        Template::Load("Grade2").Instantiate<Grade2>(Find("sheet"))->SetData(grade);
    for (const Sprite& sprite : {GetTeamColorBigEmblemIconByLevel(3), GetTeamColorGradeIconById(1003),
                                 GetManagerRankGroupIcon(7), GetVipSmallEmblemActiveSprite(2)})
        show(sprite, {120, 120});
    const Json artKeys = ReadConfigFile("ArtKeys");
    // Every entry of the config must name a sprite that loads. TryLoad lets the loop go on past a
    // missing one, so a run reports each bad key by name.
    for (const auto& [key, art] : artKeys.Members())
        EXPECT_TRUE(Sprite::TryLoad(art.AsString())) << key;
    Photograph("Art");

    // Unknown input is treated in two ways. Card classes, division codes and craft grades fall
    // back to a default picture, while an unknown role throws.
    EXPECT_EQ(GetCardBackground(5), GetCardBackground(DefaultCardClassId));
    EXPECT_EQ(GetNormalDivisionIcon("XXXX").Emblem, GetModeSelectNoRankObject().Emblem);
    EXPECT_EQ(GetLockButtonIcon(PlayerLockState::Unlocked), GetLockStatusIcon(PlayerLockState::Locked));
    EXPECT_EQ(GetCraftIcon(99), GetCraftIcon(1));
    EXPECT_THROW(GetRoleIcon("Mascot"), KeyNotFoundError);
}

// Puts many display widgets on one page, so that one set of screenshots covers them all. The steps
// share the page and the string `chosen`, so their order matters.
TEST_F(WidgetsTest, DisplaysAndFiltersShowTheirData) {
    SignIn();
    ShowPage(
        R"(HStack { CPCurrency {} ItemCounter { id: counter } Spacer {} HighlightableCheckbox { highlighted: true } ColoredButton { icon: "tune" } }
        HStack { CurrencyDisplay { id: value; showsExact: true } Spacer {} PriceDisplay { id: price } Label { id: limit } }
        DynamicTabs { id: tabs; spareButtonCount: 2 }
        TabNavigation { TabButtonWithIcon { icon: "inbox"; text: "Inbox" } TabButtonWithIcon { icon: "work"; text: "Items" } }
        HStack { BigFilterButton { id: nation; key: "$M_FILTER_BAR_LEAGUE" } BigFilterButton { id: club } BigFilterButton { id: off; key: "$M_FILTER_BAR_LEAGUE" } }
        NationLeagueFilterBar { hasOwnedToggle: true }
        HStack { BodyTypeToggleButton { id: body } PlayerAttributeToggleButton { id: attribute } SkillToggleButton { id: skill } PlayerClassToggleButton { id: cardClass } }
        SortersRow { Sorter { text: "Price"; direction: 1 } Sorter { text: "Rating" } Sorter { text: "Name" } }
        SearchBarFrame { searchInput.label.text: "Player name" }
        AutocompleteDropdownEntry { id: suggestion }
        HStack { CircularProgressBar { id: progress; size: 220; Layout.preferredWidth: 260; Layout.fillWidth: false }
                 VStack { SwingLabel { id: swing; Layout.fillWidth: true } TextBoxAnimated { label.text: "Club name" } PageDotsBar { id: dots } } })");
    Get<ItemCounter>("counter")->SetItemCode(1);
    Get<CurrencyDisplay>("value")->SetValue("999");
    EXPECT_EQ(TextOf("value"), "999");
    // The exact amount, with its separators, is read from a child node of its own, as the display
    // was asked for it by showsExact.
    Get<CurrencyDisplay>("value")->SetValue("48234567890", NumbersRecolor(ThemeColor("accent"), 2, true));
    EXPECT_EQ(TextOf("value/exact"), "48,234,567,890");
    Get<PriceDisplay>("price")->SetData(1, 12500, false);
    EXPECT_EQ(Find("price/label").GetColor(), ThemeColor("danger"));
    Get<ColoredLimitText>("limit")->UpdateText(3, 25);
    EXPECT_EQ(TextOf("limit"), "3/25");

    std::string chosen;
    // Five tabs are added though only two spare buttons are built with the page, so both the
    // reused and the newly made buttons are covered. Each callback holds its own copy of the name,
    // which the loop variable would not outlive.
    for (const std::string name : {"All", HangulName, "Packs", "Boosts", LongName})
        Get<DynamicTabs>("tabs")->AddButton(name, [&, name] { chosen = name; });
    TapText("Packs");
    EXPECT_EQ(chosen, "Packs");
    // The first two tabs were built with the page: all five stand in the bar, in the order they were added.
    const auto tabs = Find("tabs/spawnParent").GetComponentsInChildren<TabButton>();
    // Stops the test on a wrong count, because the loop below compares neighbours by index.
    ASSERT_EQ(tabs.size(), 5u);
    for (std::size_t index = 1; index < tabs.size(); ++index)
        EXPECT_GT(tabs[index]->Rect().WorldPosition().X, tabs[index - 1]->Rect().WorldPosition().X);
    TapText("All");
    EXPECT_EQ(chosen, "All");

    const auto nationId = Sandbox::World::Nations().front().NationId;
    const auto nation = Get<BigFilterButton>("nation");
    nation->SetBottomText(std::to_string(nationId), LocalizationTables::NationNames);
    nation->SetSprite(CdnManager::GetLargeFlag(nationId));
    nation->SetSelected(true);
    Get<BigFilterButton>("club")->SetBottomText(LongName);
    Get<BigFilterButton>("off")->SetEnabled(false);
    Get<BodyTypeToggleButton>("body")->Setup(BodyTypeFilter::Lean, {}, true);
    Get<PlayerAttributeToggleButton>("attribute")->Setup(PlayerAttributeId::FreeKickAccuracy, {}, false, "Any");
    Get<SkillToggleButton>("skill")->Setup(5, {}, false);
    // Sets the same button up twice, first disabled and then enabled. The second setup must fully
    // undo the first, or the tap below would find a dead button.
    for (const bool isEnabled : {false, true})
        Get<PlayerClassToggleButton>("cardClass")
            ->Setup(101, [](auto& button) { button.SetSelected(true); }, false, isEnabled);
    Tap("cardClass");

    Get<AutocompleteDropdownEntry>("suggestion")
        ->Setup({.Name = "<i>Lindqvist", .QueryInput = "LIND"}, [&](const std::string& name) { chosen = name; });
    // The name keeps its own letters whatever the case typed; only its colour marks the match.
    EXPECT_EQ(TextOf("suggestion"), "<i>Lindqvist");
    // The mark covers the text that the search looked for: what was typed, without its outer spaces.
    const std::string mark = "<color=#" + ThemeColor("accent").ToHex() + ">";
    // The typed text is trimmed before the search, so " qvist  " marks "qvist". Blanks alone trim
    // to nothing, and "Lindh" is not found in "Lindqvist"; in both cases the markup stays empty
    // and the plain text shows the name.
    for (const auto& [typed, marked] : std::vector<std::pair<std::string, std::string>>{
             {"LIND", mark + "Lind</color>"}, {" qvist  ", mark + "qvist</color>"}, {"   ", ""}, {"Lindh", ""}}) {
        Get<AutocompleteDropdownEntry>("suggestion")->Setup({.Name = "Lindqvist", .QueryInput = typed}, {});
        const std::string markup = Find("suggestion/label").Get("markup").ToText();
        EXPECT_TRUE(marked.empty() ? markup.empty() : markup.find(marked) != std::string::npos)
            << '"' << typed << "\" gives " << markup;
        EXPECT_EQ(TextOf("suggestion"), "Lindqvist");
    }
    // The loop left the entry with an empty callback, so it is set up once more before the tap.
    // The "<i>" in the name must come back as plain letters and not be taken for a tag.
    Get<AutocompleteDropdownEntry>("suggestion")
        ->Setup({.Name = "<i>Lindqvist", .QueryInput = "LIND"}, [&](const std::string& name) { chosen = name; });
    Tap("suggestion");
    EXPECT_EQ(chosen, "<i>Lindqvist");
    Type("searchInput", "  Blue Lions ");
    EXPECT_EQ(Get<SanitizedInputField>("searchInput")->GetSanitizedString(), "blue lions");

    Text(Find("swing")).SetText(LongName);
    // Going from five dots to four keeps all five nodes under the parent, which is why the count
    // below is 5 and not 4 or 9.
    Get<PageDotsBar>("dots")->SetDotsCount(5);
    Get<PageDotsBar>("dots")->SetDotsCount(4);
    Get<PageDotsBar>("dots")->SelectDot(1);
    EXPECT_EQ(Find("dotsParent").Children().size(), 5u) << "dots are reused";
    // The full value is replaced before any time passes, so the ring must settle on the later one,
    // 64%, and not finish the earlier run.
    Get<CircularProgressBar>("progress")->SetProgress(1);
    Get<CircularProgressBar>("progress")->SetProgress(0.64f);
    // Gives the ring time to reach its value and the long label time to start swinging, which
    // shows as an offset above 0.
    Advance(2_s);
    EXPECT_EQ(TextOf("progress"), "64%");
    EXPECT_GT(Find("swing").Get("offset").ToNumber(), 0);
    // The flag arrives some time after it is asked for. Waiting for a picture with a width keeps
    // an empty one out of the screenshots.
    EXPECT_TRUE(RunUntil([&] { return Image(Find("nation/picture")).GetSprite().Width() > 0; }));
    Photograph("Displays");

    const Subscription cleared = nation->CheckboxClicked.Subscribe([&] { nation->ResetBottomText(); });
    Tap("nation/checkBoxButton");
    // With its own text reset, the button goes back to the text of its localization key.
    EXPECT_EQ(TextOf("nation"), "League");
    // A ring that has run to full hides itself.
    Get<CircularProgressBar>("progress")->SetProgress(1);
    Advance(2_s);
    EXPECT_FALSE(IsShown("progress"));
}

TEST_F(WidgetsTest, AColouredSearchShowsItsTextInTheAccentWhileTypedAndGreyOnceLeft) {
    Launch();
    ShowPage(R"(SearchBarFrame { id: coloured; isInputTextColoringEnabled: true }
        SearchBarFrame { id: plain })");
    // Reads the colour anew on each call, since it changes as the focus moves from one bar to the
    // other.
    const auto colourOf = [&](const std::string& bar) { return Find(bar + "/searchInput/editor").GetColor(); };
    EXPECT_EQ(colourOf("plain"), ThemeColor("text"));
    Type("coloured/searchInput", "Lind");
    EXPECT_EQ(colourOf("coloured"), ThemeColor("accent"));
    // Typing into the plain bar is also what takes the focus away from the coloured one. That bar
    // still holds its text, now in grey.
    Type("plain/searchInput", "Lind");
    EXPECT_EQ(colourOf("coloured"), ThemeColor("muted"));
    EXPECT_EQ(colourOf("plain"), ThemeColor("text")) << "a bar without colouring keeps its text colour";
}

// Three fields cover the settings for the case of letters: the default gives lower case, 2 gives
// upper case and 0 leaves it alone. The other two properties switch off the trimming of one end
// each.
TEST_F(WidgetsTest, ASanitizedFieldHandsOutItsTextTrimmedAndCasedAsItsSettingsSayAndKeepsItAsTyped) {
    Launch();
    ShowPage(R"(TextField { id: cut; characterLimit: 12 }
        TextField { id: upper; property bool removeTrailingSpaces: false; property int inputModification: 2 }
        TextField { id: asTyped; property bool removeLeadingSpaces: false; property int inputModification: 0 }
        Item { id: bare })");
    struct Case {
        const char* Field;
        std::string Typed;
        std::string Sanitized;
    };
    // Every kind of white space goes, a no-break space and a tab too; the limit cuts before the ends are trimmed.
    for (const auto& [field, typed, sanitized] : std::vector<Case>{{"cut", "\t Ärger\u00A0 ", "ärger"},
                                                                   {"cut", "  Lindqvist  Blue", "lindqvist"},
                                                                   {"upper", "\u00A0straße ", "STRAßE "},
                                                                   {"upper", "   ", ""},
                                                                   {"asTyped", " Blue Lions\t", " Blue Lions"}}) {
        // "  Lindqvist  Blue" is first cut to 12 characters, "  Lindqvist " with one blank at the
        // end, and then trimmed and lowered to "lindqvist". In the field that keeps trailing
        // blanks, a text of blanks alone still becomes empty, as the trim at the front takes them
        // all. The ß has no single capital here and stays as it is.
        const auto input = Get<SanitizedInputField>(field);
        input->Field().SetText(typed);
        EXPECT_EQ(input->GetSanitizedString(), sanitized) << field << " '" << typed << "'";
        // Sanitizing must not write back into the field: it keeps what was typed, cut only by its
        // limit. The limit counts characters and not bytes, hence the Unicode helper. The name is
        // compared as a std::string, since two char pointers would compare their addresses.
        EXPECT_EQ(input->Field().GetText(), field == std::string("cut") ? Unicode::Substring(typed, 0, 12) : typed);
    }

    const auto cut = Get<SanitizedInputField>("cut");
    cut->SetPlaceholderString("$COMMON_CANCEL");
    EXPECT_EQ(cut->PlaceholderString(), "Cancel");
    cut->SetPlaceholderString("<b>Name");
    EXPECT_EQ(cut->PlaceholderString(), "<b>Name") << "a text that is no key shows as it is";
    const auto bare = Get<SanitizedInputField>("bare");
    bare->SetPlaceholderString("Name");
    // A plain item has no text to hold a placeholder. Setting one logs a message and changes
    // nothing, so the placeholder reads as empty.
    EXPECT_EQ(TakeLogs("Input field placeholder is not a text component"), 1);
    EXPECT_EQ(bare->PlaceholderString(), "");
}

TEST_F(WidgetsTest, ATouchOnAFieldThatKeepsItsCaretAtTheEndTypesOnAfterItsText) {
    Launch();
    ShowPage(R"(TextField { id: amount; Layout.fillWidth: true; Script { type: "CaretPositionSetter" } })");
    const InputField field(Find("amount"));
    field.SetText("12345");
    const Bounds bounds = Find("amount").Rect().WorldBounds();
    // Touches close to the left edge, where a usual text field would put the caret among the first
    // digits. The script must move it to 5, behind the last one.
    TapAt({bounds.Min.X + 30, bounds.Center().Y});
    Step(2);
    EXPECT_TRUE(field.IsFocused());
    EXPECT_EQ(CaretOf(field), 5);
}

TEST_F(WidgetsTest, TheRingsPercentageCountsWithItsFill) {
    Launch();
    ShowPage("CircularProgressBar { id: progress }");
    const auto ring = Get<CircularProgressBar>("progress");
    const Image fill(Find("progress/ring"));
    // Gives both numbers in one string, so that a failure shows how far the text and the fill were
    // apart.
    const auto shownAgainstFilled = [&] {
        return TextOf("progress") + " at " + std::to_string(std::lround(fill.FillAmount() * 100)) + "%";
    };
    // Lets the ring come to rest at 40% first, so that the samples below are taken while it climbs
    // from there to 100%.
    ring->SetProgress(0.4f);
    Advance(2_s);
    ring->SetProgress(1);
    // Looks six times, 100 ms apart, and wants the text to equal the rounded fill at each look,
    // not just at the end. The climb must be over within these 600 ms.
    for (int step = 0; step < 6; ++step) {
        Advance(100_ms);
        EXPECT_EQ(TextOf("progress"), std::to_string(std::lround(fill.FillAmount() * 100)) + "%")
            << "after " << (step + 1) * 100 << " ms: " << shownAgainstFilled();
    }
    EXPECT_EQ(TextOf("progress"), "100%");
}

// Covers the widgets that let a player pick one of several things: sorters, radio buttons, a
// sliding bar and a dropdown. The page node is kept so that it can be destroyed at the end with
// the list open.
TEST_F(WidgetsTest, ChoicesReportEachChangeOnce) {
    Launch();
    const Node page = ShowPage(R"(
        Item { clip: true; implicitWidth: 984; implicitHeight: 96
               DropdownFrame { id: names; x: 644; key: "$M_FILTER_BAR_LEAGUE"; Script { type: "NameDropdown" } } }
        SortersRow { Sorter { id: value; text: "Value" } Sorter { id: digit; text: "Last digit" } }
        RadioButtons { id: squads; Chip { id: a; text: "A" } Chip { id: b; text: "B" } }
        SortersBar { id: index; implicitHeight: 300 })");
    NumberSorters sorters(Get<Sorter>("value"), Get<Sorter>("digit"));
    std::vector<std::vector<int>> orders;
    // Every change sorts the same three numbers anew and stores the result. Setup itself brings
    // the first, from high to low, and the three taps bring the rest. The second tap goes by the
    // last digit, 1, 5, 9, which gives 31, 25, 19, and the third turns that round.
    sorters.Setup([&] { sorters.Sort(orders.emplace_back(std::vector{19, 31, 25})); });
    for (const char* sorter : {"value", "digit", "digit"})
        Tap(sorter);
    EXPECT_EQ(orders, (std::vector<std::vector<int>>{{31, 25, 19}, {19, 25, 31}, {31, 25, 19}, {19, 25, 31}}));

    std::vector<int> reported;
    const auto report = [&](int index) { reported.push_back(index); };
    Get<RadioButtons>("squads")->SetRadioButtonsForPresets(report, 1);
    // Sets the row up a second time with the same callback. The tap on B must still be reported
    // once, so the earlier callback may not linger.
    Get<RadioButtons>("squads")->SetRadioButtonsForPresets(report, 0);
    TapText("B");
    Get<SortersBar>("index")->SetupButtons({{0, "C"}, {7, "D"}, {9, "E"}}, report);
    Get<SortersBar>("index")->SquishButtons();
    // Three buttons of 44 with two gaps of 10 take 152, well within the height of 300 asked for.
    EXPECT_EQ(Find("index/buttonsParent").Get("spacing").ToNumber(), 10) << "buttons that fit keep their gap";
    // Buttons stand 44 + 10 = 54 apart, so a drag of 108 downwards runs from C over D to E. The
    // bar reports the keys 0, 7 and 9, not the places 0, 1 and 2.
    Drag("C Button", {0, -108});
    EXPECT_EQ(reported, (std::vector{1, 0, 7, 9}));
    // Buttons taller together than the bar overlap, evenly, to fit it.
    OrderedMap<int, std::string> letters;
    for (int letter = 0; letter < 10; ++letter)
        letters[letter * 3] = std::string(1, static_cast<char>('A' + letter));
    Get<SortersBar>("index")->SetupButtons(letters, report);
    Get<SortersBar>("index")->SquishButtons();
    const float barHeight = Find("index").Rect().Height();
    // Ten buttons have nine gaps, which share what the bar's height leaves over after 10 * 44. At
    // a height of 300 that is -140 / 9, about -15.6, and the negative gap makes them overlap.
    EXPECT_NEAR(Find("index/buttonsParent").Get("spacing").ToNumber(), (barHeight - 10 * 44) / 9, 0.01);
    // The buttons of the first setup leave the tree only as the game steps; counted earlier, they
    // could still be among the children.
    Step();
    EXPECT_EQ(Find("index/buttonsParent").Children().size(), 10u) << "the earlier buttons are gone";
    // While the row takes no taps the others dim, and the choice that is on stays as it was.
    for (const bool isEnabled : {false, true}) {
        // B was tapped above and is the choice that is on, so only A's opacity may follow the
        // state of the row.
        isEnabled ? Get<RadioButtons>("squads")->EnableButtons() : Get<RadioButtons>("squads")->DisableButtons();
        EXPECT_EQ(Find("a/surface").Get("opacity").ToNumber() == 1, isEnabled);
        EXPECT_EQ(Find("b/surface").Get("opacity").ToNumber(), 1);
    }

    const auto names = Get<NameDropdown>("names");
    names->Initialize();
    Tap("dropdownButton");
    Photograph("Dropdown");
    TapText(HangulName);
    EXPECT_EQ(TextOf("names"), HangulName);
    Tap("dropdownButton");
    // A tap outside the list closes it without a choice.
    TapAt({100, 100});
    EXPECT_FALSE(names->IsOpen());

    names->Open();
    // The list is open when its page goes, and it must vanish with it instead of staying on the
    // screen.
    page.Destroy();
    Step();
    EXPECT_FALSE(ShowsText("Newest"));
}

// A box that takes no taps has one face, ticked or not; only the tick tells which.
TEST_F(WidgetsTest, ACheckBoxThatTakesNoTapsShowsItsInactiveFaceWhateverItsState) {
    Launch();
    ShowPage(R"(CheckBox { id: guarantee; text: "Guarantee" })");
    const auto checkbox = Get<CustomCheckboxToggleView>("guarantee");
    checkbox->Initialize(true);
    const struct Case {
        bool IsInteractable;
        bool IsOn;
        // The name of the theme colour expected on the box; empty means that the box is fully
        // transparent.
        std::string Face;
    } cases[] = {{false, false, "line"}, {false, true, "line"}, {true, true, "accent"}, {true, false, ""}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.IsInteractable << test.IsOn);
        checkbox->SetToggleInteractable(test.IsInteractable);
        // Sets the tick by code, without telling the listeners as a tap would.
        checkbox->SetToggleWithoutNotify(test.IsOn);
        Step();
        const Color face = Find("guarantee/box").GetColor();
        if (test.Face.empty())
            EXPECT_EQ(face.A, 0);
        else
            EXPECT_EQ(face.ToHex(), ThemeColor(test.Face).ToHex());
        // The tick is the first child of the box. Its fill follows the state even where the face
        // of the box does not.
        EXPECT_EQ(Find("guarantee/box").Children().front().Get("fillAmount").ToNumber(), test.IsOn ? 1 : 0);
        EXPECT_EQ(Find("guarantee/label").Alpha() == 1, test.IsInteractable) << "its label dims";
    }
}

TEST_F(WidgetsTest, HintsStayOnScreenAndToggle) {
    SignIn();
    ShowPage("HintButton { id: info; Layout.alignment: Qt.AlignRight }");
    Get<HintOnButtonClick>("info")->SetUp(BaseHintData{HangulName, LongName});
    // The same button shows the hint, hides it and shows it again, so the loop ends with the hint
    // open for the checks that follow.
    for (const bool isShown : {true, false, true}) {
        Tap("info");
        Step();
        EXPECT_EQ(ShowsText(LongName), isShown);
    }
    // The button sits at the right of the page, so the hint is held back at the edge of the canvas
    // and ends exactly there.
    EXPECT_FLOAT_EQ(Find("Hints").Children().at(0).Rect().WorldBounds().Max.X, Stage::CanvasSize().X);
    Photograph("GenericHint");
    // A tap elsewhere hides the hint; the button's next tap shows it again, not only the one after.
    TapAt({10, Stage::CanvasSize().Y - 10});
    Step();
    EXPECT_FALSE(ShowsText(LongName));
    Tap("info");
    Step();
    EXPECT_TRUE(ShowsText(LongName));
    // One press of back both hides the hint and reaches the screen below, which answers with a
    // popup. The hint does not use the press up.
    PressBack();
    EXPECT_FALSE(ShowsText(LongName));
    WaitForScreen("GenericInfoPopup");

    const DateTime now = Stores().GetStore<SyncTimeState::Store>().SynchronizedDate();
    // One sample for each kind of hint, with a text that proves its own data was laid out. The end
    // date lies 1.01 days ahead: the extra 0.01, about 14 minutes, keeps the time left above a
    // full day while the test runs, so it reads "1d 0h".
    const std::vector<std::pair<HintData, std::string>> hints{
        {RewardHintData{"Season reward", "", {{1, LongName, "pack_gold", 2}, {2, HangulName, "box", 10}}}, "×10"},
        {CashHintData{"Cash", "Nothing expires", "The oldest is spent first.", {{now, 1200}}}, "1,200"},
        {StarPointHintData{5400, now.AddDays(1.01)}, "1d 0h"},
        {CoinHintData{{{CdnManager::GetItemSmallIcon("1", "bp10001"), "Coins", 12345}}}, "12,345"},
        {AgentItemHintData{"Scout report", "Names one player.", 3}, "Quantity: 3"},
        {PlayerClassesHintData{"Classes", RefOf(std::vector<std::int64_t>{100, 101, 200, 210, 220, 300})}, "Classes"},
        {ProvinceHintData{}, "Location"},
        {ExclusiveCurrencyHintData{}, "Exclusive"}};
    for (const auto& [data, text] : hints) {
        ShowHint({Vector2{0, 0}, HintDirection::DownLeft}, data);
        Advance(300_ms);
        EXPECT_TRUE(ShowsText(text)) << text;
        // The hint is asked to open down and to the left from the origin, which would put it off
        // the screen. It must be pushed back until its lower left corner lies at the origin, give
        // or take less than one unit.
        EXPECT_LT(Find("Hints").Children().at(0).Rect().WorldBounds().Min.Length(), 1) << text;
        Screenshot("widgets/" + EnumName(data.GetHintType()));
    }
}

TEST_F(WidgetsTest, HintsFallBackToTheBasicLayoutAndATallOneIsLiftedToShowItsTop) {
    SignIn();
    const HintsRegistry registry(Json::Parse(R"({"BaseHint": "GenericHint", "RewardHint": "NoSuchLayout"})"));
    // RewardHint names a layout that does not exist and CoinHint has no entry, yet both end at the
    // layout of BaseHint. Without a BaseHint the answer is an empty name and one log line.
    for (const HintType type : {HintType::BaseHint, HintType::RewardHint, HintType::CoinHint})
        EXPECT_EQ(registry.GetHintAsset(type), "GenericHint") << EnumName(type);
    EXPECT_EQ(HintsRegistry(Json::Parse("{}")).GetHintAsset(HintType::CoinHint), "");
    EXPECT_EQ(TakeLogs("No asset provided for hint type CoinHint and missing fallback base hint"), 1);

    // An empty node has no bounds to place a hint by, so the config drops the direction it was
    // given and goes by the click instead.
    EXPECT_EQ(HintPositioningConfig(Node(), HintOnBoundsPosition::Down).Direction, HintDirection::Default);
    EXPECT_EQ(TakeLogs("Missing transform for hint positioning type TargetTransformRectBound, changing type to "
                       "ClickPosition"),
              1);

    // A fixed size holds the height too, here past the screen's: the hint is lifted until its top is in view.
    BaseHintDataOverrides overrides;
    overrides.SizeOverride = Vector2{400, 3000};
    ShowHint({Vector2{300, 0}, HintDirection::Down}, BaseHintData{"Title", "A short text", overrides});
    Advance(300_ms);
    const Bounds hint = Find("Hints").Children().at(0).Rect().WorldBounds();
    // The override sets 3000, and what the hint adds around it must stay under 100.
    EXPECT_GT(hint.Size().Y, 3000);
    EXPECT_LT(hint.Size().Y, 3100);
    EXPECT_FLOAT_EQ(hint.Max.Y, Stage::SafeArea().Max.Y);

    // Taken by reference, so that the flag changes on the running service itself. While it is
    // false, HideHint logs a message and leaves the hint up; it is set back before the second
    // call, which must work.
    auto& screens = Core::ServiceLocator::Get<Core::UI::IScreenManager>();
    screens.IsUiReady = false;
    Core::ServiceLocator::Get<HintManager>().HideHint();
    EXPECT_EQ(TakeLogs("[HintManager] Must not call HideHint when UI is not ready."), 1);
    EXPECT_TRUE(ShowsText("A short text"));
    screens.IsUiReady = true;
    Core::ServiceLocator::Get<HintManager>().HideHint();
    EXPECT_FALSE(ShowsText("A short text"));
}

TEST_F(WidgetsTest, ARegionalImageShowsItsRegionsArtOnceLoadedAndNothingForAnUnknownRegion) {
    SignIn();
    const auto show = [this](const std::string& region) {
        // The region is set before the page is built, so the image starts out under it. Each
        // region gets a page of its own.
        Config->Region = region;
        return ShowPage(R"(Picture {
            id: image
            implicitWidth: 96; implicitHeight: 96
            Script { type: "RegionalImage"; property string defaultSprite: "ring"
                     property var regionalSprites: ({ cn: "spinner" }) }
        })");
    };
    // The image lists art only for cn. The known region kr therefore takes the default sprite,
    // which is not the same as an unknown region: that one logs a message and hides the image.
    for (const auto& [region, art] : {std::pair{"cn", "spinner"}, {"kr", "ring"}}) {
        const Node page = show(region);
        Step();
        const Image image(page.Find("image"));
        EXPECT_TRUE(image.IsActive()) << region;
        EXPECT_EQ(image.GetSprite().Name(), art) << region;
        page.Destroy();
    }
    const Node page = show("xx");
    Step();
    EXPECT_EQ(TakeLogs("Unsupported region - xx"), 1);
    EXPECT_FALSE(page.Find("image").IsActive());
    // Puts a known region back before the test ends.
    Config->Region = "kr";
}

TEST_F(WidgetsTest, TheNewsBannerOffersItsOwnBannersOnlyWhereTheServerShowsTheNewsCenter) {
    SignIn();
    ShowPage(R"(MainMenuNewsCenterBanner {
        debugItemsData: [{ title: "Cup draw tonight", subtitle: "Live at eight", url: "https://example.org/draw" }]
    })");
    // Builds the server's answer with nothing but the switch set, so that the switch alone decides
    // whether the banner appears.
    const auto newsWith = [](bool showsNewsCenter) {
        auto info = MakeRef<Server::NewsCenterInfo>();
        info->Config = MakeRef<Server::NewsCenterInfo_Config>();
        info->Config->Shownewscenter = showsNewsCenter;
        return NewsCenterInfoUpdatedAction{info};
    };
    Stores().Dispatch(newsWith(false));
    // Gives the banner a few steps in which it could wrongly appear, since a check right after the
    // dispatch would prove little.
    Step(3);
    EXPECT_FALSE(Stores().GetState<NewsCenterState>().NewsData);
    EXPECT_FALSE(IsShown("carousel"));

    Stores().Dispatch(newsWith(true));
    WaitForText("Cup draw tonight");
    // The one item in the store is the banner's own, as the answer carried no news.
    EXPECT_EQ(Stores().GetState<NewsCenterState>().NewsData->size(), 1u);
    Tap("bannerTitle");
    EXPECT_EQ(SimulatedDevice.LastOpenedUrl, "https://example.org/draw");
}

TEST_F(WidgetsTest, APressIsOneGestureAndARelayReachesWhatItCovers) {
    Launch();
    ShowPage(R"(Item { id: pad; implicitWidth: 984; implicitHeight: 900 }
        Item { implicitWidth: 984; implicitHeight: 200
               Pressable { id: left; width: 492; height: 200 } Pressable { id: right; x: 492; width: 492; height: 200 }
               Item { id: relay; anchors.fill: parent; Script { type: "RaycastRelay" } } })");
    std::string seen;
    const auto gestures = Get<GestureComponent>("pad");
    // The handlers are detached so that they stay subscribed without a handle being kept.
    gestures->OnTap.Subscribe([&] { seen += "tap "; }).Detach();
    gestures->OnSwipeRight.Subscribe([&] { seen += "right "; }).Detach();
    gestures->OnSwipeDown.Subscribe([&] { seen += "down "; }).Detach();
    // Each drag must count as one gesture. A travel of 150 is still a tap and 170 is a swipe, and
    // the slanted one goes by its longer side, 300 down against 100 across.
    for (const Vector2 travel : {Vector2{150, 0}, {170, 0}, {100, -300}})
        Drag("pad", travel);
    // Empties the record as it is compared, so the second half starts afresh.
    EXPECT_EQ(std::exchange(seen, ""), "tap right down ");

    for (const std::string name : {"left", "right"})
        Button(Find(name)).OnClick([&, name] { seen += name; });
    // The relay lies over both buttons, so the tap reaches the left one only if it is passed on.
    TapAt(Find("left").Rect().WorldBounds().Center());
    // Starts at the middle of the left button, x 246, and ends at 746, on the right one. Neither
    // may count it as a click, so the record still holds the earlier tap alone, and the left
    // button must not stay pressed.
    Drag("left", {500, 0});
    EXPECT_EQ(seen, "left");
    EXPECT_FALSE(Find("left").Get("pressed").ToBool());
}

} // namespace
} // namespace VEXO::Tests
