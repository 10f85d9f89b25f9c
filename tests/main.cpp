#include "Engine/Base/Platform.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const VEXO::Platform platform(VEXO::Platform::Display::None);
    return RUN_ALL_TESTS();
}
