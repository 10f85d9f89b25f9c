#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace VEXO::Core::Database {

struct SqliteError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A parameter of a statement or a cell of its result.
struct SqlValue : std::variant<std::nullptr_t, std::int64_t, double, std::string> {
    SqlValue(std::nullptr_t = nullptr) {}
    SqlValue(std::integral auto number) : variant(static_cast<std::int64_t>(number)) {}
    SqlValue(double number) : variant(number) {}
    SqlValue(std::string text) : variant(std::move(text)) {}
    SqlValue(const char* text) : variant(std::string(text)) {}
};

/// A statement and the values of its "?" marks. The text is made only of our own literals and column names:
/// whatever comes from the user or the server is a parameter.
struct Sql {
    Sql(const char* text) : Text(text) {}
    Sql(std::string text = {}, std::vector<SqlValue> parameters = {})
        : Text(std::move(text)), Parameters(std::move(parameters)) {}

    /// The right-hand side of an IN, brackets included. It takes one parameter however long the list is.
    static Sql List(const std::vector<std::int64_t>& numbers);

    Sql& operator+=(const Sql& tail);
    friend Sql operator+(Sql head, const Sql& tail) { return std::move(head += tail); }

    std::string Text;
    std::vector<SqlValue> Parameters;
};

/// A prepared statement. It must not outlive its connection. Failures throw `SqliteError`.
class Statement {
public:
    /// Rewinds the statement and gives it these parameters.
    void Bind(const std::vector<SqlValue>& parameters);
    /// Moves to the next row of the result; false after the last.
    bool Step();
    /// Runs the statement to its end with these parameters, and returns the number of rows that it changed.
    int Run(const std::vector<SqlValue>& parameters);

    int ColumnCount() const;
    std::string_view ColumnName(int column) const;
    SqlValue Cell(int column) const;
    /// One of SQLite's fundamental types, `SQLITE_INTEGER` to `SQLITE_NULL`.
    int CellType(int column) const;
    /// The cell as SQLite's own integer or float, without the copy that `Cell` makes.
    std::int64_t IntegerCell(int column) const;
    double RealCell(int column) const;

private:
    friend class Connection;
    Statement(sqlite3* database, const std::string& text);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _handle;
};

/// An open database, for one thread at a time. Failures throw `SqliteError`.
class Connection {
public:
    /// Creates the file when it is missing. Here and in ATTACH, a "file:" name is read as a URI.
    explicit Connection(const std::string& path);

    Statement Prepare(const Sql& sql);
    /// Returns the number of rows changed.
    int Execute(const Sql& sql);
    /// Long statements fail once any thread has set the flag, which must outlive the connection.
    void AbortWhen(std::atomic<bool>& flag);
    /// Sets the page cache of each of its databases, attached ones included, to `kilobytes`. SQLite frees the pages
    /// over a cache that narrows.
    void SetPageCaches(int kilobytes);
    /// The memory that the page caches of its databases hold, in bytes.
    std::int64_t PageCacheBytes() const;
    /// Frees the pages that its caches hold and no statement is using; they are read again as statements need them.
    void ReleaseCachedPages();

private:
    friend class Transaction;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _handle;
};

/// Rolls back when it dies uncommitted.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    Transaction(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Connection& _connection;
};

} // namespace VEXO::Core::Database
