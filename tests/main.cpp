#include "Engine/Base/Platform.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Tasks/FrameLoop.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

/// A test without a frame loop of its own, such as one of the sandbox alone, leaves behind what other threads posted
/// to the main thread: a log entry of the server, say. Run in the next test's loop, it would be taken for that test's.
class LeaveNothingPosted final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { VEXO::FrameLoop::Shutdown(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const VEXO::Platform platform(VEXO::Platform::Display::None);
    testing::UnitTest::GetInstance()->listeners().Append(new LeaveNothingPosted);
    // On Qt's threaded render loop one window serves every test, and is left open at the end.
    const char* renderLoop = std::getenv("QSG_RENDER_LOOP");
    const bool isThreaded = renderLoop && std::string_view(renderLoop) == "threaded";
    if (isThreaded)
        VEXO::Stage::KeepWindows();
    const int result = RUN_ALL_TESTS();
    if (isThreaded) {
        std::fflush(nullptr);
        std::_Exit(result);
    }
    return result;
}
