#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

/// What every login asks about, but of which the sandbox keeps nothing: it answers that there is nothing to report.
const Feature feature([](Routes& routes) { const auto nothingToReport = [](Call&) {}; });

} // namespace
} // namespace VEXO::Sandbox
