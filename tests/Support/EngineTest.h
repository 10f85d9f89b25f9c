#pragma once

#include "tests/Support/TestEngine.h"

#include <gtest/gtest.h>

namespace VEXO::Tests {

/// The fixture of tests that need frames, time or the log.
class EngineTest : public testing::Test, protected TestEngine {};

} // namespace VEXO::Tests
