/*
 * Shows pages kept on disk in place of the web. The public calls change a stack of requests whose
 * top is the page on show, and Open then reads that page and reports how it went. Callbacks are
 * queued through Execute while Changed is raised at once, so its listeners see the new state
 * before the callbacks run.
 */
#include "Sdk/Local/LocalWeb.h"

#include "Engine/Base/Files.h"
#include "Engine/Base/Paths.h"

namespace VEXO::Sdk {
namespace {

using KVPMoxMainThread::Execute;

/// The page's file: the last part of its path, without the query.
/// A page by the last part of its path; a host's root, such as a portal's or a search site's home, by its host.
std::optional<std::string> PageFor(const std::string& url) {
    std::string_view address(url);
    // The query and fragment go first, so that a slash or "://" inside them is not taken for part
    // of the address.
    address = address.substr(0, address.find_first_of("?#"));
    if (const auto scheme = address.find("://"); scheme != std::string_view::npos)
        address.remove_prefix(scheme + 3);
    const auto pathStart = address.find('/');
    const std::string_view host = address.substr(0, pathStart);
    const std::string_view path = pathStart == std::string_view::npos ? "/" : address.substr(pathStart);
    const std::string folder = Paths::Content() + "/sample/pages/";
    const auto isSafe = [](std::string_view name) {
        return !name.empty() && name.find("..") == std::string_view::npos && name.find('\\') == std::string_view::npos;
    };
    if (path == "/")
        return isSafe(host) ? Files::Read(folder + "hosts/" + std::string(host) + ".html") : std::nullopt;
    // "host/help/faq.html?x=1" reads faq.html. An empty last part, as in "host/help/", reads
    // index.html, and so does one with ".." or a backslash.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return Files::Read(folder + (isSafe(name) ? std::string(name) : "index.html"));
}

KVPJsonResult ResultFor(const std::string& url) {
    KVPJsonResult result;
    result.result = Json{{"url", url}};
    return result;
}

} // namespace

void LocalWeb::Show(const KVPWebURLRequest& request) {
    _showing = true;
    _history = {request};
    Open();
}

void LocalWeb::Load(const KVPWebURLRequest& request) {
    if (!_showing)
        return;
    _history.push_back(request);
    Open();
}

void LocalWeb::GoBack() {
    if (!CanGoBack())
        return;
    // The page beneath is opened afresh, so its loading callbacks come again.
    _history.pop_back();
    Open();
}

void LocalWeb::Close() {
    if (!_showing)
        return;
    // The state is cleared before anyone is told, so a Changed listener finds no address and no
    // page.
    _showing = false;
    _history.clear();
    _page = {};
    Execute(_dismissed, KVPMoxCloseResult());
    Changed.Invoke();
}

void LocalWeb::SetWebSettings(const KVPWebSettings& webSettings) {
    webSettings_ = webSettings;
    Changed.Invoke();
}

void LocalWeb::Follow(const std::string& url) {
    if (!_history.empty()) {
        for (const auto& [scheme, action] : _history.back().SchemeActions) {
            // Schemes match as prefixes and the first match wins; one without an action is passed
            // over.
            if (url.starts_with(scheme) && action.schemeAction) {
                // The handler is copied, since the history that holds it may change before it
                // runs.
                Execute([handler = action.schemeAction, scheme, url] { handler(scheme, url); });
                return;
            }
        }
    }
    Load(KVPWebURLRequest{url});
}

void LocalWeb::Open() {
    const std::string url = Address();
    Execute(_started, ResultFor(url));
    if (const auto html = PageFor(url)) {
        _page = PageText::Read(*html);
        Execute(_finished, ResultFor(url));
    } else {
        // A missing page keeps its place in the history, so GoBack still works from it.
        _page = {.Title = url, .Blocks = {{false, "This page is not there."}}};
        KVPJsonResult failure(ZEErrorCode::CODE_NETWORK_ERROR, "no such page");
        failure.result = Json{{"url", url}};
        Execute(_error, failure);
    }
    Changed.Invoke();
}

} // namespace VEXO::Sdk
