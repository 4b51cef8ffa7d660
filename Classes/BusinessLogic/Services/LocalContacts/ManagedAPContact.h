#pragma once

#include "Platform/Foundation/QVDate.h"

#include <cstdint>
#include <optional>
#include <string>

// What was uploaded of one address-book contact for one member: the record dates the contact had
// at its last upload.
struct ManagedAPContact {
    int64_t recordID = 0;
    std::string userID;
    std::optional<QVDate> creationDate;
    std::optional<QVDate> modificationDate;
};
