#pragma once

#include "Engine/Tasks/Task.h"
#include "Sdk/Results.h"

/// The local platform's own screens. Like a phone's, they lie above the whole game and know nothing of its navigation;
/// the back key closes the topmost. Each task ends when its screen closes.
namespace VEXO::Sdk::PlatformScreens {

struct Member {
    std::int64_t Serial = 0;
    std::string Name;
    /// Whether the member has played before.
    bool HasClub = false;
    /// The name that the member's club goes by in the game; empty without a club.
    std::string OwnerName;
    static const Schema& Keys();
};

struct AccountChoice {
    enum class Kind { None, Member, NewMember, Guest };

    Kind Chosen = Kind::None;
    std::int64_t Serial = 0;
};

struct Promotion {
    std::string Title;
    std::string Text;
    /// The page that a tap opens.
    std::string Url;
    static const Schema& Keys();
};

/// A guest is offered for a sign-in, but not when a member is wanted to link a club to.
enum class ChooserPurpose { SignIn, Link };

/// For a sign-in, the member of `lastSerial` is marked as the likely choice, or the first when it is not listed.
Task<AccountChoice> ChooseAccount(std::vector<Member> members, ChooserPurpose purpose, std::int64_t lastSerial = 0);

Task<bool> ConfirmPayment(KVPMoxBillingProduct product);

/// Whether the user tapped it.
Task<bool> ShowPromotion(Promotion promotion);

/// A reader's view of a page: its title, headings and paragraphs. Nothing in the page is run.
Task<> ShowPage(std::string url, std::optional<std::string> title = {});

/// Whether the user asked, and confirmed, that the account be deleted. The help pages lie below `pagesUrl`.
Task<bool> ShowSupport(std::string pagesUrl);

} // namespace VEXO::Sdk::PlatformScreens
