/*
 * Sends pointer and key events to a stage window and checks what the input provider reports one
 * frame later. The first test walks a table whose rows depend on their order, because each step
 * starts from the keys and pointer the step before it left. The second shows a small layout and
 * presses at points in and around one item.
 */
#include "Core/UI/InputProvider.h"
#include "tests/Support/TestStage.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {
namespace {

using Core::UI::InputProvider;
using Key = Stage::Key;

class InputProviderTest : public testing::Test, protected TestStage {
protected:
    InputProvider Provider;
};

TEST_F(InputProviderTest, PressesAndKeysAreSeenForAsLongAsTheirRuleSays) {
    // What the provider reports in the frame that follows each step.
    struct Frame {
        const char* Step;
        std::function<void(Stage&)> Act;
        // The rows expect `PressBegan` and `ReturnDown` for a single frame, but `Pressed` and
        // `BackPressed` for as long as the finger or key stays down.
        bool PressBegan, Pressed, ReturnDown, BackPressed;
    };
    const std::vector<Frame> frames{
        {"idle", [](Stage&) {}, false, false, false, false},
        {"finger down", [](Stage& window) { window.PressPointer({300, 300}); }, true, true, false, false},
        {"finger held", [](Stage&) {}, false, true, false, false},
        {"finger moves", [](Stage& window) { window.MovePointer({320, 300}); }, false, true, false, false},
        {"finger lifts", [](Stage& window) { window.ReleasePointer({320, 300}); }, false, false, false, false},
        {"tap in one frame",
         [](Stage& window) {
             // Both events arrive before the next frame, so the provider never gets a frame with
             // the finger down. The press must still be reported once, then be gone in the row
             // after.
             window.PressPointer({300, 300});
             window.ReleasePointer({300, 300});
         },
         true, true, false, false},
        {"after the tap", [](Stage&) {}, false, false, false, false},
        {"return goes down", [](Stage& window) { window.HoldKey(Key::Return); }, false, false, true, false},
        {"return held", [](Stage&) {}, false, false, false, false},
        {"return up, back down",
         [](Stage& window) {
             window.ReleaseKey(Key::Return);
             window.HoldKey(Key::Back);
         },
         false, false, false, true},
        {"back held", [](Stage&) {}, false, false, false, true},
        {"back still held", [](Stage&) {}, false, false, false, true},
        {"back up", [](Stage& window) { window.ReleaseKey(Key::Back); }, false, false, false, false},
        {"back pressed in one frame", [](Stage& window) { window.PressKey(Key::Back); }, false, false, false, true},
        {"after it", [](Stage&) {}, false, false, false, false},
    };
    Step();
    for (const Frame& frame : frames) {
        frame.Act(Window);
        Step();
        EXPECT_EQ(Provider.HasPointerPressBegan(), frame.PressBegan) << frame.Step;
        EXPECT_EQ(Provider.IsPointerPressed(), frame.Pressed) << frame.Step;
        EXPECT_EQ(Provider.IsReturnButtonDown(), frame.ReturnDown) << frame.Step;
        EXPECT_EQ(Provider.IsBackButtonPressed(), frame.BackPressed) << frame.Step;
    }
    // The tap was the last pointer event, so its point stands: the key rows after it must not move
    // the pointer, and the earlier lift at 320 must not linger.
    EXPECT_EQ(Provider.PointerPosition(), (Vector2{300, 300}));
}

TEST_F(InputProviderTest, ThePointerIsOverARectByItsBoundsOnTheCanvasWhateverCoversIt) {
    // On the canvas, from its bottom-left corner: x from 100 to 500, y from 100 to 400.
    ShowSource(R"(Item { anchors.fill: parent
        Item { id: panel; x: 100; y: 1520; width: 400; height: 300 }
        Pressable { x: 0; y: 1620; width: 300; height: 100 } })");
    // The layout counts y from the top and the pointer from the bottom. On a canvas 1920 high the
    // panel spans 1520 to 1820 from the top, which is 1920 - 1820 = 100 to 1920 - 1520 = 400 from
    // the bottom.
    const Node panel = Find("panel");
    for (const auto& [pointer, isOver] : {std::pair{Vector2{300, 250}, true},
                                          {Vector2{150, 250}, true}, // under the pressable on top of it
                                          {Vector2{499, 399}, true},
                                          {Vector2{50, 250}, false},
                                          {Vector2{300, 450}, false},
                                          {Vector2{300, 50}, false}}) {
        Window.PressPointer(pointer);
        Step();
        EXPECT_EQ(Provider.IsPointerOverRect(panel), isOver) << pointer.X << ", " << pointer.Y;
        // Lifted again, so that each point gets a press of its own.
        Window.ReleasePointer(pointer);
        Step();
    }
}

} // namespace
} // namespace VEXO::Tests
