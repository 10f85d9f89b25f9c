/*
 * Keeps each account as one JSON object in a file and gives the features decoded parts of it. A
 * part is decoded from the saved JSON when it is first read or edited, and stays open after a
 * commit until a rollback drops it. A commit encodes the edited parts and either appends them as a
 * line of changes or writes the whole file; only then does the saved state in memory follow.
 * Starting up reads the file and replays its lines of changes, while a rollback returns to what
 * was last saved.
 */
#include "sandbox/Server/Account.h"

#include "Engine/Base/Console.h"
#include "Engine/Base/Encoding.h"
#include "Engine/Base/Files.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace VEXO::Sandbox {

namespace {

// Two hexadecimal digits per byte, so a secret is 48 characters long.
constexpr std::size_t TokenBytes = 24;
constexpr std::size_t MostTokens = 16;

// Stands beside the parts in the same JSON object, so no part may take this name.
constexpr std::string_view GenerationKey = "$generation";
/// A file smaller than this is written whole at each commit, which costs about as much as adding a line to it.
constexpr std::size_t SmallestFileWithChanges = 1 << 20;
/// The lines of changes are folded into the file once they would pass this share of its size, so that reading them
/// back stays cheap.
constexpr std::size_t FileBytesPerChangeByte = 4;

/// The value's text, with the place of each member's text in it when it is an object: as `Json::Dump` writes it.
template <class PartText>
PartText Encode(const Json& value) {
    // For {"a":1,"b":[2]} the members become a at 5 with size 1 and b at 11 with size 3, counted
    // from the opening brace.
    PartText encoded;
    if (!value.IsObject()) {
        encoded.Text = std::make_shared<const std::string>(value.Dump());
        return encoded;
    }
    std::string text = "{";
    for (const auto& [key, member] : value.Members()) {
        if (member.IsMissing())
            continue;
        // The text starts as the brace alone, so a longer one already holds a member. Counting
        // loop passes instead would put a comma first when the first member is missing.
        if (text.size() > 1)
            text += ',';
        text += Json(key).Dump();
        text += ':';
        const std::size_t begin = text.size();
        text += member.Dump();
        encoded.Members.push_back({key, {begin, text.size() - begin}});
    }
    text += '}';
    encoded.Text = std::make_shared<const std::string>(std::move(text));
    return encoded;
}

// Gives null when nothing matches. The accounts are in a list, so the pointer stays good while
// others are added or removed.
template <class Predicate>
Account* FirstOf(std::list<Account>& accounts, Predicate predicate) {
    const auto found = std::ranges::find_if(accounts, predicate);
    return found == accounts.end() ? nullptr : &*found;
}

} // namespace

// Saved files hold these keys. Under another key for the owner, existing files would fail the
// owner check in `AccountStore` and be skipped at start.
VEXO_RECORD(Account::Identity, Key("owner", &Identity::Owner), Key("created_at", &Identity::CreatedAt),
            Key("token_digests", &Identity::TokenDigests))

std::string NewSecret() {
    std::random_device entropy;
    std::string secret(TokenBytes, '\0');
    std::ranges::generate(secret, [&] { return static_cast<char>(entropy()); });
    return Encoding::ToHex(secret);
}

// The same token gives the same digest each time, which lets `FindByToken` compare digests without
// the token being stored.
std::string DigestOf(const std::string& token) {
    return Encoding::ToHex(Encoding::Sha256(token));
}

std::string Account::IssueToken() {
    const std::string token = NewSecret();
    auto& digests = Edit<Identity>().TokenDigests;
    // New digests go to the back, so the first is the oldest. With 16 kept, issuing a 17th token
    // ends the first one.
    if (digests.size() >= MostTokens)
        digests.erase(digests.begin());
    digests.push_back(DigestOf(token));
    return token;
}

// The reference points into a vector that grows with the next part asked for, so copy the shared
// `Text` to keep it longer.
const Account::PartText& Account::TextOf(std::string_view part) const {
    if (const auto found = std::ranges::find(_texts, part, &decltype(_texts)::value_type::first); found != _texts.end())
        return found->second;
    return _texts.emplace_back(part, Encode<PartText>(_saved[part])).second;
}

std::optional<SavedText> Account::SavedTextOf(std::string_view part, std::string_view member) const {
    // Checked first, so that a part that was never saved gets no entry in `_texts`.
    if (!_saved[part].IsObject())
        return std::nullopt;
    const PartText& text = TextOf(part);
    const auto found = std::ranges::find(text.Members, member, &decltype(text.Members)::value_type::first);
    if (found == text.Members.end())
        return std::nullopt;
    // Shares ownership of the whole text, so the result outlives a commit that replaces the part's
    // entry.
    return SavedText{.Whole = text.Text, .Begin = found->second.first, .Size = found->second.second};
}

Account::OpenPart& Account::Open(std::string_view name, const Shape& type, std::shared_ptr<void> (*make)()) const {
    if (const auto found = std::ranges::find(_open, name, &OpenPart::Name); found != _open.end()) {
        // `Read` and `Edit` cast the untyped value to the caller's type, so a second type under
        // the same name would read the wrong object's memory.
        if (found->Type != &type)
            throw InvalidOperationError("Two parts of an account are named '" + std::string(name) + "'.");
        return *found;
    }
    OpenPart part{.Type = &type, .Value = make(), .Name = name};
    // A part that was never saved keeps its default values. If reading throws, the part is not
    // added to `_open`.
    if (const Json& saved = _saved[name]; saved.HasValue())
        type.Read(part.Value.get(), saved, Merge::Replace);
    return _open.emplace_back(std::move(part));
}

Account::Account(std::string id, Json saved, std::size_t savedBytes, std::string_view changes)
    : _id(std::move(id)), _saved(std::move(saved)), _savedBytes(savedBytes) {
    // A new account comes with missing JSON and stays at generation 0.
    if (!_saved.IsObject())
        return;
    if (const Json& generation = _saved[GenerationKey]; generation.IsInteger())
        _generation = generation.AsInt64();
    // `Save` writes the generation itself and then every member of `_saved`, so leaving it here
    // would write it twice.
    _saved.Erase(GenerationKey);

    while (!changes.empty()) {
        const std::size_t end = changes.find('\n');
        // A line counts only with its newline, the last thing `Save` puts in it. Without one, even
        // text that would parse is taken as cut short.
        const auto line =
            end == std::string_view::npos ? std::optional<Json>() : Json::TryParse(changes.substr(0, end));
        if (!line || !line->IsObject() || !(*line)["parts"].IsObject()) {
            // A commit that was cut short by a crash was never answered, and no later one follows it.
            _isRewriteDue = true;
            break;
        }
        // If the file says generation 5, lines that name 5 are applied in order, each replacing
        // whole parts, and lines that name 4 are passed over.
        if ((*line)["generation"] == Json(_generation)) {
            for (const auto& [name, value] : (*line)["parts"].Members())
                _saved[name] = value;
            _changesBytes += end + 1;
        } else {
            _isRewriteDue = true;
        }
        changes.remove_prefix(end + 1);
    }
}

void Account::Save(const std::string& stem) {
    // Parts that were only read cause no write.
    if (std::ranges::none_of(_open, &OpenPart::IsEdited))
        return;
    // The two vectors run in step: the text at an index belongs to the part at the same index.
    std::vector<std::pair<std::string_view, Json>> edited;
    std::vector<PartText> editedTexts;
    for (const auto& part : _open) {
        if (!part.IsEdited)
            continue;
        Json value = part.Type->Write(part.Value.get());
        // Shared, so that a part that is sent as it was saved is not copied.
        value.Freeze();
        editedTexts.push_back(Encode<PartText>(value));
        edited.emplace_back(part.Name, std::move(value));
    }

    std::string line = R"({"generation":)" + std::to_string(_generation) + R"(,"parts":{)";
    for (std::size_t index = 0; index < edited.size(); ++index) {
        line += (index == 0 ? "" : ",") + Json(edited[index].first).Dump() + ':';
        line += *editedTexts[index].Text;
    }
    line += "}}\n";

    // A large account keeps its file and adds to it only the parts that the commit edited.
    if (!_isRewriteDue && _savedBytes >= SmallestFileWithChanges &&
        (_changesBytes + line.size()) * FileBytesPerChangeByte <= _savedBytes) {
        // Beside a file of 4,194,304 bytes the changes may reach 1,048,576 bytes, this line
        // included; one byte more and the file is written whole.
        try {
            Files::Append(stem + ".changes", line, Files::Access::OwnerOnly);
        } catch (const FileError&) {
            // Part of the line may be there, and a line after it would not be read back.
            _isRewriteDue = true;
            throw;
        }
        _changesBytes += line.size();
    } else {
        // Only the edited parts are written out again; the file is put together from the text of the others.
        const auto textOf = [&](std::string_view name) -> const std::string& {
            const auto found = std::ranges::find(edited, name, &decltype(edited)::value_type::first);
            return found != edited.end() ? *editedTexts[static_cast<std::size_t>(found - edited.begin())].Text
                                         : *TextOf(name).Text;
        };
        std::string content = "{" + Json(GenerationKey).Dump() + ':' + std::to_string(_generation + 1);
        const auto add = [&](std::string_view name) {
            content += ',';
            content += Json(name).Dump();
            content += ':';
            content += textOf(name);
        };
        if (_saved.IsObject()) {
            for (const auto& member : _saved.Members())
                add(member.Key);
        }
        // Parts saved for the first time are not yet in `_saved`, so the loop above has not added
        // them.
        for (const auto& [name, value] : edited) {
            if (!_saved.Contains(name))
                add(name);
        }
        content += '}';
        // The file must be replaced before the changes are removed. In the other order, a crash
        // between the two would lose commits that only the changes held.
        Files::Write(stem + ".json", content, Files::Access::OwnerOnly);
        // Lines left behind by a crash here name the generation before, and are not read again.
        Files::Remove(stem + ".changes");
        ++_generation;
        _savedBytes = content.size();
        _changesBytes = 0;
        _isRewriteDue = false;
    }

    // Reached only once the disk has the commit. If a write throws, `_saved` and `_texts` still
    // describe the state before it, which is what `Undo` goes back to.
    for (std::size_t index = 0; index < edited.size(); ++index) {
        const std::string_view name = edited[index].first;
        std::erase_if(_texts, [&](const auto& text) { return text.first == name; });
        _texts.emplace_back(name, std::move(editedTexts[index]));
        _saved[name] = std::move(edited[index].second);
    }
    for (auto& part : _open)
        part.IsEdited = false;
}

bool Account::IsEdited(std::string_view part) const {
    const auto open = std::ranges::find(_open, part, &OpenPart::Name);
    return open != _open.end() && open->IsEdited;
}

bool Account::IsEdited() const {
    return std::ranges::any_of(_open, &OpenPart::IsEdited);
}

// The next `Read` or `Edit` decodes the part again from `_saved`. References handed out before
// this call dangle.
void Account::Undo() {
    // Parts that were only read go as well: a `Ref` taken from one may have been changed.
    _open.clear();
}

AccountStore::AccountStore(std::string folder) : _folder(std::move(folder)) {
    for (const auto& path : Files::Find(_folder, ".json")) {
        try {
            const std::string id = std::filesystem::path(path).stem();
            const std::string text = Files::Read(path).value();
            Account account(id, Json::Parse(text), text.size(),
                            Files::Read(_folder + "/" + id + ".changes").value_or(""));
            // Asking for the owner also decodes the identity, so a file whose identity cannot be
            // read is skipped here too, as is one that is not an object.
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
    // The account is built here because its constructor is private and open to this class, not to
    // the list.
    Account& account = _accounts.emplace_back(Account(std::move(id), Json()));
    // Marks the identity as edited, so the next commit saves the account even if nothing else in
    // it changes.
    account.Edit<Account::Identity>() = {.Owner = std::move(owner), .CreatedAt = now};
    return account;
}

// `before` runs for the edited accounts before any file is written, so if it throws, nothing has
// been saved. What it edits is saved too, even in an account that the first loop has already
// passed.
void AccountStore::Commit(const std::function<void(Account&)>& before) {
    for (auto& account : _accounts) {
        if (account.IsEdited())
            before(account);
    }
    for (auto& account : _accounts)
        account.Save(_folder + "/" + account.Id());
}

void AccountStore::Rollback() {
    // Accounts that were never saved must go entirely: undoing their edits would leave them in the
    // list without an owner.
    _accounts.remove_if([](const Account& account) { return account._saved.IsMissing(); });
    for (auto& account : _accounts)
        account.Undo();
}

} // namespace VEXO::Sandbox
