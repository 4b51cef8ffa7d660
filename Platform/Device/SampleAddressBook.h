#pragma once

namespace platform {

class AddressBook;

// A few people for the front ends, whose device has no address book of its own: phone numbers
// from the ranges kept for fiction, and one person with the e-mail of a member of the sample
// world, so that finding contacts has something to send and something to match.
class SampleAddressBook {
public:
    static constexpr int kContactCount = 4;
    static constexpr const char* kMemberEmail = "odalys.firthwood@members.example";

    static void seed(AddressBook& book);
};

} // namespace platform
