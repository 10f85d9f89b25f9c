#include "Engine/Base/Platform.h"
#include "tests/Support/TestStage.h"

#include <gtest/gtest.h>

#include <cstdio>

/// The tour: every journey, each of which leaves a picture of the screens on its way.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (argc == 3 && std::string_view(argv[1]) == "--out") {
        VEXO::Tests::TestStage::ScreenshotFolder() = argv[2];
    } else if (argc != 1) {
        std::fputs("Usage: vexo-tour [--out FOLDER] [--gtest_filter=PATTERN]\n", stderr);
        return 2;
    }
    const VEXO::Platform platform(VEXO::Platform::Display::None);
    return RUN_ALL_TESTS();
}
