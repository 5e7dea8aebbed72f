/*
 * Wraps a SQLite connection and its prepared statements, turning error codes into exceptions with
 * SQLite's own message. A Statement borrows its Database, so it must be destroyed first; declaring
 * it later in the same scope ensures that.
 */
#include "framework/sqlite.h"

#include "bench.h"
#include "console/text.h"

namespace lettrova::bench {

Database::Database(const Bench& bench) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(bench.Path("peer.sqlite").c_str(), &handle);
    // Owned before the check, because a failed open usually still yields a handle, which holds the
    // message and has to be closed.
    handle_.reset(handle);
    Check(result == SQLITE_OK);
}

void Database::Execute(const std::string& statements) {
    Check(sqlite3_exec(handle_.get(), statements.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK);
}

void Database::InsertRows(int count, const RowSource& source, const std::string& table) {
    const int columns = static_cast<int>(source(1).size());
    // A row of 8 columns gives one "?" and seven ",?".
    Statement insert(
        *this, Concat("INSERT INTO ", table, " VALUES(?", RepeatText(",?", columns - 1), ')'));
    Execute("BEGIN");
    for (int number = 1; number <= count; ++number)
        insert.Run(source(number));
    Execute("COMMIT");
}

void Database::Check(bool succeeded) const {
    if (!succeeded)
        Expect(false, sqlite3_errmsg(handle_.get()));
}

Statement::Statement(Database& database, const std::string& sql) : database_(database) {
    sqlite3_stmt* handle = nullptr;
    const int result =
        sqlite3_prepare_v2(database.handle_.get(), sql.c_str(), -1, &handle, nullptr);
    handle_.reset(handle);
    database_.Check(result == SQLITE_OK);
}

bool Statement::Run(const listmaker::Row& parameters) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(handle_.get());
    // Parameters count from 1. SQLITE_STATIC makes SQLite keep the pointer without copying the
    // text.
    for (int number = 0; const std::string& text : parameters)
        sqlite3_bind_text(handle_.get(), ++number, text.data(), Length(text), SQLITE_STATIC);
    const int result = sqlite3_step(handle_.get());
    database_.Check(result == SQLITE_ROW || result == SQLITE_DONE);
    return result == SQLITE_ROW;
}

std::string_view Statement::Text(int column) const {
    const unsigned char* text = sqlite3_column_text(handle_.get(), column);
    // A NULL column reads as empty text. The view holds only until the next Run or the statement's
    // end.
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace lettrova::bench
