#include "Engine/Base/Files.h"
#include "Engine/Base/Platform.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/Unicode.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/DrawnArt.h"
#include "Engine/Scene/Incubation.h"
#include "Engine/Scene/LayoutFiles.h"
#include "Engine/Scene/Markup.h"
#include "Engine/Scene/Pointer.h"
#include "Engine/Scene/Tween.h"
#include "Engine/Tasks/Waits.h"
#include "tests/Support/TestStage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <netinet/in.h>
#include <poll.h>
#include <set>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace VEXO::Tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

class Probe : public Component {
public:
    Task<> WaitASecond() {
        co_await Delay(1_s);
        Note("resumed");
    }

private:
    void Note(const std::string& what) const { calls.push_back(*_tag + what); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Bound<std::string> _tag{this, "tag", ""};
};
VEXO_COMPONENT(Probe)

struct Fields : Component {
    Bound<int> Count{this, "count"};
    Bound<float> Speed{this, "speed", 2.5f};
    Bound<Color> Tint{this, "tint"};
    Bound<Text> Title{this, "title"};
    Bound<Button> Missing{this, "missing", IfPresent};
    Bound<Probe> Inner{this, "inner"};
    Bound<std::vector<Node>> Listed{this, "listed"};
    Bound<std::vector<Text>> Repeated{this, "repeated"};
    Bound<std::map<int, Sprite>> Icons{this, "icons"};
    Bound<Template> Row{this, "row"};
};
VEXO_COMPONENT(Fields)

class SceneTest : public testing::Test, protected TestStage {
    void SetUp() override { calls.clear(); }
};

TEST_F(SceneTest, AComponentStartsOnlyOnceItIsActiveAndEndsWithItsFrame) {
    const Node root = ShowSource(R"(Item {
        Script { type: "Probe"; property string tag: "outer " }
        Item { id: tab; visible: false; Script { type: "Probe"; property string tag: "tab " } }
    })");
    EXPECT_THAT(TakeCalls(), ElementsAre("tab create", "outer create", "outer enable", "outer start"));

    const Handle<Probe> tab = root.Find("tab").GetComponent<Probe>();
    tab->SetActive(true);
    Step();
    root.SetActive(false);
    EXPECT_TRUE(tab->IsActiveSelf());
    root.SetActive(true);
    Step();
    EXPECT_THAT(TakeCalls(),
                ElementsAre("tab enable", "tab start", "tab disable", "outer disable", "tab enable", "outer enable"));

    const Task<> waiting = tab->WaitASecond();
    root.Destroy();
    EXPECT_TRUE(tab);
    Advance(2_s);
    EXPECT_THAT(TakeCalls(), ElementsAre("outer disable", "outer destroy", "tab disable", "tab destroy"));
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_THROW(tab->SetActive(true), NullReferenceError);
    EXPECT_THROW(root.SetActive(true), NullReferenceError);
}

TEST_F(SceneTest, FieldsAreBoundByNameAndAMissingOneNamesItself) {
    const Node root = ShowSource(R"(Card {
        property color tint: "#ff0000"
        Script {
            type: "Fields"
            property int count: 3
            property list<Item> listed: [title, inner]
            property var icons: ({ 2: "icon:lock" })
            property Component row: Label { text: "row"; Script { type: "Probe" } }
        }
        PrimaryButton { id: title; text: "Play" }
        Item { id: inner; Script { type: "Probe" } }
        Row { id: repeated; Repeater { model: 2; Label { text: index } } }
    })");
    const Handle<Fields> fields = root.GetComponent<Fields>();
    EXPECT_EQ(*fields->Count, 3);
    EXPECT_EQ(*fields->Speed, 2.5f);
    EXPECT_EQ(fields->Tint->ToHex(), "FF0000");
    EXPECT_EQ(fields->Title->GetText(), "Play");
    EXPECT_FALSE(fields->Missing);
    EXPECT_EQ(fields->Listed->at(1), fields->Inner->GetNode());
    EXPECT_EQ(fields->Repeated->at(1).GetText(), "1");
    EXPECT_EQ(fields->Icons->at(2), Sprite::Load("icon:lock"));
    EXPECT_EQ(Text(fields->Row->Instantiate<Probe>(root)->GetNode()).GetText(), "row");

    EXPECT_THAT([&] { ShowSource(R"(Item { Script { type: "Fields" } })"); },
                testing::ThrowsMessage<FormatError>(HasSubstr("Source.qml: cannot bind 'count'")));
    EXPECT_THAT(Node::Canvas().Children(), ElementsAre(root));
}

TEST_F(SceneTest, AStagePathNamesTheFirstActiveNodeOfItsNameAndNoneUnderAHiddenOne) {
    const Node root = ShowSource(R"(Column {
        Item { id: box; visible: false; width: 300; height: 100; PrimaryButton { objectName: "mark"; text: "boxed" } }
        PrimaryButton { objectName: "mark"; text: "loose" }
        PrimaryButton { objectName: "mark"; text: "last" }
    })");
    EXPECT_EQ(TextOf("mark"), "loose");
    EXPECT_FALSE(IsShown("box/mark"));

    root.Find("box").SetActive(true);
    Step();
    EXPECT_EQ(TextOf("mark"), "boxed");
    EXPECT_EQ(TextOf("box/mark"), "boxed");
    root.SetActive(false);
    EXPECT_FALSE(IsShown("mark"));
}

TEST_F(SceneTest, OnlyAnUncoveredInteractableButtonIsClickedAndMayDestroyItself) {
    const Node root = ShowSource(R"(Item {
        PrimaryButton { id: button; text: "Go" }
        Pressable { id: cover; width: 1080; height: 1920 }
    })");
    const Button button(Find("button"));
    const Vector2 center = button.Rect().WorldBounds().Center();
    button.OnClick([&] {
        root.Destroy();
        calls.emplace_back("click");
    });

    TapAt(center);
    Find("cover").SetActive(false);
    button.SetInteractable(false);
    TapAt(center);
    button.SetInteractable(true);
    Drag(center, center + Vector2{600, 0});
    EXPECT_THAT(calls, ElementsAre());

    TapText("Go");
    EXPECT_THAT(calls, ElementsAre("click"));
    EXPECT_FALSE(root);
}

/// While nothing moves the window's frames rest, up to a quarter of a second; a finger's press and release each wake
/// the loop as they arrive, so that the tap is answered in the next frame, not after the rest.
TEST_F(SceneTest, ATapOnTheWindowWakesTheFramesAsItArrives) {
    ShowSource(R"(Item { PrimaryButton { id: button; text: "Go" } })");
    const Button button(Find("button"));
    const Vector2 center = button.Rect().WorldBounds().Center();
    button.OnClick([&] { calls.emplace_back("click"); });
    FrameLoop::OnWake([&] { calls.emplace_back("wake"); });
    const ScopeExit unhook([] { FrameLoop::OnWake(nullptr); });

    Window.PressPointer(center);
    EXPECT_THAT(calls, Contains("wake"));
    calls.clear();
    Window.ReleasePointer(center);
    ASSERT_THAT(calls, Contains("click"));
    EXPECT_EQ(calls.front(), "wake");
}

/// The tour's check for dead ends: a control that a finger reaches and that nothing answers. One that is covered,
/// hidden or disabled is none, nor is a wired one, one held or released to some end, a toggle that is heard or chosen,
/// a text field, a wordless cover, a panel that holds controls, or the face of a control that lets taps through to it.
TEST_F(SceneTest, ADeadControlIsOneThatAFingerReachesAndNothingAnswers) {
    ShowSource(R"(Column {
        PrimaryButton { id: lonely; text: "Nowhere" }
        PrimaryButton { id: wired; text: "Somewhere" }
        SecondaryButton { id: disabled; text: "Later"; interactable: false }
        PrimaryButton { id: hidden; text: "Hidden"; visible: false }
        Switch { id: heard }
        Switch { id: unheard }
        Switch { id: chosen; isOn: true }
        TextField { id: field; key: "Name" }
        Pressable { id: held; width: 200; height: 100 }
        Pressable { width: 200; height: 100 }
        Pressable {
            id: panel
            width: 400; height: 240
            PrimaryButton { id: inner; text: "Inside" }
            CheckBox { id: face; anchors.right: parent.right; enabled: false }
        }
        Item {
            width: 400; height: 120
            PrimaryButton { id: covered; text: "Covered"; anchors.fill: parent }
            Pressable { id: cover; anchors.fill: parent }
        }
    })");
    Button(Find("wired")).OnClick([] {});
    Button(Find("cover")).OnClick([] {});
    Button(Find("inner")).OnClick([] {});
    Find("held").OnPointer(PointerEventType::Up, [](const PointerEvent&) {});
    Toggle(Find("heard")).OnValueChanged([](bool) {});
    const std::vector<std::string> dead = DeadControls();
    ASSERT_EQ(dead.size(), 2u) << fmt::format("{}", fmt::join(dead, "\n"));
    EXPECT_THAT(dead[0], testing::HasSubstr("lonely (Nowhere)"));
    EXPECT_THAT(dead[1], testing::HasSubstr("unheard"));
}

TEST_F(SceneTest, ADragGoesToTheNearestTakerOfItsAxisAndCancelsTheClick) {
    ShowSource(R"(ScrollColumn {
        id: list; width: 1080; height: 1000
        Item { implicitHeight: 600 }
        SecondaryButton { id: row; property int dragAxis: Qt.Horizontal }
        Item { implicitHeight: 3000 }
        SecondaryButton { id: last }
    })");
    const ScrollRect list(Find("list"));
    const Button row(Find("row"));
    row.OnClick([] { calls.emplace_back("click"); });
    Vector2 dragged;
    row.OnPointer(PointerEventType::Drag, [&](const PointerEvent& event) { dragged = dragged + event.Delta; });

    Drag("row", {0, 300});
    EXPECT_NEAR(list.Offset(), 280, 30);
    EXPECT_EQ(dragged, Vector2{});
    EXPECT_THAT(calls, ElementsAre());

    const float offset = list.Offset();
    Drag("row", {400, 200});
    EXPECT_NEAR(dragged.X, 400, 25);
    EXPECT_EQ(list.Offset(), offset);

    Tap("last");
    EXPECT_EQ(list.NormalizedPosition(), 0);
}

TEST_F(SceneTest, AWheelNotchMovesTheViewByItsStepAndStopsAtTheEnds) {
    ShowSource(R"(ScrollColumn {
        id: list; width: 1080; height: 1000; wheelStep: 150
        SecondaryButton { id: top }
        ScrollRow { id: strip; Layout.fillWidth: true; Item { implicitWidth: 3000; implicitHeight: 200 } }
        Item { implicitHeight: 3000 }
    })");
    const ScrollRect list(Find("list"));
    const Vector2 middle = list.Rect().WorldBounds().Center();
    const float end = list.ContentSize().Y - 1000;

    // A button, and a row that scrolls sideways, leave an upright turn to their list.
    Window.TurnWheel(Find("top").Rect().WorldBounds().Center(), -1);
    EXPECT_EQ(list.Offset(), 150);
    Window.TurnWheel(Find("strip").Rect().WorldBounds().Center(), -1);
    EXPECT_EQ(list.Offset(), 300);
    EXPECT_EQ(ScrollRect(Find("strip")).Offset(), 0);

    Window.TurnWheel(middle, 1);
    EXPECT_EQ(list.Offset(), 150);
    Window.TurnWheel(middle, -100);
    EXPECT_EQ(list.Offset(), end);
    Window.TurnWheel(middle, 100);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(SceneTest, ControlsTellOfChangesUnlessSetSilently) {
    ShowSource(R"(VStack {
        id: choices; width: 800
        Chip { id: first; group: choices; isOn: true }
        Chip { id: second; group: choices }
        TextField { id: name; characterLimit: 3 }
        Slider { id: slider; maxValue: 10; wholeNumbers: true }
    })");
    for (const std::string name : {"first", "second"})
        Toggle(Find(name)).OnValueChanged([name](bool isOn) { calls.push_back(name + (isOn ? " on" : " off")); });
    Tap("second");
    Tap("second");
    Toggle(Find("first")).SetIsOnWithoutNotify(true);
    EXPECT_FALSE(Toggle(Find("second")).IsOn());
    EXPECT_THAT(TakeCalls(), ElementsAre("first off", "second on"));

    const InputField name(Find("name"));
    name.OnValueChanged([](const std::string& text) { calls.push_back(text); });
    name.OnEndEdit([](const std::string& text) { calls.push_back("end " + text); });
    name.SetTextWithoutNotify("a");
    Type("name", "한cd");
    const Slider slider(Find("slider"));
    slider.OnValueChanged([](float value) { calls.push_back(std::to_string(std::lround(value))); });
    Tap("slider");
    slider.SetValueWithoutNotify(99);
    EXPECT_EQ(slider.Value(), 10);
    EXPECT_THAT(TakeCalls(), ElementsAre("a한", "a한c", "end a한c", "5"));
}

TEST_F(SceneTest, GeometryIsUpwardsAndFollowsTheParent) {
    const RectTransform parent = ShowSource(R"(Item {
        x: 100; y: 200; width: 400; height: 600
        Item { id: token; width: 40; height: 20; property point pivot: Qt.point(0.5, 0.5) }
    })")
                                     .Rect();
    const RectTransform token = Find("token").Rect();
    EXPECT_EQ(token.AnchoredPosition(), (Vector2{20, -10}));

    token.SetAnchors({1, 0}, {1, 0});
    token.SetAnchoredPosition({-50, 30});
    EXPECT_EQ(token.WorldPosition(), (Vector2{450, 1150}));
    parent.SetSize({500, 700});
    token.SetSize({100, 100});
    EXPECT_EQ(token.WorldBounds().Min, (Vector2{500, 1000}));
    token.SetParent(Node::Canvas(), true);
    EXPECT_EQ(token.WorldPosition(), (Vector2{550, 1050}));

    Window.Resize(540, 1200);
    EXPECT_EQ(Stage::CanvasSize(), (Vector2{1080, 2400}));
    Window.Resize(1920, 960);
    EXPECT_EQ(Stage::CanvasSize(), (Vector2{1440, 1920}));
}

TEST_F(SceneTest, TweensChainLoopAndEndWithTheirOwner) {
    const Node node = ShowSource("Item {}");
    const Tween chain = Tween::Chain(node)
                            .Append(Tween::Fade(node, 0, 1_s).SetEase(Ease::Linear))
                            .AppendCallback([] { calls.emplace_back("faded"); })
                            .Append(Tween::Fade(node, 0.5f, 1_s))
                            .OnComplete([] { calls.emplace_back("done"); });
    Advance(500_ms);
    EXPECT_NEAR(node.Alpha(), 0.5, 0.04);
    chain.Complete();
    EXPECT_EQ(node.Alpha(), 0.5f);
    EXPECT_THAT(TakeCalls(), ElementsAre("faded", "done"));

    const Tween pulse = Tween::Scale(node, 2, 1_s).SetEase(Ease::Linear).SetLoops(Tween::Forever, Tween::Loop::Yoyo);
    Advance(1750_ms);
    EXPECT_NEAR(node.Rect().Scale(), 1.25, 0.04);
    node.Destroy();
    Await(pulse.Finished());
}

TEST_F(SceneTest, ASequenceTurnsRoundWhereItStands) {
    const Node root = ShowSource(R"(Item {
        id: root
        Sequence {
            id: reveal
            Step { target: root; property: "opacity"; from: 0; to: 1; duration: 1000; easing: Easing.Linear }
            Step { at: 200; cue: "early" }
            Step { target: root; property: "scale"; from: 3; to: 1; at: 800 }
        }
    })");
    const Sequence reveal(root.Find("reveal"));
    reveal.OnCue("early", [] { calls.emplace_back("cue"); });
    reveal.Play([] { calls.emplace_back("forward"); });
    EXPECT_EQ(root.Alpha(), 0);
    EXPECT_EQ(root.Rect().Scale(), 3);
    Advance(500_ms);
    reveal.PlayBackward([] { calls.emplace_back("backward"); });
    Advance(250_ms);
    EXPECT_NEAR(root.Alpha(), 0.25, 0.04);
    Advance(1_s);
    EXPECT_THAT(TakeCalls(), ElementsAre("cue", "backward"));
}

// Qt's own animations in a layout move with the frames and keep them coming, as tweens do, also where a render thread
// draws: Qt's loop there would advance them after each of its syncs and at once ask for another, so that the main
// thread waited for the render thread twice in a frame.
TEST_F(SceneTest, ALayoutsAnimationMovesWithTheFrames) {
    const Node node =
        ShowSource("Item { Behavior on x { NumberAnimation { duration: 1000; easing.type: Easing.Linear } } }");
    node.Set("x", 100.0);
    Advance(500_ms);
    EXPECT_TRUE(Window.IsAnimating());
    EXPECT_NEAR(node.Get("x").ToNumber(), 50, 4);
    Advance(600_ms);
    EXPECT_EQ(node.Get("x").ToNumber(), 100);
    EXPECT_FALSE(Window.IsAnimating());
}

// A screen's page comes in from under a veil of its backdrop's colour, or fades itself over a backdrop with art of its
// own: both show the same at every point of the entrance, and neither leaves anything over the page at its end.
TEST_F(SceneTest, AScreenComesInAsItsPageFadingInOverItsBackdrop) {
    const auto middleAt = [&](const std::string& backdrop, float progress) {
        const Node frame = ShowSource("ScreenFrame { " + backdrop +
                                      " Rectangle { Layout.fillWidth: true; Layout.fillHeight: true; color: 'red' } }");
        Sequence(frame.Get("transitionIn").ToNode()).SetProgress(progress);
        const Color pixel = Window.PixelAt(Stage::CanvasSize() / 2);
        frame.Destroy();
        return pixel;
    };
    const std::string art = "backdrop: Rectangle { anchors.fill: parent; color: Theme.background }";
    for (const float progress : {0.0F, 0.1F, 0.3F, 1.0F}) {
        const Color veiled = middleAt("", progress);
        const Color fading = middleAt(art, progress);
        for (const auto channel : {&Color::R, &Color::G, &Color::B})
            EXPECT_NEAR(veiled.*channel, fading.*channel, 2.5 / 255) << progress << ": " << veiled.ToHex();
    }
    EXPECT_EQ(middleAt("", 0).ToHex(), ThemeColor("background").ToHex());
    EXPECT_EQ(middleAt("", 1).ToHex(), "FF0000");
}

TEST_F(SceneTest, ALabelFollowsItsKeyUntilItIsGivenAText) {
    std::string translation = "<color=#FF0000>Yes</color>";
    Text::SetResolver([&](const std::string&) { return translation; });
    const Text label(ShowSource(R"(PrimaryButton { key: "$YES" })"));
    EXPECT_EQ(label.GetText(), "Yes");
    translation = "네";
    Text::RefreshKeys();
    EXPECT_EQ(label.GetText(), "네");
    label.SetText("<i>$YES");
    Text::SetResolver({});
    EXPECT_EQ(label.GetText(), "<i>$YES");
}

TEST_F(SceneTest, MarkupColoursALabelAndPlainTextDoesNot) {
    const Text label(ShowSource("Label { size: 400 }"));
    const Vector2 insideFirstGlyph{120, 1680};
    label.SetMarkup("<color=#FF0000>█</color>");
    EXPECT_EQ(Window.PixelAt(insideFirstGlyph).ToHex(), "FF0000");
    label.SetText("█<color=#FF0000>");
    EXPECT_EQ(Window.PixelAt(insideFirstGlyph).ToHex(), ThemeColor("text").ToHex());
}

// The stage looks the fonts up on a worker, and the first text may come before it is done.
TEST_F(SceneTest, ANameInAnyScriptOfTheGameIsDrawnAndNotAsMissingLetters) {
    const Text label(ShowSource("Label { size: 120 }"));
    const auto drawn = [&](const std::string& text) {
        label.SetText(text);
        Window.SaveScreenshot(DataFolder() + "/text.png");
        return Files::Read(DataFolder() + "/text.png").value();
    };
    for (const std::string name : {"김민재", "武磊", "ชนาธิป"}) {
        // As many characters as the name has, of one that no font has.
        const std::string missing = Unicode::FromCodePoints(std::u32string(Unicode::ToCodePoints(name).size(), 0x378));
        EXPECT_TRUE(drawn(name) != drawn(missing)) << name;
    }
}

TEST_F(SceneTest, APictureIsDecodedTintedAndFilled) {
    ShowSource(R"(Rectangle { anchors.fill: parent })").Destroy();
    Window.SaveScreenshot(DataFolder() + "/white.png");
    const Sprite white = Sprite::Decode(Files::Read(DataFolder() + "/white.png").value());
    EXPECT_FALSE(Sprite::Decode("\x89PNG broken"));
    EXPECT_FALSE(Sprite::TryLoad("icon:no_such_glyph"));

    const Image image(ShowSource("Picture { anchors.fill: parent }"));
    image.SetSprite(white);
    image.SetColor({0, 1, 0});
    image.SetFillAmount(0.5f);
    EXPECT_EQ(Window.PixelAt({300, 900}).ToHex(), "00FF00");
    EXPECT_EQ(Window.PixelAt({800, 900}).ToHex(), "000000");
}

// Art decoded for the box that a picture covers keeps only those pixels, and draws there exactly as the whole art.
TEST_F(SceneTest, ArtDecodedForAPicturesBoxKeepsOnlyItsPixelsAndLooksTheSame) {
    ShowSource(R"(Rectangle { anchors.fill: parent
                              gradient: Gradient { GradientStop { position: 0; color: "#E03A1F" }
                                                   GradientStop { position: 1; color: "#1F6BE0" } }
                              Label { text: "Vexo"; size: 300; anchors.centerIn: parent } })")
        .Destroy();
    Window.SaveScreenshot(DataFolder() + "/art.png");
    const std::string bytes = Files::Read(DataFolder() + "/art.png").value();
    const Sprite whole = Sprite::Decode(bytes);
    ASSERT_TRUE(whole);

    const float scale = Stage::CanvasScale();
    const Image picture(ShowSource("Picture { width: 270; height: 300; fillMode: Picture.Crop }"));
    const PixelSize shown = picture.ShownPixels();
    ASSERT_EQ(shown,
              (PixelSize{static_cast<int>(std::lround(270 * scale)), static_cast<int>(std::lround(300 * scale))}));
    const Sprite kept = Sprite::Decode(bytes, shown);
    EXPECT_EQ(kept.Width(), whole.Width());
    EXPECT_EQ(kept.Height(), whole.Height());
    // Covers the box on both sides, and is no larger than it on one of them.
    EXPECT_GE(kept.Decoded().Width, shown.Width);
    EXPECT_GE(kept.Decoded().Height, shown.Height);
    EXPECT_TRUE(kept.Decoded().Width == shown.Width || kept.Decoded().Height == shown.Height);
    EXPECT_LT(kept.ByteSize(), whole.ByteSize() / 10);

    const auto drawn = [&](const Sprite& sprite) {
        picture.SetSprite(sprite);
        Window.SaveScreenshot(DataFolder() + "/drawn.png");
        return Files::Read(DataFolder() + "/drawn.png").value();
    };
    EXPECT_TRUE(drawn(whole) == drawn(kept));

    // Never scaled up, and whole for a sheet or nine pieces, which cut the art at its own size.
    EXPECT_EQ(Sprite::Decode(bytes, {100'000, 10}).Decoded(), (PixelSize{whole.Width(), whole.Height()}));
    EXPECT_TRUE(Image(ShowSource("Picture { width: 100; height: 100; columns: 2 }")).ShownPixels().IsEmpty());
    EXPECT_TRUE(Image(ShowSource("Picture { width: 100; height: 100; border: 4 }")).ShownPixels().IsEmpty());
}

// A picture in a design that an ancestor scales down to fit draws its art for twice the pixels that it covers, and
// never for more than its own size. A player card in a small box drew eight times the pixels, for the renderer to
// shrink them.
TEST_F(SceneTest, APictureInADesignScaledToFitDrawsForThePixelsThatItCovers) {
    const float scale = Stage::CanvasScale();
    const auto side = [&](int units) {
        const int pixels = static_cast<int>(std::lround(units * scale));
        return PixelSize{pixels, pixels};
    };
    const auto drawn = [&](double shownScale) {
        const Node root = ShowSource(fmt::format(R"(Item {{ width: 800; height: 800; scale: {0}
                                                        Picture {{ anchors.fill: parent; source: "ring"; shownScale: {0} }} }})",
                                                 shownScale));
        const PixelSize pixels = Image(root.Children().at(0)).ShownPixels();
        const std::size_t before = DrawnArtBytes();
        Window.PixelAt({0, 0});
        const std::size_t bytes = DrawnArtBytes() - before;
        root.Destroy();
        return std::pair{pixels, bytes};
    };
    for (const auto& [shownScale, expected] :
         {std::pair{0.125, side(200)}, std::pair{0.25, side(400)}, std::pair{0.75, side(800)}}) {
        const auto [pixels, bytes] = drawn(shownScale);
        EXPECT_EQ(pixels, expected) << shownScale;
        EXPECT_EQ(bytes, static_cast<std::size_t>(expected.Width) * expected.Height * 4) << shownScale;
    }
}

// Vector art drawn for a picture is let go once no picture shows it, but for the little that was used last. Kept by
// total size, the splash's backdrop and every closed screen's art stayed in memory for good.
TEST_F(SceneTest, DrawnArtIsLetGoOnceNoPictureShowsIt) {
    constexpr std::size_t KeptIdle = 1 << 20;
    const Sprite ring = Sprite::Load("ring");
    const auto show = [&](int side) {
        Image picture(ShowSource(fmt::format("Picture {{ width: {0}; height: {0} }}", side)));
        picture.SetSprite(ring);
        Window.PixelAt({0, 0});
        return picture;
    };
    const std::size_t before = DrawnArtBytes();
    const Image shown = show(1600);
    const std::size_t shownBytes = DrawnArtBytes() - before;
    ASSERT_GT(shownBytes, KeptIdle);
    for (int side = 600; side < 610; ++side)
        show(side).Destroy();
    EXPECT_GE(DrawnArtBytes(), shownBytes);

    show(700).Destroy();
    shown.Destroy();
    for (int side = 300; side < 310; ++side)
        show(side).Destroy();
    EXPECT_LE(DrawnArtBytes(), before + KeptIdle + shownBytes / 16);
}

// A frame never waits for art that no worker has started drawing ahead: it draws that art itself, and art that workers
// drew shows the same. A frame that waited for art queued behind busy workers waited for all that they did first.
TEST_F(SceneTest, APictureWhoseArtNoWorkerHasStartedIsDrawnByItsFrame) {
    const float height = Stage::CanvasSize().Y;
    const auto shown = [&](float width) {
        const Node root = ShowSource(fmt::format(
            R"(Picture {{ width: {}; height: {}; source: "ring"; fillMode: Picture.Stretch }})", width, height));
        const float middle = height / 2;
        // The ring's stroke, 3.5 of its 64 units in from the left, and its empty middle.
        const auto pixels = Window.PixelsAt({{width * 3.5f / 64, middle}, {width / 2, middle}});
        root.Destroy();
        std::vector<std::string> colours;
        for (const Color& pixel : pixels)
            colours.push_back(pixel.ToHex());
        return colours;
    };
    const float width = Stage::CanvasSize().X;
    // A frame that waited for the held art would wait for good, so the hold ends after a while, too late for the test.
    std::promise<void> done;
    std::atomic<bool> isLetGo = false;
    std::thread hold([held = std::make_unique<ArtDrawersHeld>(), done = done.get_future(), &isLetGo]() mutable {
        done.wait_for(std::chrono::seconds(20));
        held.reset();
        isLetGo = true;
    });
    EXPECT_THAT(shown(width), ElementsAre("FFFFFF", "000000"));
    EXPECT_FALSE(isLetGo);
    done.set_value();
    hold.join();
    EXPECT_THAT(shown(width * 0.75f), ElementsAre("FFFFFF", "000000"));
}

// A window at a simple scale of the canvas has its edges on whole pixels, and so looks sharp.
TEST(StageTest, TheFirstWindowIsTheLargestAtASimpleScaleThatTheScreenHasRoomFor) {
    struct Screen {
        Vector2 Room;
        float Ratio;
        Vector2 Window;
    };
    const Screen screens[] = {
        {{1280, 720}, 1, {360, 640}},     // a third of a pixel to a unit
        {{1366, 728}, 1, {360, 640}},     // less a taskbar
        {{1920, 1080}, 1, {540, 960}},    // a half
        {{1920, 1040}, 1, {540, 960}},    // less a taskbar
        {{1536, 824}, 1.25f, {432, 768}}, // a half of a pixel at 125 %
        {{2560, 1400}, 1, {720, 1280}},   // two thirds
        {{1920, 1080}, 2, {540, 960}},    // a pixel to a unit, on a screen of twice the pixels
        {{3840, 2160}, 1, {1080, 1920}},  {{800, 400}, 1, {198, 352}}, // smaller than a quarter: as large as fits
    };
    for (const auto& [room, ratio, window] : screens) {
        const Vector2 size = Stage::WindowSizeFor(room, ratio);
        EXPECT_EQ(size.X, window.X) << room.X << " x " << room.Y << " at " << ratio;
        EXPECT_EQ(size.Y, window.Y) << room.X << " x " << room.Y << " at " << ratio;
    }
}

// Where a corner met the strips beside it, the software renderer let the background through as a thin line, at any
// scale that put their edge between two pixels. Every pixel well inside the shape is of its colour, at every scale.
TEST_F(SceneTest, ARoundedRectangleIsOneColourInsideAtAnyScale) {
    struct Box {
        float X, Y, Width, Height, Radius;
    };
    constexpr Box box{101.3f, 203.7f, 601, 247, 33};
    for (const auto& [width, height] : {std::pair{372, 662}, {600, 1080}, {413, 734}, {540, 960}}) {
        Window.Resize(width, height);
        Node shape = ShowSource(fmt::format(
            R"(Rectangle {{ x: {}; y: {}; width: {}; height: {}; radius: {}; color: "#2FD98A";
                          border {{ width: 9; color: "#FF5D6C" }} }})",
            box.X, box.Y, box.Width, box.Height, box.Radius));
        const float scale = Stage::CanvasScale();
        const float canvasHeight = Stage::CanvasSize().Y;
        // Signed distance from the rounded outline, in pixels: negative inside.
        const auto depth = [&](float x, float y) {
            const float qx = std::abs(x / scale - box.X - box.Width / 2) - (box.Width / 2 - box.Radius);
            const float qy = std::abs(y / scale - box.Y - box.Height / 2) - (box.Height / 2 - box.Radius);
            return (std::hypot(std::max(qx, 0.f), std::max(qy, 0.f)) + std::min(std::max(qx, qy), 0.f) - box.Radius) *
                   scale;
        };
        std::vector<Vector2> inside;
        std::vector<Vector2> onBorder;
        for (int x = int(box.X * scale) - 1; x < int((box.X + box.Width) * scale) + 1; ++x) {
            for (int y = int(box.Y * scale) - 1; y < int((box.Y + box.Height) * scale) + 1; ++y) {
                const float d = depth(x + 0.5f, y + 0.5f);
                const Vector2 position{x / scale, canvasHeight - y / scale};
                if (d < -9 * scale - 1.5f)
                    inside.push_back(position);
                else if (d < -1.5f && d > -9 * scale + 1.5f)
                    onBorder.push_back(position);
            }
        }
        const auto colours = [&](const std::vector<Vector2>& positions) {
            std::set<std::string> found;
            for (const Color& pixel : Window.PixelsAt(positions))
                found.insert(pixel.ToHex());
            return found;
        };
        EXPECT_THAT(colours(inside), ElementsAre("2FD98A")) << width << " x " << height;
        EXPECT_THAT(colours(onBorder), ElementsAre("FF5D6C")) << width << " x " << height;
        shape.Destroy();
    }
}

// A window without a graphics card draws on a thread of its own, and so do these tests once more, as
// RenderThread.SceneTest. A rounded rectangle without a border once asked for its border there, and Qt made it on that
// thread, an object that belongs to no rectangle and is reported as in a different thread; the log's error fails it.
TEST_F(SceneTest, ARoundedRectangleWithAGradientAndNoBorderIsDrawnFromItsOwnFields) {
    ShowSource(R"(Rectangle { x: 100; y: 100; width: 400; height: 400; radius: 40
                              gradient: Gradient { GradientStop { position: 0; color: "#FF0000" }
                                                   GradientStop { position: 1; color: "#0000FF" } } })");
    const float canvasHeight = Stage::CanvasSize().Y;
    const auto pixels =
        Window.PixelsAt({{300, canvasHeight - 102}, {300, canvasHeight - 498}, {102, canvasHeight - 102}});
    EXPECT_TRUE(pixels.at(0).R > 0.95f && pixels.at(0).B < 0.05f) << "the top is red: " << pixels.at(0).ToHex();
    EXPECT_TRUE(pixels.at(1).B > 0.95f && pixels.at(1).R < 0.05f) << "the bottom is blue: " << pixels.at(1).ToHex();
    EXPECT_EQ(pixels.at(2).ToHex(), "000000") << "the corner is cut";
}

// A rounded rectangle paints itself, so it has to keep to the clip of what holds it: the frames and badges of a list's
// rows beyond its viewport showed over the buttons and text below the list.
TEST_F(SceneTest, ARoundedRectangleKeepsToTheClipOfWhatHoldsIt) {
    for (const auto& [width, height] : {std::pair{540, 960}, {372, 662}, {600, 1080}}) {
        Window.Resize(width, height);
        Node shape = ShowSource(R"(Item {
            x: 100; y: 100; width: 300; height: 200; clip: true
            Item { x: 40; y: 30
                Rectangle { x: 20; y: 120; width: 200; height: 200; radius: 16; color: "#2FD98A" }
                Rectangle { x: 20; y: 330; width: 200; height: 60; radius: 16; color: "#2FD98A" } } })");
        const float canvasHeight = Stage::CanvasSize().Y;
        const auto at = [&](float x, float y) { return Window.PixelAt({x, canvasHeight - y}).ToHex(); };
        EXPECT_EQ(at(250, 280), "2FD98A") << width << " x " << height;
        for (const auto& [x, y] : {std::pair{250.f, 320.f}, {250.f, 420.f}, {410.f, 280.f}, {250.f, 480.f}})
            EXPECT_EQ(at(x, y), "000000") << x << ", " << y << " at " << width << " x " << height;
        shape.Destroy();
    }
}

TEST_F(SceneTest, ADrawingIsUpwardsAndItsArcsRunClockwiseFromTheTop) {
    const Drawing drawing(ShowSource("Drawing { anchors.fill: parent }"));
    drawing.Disc({100, 200}, 50, {1, 0, 0});
    drawing.Arc({500, 1000}, 200, 0, 90, {0, 0, 1}, 40);
    EXPECT_EQ(Window.PixelAt({100, 200}).ToHex(), "FF0000");
    EXPECT_EQ(Window.PixelAt({641, 1141}).ToHex(), "0000FF");
    drawing.Clear();
    EXPECT_EQ(Window.PixelAt({100, 200}).ToHex(), "000000");
}

// A hidden drawing is painted only once it shows, with the shapes it has by then: itself hidden, or inside something
// hidden, as a screen being built is.
TEST_F(SceneTest, ADrawingChangedWhileHiddenShowsItsLatestShapesOnceShown) {
    const Node root = ShowSource("Item { anchors.fill: parent; Drawing { id: drawing; anchors.fill: parent } }");
    const Drawing drawing(root.Find("drawing"));
    drawing.Disc({100, 200}, 50, {1, 0, 0});
    EXPECT_EQ(Window.PixelAt({100, 200}).ToHex(), "FF0000");
    for (const Node& hidden : {root, Node(drawing)}) {
        hidden.SetActive(false);
        drawing.Clear();
        drawing.Disc({100, 200}, 50, {0, 0, 1});
        EXPECT_EQ(Window.PixelAt({100, 200}).ToHex(), "000000");
        hidden.SetActive(true);
        EXPECT_EQ(Window.PixelAt({100, 200}).ToHex(), "0000FF");
        drawing.Clear();
        drawing.Disc({100, 200}, 50, {1, 0, 0});
    }
}

TEST_F(SceneTest, ARowInsideAColumnFollowsWhatItHoldsThoughItsOwnSizeStays) {
    const Node card = Template::FromSource(R"(import Vexo
        Card { HStack { Label { id: name; Layout.fillWidth: true } Label { id: value } } })")
                          .Instantiate(Node::Canvas());
    Text(card.Find("name")).SetText("Goals");
    Text(card.Find("value")).SetText("15");
    card.Rect().SetSize({900, 128});
    Step();

    const Bounds value = card.Find("value").Rect().WorldBounds();
    EXPECT_GT(value.Size().X, 0);
    EXPECT_FLOAT_EQ(value.Max.X, 860);
}

TEST_F(SceneTest, AStockIsFilledAfterItsLayoutOneItemAStepWhenIncubatedAndAtOnceOtherwise) {
    Template::FromSource(R"(Item {
        Script { type: "Probe"; property string tag: "outer " }
        Stock {
            id: stock
            count: 3
            source: Component { Item { Script { type: "Probe"; property string tag: "row " } Repeater { model: 50; Item {} } } }
        }
    })")
        .Define("Stocked");
    const Node made = Template::Load("Stocked").Instantiate(Node::Canvas());
    EXPECT_EQ(made.Find("stock").Children().size(), 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("row create", "row enable", "row create", "row enable", "row create",
                                         "row enable", "outer create", "outer enable"));
    made.Destroy();
    Step();
    TakeCalls();

    const std::size_t before = Node::Canvas().Children().size();
    const auto rowsBuilt = [] {
        const std::vector<Node> holders = Node::Canvas().Children();
        const std::vector<Node> built = holders.back().Children();
        return built.empty() ? -1 : static_cast<int>(built.front().Find("stock").Children().size());
    };
    const Incubation::FixedSteps oneAtATime(1);
    {
        // Nothing, then the layout's objects in one step, then each row in steps of its own, never two at once.
        Incubation building("Stocked", Node::Canvas());
        std::vector<int> seen;
        bool isDone = false;
        while (!isDone) {
            isDone = Incubation::BuildFor(1_s);
            if (seen.empty() || seen.back() != rowsBuilt())
                seen.push_back(rowsBuilt());
        }
        EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2, 3));
        EXPECT_TRUE(building.IsBuilt());
        EXPECT_THAT(TakeCalls(), ElementsAre());

        const Node root = building.Instantiate();
        EXPECT_EQ(root.Find("stock").Children().size(), 3);
        EXPECT_THAT(TakeCalls(), ElementsAre("row create", "row enable", "row create", "row enable", "row create",
                                             "row enable", "outer create", "outer enable"));
        root.Destroy();
        Step();
    }
    {
        // Dropped while a row is being built, it leaves nothing behind; finished at once, it has all its rows.
        std::optional<Incubation> dropped{std::in_place, "Stocked", Node::Canvas()};
        while (rowsBuilt() < 1)
            Incubation::BuildFor(1_s);
        dropped.reset();
        EXPECT_EQ(Node::Canvas().Children().size(), before);
        Incubation hurried("Stocked", Node::Canvas());
        Incubation::BuildFor(1_s);
        const Node root = hurried.Instantiate();
        EXPECT_EQ(root.Find("stock").Children().size(), 3);
        root.Destroy();
    }
    EXPECT_TRUE(Incubation::BuildFor(1_s));
}

TEST_F(SceneTest, BuildingThatCanWaitGivesWayToWhatIsPostedForTheMainThread) {
    BuildingSteps.reset();
    Template::FromSource(R"(Item { Repeater { model: 20000; Rectangle { width: 2; height: 2 } } })").Define("Long");
    const auto itemsBuilt = [] {
        const std::vector<Node> built = Node::Canvas().Children().back().Children();
        return built.empty() ? -1 : static_cast<int>(built.front().Children().size());
    };
    Incubation building("Long", Node::Canvas());

    // Nothing while a callback waits.
    FrameLoop::Post([] {});
    EXPECT_FALSE(Incubation::BuildWhileIdleFor(10_s));
    EXPECT_EQ(itemsBuilt(), -1);
    FrameLoop::RunPosted();

    // Posted from a worker in the middle of the building, it stops there, well within its budget.
    std::thread worker([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        FrameLoop::Post([] {});
    });
    EXPECT_FALSE(Incubation::BuildWhileIdleFor(10_s));
    worker.join();
    EXPECT_FALSE(building.IsBuilt());
    FrameLoop::RunPosted();

    while (!Incubation::BuildWhileIdleFor(10_s))
        FrameLoop::RunPosted();
    EXPECT_TRUE(building.IsBuilt());
    EXPECT_EQ(building.Instantiate().Children().size(), 20000);
}

/// Answers one request on a loopback port with an empty object, `delay` after the request has come.
class OneReplyServer {
public:
    explicit OneReplyServer(std::chrono::milliseconds delay)
        : _listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(_listener, 1) != 0 ||
            ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("No loopback port");
        Port = ntohs(address.sin_port);
        _thread = std::thread([this, delay] {
            pollfd waiting{.fd = _listener, .events = POLLIN, .revents = 0};
            if (::poll(&waiting, 1, 20'000) != 1)
                return;
            const int connection = ::accept(_listener, nullptr, nullptr);
            std::string request;
            std::array<char, 1024> buffer{};
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t read = ::read(connection, buffer.data(), buffer.size());
                if (read <= 0)
                    break;
                request.append(buffer.data(), static_cast<std::size_t>(read));
            }
            HasRequest = true;
            std::this_thread::sleep_for(delay);
            const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
            [[maybe_unused]] const ssize_t written = ::write(connection, reply.data(), reply.size());
            ::close(connection);
        });
    }
    OneReplyServer(const OneReplyServer&) = delete;
    ~OneReplyServer() {
        _thread.join();
        ::close(_listener);
    }

    std::uint16_t Port = 0;
    std::atomic<bool> HasRequest = false;

private:
    int _listener;
    std::thread _thread;
};

// The network's thread hands a reply to the main thread through events, which no step of the building lets in:
// building that can wait stops for them after a slice of its own.
TEST_F(SceneTest, BuildingThatCanWaitGivesWayToTheNetworksEvents) {
    BuildingSteps.reset();
    Template::FromSource(R"(Item { Repeater { model: 20000; Rectangle { width: 2; height: 2 } } })").Define("Long");
    const OneReplyServer server(std::chrono::milliseconds(5));
    Task<HttpResponse> reply =
        Http::Send({.Url = "http://127.0.0.1:" + std::to_string(server.Port) + "/", .Timeout = 20_s});
    EXPECT_TRUE(WaitFor([&] { return server.HasRequest.load(); }));
    Incubation building("Long", Node::Canvas());

    EXPECT_FALSE(Incubation::BuildWhileIdleFor(20_s));
    EXPECT_FALSE(building.IsBuilt());
    EXPECT_TRUE(Platform::AreEventsWaiting());
    EXPECT_TRUE(Await(std::move(reply)).IsSuccessful());

    while (!Incubation::BuildWhileIdleFor(20_s))
        Platform::PumpEvents();
    EXPECT_EQ(building.Instantiate().Children().size(), 20000);
}

/// The build's compilation of a layout stands in for its source only while it was written after it: a layout edited
/// since the build is compiled from its source.
TEST(CompiledLayouts, AreTakenOnlyWhileWrittenAfterTheirSource) {
    namespace fs = std::filesystem;
    using std::chrono::nanoseconds;
    const TemporaryFolder folder;
    const std::string source = folder.Path() + "/src/Hub.qml";
    const std::string compiled = folder.Path() + "/layouts/Hub.qmlc";
    // Half way through a second, an hour ago, so that a nanosecond either way stays within the second.
    const auto written = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) -
                         std::chrono::hours(1) + std::chrono::milliseconds(500);
    const struct Case {
        const char* Name;
        /// When the compilation was written, after the source; none where there is none.
        std::optional<nanoseconds> After;
        bool IsTaken;
    } cases[] = {
        {"compiled a second after the source", std::chrono::seconds(1), true},
        {"compiled a nanosecond after it", nanoseconds(1), true},
        {"compiled as it was written", nanoseconds(0), false},
        {"compiled a nanosecond before it", nanoseconds(-1), false},
        {"compiled a day before it", std::chrono::hours(-24), false},
        {"not compiled", std::nullopt, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        Files::Write(source, "Item {}");
        fs::last_write_time(source, written);
        Files::Remove(compiled);
        if (each.After) {
            Files::Write(compiled, "compiled");
            fs::last_write_time(compiled, written + *each.After);
        }
        EXPECT_EQ(CurrentCompilation(folder.Path() + "/layouts", source), each.IsTaken ? compiled : "");
    }
    Files::Remove(source);
    EXPECT_EQ(CurrentCompilation(folder.Path() + "/layouts", source), "") << "a source gone";
}

TEST(MarkupTest, OnlyOurTagsBecomeStyles) {
    const std::pair<std::string, std::string> cases[] = {
        {"<color=#11223380>a</color>", "<font color=\"#80112233\">a</font>"},
        {"<color=red>a</color><color=#red>b", "<font color=\"#FFFF5D6C\">a</font><font color=\"#FFFF5D6C\">b</font>"},
        {"<u>x</u> & <img src=\"a\">", "&lt;u&gt;x&lt;/u&gt; &amp; &lt;img src=\"a\"&gt;"},
        {"<b>a<i>b</b>c</i>", "<b>a<i>b</i></b><i>c</i>"},
        {"</color>a</size><br>b", "a<br>b"},
        {"<size=150%><i>a</size>b", "<font size=\"5\"><i>a</i></font><i>b</i>"},
        {"<color=\"x\" onclick>a", "&lt;color=\"x\" onclick&gt;a"},
        {"<link=\"https://a\">b</link>", "b"},
        {Markup::Escape("<i>a"), "&lt;i&gt;a"},
    };
    for (const auto& [markup, styled] : cases)
        EXPECT_EQ(Markup::ToStyledText(markup, 36), styled);
}

} // namespace
} // namespace VEXO::Tests
