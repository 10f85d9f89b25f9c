#include "sandbox/Server/Account.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace VEXO::Sandbox {

namespace {

constexpr std::size_t TokenBytes = 24;
constexpr std::size_t MostTokens = 16;

template <class Predicate>
Account* FirstOf(std::list<Account>& accounts, Predicate predicate) {
    const auto found = std::ranges::find_if(accounts, predicate);
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace

VEXO_RECORD(Account::Identity, Key("owner", &Identity::Owner), Key("created_at", &Identity::CreatedAt),
            Key("token_digests", &Identity::TokenDigests))

std::string NewSecret() {
    std::random_device entropy;
    std::string secret(TokenBytes, '\0');
    std::ranges::generate(secret, [&] { return static_cast<char>(entropy()); });
    return Encoding::ToHex(secret);
}

std::string DigestOf(const std::string& token) {
    return Encoding::ToHex(Encoding::Sha256(token));
}

std::string Account::IssueToken() {
    const std::string token = NewSecret();
    auto& digests = Edit<Identity>().TokenDigests;
    if (digests.size() >= MostTokens)
        digests.erase(digests.begin());
    digests.push_back(DigestOf(token));
    return token;
}

Account::OpenPart& Account::Open(std::string_view name, const Shape& type, std::shared_ptr<void> (*make)()) const {
    if (const auto found = std::ranges::find(_open, name, &OpenPart::Name); found != _open.end()) {
        if (found->Type != &type)
            throw InvalidOperationError("Two parts of an account are named '" + std::string(name) + "'.");
        return *found;
    }
    OpenPart part{.Type = &type, .Value = make(), .Name = name};
    if (const Json& saved = _saved[name]; saved.HasValue())
        type.Read(part.Value.get(), saved, Merge::Replace);
    return _open.emplace_back(std::move(part));
}

void Account::Save(const std::string& path) {
    if (std::ranges::none_of(_open, &OpenPart::IsEdited))
        return;
    if (_texts.empty() && _saved.IsObject()) {
        for (const auto& member : _saved.Members())
            _texts.emplace_back(member.Key, member.Value.Dump());
    }
    // Only the edited parts are written out again; the file is put together from the text of the others.
    std::vector<std::pair<std::string, std::string>> texts = _texts;
    std::vector<std::pair<std::string_view, Json>> edited;
    for (const auto& part : _open) {
        if (!part.IsEdited)
            continue;
        Json value = part.Type->Write(part.Value.get());
        // Shared, so that a part that is sent as it was saved is not copied.
        value.Freeze();
        std::string text = value.Dump();
        if (const auto found = std::ranges::find(texts, part.Name, &std::pair<std::string, std::string>::first);
            found != texts.end())
            found->second = std::move(text);
        else
            texts.emplace_back(part.Name, std::move(text));
        edited.emplace_back(part.Name, std::move(value));
    }
    std::string content = "{";
    for (const auto& [name, text] : texts) {
        if (content.size() > 1)
            content += ',';
        content += Json(name).Dump();
        content += ':';
        content += text;
    }
    content += '}';
    Files::Write(path, content, Files::Access::OwnerOnly);

    _texts = std::move(texts);
    for (auto& [name, value] : edited)
        _saved[name] = std::move(value);
    for (auto& part : _open)
        part.IsEdited = false;
}

void Account::Undo() {
    // Parts that were only read go as well: a `Ref` taken from one may have been changed.
    _open.clear();
}

AccountStore::AccountStore(std::string folder) : _folder(std::move(folder)) {
    for (const auto& path : Files::Find(_folder, ".json")) {
        try {
            Account account(std::filesystem::path(path).stem(), Json::Parse(Files::Read(path).value()));
            if (account.Owner().empty())
                throw FormatError("It has no owner.");
            _accounts.push_back(std::move(account));
        } catch (const std::exception& error) {
            Console::Write(LogType::Error, "[Sandbox] Skipping the account " + path + ": " + error.what());
        }
    }
}

Account* AccountStore::Find(const std::string& id) {
    return FirstOf(_accounts, [&](const Account& account) { return account.Id() == id; });
}

Account* AccountStore::FindByOwner(const std::string& owner) {
    return FirstOf(_accounts, [&](const Account& account) { return account.Owner() == owner; });
}

Account* AccountStore::FindByToken(const std::string& token) {
    const std::string digest = DigestOf(token);
    return FirstOf(_accounts, [&](const Account& account) {
        return std::ranges::count(account.Read<Account::Identity>().TokenDigests, digest) > 0;
    });
}

Account& AccountStore::At(const std::string& id) {
    if (Account* account = Find(id))
        return *account;
    throw KeyNotFoundError("There is no account " + id + ".");
}

Account& AccountStore::Add(std::string id, std::string owner, DateTime now) {
    Account& account = _accounts.emplace_back(Account(std::move(id), Json()));
    account.Edit<Account::Identity>() = {.Owner = std::move(owner), .CreatedAt = now};
    return account;
}

void AccountStore::Commit() {
    for (auto& account : _accounts)
        account.Save(_folder + "/" + account.Id() + ".json");
}

void AccountStore::Rollback() {
    _accounts.remove_if([](const Account& account) { return account._saved.IsMissing(); });
    for (auto& account : _accounts)
        account.Undo();
}

} // namespace VEXO::Sandbox
