#pragma once
#include <stdexcept>

/// A table asset that is missing, is not the expected JSON, or breaks a content rule.
/// The message names the asset, and where it applies the row and the column.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
