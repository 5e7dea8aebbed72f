// SQLite as a peer, with its default settings.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

#include "framework/sample_list.h"

namespace lettrova::bench {

class Bench;

// The one database of a bench's home. Open it inside the work that Measure is given.
class Database {
public:
    explicit Database(const Bench& bench);

    void Execute(const std::string& statements);

    // Rows 1 to `count`, in one transaction.
    void InsertRows(int count, const RowSource& source, const std::string& table = "list");

private:
    friend class Statement;

    void Check(bool succeeded) const;

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

class Statement {
public:
    Statement(Database& database, const std::string& sql);

    // Runs it afresh up to its first row; false when there is none. The parameters must outlive
    // the use of that row.
    bool Run(const listmaker::Row& parameters = {});

    std::string_view Text(int column) const;

private:
    Database& database_;
    std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> handle_{nullptr, sqlite3_finalize};
};

}  // namespace lettrova::bench
