#pragma once

#include "Engine/Device/Device.h"
#include "Engine/Scene/Incubation.h"
#include "Engine/Scene/Stage.h"
#include "tests/Support/TestEngine.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace VEXO::Tests {

/// A stage without a display, on the test clock and a simulated device, and a finger to work it with. Layouts that are
/// built over several frames take a fixed number of steps in each, so as many frames in every run.
///
/// A node is named by its id in its layout; "list/row" is the "row" inside "list". Of several active nodes of one
/// name, the first that nothing covers is meant. Whatever cannot be done throws, and so fails the test.
class TestStage : public TestEngine {
    /// Qt's threaded render loop now and then misses the word that a window is closing, and the window's destructor
    /// then waits for the render thread forever. That wait is bounded: the test process ends at once and says why,
    /// rather than hanging until its time-out. Declared first, so that it outlives the stage.
    class TeardownWatch {
    public:
        ~TeardownWatch();
        void Start();

    private:
        std::mutex _mutex;
        std::condition_variable _done;
        bool _isDone = false;
        std::thread _watching;
    };
    TeardownWatch _teardown;

public:
    virtual ~TestStage() { _teardown.Start(); }

    /// Creates a layout, or one given as text, on the canvas and runs a frame.
    Node Show(const std::string& layout);
    Node ShowSource(const std::string& source);

    /// Waits for the node to be there and active.
    Node Find(const std::string& path);
    bool IsShown(const std::string& path) const;
    /// The text of a label, or of all the labels inside a node, joined by " | ".
    std::string TextOf(const std::string& path);
    /// The same of a node found before, for a test that reads it on every frame.
    static std::string TextOf(const Node& node);
    /// The children that are active, in their order: the rows that a pool or a repeater shows.
    static std::vector<Node> ActiveChildren(const Node& node);
    /// Whether any active label contains the text.
    bool ShowsText(const std::string& text) const;
    void WaitForText(const std::string& text);

    /// Scrolls each list that holds the node until its centre shows.
    static void ScrollIntoView(const Node& node);
    /// Scrolls the node into view, waits until a finger would reach it and it is interactable, and taps its centre.
    void Tap(const std::string& path);
    void Tap(const Node& node);
    /// Taps the label that reads exactly so.
    void TapText(const std::string& text);
    void TapAt(Vector2 position);
    /// Waits as a tap does for the game to take input, and moves the finger slowly enough to leave no list gliding.
    void Drag(Vector2 from, Vector2 to);
    void Drag(const std::string& path, Vector2 offset);
    /// Taps a text field and types into it.
    void Type(const std::string& path, const std::string& text);
    void PressBack();
    void PressReturn();

    /// The controls that a finger reaches now and that nothing answers, each as its path and its texts.
    std::vector<std::string> DeadControls() const;

    /// Saves `<name>.png` in `ScreenshotFolder`.
    void Screenshot(const std::string& name);
    /// The same, for a picture taken on the way, unless a test has chosen its own under that name, in this process or
    /// another: a popup's first moments must not replace the moment a test waited for.
    void PassingScreenshot(const std::string& name);
    /// build/screens, unless it is changed.
    static std::string& ScreenshotFolder();

    Device::Simulation SimulatedDevice;
    Stage Window;
    /// When empty, building has the game's budget of real time.
    std::optional<Incubation::FixedSteps> BuildingSteps{std::in_place};

protected:
    /// Taps and the back key wait for this.
    virtual bool IsReadyForInput() const { return true; }
    /// Throws, after saving a picture of the stage.
    [[noreturn]] void Fail(const std::string& message);

private:
    void WaitUntilReadyForInput();
    Node TryFind(const std::string& path) const;
    void TapWhenReady(const std::string& name, const std::function<Node()>& find);
};

} // namespace VEXO::Tests
