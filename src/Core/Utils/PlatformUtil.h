#pragma once

#include <string>

/// How the client names its platform to the server, which knows only the two phone platforms.
/// A desktop build stands in for the Android one.
namespace VEXO::Core::PlatformUtil {

enum class TargetPlatform { Android, IOS };

inline constexpr auto Google = "google";
inline constexpr auto Apple = "apple";
inline constexpr auto Android = "Android";
inline constexpr auto IOS = "iOS";

constexpr TargetPlatform GetTargetPlatform() {
#ifdef __ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__
    return TargetPlatform::IOS;
#else
    return TargetPlatform::Android;
#endif
}

inline std::string GetPlatformName() {
    return GetTargetPlatform() == TargetPlatform::Android ? Android : IOS;
}

inline std::string GetPlatformMarket() {
    return GetTargetPlatform() == TargetPlatform::Android ? Google : Apple;
}

} // namespace VEXO::Core::PlatformUtil
