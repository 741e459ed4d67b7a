#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared SQLite statement. Every value reaches SQL through a bound parameter, never through
// the statement text. Move-only; the statement is finalised with its owner.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // The SQLite result code of preparing `sql` on `db`.
    int Prepare(sqlite3* db, std::string_view sql);

    // Parameters are numbered from 1, as in SQL ("?1"). Values are copied.
    void BindInt64(int index, std::int64_t value);
    void BindText(int index, std::string_view text);
    void BindBlob(int index, std::span<const std::uint8_t> bytes);
    void BindBlob(int index, std::string_view bytes);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Makes the statement ready for the next use and drops its bindings.
    void Reset();

    std::int64_t ColumnInt64(int column) const;
    int ColumnBytes(int column) const;
    std::string ColumnString(int column) const;
    std::vector<std::uint8_t> ColumnBytesVector(int column) const;

private:
    sqlite3_stmt* _statement = nullptr;
};

} // namespace platform
