/*
 * Serves the platform's web pages: fixed texts picked by name, a promotion that links to one of
 * them, and a support page that needs a key. The fixed pages and the support page share
 * AnswerWithPage, which wraps a title and a body in the same HTML. The support page takes two
 * requests: the first trades a platform token for a key, and the second opens the page with that
 * key, which the backend's Inquiries service remembers in between.
 */
#include "sandbox/Endpoints/Platform.h"

#include <algorithm>
#include <fmt/format.h>

namespace VEXO::Sandbox {
namespace {

// The views own no text, so what they point to must outlive the page; here that is string
// literals. Body is markup and is sent unescaped.
struct Page {
    std::string_view Name;
    std::string_view Title;
    std::string_view Body;
};

// The name is the last part of the page's address. The promotion and the support page link to
// entries here by name, so renaming one means changing those links too.
constexpr Page Pages[] = {
    {"accounts", "Accounts",
     "<h2>Members</h2><p>Every member has one club. Log out to play as another member, or to create a new one.</p>"
     "<h2>Guests</h2><p>A guest's club is tied to this device, and cannot enter ranked matches.</p>"
     "<h2>Linking a club</h2><p>A guest can hand the club to a member who has none. Nothing is lost on the way.</p>"},
    {"purchases", "Purchases",
     "<h2>No money moves</h2><p>The store belongs to your local server. It issues receipts and never asks for a "
     "card.</p>"
     "<h2>Missing goods</h2><p>A purchase that was not delivered is kept. It arrives when you next start the game or "
     "return to its window, and never twice.</p>"},
    {"privacy", "Your data",
     "<h2>It stays here</h2><p>Your club, your sign-in and the game's logs are files on this computer.</p>"
     "<h2>Deleting an account</h2><p>Once an account is deleted, nobody can sign in to its club again.</p>"},
    {"ranked", "Climb the divisions",
     "<h2>Manage, then watch</h2><p>Pick your eleven and your tactics, and follow the match live on the pitch.</p>"
     "<h2>Every result counts</h2><p>Wins carry you up through the divisions, and defeats can take you down.</p>"
     "<h2>Season rewards</h2><p>The higher you stand when the season ends, the richer the prize.</p>"},
};

void AnswerWithPage(Call& call, const Page& page) {
    constexpr auto Style = "max-width:40em;margin:3em auto;padding:0 1em;font-family:sans-serif;line-height:1.5";
    // The title is used twice, hence the numbered places. Style and body are arguments and not
    // part of the format, so braces in them would do no harm.
    call.AnswerRaw({.Body = fmt::format("<!doctype html><title>{0}</title><body style='{1}'><h1>{0}</h1>{2}</body>",
                                        page.Title, Style, page.Body),
                    .ContentType = "text/html; charset=utf-8"});
}

void ServePage(Call& call) {
    const auto* page = std::ranges::find(Pages, call.Param("name"), &Page::Name);
    if (page == std::end(Pages))
        call.AnswerRaw({.Status = 404});
    else
        AnswerWithPage(call, *page);
}

/// Only the placement that the user asks for with a tap has a promotion, so that none gets in the way.
void FindPromotion(Call& call) {
    if (call.Body()["placement"].ToString() != "placement3")
        return call.Answer({{"result", false}, {"reason", "NO_PROMOTION"}});
    call.Answer({{"data",
                  {{"title", "The ranked season is on"},
                   {"text", "Take your club up through the divisions before the final whistle."},
                   {"url", call.Host.Url() + "/platform/pages/ranked"}}}});
}

/// The keys of the inquiry pages that have been asked for.
struct Inquiries {
    // Nothing here removes a key, so a page can be reloaded with the same one while the service
    // lives.
    std::vector<std::string> Keys;
};

void IssueInquiryKey(Call& call) {
    const Json body = call.Body();
    // Starts as the failure and is replaced on success; retCode is 1 for success and 0 for a
    // mismatch.
    Json answer{{"retCode", 0}, {"retMsg", "The token is not this member's."}};
    // Compares owner strings, so a member has to send the serial, such as "1001", and not the user
    // number. A token that the platform does not know never gets this far: OwnerOf refuses the
    // request.
    if (Platform::OwnerOf(call.Host, body["qzToken"].ToString()) == body["n8KalvorSn"].ToString()) {
        const std::string& key = call.Host.Service<Inquiries>().Keys.emplace_back(NewSecret());
        answer = Json{{"retCode", 1}, {"retMsg", "OK"}, {"extraData", {{"retKey", key}}}};
    }
    call.AnswerRaw({.Body = answer.Dump()});
}

void ServeInquiryPage(Call& call) {
    // A missing key is looked up as empty text, and a key that was not issued gets a bare 403.
    if (!std::ranges::count(call.Host.Service<Inquiries>().Keys, call.Query("key").value_or("")))
        return call.AnswerRaw({.Status = 403});
    // The page has no Name because it is not found through the table; AnswerWithPage reads just
    // the title and the body.
    AnswerWithPage(call, {.Title = "Contact us",
                          .Body = "<p>This is where you would write to support. Your local server has no staff, so try "
                                  "the pages on <a href='/platform/pages/accounts'>accounts</a> and "
                                  "<a href='/platform/pages/purchases'>purchases</a>.</p>"});
}

// All four are open without a game session; the inquiry handlers check the token and the key
// themselves.
const Feature feature([](Routes& routes) {
    routes.Get("/platform/pages/{name}", ServePage, Access::Public);
    routes.Post("/platform/promotion", FindPromotion, Access::Public);
    routes.Post("/qel/Inquiry/GetToken", IssueInquiryKey, Access::Public);
    routes.Get("/qel/Inquiry/Write", ServeInquiryPage, Access::Public);
});

} // namespace
} // namespace VEXO::Sandbox
