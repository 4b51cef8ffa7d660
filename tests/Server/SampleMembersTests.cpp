#include "tests/Server/ServerTestFixture.h"

#include "Platform/Foundation/JSON.h"

namespace qvtest {
namespace {

using SampleMembers = ServerTestFixture;

// Besides the four of the README, one member signs in without a type and level (the editor
// offers the wizard's choosers) and one with a recovery phone number.
TEST_F(SampleMembers, OneHasNoTypeOrLevelAndOneHasAPhoneNumber) {
    // The profile the sign-in answer carries.
    auto signedInProfile = [this](size_t index) {
        const auto credentials = member(index);
        auto response = send(platform::HTTPMethod::POST, "auth/",
                             "email=" + credentials.email + "&password=" + credentials.password);
        EXPECT_EQ(statusCode(response), "SUCCESS") << credentials.email;
        auto answer = nlohmann::json::parse(response.body, nullptr, false);
        return answer.is_discarded() ? nlohmann::json() : answer["profile"];
    };
    const auto first = signedInProfile(0);
    EXPECT_TRUE(first.contains("investor_type"));
    EXPECT_TRUE(first.contains("investor_level"));
    EXPECT_FALSE(first.contains("phone_number"));

    const auto untyped = signedInProfile(4);
    EXPECT_EQ(untyped.value("first_name", ""), "Ines");
    EXPECT_FALSE(untyped.contains("investor_type"));
    EXPECT_FALSE(untyped.contains("investor_level"));

    const auto withPhone = signedInProfile(5);
    EXPECT_EQ(withPhone.value("first_name", ""), "Theron");
    EXPECT_EQ(withPhone.value("phone_number", ""), "+14155550123");
    EXPECT_TRUE(withPhone.contains("investor_type"));
}

} // namespace
} // namespace qvtest
