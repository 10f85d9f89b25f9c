#include "Engine/Audio/MediaOutput.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>

namespace VEXO::Tests {
namespace {

// Without the module the game plays in silence and says so only in its log.
TEST(AudioModuleTest, TheModuleBesideTheProgramLoadsAndExportsItsPlayers) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / AudioModuleName;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << ::dlerror();
    EXPECT_NE(::dlsym(module, MediaOutputsMissingName), nullptr);
    EXPECT_NE(::dlsym(module, MediaOutputMakerName), nullptr);
}

} // namespace
} // namespace VEXO::Tests
