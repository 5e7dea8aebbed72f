// The list that the benchmarks work on: records of 130 bytes, in no order of any key.
#pragma once

#include <functional>

#include "listmaker/list_maker.h"

namespace lettrova::bench {

// The places in a row, which are also the table's columns. The field's number is 2 * (place + 1).
enum SampleField { Name, Company, Address, City, State, Zip, Route, Amount, SampleFieldCount };

// With three indexes: Name; ZIP and the first 10 of Name; Address.
listmaker::ListPlan SamplePlan();

// The same in SQL.
inline constexpr const char* CreateTable =
    "CREATE TABLE list(name, company, address, city, state, zip, route, amount)";
inline constexpr const char* CreateIndexes =
    "CREATE INDEX by_name ON list(name);"
    "CREATE INDEX by_zip ON list(zip, substr(name, 1, 10));"
    "CREATE INDEX by_address ON list(address)";

// Always the same row for the same number.
using RowSource = std::function<listmaker::Row(int number)>;
listmaker::Row SampleRow(int number);

// Every twentieth row repeats an earlier one.
listmaker::Row SampleRowWithDuplicates(int number);

}  // namespace lettrova::bench
