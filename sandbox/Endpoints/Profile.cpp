#include "sandbox/Endpoints/Profile.h"

#include "Engine/Base/Unicode.h"
#include "Engine/Json/Record.h"
#include "Server/ErrorCodes.h"

namespace VEXO::Sandbox {

using Server::ErrorCodeGameServer;
using Server::ResourceEnums;

VEXO_RECORD(Profile, Key("record", &Profile::Record))

void SendProfile(ResourceList& resources, const Account& account) {
    Server::Account record = account.Read<Profile>().Record;
    record.Owner = account.Owner();
    resources.Send(ResourceEnums::Account, record);
}

BigInteger BpOf(const Account& account) {
    return BigInteger::Parse(account.Read<Profile>().Record.Currency->Money);
}

void AddBp(Account& account, const BigInteger& amount) {
    const BigInteger balance = BpOf(account) + amount;
    if (balance < 0)
        throw Refusal(ErrorCodeGameServer::NOT_ENOUGH_BP);
    account.Edit<Profile>().Record.Currency->Money = balance.ToString();
}

void SetOwnerName(Account& account, const std::string& name) {
    auto& record = account.Edit<Profile>().Record;
    record.Name = name;
    record.Lowercasename = Unicode::ToLower(name);
}

} // namespace VEXO::Sandbox
