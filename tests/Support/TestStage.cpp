#include "tests/Support/TestStage.h"

#include "Engine/Base/Paths.h"
#include "Engine/Base/Strings.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Pointer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace VEXO::Tests {
namespace {

constexpr TimeSpan Patience = 10_s;
/// A window closes in a few frames; a busy machine may take some seconds.
constexpr std::chrono::seconds LongestTeardown{30};

Vector2 CenterOf(const Node& node) {
    return node.Rect().WorldBounds().Center();
}

/// What a tap on the node's centre would land on; empty when that is neither the node, a part of it nor its control.
Node TapReceiver(const Node& node) {
    const std::vector<Node> hits = node.IsActive() ? HitsAt(CenterOf(node)) : std::vector<Node>();
    return !hits.empty() && (hits.front().IsInside(node) || node.IsInside(hits.front())) ? hits.front() : Node();
}

bool CanBeTapped(const Node& node) {
    const Node receiver = TapReceiver(node);
    return receiver && (!receiver.Has("interactable") || Selectable(receiver).IsInteractable());
}

/// The active nodes of that name at or below `scope`, in the order of `Node::FindAll`, found without looking into
/// what is hidden: most of the canvas is slices kept or built ahead out of sight, and a tap looks in every frame.
void CollectActive(const Node& scope, const std::string& name, std::vector<Node>& found) {
    if (!scope.IsActiveSelf())
        return;
    if (scope.Name() == name)
        found.push_back(scope);
    for (const Node& child : scope.Children())
        CollectActive(child, name, found);
}

Node PreferUncovered(const std::vector<Node>& nodes) {
    const auto uncovered = std::ranges::find_if(nodes, [](const Node& node) { return bool(TapReceiver(node)); });
    return uncovered != nodes.end() ? *uncovered : nodes.empty() ? Node() : nodes.back();
}

std::string TextIn(const Node& node) {
    std::string joined;
    for (const Text& label : Stage::LabelsIn(node))
        joined += (joined.empty() ? "" : " | ") + label.GetText();
    return joined;
}

/// What a control's code may answer in place of its taps: a press held, a release, a drag.
constexpr PointerEventType AnsweredPointerEvents[] = {PointerEventType::Down, PointerEventType::Up,
                                                      PointerEventType::Click, PointerEventType::DragBegin,
                                                      PointerEventType::Drag};

/// "list/row/button": the ids from the canvas down to the node.
std::string PathOf(const Node& node) {
    std::string path;
    for (Node at = node; at; at = at.Parent()) {
        if (const std::string name = at.Name(); !name.empty())
            path = name + (path.empty() ? "" : "/" + path);
    }
    return path;
}

/// A control that a finger reaches and that nothing answers: no code listens to its taps, its switching or its drags.
bool IsDeadControl(const Node& node) {
    // Text and price fields focus their editors in their own layouts, and a list takes its drags itself.
    if (!node.Has("pressed") || !node.Has("interactable") || node.Has("editor") || node.Has("input") ||
        node.Has("flicking"))
        return false;
    // The chosen one of a row of choices stays chosen when it is tapped again.
    if (node.Has("isOn") && node.Get("isOn").ToBool())
        return false;
    // A screen keeps taps from the screens under it, and so does a nameless, wordless cover over a moment's art.
    const Node parent = node.Parent();
    if ((parent && parent.Name() == "Screens") || (node.Name().empty() && TextIn(node).empty()))
        return false;
    // A tap on it must land on it or on a part of it: one that passes its taps on to a control around it is that
    // control's face.
    const Node receiver = TapReceiver(node);
    if (!Selectable(node).IsInteractable() || node.Rect().Width() < 1 || node.Rect().Height() < 1 || !receiver ||
        !receiver.IsInside(node))
        return false;
    const bool isToggle = node.Has("isOn") && node.Has("group");
    return !Button(node).Clicked().HasListeners() && !(isToggle && Toggle(node).ValueChanged().HasListeners()) &&
           std::ranges::none_of(AnsweredPointerEvents,
                                [&](PointerEventType type) { return IsPointerObserved(node, type); });
}

/// Collects the dead controls at or below `scope`, and gives whether it holds a control. One that holds controls is a
/// screen or a panel that keeps taps from what lies under it, and no dead end.
bool CollectDeadControls(const Node& scope, std::vector<std::string>& found) {
    if (!scope.IsActiveSelf())
        return false;
    bool holdsControls = false;
    for (const Node& child : scope.Children())
        holdsControls |= CollectDeadControls(child, found);
    if (!holdsControls && IsDeadControl(scope))
        found.push_back(PathOf(scope) + " (" + TextIn(scope) + ")");
    return holdsControls || (scope.Has("pressed") && scope.Has("interactable"));
}

} // namespace

void TestStage::TeardownWatch::Start() {
    _watching = std::thread([this] {
        std::unique_lock lock(_mutex);
        if (_done.wait_for(lock, LongestTeardown, [this] { return _isDone; }))
            return;
        constexpr std::string_view Message =
            "The window did not close: Qt's threaded render loop waits for its render thread, which waits for word "
            "from the window. The test process ends here.\n";
        std::ignore = write(STDERR_FILENO, Message.data(), Message.size());
        _exit(3);
    });
}

TestStage::TeardownWatch::~TeardownWatch() {
    if (!_watching.joinable())
        return;
    {
        const std::lock_guard lock(_mutex);
        _isDone = true;
    }
    _done.notify_one();
    _watching.join();
}

Node TestStage::Show(const std::string& layout) {
    const Node node = Template::Load(layout).Instantiate(Node::Canvas());
    Step();
    return node;
}

Node TestStage::ShowSource(const std::string& source) {
    const Node node = Template::FromSource(source).Instantiate(Node::Canvas());
    Step();
    return node;
}

Node TestStage::TryFind(const std::string& path) const {
    std::vector<Node> matches{Node::Canvas()};
    for (const std::string& name : Strings::Split(path, "/")) {
        std::vector<Node> inner;
        for (const Node& scope : matches)
            CollectActive(scope, name, inner);
        matches = std::move(inner);
    }
    return PreferUncovered(matches);
}

Node TestStage::Find(const std::string& path) {
    Node found;
    if (!RunUntil([&] { return static_cast<bool>(found = TryFind(path)); }, Patience))
        Fail("'" + path + "' is not on display");
    return found;
}

bool TestStage::IsShown(const std::string& path) const {
    return static_cast<bool>(TryFind(path));
}

std::string TestStage::TextOf(const std::string& path) {
    return TextIn(Find(path));
}

std::string TestStage::TextOf(const Node& node) {
    return TextIn(node);
}

std::vector<Node> TestStage::ActiveChildren(const Node& node) {
    std::vector<Node> active;
    for (const Node& child : node.Children())
        if (child.IsActive())
            active.push_back(child);
    return active;
}

bool TestStage::ShowsText(const std::string& text) const {
    return TextIn(Node::Canvas()).find(text) != std::string::npos;
}

void TestStage::WaitForText(const std::string& text) {
    if (!RunUntil([&] { return ShowsText(text); }, Patience))
        Fail("No label shows '" + text + "'");
}

void TestStage::ScrollIntoView(const Node& node) {
    for (Node parent = node.Parent(); parent; parent = parent.Parent()) {
        if (!parent.Has("flicking") || parent.Rect().WorldBounds().Contains(CenterOf(node)))
            continue;
        const ScrollRect view(parent);
        const Vector2 distance = CenterOf(node) - CenterOf(view);
        view.SetOffset(view.Offset() + (view.IsVertical() ? -distance.Y : distance.X));
        view.SetNormalizedPosition(std::clamp(view.NormalizedPosition(), 0.0f, 1.0f));
    }
}

void TestStage::TapWhenReady(const std::string& name, const std::function<Node()>& find) {
    const TimeSpan end = Time::RealtimeSinceStartup() + Patience;
    std::optional<Vector2> lastCenter;
    for (; Time::RealtimeSinceStartup() < end; Step()) {
        const Node node = find();
        if (!node || !IsReadyForInput())
            continue;
        ScrollIntoView(node);
        const bool isAtRest = std::exchange(lastCenter, CenterOf(node)) == CenterOf(node);
        if (isAtRest && CanBeTapped(node))
            return TapAt(CenterOf(node));
    }
    Fail("'" + name + (find() ? "' is covered or disabled" : "' is not on display"));
}

void TestStage::Tap(const std::string& path) {
    TapWhenReady(path, [&] { return TryFind(path); });
}

void TestStage::Tap(const Node& node) {
    TapWhenReady(node.Name(), [&] { return node; });
}

void TestStage::TapText(const std::string& text) {
    TapWhenReady(text, [&] {
        std::vector<Node> labels;
        std::ranges::copy_if(Stage::LabelsIn(Node::Canvas()), std::back_inserter(labels),
                             [&](const Text& label) { return label.GetText() == text; });
        return PreferUncovered(labels);
    });
}

void TestStage::TapAt(Vector2 position) {
    Window.PressPointer(position);
    Step();
    Window.ReleasePointer(position);
    Step(2);
}

void TestStage::Drag(Vector2 from, Vector2 to) {
    constexpr int Moves = 20;
    WaitUntilReadyForInput();
    Window.PressPointer(from);
    for (int move = 1; move <= Moves; ++move) {
        Step();
        Window.MovePointer(Lerp(from, to, static_cast<float>(move) / Moves));
    }
    Advance(200_ms);
    Window.ReleasePointer(to);
    Step(2);
}

void TestStage::Drag(const std::string& path, Vector2 offset) {
    WaitUntilReadyForInput();
    const Vector2 center = CenterOf(Find(path));
    Drag(center, center + offset);
}

void TestStage::Type(const std::string& path, const std::string& text) {
    Tap(path);
    if (!Input::IsEditingText())
        Fail("'" + path + "' takes no text");
    Window.TypeText(text);
    Step(2);
}

void TestStage::WaitUntilReadyForInput() {
    if (!RunUntil([this] { return IsReadyForInput(); }, Patience))
        Fail("The game takes no input");
}

void TestStage::PressBack() {
    WaitUntilReadyForInput();
    Window.PressKey(Stage::Key::Back);
    Step(2);
}

void TestStage::PressReturn() {
    Window.PressKey(Stage::Key::Return);
    Step(2);
}

namespace {

/// A picture that a test chose to take is marked beside the pictures, so that a screen's passing picture, taken by
/// whichever test happens to wait for that screen, never replaces it: the tests run in processes of their own, in any
/// order.
std::filesystem::path ChosenMark(const std::string& folder, const std::string& name) {
    return std::filesystem::path(folder) / ".chosen" / name;
}

} // namespace

void TestStage::Screenshot(const std::string& name) {
    const std::filesystem::path mark = ChosenMark(ScreenshotFolder(), name);
    std::error_code ignored;
    std::filesystem::create_directories(mark.parent_path(), ignored);
    std::ofstream{mark};
    Window.SaveScreenshot(ScreenshotFolder() + "/" + name + ".png");
}

std::vector<std::string> TestStage::DeadControls() const {
    std::vector<std::string> found;
    CollectDeadControls(Node::Canvas(), found);
    return found;
}

void TestStage::PassingScreenshot(const std::string& name) {
    std::error_code ignored;
    if (!std::filesystem::exists(ChosenMark(ScreenshotFolder(), name), ignored))
        Window.SaveScreenshot(ScreenshotFolder() + "/" + name + ".png");
}

std::string& TestStage::ScreenshotFolder() {
    static std::string folder = Paths::Root() + "/build/screens";
    return folder;
}

void TestStage::Fail(const std::string& message) {
    Screenshot("Failure");
    throw InvalidOperationError(message + ". See " + ScreenshotFolder() + "/Failure.png: " + TextIn(Node::Canvas()));
}

} // namespace VEXO::Tests
