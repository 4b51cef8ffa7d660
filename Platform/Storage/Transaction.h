#pragma once

#include "Platform/Foundation/QVError.h"

#include <optional>

namespace platform {

class Database;

// Begins an immediate transaction on construction and rolls it back on destruction unless
// commit() succeeded. When beginning fails, `error` is set and the transaction is inert.
class Transaction {
public:
    Transaction(Database& database, std::optional<QVError>& error);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    [[nodiscard]] std::optional<QVError> commit();

private:
    Database& database_;
    bool active_ = false;
};

} // namespace platform
