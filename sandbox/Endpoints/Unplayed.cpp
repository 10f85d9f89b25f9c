#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

/// What every login asks about, but of which the sandbox keeps nothing: it answers that there is nothing to report.
const Feature feature([](Routes& routes) {
    const auto nothingToReport = [](Call&) {};
    routes.Get("/m/playguide", nothingToReport);

    routes.Get("/grouprankedleague", nothingToReport);
    routes.Get("/grouprankedleague/2vs2", nothingToReport);
    routes.Get("/groupranked/managerleague", nothingToReport);
    routes.Get("/groupranked/managerleague/season", nothingToReport);

    routes.Post("/clubhouse", nothingToReport);
});

} // namespace
} // namespace VEXO::Sandbox
