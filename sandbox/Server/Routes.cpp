/*
 * Keeps the routes and hooks that features add, and picks the route for a request. Constructing a
 * `Feature` puts its function on one process-wide list, and each `Routes` built later runs that
 * list on itself, after adding two routes of its own. `Find` tries every route and keeps the most
 * specific match; the other methods run the stored hooks.
 */
#include "sandbox/Server/Routes.h"

#include "Engine/Base/Encoding.h"
#include "Engine/Base/Strings.h"

#include <algorithm>
#include <span>

namespace VEXO::Sandbox {

namespace {

constexpr std::string_view RestMark = "...}";

// The list is made at its first use, so a `Feature` constructed during static initialization finds
// it whatever order the source files are initialized in.
std::vector<void (*)(Routes&)>& Features() {
    static std::vector<void (*)(Routes&)> features;
    return features;
}

std::vector<std::string> SegmentsOf(std::string_view path) {
    if (path.ends_with('/'))
        path.remove_suffix(1);
    return Strings::Split(path, "/");
}

// 0 for a literal, 1 for "{tid}" and 2 for "{rest...}", which both starts with the brace and ends
// with the mark.
int LoosenessOf(const std::string& segment) {
    return segment.starts_with('{') + segment.ends_with(RestMark);
}

} // namespace

PathPattern::PathPattern(std::string_view pattern) : _segments(SegmentsOf(pattern)) {}

std::optional<Call::Parameters> PathPattern::Match(std::string_view path) const {
    // Splitting comes before decoding, so an encoded slash stays inside its segment: "a%2Fb" is
    // one segment and reaches the handler as "a/b".
    const auto segments = SegmentsOf(path);
    // Keeps `segments[index]` in range below, and means that a final "{name...}" needs at least
    // one segment.
    if (segments.size() < _segments.size())
        return std::nullopt;

    Call::Parameters parameters;
    for (std::size_t index = 0; index < _segments.size(); ++index) {
        const std::string& expected = _segments[index];
        if (expected.ends_with(RestMark)) {
            parameters[expected.substr(1, expected.size() - 1 - RestMark.size())] =
                Encoding::PercentDecode(Strings::Join(std::span(segments).subspan(index), "/"));
            return parameters;
        }
        if (expected.starts_with('{'))
            parameters[expected.substr(1, expected.size() - 2)] = Encoding::PercentDecode(segments[index]);
        else if (expected != segments[index])
            return std::nullopt;
    }
    // The loop has looked only at as many segments as the pattern has; a longer path fails here.
    return segments.size() == _segments.size() ? std::optional(parameters) : std::nullopt;
}

bool PathPattern::IsMoreSpecificThan(const PathPattern& other) const {
    return std::ranges::lexicographical_compare(_segments, other._segments, {}, LoosenessOf, LoosenessOf);
}

Routes::Routes() {
    Get("/ping", [](Call&) {}, Access::Public);
    Get("/account", [this](Call& call) {
        for (const auto& [stage, report] : _reporters)
            report(call);
    });
    for (const auto addTo : Features())
        addTo(*this);
}

void Routes::Get(std::string_view pattern, Handler handler, Access access) {
    _routes.push_back({"GET", PathPattern(pattern), std::move(handler), access, "GET " + std::string(pattern)});
}

void Routes::Post(std::string_view pattern, Handler handler, Access access) {
    _routes.push_back({"POST", PathPattern(pattern), std::move(handler), access, "POST " + std::string(pattern)});
}

void Routes::Put(std::string_view pattern, Handler handler, Access access) {
    _routes.push_back({"PUT", PathPattern(pattern), std::move(handler), access, "PUT " + std::string(pattern)});
}

void Routes::Delete(std::string_view pattern, Handler handler, Access access) {
    _routes.push_back({"DELETE", PathPattern(pattern), std::move(handler), access, "DELETE " + std::string(pattern)});
}

const Routes::Route* Routes::Find(const HttpRequest& request) const {
    const std::string path = request.Path();
    const Route* best = nullptr;
    for (const auto& route : _routes) {
        if (route.Method != request.Method || !route.Pattern.Match(path))
            continue;
        // Replaces the best unless it is strictly more specific, so a later route with an equal
        // pattern wins over an earlier one.
        if (!best || !best->Pattern.IsMoreSpecificThan(route.Pattern))
            best = &route;
    }
    return best;
}

void Routes::SetUpAccount(Backend& host, Account& account) const {
    // The multimap goes through the stages in their declared order, and within a stage in the
    // order added.
    for (const auto& [stage, found] : _founders)
        found(host, account);
}

void Routes::Commit(Backend& host, Account& account, const std::string& rule) const {
    for (const auto& commit : _committers)
        commit(host, account, rule);
}

void Routes::Start(Backend& host) const {
    for (const auto& start : _starters)
        start(host);
}

Feature::Feature(void (*addTo)(Routes&)) {
    Features().push_back(addTo);
}

} // namespace VEXO::Sandbox
