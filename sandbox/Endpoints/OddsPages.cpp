/*
 * Answers the public odds pages under "/notice/odds/" with plain HTML. The last part of the path
 * picks the content: the shop's draws gathered from its catalogue, the cup board's two ready
 * sections, or one general section for other names. Whichever is picked, the sections go through
 * Page, which does the escaping, so the code that builds them hands over plain text. Grouped and
 * Chance turn numbers into text that a player can read.
 */
#include "sandbox/Endpoints/OddsPages.h"

#include "Server/Static/ItemRows.h"
#include "sandbox/Endpoints/ItemDraws.h"
#include "sandbox/Endpoints/ShopCatalogue.h"
#include "sandbox/Endpoints/WebMall.h"
#include "sandbox/Server/Routes.h"
#include "sandbox/Static/Tables.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <optional>

namespace VEXO::Sandbox::OddsPages {

namespace {

// Works letter by letter into a new string, so the ampersand of a replacement is not escaped
// again: "<" becomes "&lt;" and not "&amp;lt;".
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        default:
            escaped += letter;
        }
    }
    return escaped;
}

/// What the shop sells that draws: each item once, under the name of the first product that holds it. A product's
/// anchor, "product-<id>", marks the section of the first of its items that draws.
std::vector<Section> ShopSections() {
    std::vector<Section> sections;
    // Holds indexes rather than pointers, because the vector may move its sections as it grows.
    std::map<std::int64_t, std::size_t> sectionOfItem;
    for (const auto& product : ShopCatalogue::Products()) {
        std::optional<std::size_t> anchored;
        for (const auto& item : product->Items) {
            // An item that an earlier product brought in is not listed again, yet it can still
            // anchor this product, so one section may carry the anchors of several products.
            if (!sectionOfItem.contains(item->Id)) {
                const auto row = Tables::FindItem(item->Id);
                auto lines = row ? ItemDraws::Chances(*row) : std::vector<std::string>();
                if (lines.empty())
                    continue;
                // The size before the push is the index that the new section gets.
                sectionOfItem.emplace(item->Id, sections.size());
                // The row exists here: without one the lines would be empty and the item skipped.
                sections.push_back({row->Name, std::move(lines)});
            }
            // Keeps the first index once it is set; later items of the product leave it alone.
            anchored = anchored.value_or(sectionOfItem.at(item->Id));
        }
        if (anchored)
            sections.at(*anchored).Anchors.push_back("product-" + std::to_string(product->Productid));
    }
    return sections;
}

/// For what no draw of the shop's decides: how the rest of the game draws is told beside each choice in it.
Section Elsewhere(const std::string& content) {
    return {"Odds of " + content,
            {"The chances of each outcome are those that the game lists beside it, and each listed outcome is drawn "
             "with exactly that chance."}};
}

// A name that matches neither special case still gets a page, with that name in its title and
// heading.
void SendOddsPage(Call& call) {
    const std::string content = call.Param("content");
    if (content == "shop")
        call.AnswerRaw({.Body = Page("Odds of every draw in the shop", ShopSections()), .ContentType = "text/html"});
    else if ("/notice/odds/" + content == WebMall::CupBoardOddsPath)
        call.AnswerRaw(
            {.Body = Page("Odds and rules of the cup's board", {WebMall::CupBoardOdds(), WebMall::CupBoardRules()}),
             .ContentType = "text/html"});
    else
        call.AnswerRaw({.Body = Page("Odds: " + content, {Elsewhere(content)}), .ContentType = "text/html"});
}

const Feature feature([](Routes& routes) { routes.Get("/notice/odds/{content}", SendOddsPage, Access::Public); });

} // namespace

std::string Page(const std::string& title, const std::vector<Section>& sections) {
    std::string page = "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + Escaped(title) +
                       "</title></head><body><h1>" + Escaped(title) + "</h1>";
    for (const Section& section : sections) {
        // The anchors go before the heading, so that a link lands with the heading in view.
        for (const std::string& anchor : section.Anchors)
            page += "<a id=\"" + Escaped(anchor) + "\"></a>";
        page += "<h2>" + Escaped(section.Heading) + "</h2><ul>";
        for (const std::string& line : section.Lines)
            page += "<li>" + Escaped(line) + "</li>";
        page += "</ul>";
    }
    return page + "</body></html>";
}

std::string Grouped(std::int64_t count) {
    std::string text = std::to_string(count);
    // Runs from the right, so that a comma put in does not shift the places still to come: 1234567
    // becomes "1234,567" and then "1,234,567". The index is signed because it may fall below zero.
    // A minus sign moves the limit to 1, which keeps -123 from turning into "-,123".
    for (auto at = static_cast<std::ptrdiff_t>(text.size()) - 3; at > (count < 0 ? 1 : 0); at -= 3)
        text.insert(static_cast<std::size_t>(at), ",");
    return text;
}

std::string Chance(double share) {
    constexpr double Smallest = 0.001;
    // Zero takes this branch too, which keeps it out of the division below.
    if (share >= Smallest || share <= 0) {
        std::string percent = fmt::format("{:.2f}", share * 100);
        // The decimal point stops the loop, so whole numbers keep their own zeros: 0.2 gives
        // "20.00", then "20." and at last "20%".
        while (percent.ends_with('0'))
            percent.pop_back();
        if (percent.ends_with('.'))
            percent.pop_back();
        return percent + "%";
    }
    // A share of 0.0004 gives 2500, shown as "1 in 2,500".
    return "1 in " + Grouped(std::llround(1 / share));
}

} // namespace VEXO::Sandbox::OddsPages
