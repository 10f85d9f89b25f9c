#include "sandbox/Endpoints/Items.h"

#include "Server/ItemRecords.h"
#include "sandbox/Server/Backend.h"

namespace VEXO::Sandbox::Items {

namespace {

struct Inbox {
    static constexpr auto PartName = "inbox";
    std::vector<Ref<Server::InboxItem>> Entries;
    static const Schema& Keys();
};
VEXO_RECORD(Inbox, Key("entries", &Inbox::Entries))

void GetInboxCount(Call& call) {
    call.Answer({{"count", call.Me().Read<Inbox>().Entries.size()}});
}

const Feature feature([](Routes& routes) { routes.Get("/inbox/count", GetInboxCount); });

} // namespace

void SendToInbox(Backend& host, Account& account, std::int64_t itemCode, std::int64_t count,
                 Game::AcquisitionPathFilter category) {
    const auto entry = MakeRef<Server::InboxItem>();
    entry->Id = host.NewId();
    entry->CreatedAt = host.Now();
    entry->IsNew = true;
    entry->Category = static_cast<int>(category);
    entry->Items[std::to_string(itemCode)] = count;
    account.Edit<Inbox>().Entries.push_back(entry);
}

} // namespace VEXO::Sandbox::Items
