#pragma once

#include <vector>

namespace vexhold::test {

/// One member of every row, to compare a list by its numbers alone.
template <class Row, class Value>
std::vector<Value> column(const std::vector<Row>& rows, Value Row::*member) {
    std::vector<Value> values;
    for (const Row& row : rows) values.push_back(row.*member);
    return values;
}

}  // namespace vexhold::test
