#include "Core/UI/Screen.h"
#include "Game/Localization/LocalizedTextEditorTextPreprocessor.h"
#include "tests/Support/Journey.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace VEXO::Tests {
namespace {

void ForEachNodeIn(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const Node& child : node.Children())
        ForEachNodeIn(child, visit);
}

class LayoutsTest : public Journey {
protected:
    /// Signs in and gives a hidden item to make layouts under.
    Node SignedInHolder() {
        SignIn();
        return ShowSource("Pressable { anchors.fill: parent; visible: false }");
    }

    /// Makes every layout in turn under `holder` and visits each of its nodes, with the layout's name.
    void ForEachNodeOfEveryLayout(const Node& holder,
                                  const std::function<void(const std::string&, const Node&)>& visit) {
        for (const std::string& name : Template::AllNames()) {
            // The one type that is no item.
            if (name == "Step")
                continue;
            const Node layout = Template::Load(name).Instantiate(holder);
            ForEachNodeIn(layout, [&](const Node& node) { visit(name, node); });
            layout.Destroy();
            Step();
        }
    }
};

std::ptrdiff_t OpenFiles() {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), std::filesystem::directory_iterator());
}

/// Nothing is active, so components are bound and created but need no data to start on. A loaded layout keeps no file
/// open: the table of open files would grow while screens open, and the loader would wait for the kernel to grow it.
TEST_F(LayoutsTest, EveryLayoutCanBeCreated) {
    const Node holder = SignedInHolder();
    const std::ptrdiff_t openBefore = OpenFiles();
    for (const std::string& name : Template::AllNames()) {
        // The one type that is no item.
        if (name != "Step")
            EXPECT_NO_THROW(Template::Load(name).Instantiate(holder).Destroy()) << name;
        Step();
    }
    EXPECT_LT(OpenFiles(), openBefore + 20);
    for (const auto& [name, screen] : Core::ServiceLocator::Get<Core::UI::ScreensRegistry>().Screens()) {
        for (const std::string& slice : screen.SliceAssets)
            EXPECT_TRUE(Template::Exists(slice)) << name << " needs the layout " << slice;
    }
}

/// A sign that explains what stands beside it, an ⓘ or a ?, and the × that closes a popup or a panel are tinted as
/// the hints' own button is, on every screen: one in the body text's colour would outshine what it serves.
TEST_F(LayoutsTest, ExplainingSignsAndCloseMarksAreTintedAsTheHintsButton) {
    const Node holder = SignedInHolder();
    const Node hintButton = Template::Load("HintButton").Instantiate(holder);
    const Color reference = hintButton.Get("tint").ToColor();
    hintButton.Destroy();
    const std::set<std::string> signs = {"info", "info_outline", "help", "help_outline"};
    ForEachNodeOfEveryLayout(holder, [&](const std::string& name, const Node& node) {
        // An icon button: a sign of its own, with no words. A × elsewhere, on a card's corner, takes the card away.
        if (!node.Has("glyph") || !node.Has("tint") || node.Has("key"))
            return;
        const std::string icon = node.Get("icon").ToText();
        if (!signs.contains(icon) && !(icon == "close" && node.Name().starts_with("close")))
            return;
        const Color tint = node.Get("tint").ToColor();
        EXPECT_TRUE(tint.R == reference.R && tint.G == reference.G && tint.B == reference.B)
            << name << "/" << node.Name() << " shows its " << node.Get("icon").ToText() << " in " << tint.R << ","
            << tint.G << "," << tint.B;
    });
}

/// A number stepped down and up, a count or a share, is stepped by a pair of buttons that look alike wherever it is:
/// round on a face of their own, of the one size.
TEST_F(LayoutsTest, EveryStepperStepsWithTheOneKindOfButton) {
    const Node holder = SignedInHolder();
    const Node reference = Template::Load("StepButton").Instantiate(holder);
    const double width = reference.Get("implicitWidth").ToNumber();
    reference.Destroy();
    const auto isIconButton = [](const Node& node, const char* icon) {
        return node.Has("glyph") && node.Has("tint") && !node.Has("key") && node.Get("icon").ToText() == icon;
    };
    int steppers = 0;
    ForEachNodeOfEveryLayout(holder, [&](const std::string& name, const Node& node) {
        const std::vector<Node> children = node.Children();
        const auto down =
            std::ranges::find_if(children, [&](const Node& child) { return isIconButton(child, "remove"); });
        const auto up = std::ranges::find_if(children, [&](const Node& child) { return isIconButton(child, "add"); });
        if (down == children.end() || up == children.end())
            return;
        ++steppers;
        for (const Node& button : {*down, *up}) {
            EXPECT_GT(button.Get("color").ToColor().A, 0.99F) << name << "/" << button.Name() << " has no face";
            EXPECT_EQ(button.Get("implicitWidth").ToNumber(), width) << name << "/" << button.Name();
        }
    });
    EXPECT_GE(steppers, 6);
}

/// A pre-open screen that lists what the item holds titles the list in the small capitals of a section, one screen as
/// the other: the title is the text that stands right before the list.
TEST_F(LayoutsTest, PreOpenScreensTitleTheirListsAlike) {
    const Node holder = SignedInHolder();
    const Node overline = Template::Load("Overline").Instantiate(holder);
    for (const char* name : {"BoxRandomPreOpenScreen", "TeamPackagePreOpenScreen"}) {
        const Node layout = Template::Load(name).Instantiate(holder);
        std::optional<Node> title;
        ForEachNodeIn(layout, [&](const Node& node) {
            const std::vector<Node> siblings = node.Children();
            for (std::size_t index = 1; index < siblings.size(); ++index) {
                if (siblings.at(index).Name() == "scroll")
                    title = siblings.at(index - 1);
            }
        });
        ASSERT_TRUE(title) << name;
        for (const char* property : {"size", "weight"})
            EXPECT_EQ(title->Get(property).ToNumber(), overline.Get(property).ToNumber()) << name << " " << property;
        layout.Destroy();
        Step();
    }
    overline.Destroy();
}

/// How many of an item the user holds, receives or buys is told in one colour, wherever it is told: the gold in which
/// an item's screen tells how many are held.
TEST_F(LayoutsTest, CountsOfItemsShareOneColour) {
    const Node holder = SignedInHolder();
    const Node preOpen = Template::Load("PlayerPackPreOpenScreen").Instantiate(holder);
    const Color held = preOpen.Find("possessionCount").GetColor();
    preOpen.Destroy();
    for (const auto& [layout, count] : {std::pair{"InboxReceivePopup", "countLabel"},
                                        {"InboxItemContentScrollItem", "countLabel"},
                                        {"CouponResultScrollItem", "itemCount"},
                                        {"ShopChainPopupProductItem", "amount"},
                                        {"CraftLevelProtectionPopup", "rewardCountText"},
                                        {"ProtectRetryHintPopup", "amount"},
                                        {"TransferMarketBuyCompletePopup", "playerCount"}}) {
        const Node node = Template::Load(layout).Instantiate(holder);
        const Color shown = node.Find(count).GetColor();
        EXPECT_TRUE(shown.R == held.R && shown.G == held.G && shown.B == held.B)
            << layout << "/" << count << " is in " << shown.R << "," << shown.G << "," << shown.B;
        node.Destroy();
        Step();
    }
}

/// The title of a list's section, an initial of the clubs or the market's "Selected", is bare words on the sheet, as
/// every section title is, and the choices under it stand on faces: a title on a face of its own reads as an empty row.
TEST_F(LayoutsTest, AListsSectionTitlesStandOnNoFaceOfARow) {
    const Node holder = SignedInHolder();
    const Node title = Template::Load("SorterScrollItem").Instantiate(holder);
    const Node choice = Template::Load("ClubTeamCreationClubScrollItem").Instantiate(holder);
    EXPECT_EQ(title.Get("color").ToColor().A, 0);
    EXPECT_GT(choice.Get("color").ToColor().A, 0.99F);
    title.Destroy();
    choice.Destroy();
}

/// A button that cannot be pressed wears the plain button's face, whatever its tone: a dimmed green or red still reads
/// as an action on offer beside a plain one that is off. A release is told in the one tone, of many players or of one.
TEST_F(LayoutsTest, AButtonThatCannotBePressedWearsThePlainFace) {
    const Node holder = SignedInHolder();
    const auto face = [](const Node& button) {
        return button.Get("color").ToColor().ToHex() + "/" + button.Get("textColor").ToColor().ToHex();
    };
    const Node plain = Template::Load("SecondaryButton").Instantiate(holder);
    Selectable(plain).SetInteractable(false);
    for (const char* tone : {"PrimaryButton", "DangerButton"}) {
        const Node button = Template::Load(tone).Instantiate(holder);
        EXPECT_NE(face(button), face(plain)) << tone;
        Selectable(button).SetInteractable(false);
        EXPECT_EQ(face(button), face(plain)) << tone;
        button.Destroy();
    }
    plain.Destroy();

    std::vector<std::string> releases;
    for (const char* layout : {"PlayerReleasePopup", "PlayerReleaseConfirmationPopup"}) {
        const Node popup = Template::Load(layout).Instantiate(holder);
        const Node confirm = popup.Find("confirmButton");
        Selectable(confirm).SetInteractable(true);
        releases.push_back(face(confirm));
        popup.Destroy();
        Step();
    }
    EXPECT_EQ(releases.front(), releases.back());
}

/// A choice that cannot be made now looks so, and reads as before once it can: a dropdown in faint words, a filter's
/// tile dimmed.
TEST_F(LayoutsTest, AChoiceThatCannotBeMadeNowLooksSo) {
    const Node holder = SignedInHolder();
    for (const auto& [layout, look] : std::initializer_list<std::pair<const char*, std::function<std::string(Node)>>>{
             {"DropdownButton", [](const Node& button) { return button.Find("label").GetColor().ToHex(); }},
             {"BigFilterButton", [](const Node& tile) { return std::to_string(tile.Get("opacity").ToNumber()); }}}) {
        const Node button = Template::Load(layout).Instantiate(holder);
        const std::string open = look(button);
        Selectable(button).SetInteractable(false);
        EXPECT_NE(look(button), open) << layout;
        Selectable(button).SetInteractable(true);
        EXPECT_EQ(look(button), open) << layout;
        button.Destroy();
    }
}

/// Not a test but the body of tools/preview.
TEST_F(LayoutsTest, DISABLED_Preview) {
    const char* name = std::getenv("VEXO_LAYOUT");
    ASSERT_NE(name, nullptr);
    Launch();
    const Node page = ShowSource("Rectangle { anchors.fill: parent; color: Theme.background }");
    Template::Load(name).Instantiate(page);
    Advance(100_ms);
    Game::LocalizedTextEditorTextPreprocessor::ShowPlaceholders(page);
    for (const auto& [suffix, width, height] :
         {std::tuple{"", 540, 960}, {"-tall", 540, 1200}, {"-tablet", 720, 960}}) {
        Window.Resize(width, height);
        Advance(500_ms);
        Screenshot(std::string("layouts/") + name + suffix);
    }
}

} // namespace
} // namespace VEXO::Tests
