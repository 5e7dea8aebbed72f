// A selection set in memory: its criteria, its sampling and its output limit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/screen.h"

namespace lettrova {

// In the order of the operator list.
enum class Operator : Byte {
    Equal = 1,
    Less,
    Greater,
    NotEqual,
    AtMost,
    AtLeast,
    FromThru,
    Contains,
    Without,
    HasData,
    IsEmpty,
    LongerThan,
    ShorterThan,
    SoundsLike,
    InTable,
    NotInTable,
    Hidden,
    ValidZip,
    InvalidZip,
};

// Its value is typed into the field, and may hold wildcards.
constexpr bool TakesFieldValue(Operator op) {
    return op <= Operator::Without || op == Operator::SoundsLike;
}
constexpr bool UsesTable(Operator op) {
    return op == Operator::InTable || op == Operator::NotInTable;
}
constexpr bool ConcernsWholeRecord(Operator op) {
    return op >= Operator::Hidden;
}

// The operator that a typed character stands for.
std::optional<Operator> OperatorOfShortcut(char character);

enum class Connector { And, Or };

struct Criterion {
    Operator op = Operator::Equal;
    std::string value = {};
    std::string thruValue = {};
    Connector connector = Connector::And;  // to the criterion after it
    bool multi = false;                    // the like fields that follow are tried too

    // Of the field; the offset finds it in the layout.
    FieldType type = FieldType::None;
    int offset = 0;
    Byte tableOrFormat = 0;
    int compareLength = 0;
};
using Criteria = std::vector<Criterion>;

Criterion NewCriterion(const FieldDescriptor& field, Operator op, std::string_view value = {},
                       std::string_view thruValue = {});

// The input field that a criterion was made from.
std::optional<FieldNumber> FindLayoutFieldAtOffset(const Screen& layout, int offset);

// The fields that a Multi criterion goes on to: the input fields after `first`, for as long as they
// have that width and lie on its row or below.
std::vector<FieldNumber> MultiFields(const Screen& layout, FieldNumber first, int width);

struct Sampling {
    enum class Kind { EveryNth, AllButNth, Random };
    Kind kind = Kind::EveryNth;
    int n = 1;
};

inline constexpr int MaxSetNameLength = 30;

struct SelectionSet {
    std::string name = {};
    Criteria criteria = {};
    std::optional<Sampling> sampling = {};
    std::optional<std::int32_t> limit = {};
    bool includeHidden = false;
    std::optional<int> record = {};  // in QXLS.SEL, once it has been saved

    bool IsEmpty() const { return criteria.empty() && !sampling && !limit; }

    // The criterion that names the set's one table file, or null.
    const Criterion* TableCriterion() const;

    void AddCriterion(Criterion criterion);
    void DeleteCriterion(int index);
    void ClearCriteria();
};

// One of the sets that a selection combines.
struct JoinedSet {
    Connector connector;  // to the result of the sets before it
    SelectionSet set;
};

}  // namespace lettrova
