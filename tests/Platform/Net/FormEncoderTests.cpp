/*
 * Pins down the text that FormEncoder makes from JSON parameters, used for queries and form bodies
 * alike. A table of cases drives encode, from nested containers to reserved characters, and a
 * separate test looks at the name and value pairs before any percent-encoding.
 */
#include "Platform/Foundation/JSON.h"
#include "Platform/Net/FormEncoder.h"

#include <gtest/gtest.h>

using nlohmann::json;
using platform::FormEncoder;

namespace {

struct EncodingCase {
    // Doubles as the suffix of the generated test's name, so it must be unique and hold only
    // letters, digits and underscores.
    const char* name;
    json parameters;
    std::string expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const EncodingCase& c, std::ostream* out) {
    *out << c.name;
}

class FormEncoding : public testing::TestWithParam<EncodingCase> {};

TEST_P(FormEncoding, EncodesAsTheServerExpects) {
    EXPECT_EQ(FormEncoder::encode(GetParam().parameters), GetParam().expected);
}

// Keys are sorted at each level, so user's address comes before its name, and the path
// user[address][city] turns into user%5Baddress%5D%5Bcity%5D. Array items keep their order and
// share one name: 3, 1, 2 gives ids[] three times. Null leaves a bare name while an empty string
// keeps its equals sign. In values, slash and question mark stay as they are, unlike the other
// reserved characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormEncoding,
    testing::Values(
        EncodingCase{"NamesInAscendingOrder", {{"limit", 50}, {"from", 0}}, "from=0&limit=50"},
        EncodingCase{"ByteOrderOfNames", {{"b", 1}, {"B", 2}, {"a", 3}}, "B=2&a=3&b=1"},
        EncodingCase{"NestedObjects",
                     {{"user", {{"name", "A"}, {"address", {{"city", "B"}}}}}},
                     "user%5Baddress%5D%5Bcity%5D=B&user%5Bname%5D=A"},
        EncodingCase{
            "ArraysKeepTheirOrder", {{"ids", {3, 1, 2}}}, "ids%5B%5D=3&ids%5B%5D=1&ids%5B%5D=2"},
        EncodingCase{"ObjectsInsideArrays",
                     {{"a", json::array({{{"b", 1}, {"a", 2}}})}},
                     "a%5B%5D%5Ba%5D=2&a%5B%5D%5Bb%5D=1"},
        EncodingCase{"BooleansAsOneAndZero", {{"t", true}, {"f", false}}, "f=0&t=1"},
        EncodingCase{"NullIsTheBareName", {{"n", nullptr}, {"a", 1}}, "a=1&n"},
        EncodingCase{"Numbers",
                     {{"d", 1.5}, {"w", 2.0}, {"neg", -7}, {"big", 18446744073709551615ULL}},
                     "big=18446744073709551615&d=1.5&neg=-7&w=2"},
        EncodingCase{
            "UnicodeAsUTF8Bytes", {{"name", "Zoë 日本"}}, "name=Zo%C3%AB%20%E6%97%A5%E6%9C%AC"},
        EncodingCase{"ReservedCharacters",
                     {{"q", "a&b=c+d/e?f#g[h]@i:j!$'()*,;%"}},
                     "q=a%26b%3Dc%2Bd/e?f%23g%5Bh%5D%40i%3Aj%21%24%27%28%29%2A%2C%3B%25"},
        EncodingCase{"UnreservedKept", {{"k-._~", "AZaz09-._~"}}, "k-._~=AZaz09-._~"},
        EncodingCase{"ReservedInNames", {{"a b&c", "d"}}, "a%20b%26c=d"},
        EncodingCase{
            "EmptyContainersGiveNothing", {{"e", json::object()}, {"a", json::array()}}, ""},
        EncodingCase{"EmptyString", {{"s", ""}}, "s="},
        EncodingCase{"NoObjectNoPairs", json::array({1, 2}), ""},
        EncodingCase{"NullParameters", nullptr, ""}),
    [](const testing::TestParamInfo<EncodingCase>& param) { return param.param.name; });

// Null arrives as nullopt, which keeps it distinct from an empty string. Nested names already have
// their brackets, but the space, ampersand and non-ASCII letter are still as written.
TEST(FormEncoderPairs, NamesAndValuesAreNotPercentEncoded) {
    auto pairs = FormEncoder::pairs({{"user", {{"name", "Zoë & co"}}}, {"n", nullptr}});
    EXPECT_EQ(pairs,
              (std::vector<FormEncoder::Pair>{{"n", std::nullopt}, {"user[name]", "Zoë & co"}}));
}

} // namespace
