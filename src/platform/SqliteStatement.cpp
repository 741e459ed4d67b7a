/*
 * Holds one sqlite3_stmt handle and passes ownership of it along on a move, so that a single
 * object finalises it. The usual course is Prepare, then the binds, then Step until it stops
 * returning SQLITE_ROW, reading the columns after each row. Reset has to come before the next
 * round of binds, because SQLite refuses to bind on a statement that is still being stepped.
 */
#include "platform/SqliteStatement.hpp"

#include <sqlite3.h>

#include <cassert>
#include <utility>

namespace platform {

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(_statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _statement(std::exchange(other._statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(_statement);
        _statement = std::exchange(other._statement, nullptr);
    }
    return *this;
}

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
    // The old handle goes first, so one object can be prepared again with other SQL; finalising
    // null does nothing. SQL without a statement in it, such as a lone comment, gives SQLITE_OK
    // and still leaves the handle null.
    sqlite3_finalize(_statement);
    _statement = nullptr;
    // The length is passed because a string_view need not end in a zero byte.
    return sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                              &_statement, nullptr);
}

void SqliteStatement::BindInt64(int index, std::int64_t value) {
    assert(_statement && "binding to a statement that was not prepared");
    sqlite3_bind_int64(_statement, index, value);
}

void SqliteStatement::BindText(int index, std::string_view text) {
    assert(_statement && "binding to a statement that was not prepared");
    sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void SqliteStatement::BindBlob(int index, std::span<const std::uint8_t> bytes) {
    assert(_statement && "binding to a statement that was not prepared");
    // A zero-length blob is still a blob, not NULL: SQLite needs a non-null pointer for that.
    static const std::uint8_t EMPTY = 0;
    sqlite3_bind_blob64(_statement, index, bytes.empty() ? &EMPTY : bytes.data(), bytes.size(),
                        SQLITE_TRANSIENT);
}

void SqliteStatement::BindBlob(int index, std::string_view bytes) {
    BindBlob(index, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

int SqliteStatement::Step() {
    assert(_statement && "stepping a statement that was not prepared");
    return sqlite3_step(_statement);
}

void SqliteStatement::Reset() {
    // sqlite3_reset keeps the bound values, so they are cleared separately: a parameter that is
    // not bound again reads as NULL in the next run.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

std::int64_t SqliteStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(_statement, column);
}

int SqliteStatement::ColumnBytes(int column) const {
    return sqlite3_column_bytes(_statement, column);
}

std::string SqliteStatement::ColumnString(int column) const {
    // The pointer is fetched before the size, since fetching it may convert the value and the size
    // must describe the converted form. SQL NULL and a zero-length blob both give a null pointer
    // and so an empty string.
    const void* data = sqlite3_column_blob(_statement, column);
    const int size = sqlite3_column_bytes(_statement, column);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

std::vector<std::uint8_t> SqliteStatement::ColumnBytesVector(int column) const {
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(_statement, column));
    const int size = sqlite3_column_bytes(_statement, column);
    return data ? std::vector<std::uint8_t>(data, data + size) : std::vector<std::uint8_t>();
}

} // namespace platform
