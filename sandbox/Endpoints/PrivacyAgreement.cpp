#include "sandbox/Endpoints/PrivacyAgreement.h"

#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox::PrivacyAgreement {
namespace {

/// The text form that the client reads, to the millisecond.
constexpr auto W3CPattern = "yyyy-MM-ddTHH:mm:ss.fffZ";

struct Agreement {
    DateTime UpdatedAt = DateTime::Utc(2026, 12, 1, 9);
};

void SendUpdateTime(Call& call) {
    call.Send(Server::ResourceEnums::PiaAgreement, Json(UpdatedAt(call.Host).ToString(W3CPattern)));
}

/// A confirmation stands for the agreement of its moment, whatever came before: asked again, it only moves the time on.
void Confirm(Call& call) {
    Account& account = call.Me();
    auto& record = account.Edit<Profile>().Record;
    Server::SimpleCounter counter = record.SimpleCounter ? *record.SimpleCounter : Server::SimpleCounter{};
    counter.Id = account.Id();
    counter.Pia = RefOf(Server::SimpleCounter_Pia{.AgreementConfirmedAt = call.Host.Now()});
    record.SimpleCounter = RefOf(std::move(counter));
    SendProfile(call, account);
}

const Feature feature([](Routes& routes) {
    routes.Get("/pia/agreement/updated_at", SendUpdateTime);
    routes.Put("/pia/agreement/confirm", Confirm);
});

} // namespace

DateTime UpdatedAt(Backend& host) {
    return host.Service<Agreement>().UpdatedAt;
}

void SetUpdatedAt(Backend& host, DateTime updatedAt) {
    host.Service<Agreement>().UpdatedAt = updatedAt;
}

} // namespace VEXO::Sandbox::PrivacyAgreement
