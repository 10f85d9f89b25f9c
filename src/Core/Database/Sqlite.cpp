/*
 * Wraps SQLite's C interface so that handles free themselves and failures become exceptions. A
 * `Connection` prepares a `Statement`, which is bound, stepped row by row and read cell by cell;
 * `Execute` does it in one go where only the number of changes matters. `Check` takes its message
 * from the connection, so it must run before another call there replaces the message.
 */
#include "Core/Database/Sqlite.h"

#include <sqlite3.h>

namespace VEXO::Core::Database {

namespace {

void Check(int result, sqlite3* database) {
    if (result != SQLITE_OK)
        throw SqliteError(sqlite3_errmsg(database));
}

int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    if (const auto* number = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, index, *number);
    // `SQLITE_TRANSIENT` makes SQLite copy the text, so the parameters may be gone before the
    // statement runs.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

} // namespace

Sql Sql::List(const std::vector<std::int64_t>& numbers) {
    std::string array = "[";
    // The size is 1 while only the bracket is there, so the first number gets no comma: 3 and 5
    // make "[3,5]". An empty list makes "[]", which yields no rows.
    for (const std::int64_t number : numbers)
        array.append(array.size() > 1 ? "," : "").append(std::to_string(number));
    return {"(SELECT value FROM json_each(?))", {array + "]"}};
}

Sql& Sql::operator+=(const Sql& tail) {
    Text += tail.Text;
    Parameters.insert(Parameters.end(), tail.Parameters.begin(), tail.Parameters.end());
    return *this;
}

Statement::Statement(sqlite3* database, const std::string& text) : _handle(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, text.c_str(), -1, &statement, nullptr), database);
    // SQLite reports success but gives no statement for text that is blank or only a comment.
    if (!statement)
        throw SqliteError("The statement is empty");
    _handle.reset(statement);
}

void Statement::Bind(const std::vector<SqlValue>& parameters) {
    // SQLite refuses to bind a statement that is still being stepped. The result is ignored
    // because it only repeats a failure of the previous run.
    sqlite3_reset(_handle.get());
    if (std::ssize(parameters) != sqlite3_bind_parameter_count(_handle.get()))
        throw SqliteError(std::string("Wrong number of parameters for ") + sqlite3_sql(_handle.get()));
    int index = 0;
    for (const SqlValue& parameter : parameters)
        Check(BindValue(_handle.get(), ++index, parameter), sqlite3_db_handle(_handle.get()));
}

bool Statement::Step() {
    const int result = sqlite3_step(_handle.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        Check(result, sqlite3_db_handle(_handle.get()));
    return result == SQLITE_ROW;
}

int Statement::Run(const std::vector<SqlValue>& parameters) {
    sqlite3* database = sqlite3_db_handle(_handle.get());
    // The difference of totals is 0 for a statement that changes nothing, where `sqlite3_changes`
    // would still give an earlier statement's count. Rows changed by triggers are included.
    const int changesBefore = sqlite3_total_changes(database);
    Bind(parameters);
    while (Step()) {
    }
    return sqlite3_total_changes(database) - changesBefore;
}

int Statement::ColumnCount() const {
    return sqlite3_column_count(_handle.get());
}

std::string_view Statement::ColumnName(int column) const {
    return sqlite3_column_name(_handle.get(), column);
}

SqlValue Statement::Cell(int column) const {
    switch (sqlite3_column_type(_handle.get(), column)) {
    case SQLITE_NULL:
        return nullptr;
    case SQLITE_INTEGER:
        return sqlite3_column_int64(_handle.get(), column);
    case SQLITE_FLOAT:
        return sqlite3_column_double(_handle.get(), column);
    default:
        // Text and blobs both come as raw bytes, so zeros inside them survive. The length is asked
        // for after the pointer, as SQLite advises.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_handle.get(), column));
        return std::string(bytes, bytes + sqlite3_column_bytes(_handle.get(), column));
    }
}

int Statement::CellType(int column) const {
    return sqlite3_column_type(_handle.get(), column);
}

std::int64_t Statement::IntegerCell(int column) const {
    return sqlite3_column_int64(_handle.get(), column);
}

double Statement::RealCell(int column) const {
    return sqlite3_column_double(_handle.get(), column);
}

Connection::Connection(const std::string& path) : _handle(nullptr, sqlite3_close_v2) {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    sqlite3* database = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &database, flags, nullptr);
    // SQLite usually gives a handle even when opening fails. Owning it before the check means that
    // it is closed once the exception has copied its message.
    _handle.reset(database);
    Check(result, database);
}

Statement Connection::Prepare(const Sql& sql) {
    Statement statement(_handle.get(), sql.Text);
    if (!sql.Parameters.empty())
        statement.Bind(sql.Parameters);
    return statement;
}

int Connection::Execute(const Sql& sql) {
    return Statement(_handle.get(), sql.Text).Run(sql.Parameters);
}

void Connection::AbortWhen(std::atomic<bool>& flag) {
    constexpr int stepsBetweenLooks = 10'000;
    // A nonzero return interrupts the running statement, whose `Step` then throws.
    const auto isSet = [](void* pointer) -> int { return *static_cast<std::atomic<bool>*>(pointer); };
    sqlite3_progress_handler(_handle.get(), stepsBetweenLooks, isSet, &flag);
}

void Connection::SetPageCaches(int kilobytes) {
    std::vector<std::string> schemas;
    for (Statement names = Prepare("SELECT name FROM pragma_database_list WHERE name != 'temp'"); names.Step();)
        schemas.push_back(std::get<std::string>(names.Cell(0)));
    // A negative cache_size counts in KB, a positive one in pages, so 512 is sent as -512.
    for (const std::string& schema : schemas)
        Execute("PRAGMA \"" + schema + "\".cache_size = " + std::to_string(-kilobytes));
}

std::int64_t Connection::PageCacheBytes() const {
    int used = 0;
    int highest = 0;
    Check(sqlite3_db_status(_handle.get(), SQLITE_DBSTATUS_CACHE_USED, &used, &highest, 0), _handle.get());
    return used;
}

void Connection::ReleaseCachedPages() {
    sqlite3_db_release_memory(_handle.get());
}

Transaction::Transaction(Connection& connection) : _connection(connection) {
    _connection.Execute("BEGIN TRANSACTION");
}

Transaction::~Transaction() {
    sqlite3* database = _connection._handle.get();
    // Autocommit is on again after a commit, or when SQLite has itself rolled back on an error;
    // then nothing is left to undo. `sqlite3_exec` returns its failure, where `Execute` would
    // throw out of a destructor.
    if (!sqlite3_get_autocommit(database))
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    _connection.Execute("COMMIT TRANSACTION");
}

} // namespace VEXO::Core::Database
