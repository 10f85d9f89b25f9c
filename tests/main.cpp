#include "Engine/Base/Platform.h"
#include "Engine/Tasks/FrameLoop.h"

#include <gtest/gtest.h>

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
    return RUN_ALL_TESTS();
}
