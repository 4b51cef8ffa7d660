/*
 * Joins first and last name, adding the space only when both exist.
 */
#include "Server/Store/MemberRecord.h"

namespace server {

std::string MemberRecord::name() const {
    if (firstName.empty()) return lastName;
    if (lastName.empty()) return firstName;
    return firstName + " " + lastName;
}

} // namespace server
