#pragma once

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/Base/QVModel.h"

#include <cstdint>

// Offset paging, read from the answer object that carries the page ("from" and "count" sit
// beside the items).
class QVPaging : public QVModel<QVPaging, BaseObject> {
public:
    // The page size the server uses; a shorter page is the last.
    static constexpr int64_t kPageSize = 50;

    int64_t from = 0;
    // Not mapped.
    int64_t limit = kPageSize;
    int64_t count = kPageSize;

    // Compares with the page size, not with `limit`: an answer without "count" is not the last.
    bool isLastPage() const { return count < kPageSize; }

    static const ObjectMapping& objectMapping();
};
