/*
 * Builds the shop's help as a map from a page's name to its finished text, which OddsPages::Page
 * makes from a title and headed groups of paragraphs.
 */
#include "sandbox/Cdn/HelpPages.h"

#include "sandbox/Endpoints/OddsPages.h"

namespace VEXO::Sandbox::HelpPages {

// The map is built anew on each call and returned by value, so a caller may keep or change its
// own.
std::map<std::string, std::string> All() {
    return {{"refunds",
             OddsPages::Page(
                 "Refund policy",
                 {{"Gems",
                   {"Gems that have not been spent can be refunded within seven days of their purchase.",
                    "Gems that have been spent, and whatever they bought, cannot be refunded."}},
                  {"Packs and offers",
                   {"A pack or an offer bought straight from the shop can be refunded within seven days, until it is "
                    "opened or received from the inbox."}},
                  {"This server",
                   {"Purchases on your local server take no money, so a refund returns none: it only takes back what "
                    "was bought."}}})}};
}

} // namespace VEXO::Sandbox::HelpPages
