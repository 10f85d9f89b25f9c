#pragma once

#include "Engine/Base/DateTime.h"
#include "Engine/Json/Record.h"
#include "sandbox/Server/Http.h"

#include <algorithm>
#include <functional>
#include <list>
#include <memory>

namespace VEXO::Sandbox {

/// A token that nobody can guess, and the form in which one is stored.
std::string NewSecret();
std::string DigestOf(const std::string& token);

/// Everything that the sandbox keeps about one user, as parts that the features declare for themselves:
///
///     struct Wallet {
///         static constexpr auto PartName = "wallet";
///         std::int64_t Coins = 0;
///         static const Schema& Keys();
///     };
///     account.Edit<Wallet>().Coins += 5;
///
/// A part is a record, and starts out default-constructed. Edits are saved when the current transaction ends and undone
/// when it throws, so keep no reference to an account or a part beyond it: remember `Id()` instead.
class Account {
public:
    /// 24 hexadecimal digits.
    const std::string& Id() const { return _id; }
    /// Who signs in to it: the platform's serial number of a member or a guest.
    const std::string& Owner() const { return Read<Identity>().Owner; }
    void SetOwner(std::string owner) { Edit<Identity>().Owner = std::move(owner); }
    DateTime CreatedAt() const { return Read<Identity>().CreatedAt; }

    /// Change nothing through a `Ref` found here: only what was asked for with `Edit` is saved.
    template <Record Part>
    const Part& Read() const {
        return *static_cast<const Part*>(Open<Part>().Value.get());
    }

    template <Record Part>
    Part& Edit() {
        OpenPart& part = Open<Part>();
        part.IsEdited = true;
        return *static_cast<Part*>(part.Value.get());
    }

    /// The part as JSON. A part that this transaction has not edited is given as it was saved, without encoding it
    /// again: a copy of saved JSON costs nothing, while a part such as the cards is megabytes of it.
    template <Record Part>
    Json Encoded() const {
        const auto open = std::ranges::find(_open, std::string_view(Part::PartName), &OpenPart::Name);
        if (const Json& saved = _saved[Part::PartName]; saved.HasValue() && (open == _open.end() || !open->IsEdited))
            return saved;
        const OpenPart& part = open == _open.end() ? Open<Part>() : *open;
        return part.Type->Write(part.Value.get());
    }

    /// The text of `Encoded<Part>().Get(member)`, while the transaction has not edited the part; empty otherwise.
    template <Record Part>
    std::optional<SavedText> SavedTextOf(std::string_view member) const {
        const auto open = std::ranges::find(_open, std::string_view(Part::PartName), &OpenPart::Name);
        if (open != _open.end() && open->IsEdited)
            return std::nullopt;
        return SavedTextOf(Part::PartName, member);
    }

    /// Whether the current transaction has edited the part, or any part.
    bool IsEdited(std::string_view part) const;
    bool IsEdited() const;

    /// A new secret that signs in to this account. Only its digest is kept, and only the latest few stay valid.
    std::string IssueToken();
    void RevokeTokens() { Edit<Identity>().TokenDigests.clear(); }

private:
    friend class AccountStore;

    struct Identity {
        static constexpr auto PartName = "identity";
        std::string Owner;
        DateTime CreatedAt;
        std::vector<std::string> TokenDigests;
        static const Schema& Keys();
    };

    /// A part's text, and where the text of each of its members lies in it.
    struct PartText {
        std::shared_ptr<const std::string> Text;
        std::vector<std::pair<std::string, std::pair<std::size_t, std::size_t>>> Members;
    };

    struct OpenPart {
        const Shape* Type;
        std::shared_ptr<void> Value;
        bool IsEdited = false;
        std::string_view Name;
    };

    /// `changes` are the lines that commits added to the file since it was last written whole.
    Account(std::string id, Json saved, std::size_t savedBytes = 0, std::string_view changes = {});

    template <class Part>
    OpenPart& Open() const {
        return Open(Part::PartName, ShapeOf<Part>(),
                    []() -> std::shared_ptr<void> { return std::make_shared<Part>(); });
    }
    OpenPart& Open(std::string_view name, const Shape& type, std::shared_ptr<void> (*make)()) const;

    std::optional<SavedText> SavedTextOf(std::string_view part, std::string_view member) const;
    /// The text of the part as saved, encoded the first time it is asked for.
    const PartText& TextOf(std::string_view part) const;

    /// Into `<stem>.json`, or, for a large file, as a line added to `<stem>.changes`.
    void Save(const std::string& stem);
    void Undo();

    std::string _id;
    /// The file's content; missing until the account is first saved.
    Json _saved;
    /// The text of saved parts, so that a commit encodes only the parts that it changed and a reply sends the others
    /// as they are. A part's text is replaced when a commit saves it.
    mutable std::vector<std::pair<std::string, PartText>> _texts;
    /// Counts the times the file was written whole; a line of changes names the one it follows, so that lines left
    /// from before the last whole write are not read again.
    std::int64_t _generation = 0;
    std::size_t _savedBytes = 0;
    std::size_t _changesBytes = 0;
    /// The changes hold a line that is damaged or stale, so the next commit writes the file whole.
    bool _isRewriteDue = false;
    mutable std::list<OpenPart> _open;
};

/// The accounts of one sandbox, each in a file of its own that is replaced in one step.
class AccountStore {
public:
    /// A file that cannot be read is reported and left alone.
    explicit AccountStore(std::string folder);

    /// These give null when there is no such account.
    Account* Find(const std::string& id);
    Account* FindByOwner(const std::string& owner);
    Account* FindByToken(const std::string& token);

    /// Throws `KeyNotFoundError`.
    Account& At(const std::string& id);
    std::list<Account>& All() { return _accounts; }

private:
    friend class Backend;

    Account& Add(std::string id, std::string owner, DateTime now);
    /// `before` sees each edited account first.
    void Commit(const std::function<void(Account&)>& before);
    void Rollback();

    std::string _folder;
    std::list<Account> _accounts;
};

} // namespace VEXO::Sandbox
