/*
 * Checks URL parsing, percent-encoding, reference resolution and host normalization against tables
 * of text and expected parts. Malformed text yields no URL, while accepted text comes back from
 * absoluteString unchanged. Resolved URLs are parsed again from their own text and compared, so
 * that the stored parts and the text cannot drift apart. The host as written and the normalized
 * host are separate answers, and the later host tests deal with the second.
 */
#include "Platform/Foundation/URL.h"
#include "Platform/Foundation/URLHost.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

using platform::URL;

namespace {

// Expected parts of one parsed text. The encoded path is as written; the other path is decoded and
// loses a trailing slash unless it is just "/". Only the port tells absent from present: a missing
// query and a bare "?" both read as empty.
struct ParseCase {
    std::string text;
    std::string scheme;
    std::string host;
    std::optional<int> port;
    std::string encodedPath;
    std::string path;
    std::string query;
    std::string fragment;
};

} // namespace

TEST(URL, ParsesComponentsOfWellFormedReferences) {
    // Parsing keeps dot segments, so "/a/b%2Fc/../d" decodes to "/a/b/c/../d" and is not
    // shortened. User info stays out of the host, an IPv6 host loses its brackets, and a colon
    // with no digits after it means no port.
    const std::vector<ParseCase> cases = {
        {"https://example.com:8443/a/b%2Fc/../d?x=1&y=%C3%A9#top", "https", "example.com", 8443,
         "/a/b%2Fc/../d", "/a/b/c/../d", "x=1&y=%C3%A9", "top"},
        {"http://user:pw@[::1]:80/", "http", "::1", 80, "/", "/", "", ""},
        {"http://host:/x/", "http", "host", std::nullopt, "/x/", "/x", "", ""},
        {"https://example.com", "https", "example.com", std::nullopt, "", "", "", ""},
        {"quovana:///PROFILE/prof_1", "quovana", "", std::nullopt, "/PROFILE/prof_1",
         "/PROFILE/prof_1", "", ""},
        {"mailto:feedback@example.com", "mailto", "", std::nullopt, "feedback@example.com",
         "feedback@example.com", "", ""},
        {"/api/v1/news/?q=a+b#", "", "", std::nullopt, "/api/v1/news/", "/api/v1/news", "q=a+b",
         ""},
        {"http://a/p?#f", "http", "a", std::nullopt, "/p", "/p", "", "f"},
        {"", "", "", std::nullopt, "", "", "", ""},
    };
    for (const auto& c : cases) {
        auto url = URL::parse(c.text);
        ASSERT_TRUE(url) << c.text;
        EXPECT_EQ(url->scheme(), c.scheme) << c.text;
        EXPECT_EQ(url->host(), c.host) << c.text;
        EXPECT_EQ(url->port(), c.port) << c.text;
        EXPECT_EQ(url->percentEncodedPath(), c.encodedPath) << c.text;
        EXPECT_EQ(url->path(), c.path) << c.text;
        EXPECT_EQ(url->query(), c.query) << c.text;
        EXPECT_EQ(url->fragment(), c.fragment) << c.text;
        EXPECT_EQ(url->absoluteString(), c.text);
    }
}

TEST(URL, RejectsMalformedText) {
    // Ports end at 65535, a scheme cannot start with a digit, and bytes outside ASCII must be
    // escaped. The cut-off escapes right before "?" and "#" check that an escape may not reach
    // over into the next part for its second digit.
    for (const char* bad :
         {"http://exa mple.com/", "http://a/b c",   "http://a/\x01",        "http://a/\t",
          "http://a:99999/",      "http://a:8o/",   "http://a:-1/",         "http://a/%zz",
          "http://a/%4",          "http://a/100%",  "http://a/caf\xC3\xA9", "1http://a/",
          "http://[::1/",         "http://a/#b#c",  "http://a/<x>",         "http://a@b@c/",
          " http://a/",           "http://a/%4?x",  "http://a/%?x",         "http://a/x%4#y",
          "http://a/?%4#y",       "http://a/?x%#y", "http://a/?x%zz"}) {
        EXPECT_FALSE(URL::parse(bad)) << bad;
    }
}

TEST(URL, AcceptsExactlyTheBytesTheRFCAllowsInPathsQueriesAndFragments) {
    // Unreserved, sub-delimiters, ":@/?" and the "#" that starts a fragment.
    const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                "-._~!$&'()*+,;=:@/?#";
    // The counter is an int because a byte-wide one would wrap after 255 and never end the loop.
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // "%" is not in the list: alone at the end of the text it is an unfinished escape, so it
        // must fail like any forbidden byte.
        const bool expected = allowed.find(c) != std::string::npos;
        for (const std::string prefix : {"http://a/x", "http://a/?x", "http://a/#x?"}) {
            // "#" is allowed once, to open the fragment; a second one inside the fragment is an
            // error, so this pair is left out.
            if (prefix.find('#') != std::string::npos && c == '#') continue;
            EXPECT_EQ(URL::parse(prefix + c).has_value(), expected) << prefix << " byte " << byte;
        }
    }
}

TEST(URL, SplitsPathComponentsAndQueryItemsDecoded) {
    // The path has an empty segment, an escaped slash and a trailing slash; the query has an empty
    // item, a plus, a name without a value and a value containing "=".
    auto url = URL::parse("http://h/a//b%2Fc/%C3%A9t%C3%A9/?x=1&&y=%C3%A9+z&flag&k=a=b");
    ASSERT_TRUE(url);
    // Splitting comes before decoding, so "b%2Fc" stays one component, "b/c". The root counts as a
    // component, while empty segments do not.
    EXPECT_EQ(url->pathComponents(), (std::vector<std::string>{"/", "a", "b/c", "été"}));
    EXPECT_EQ(url->lastPathComponent(), "été");
    using Items = std::vector<std::pair<std::string, std::string>>;
    // "+" stays a plus and is not read as a space. Each item splits at its first "=", which leaves
    // "a=b" as the value of k.
    EXPECT_EQ(url->queryItems(), (Items{{"x", "1"}, {"y", "é+z"}, {"flag", ""}, {"k", "a=b"}}));

    EXPECT_EQ(URL::parse("http://h/")->pathComponents(), (std::vector<std::string>{"/"}));
    EXPECT_EQ(URL::parse("http://h")->lastPathComponent(), "");
    // A decoded slash at the end is part of the name, not a trailing separator.
    EXPECT_EQ(URL::parse("http://h/a%2F")->path(), "/a/");
}

TEST(URL, PercentEncodesEverythingButUnreservedCharacters) {
    // Text is escaped byte by byte with uppercase hex digits, so é, two bytes in UTF-8, becomes
    // %C3%A9. Dots are unreserved, so ".." passes through unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"AZaz09-._~", "AZaz09-._~"},
        {"a/b?c#d", "a%2Fb%3Fc%23d"},
        {"100% sure", "100%25%20sure"},
        {"a+b&c=d", "a%2Bb%26c%3Dd"},
        {"..", ".."},
        {"café", "caf%C3%A9"},
        {"日本", "%E6%97%A5%E6%9C%AC"},
        {"\x7f\n", "%7F%0A"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(URL::percentEncodePathSegment(plain), encoded) << plain;
        EXPECT_EQ(URL::percentEncodeQueryValue(plain), encoded) << plain;
        EXPECT_EQ(URL::percentDecode(encoded), plain) << encoded;
    }
}

TEST(URL, DecodingLeavesBrokenEscapesAndNonUTF8Alone) {
    // "%zz" has no hex digits and "%4" lacks one, so both stay, while the %41 between them still
    // decodes to A.
    EXPECT_EQ(URL::percentDecode("%zz%41%4"), "%zzA%4");
    EXPECT_EQ(URL::percentDecode("a+b"), "a+b");
    EXPECT_EQ(URL::percentDecode("%c3%a9"), "é");
    // 0xFF never occurs in UTF-8. The whole text is then left as it was, including the %41 that
    // would decode by itself.
    EXPECT_EQ(URL::percentDecode("%FF%41"), "%FF%41");
}

TEST(URL, ResolvesReferencesAsRFC3986Does) {
    auto base = URL::parse("http://a/b/c/d;p?q");
    ASSERT_TRUE(base);
    // A relative path replaces what follows the last slash of the base path: "../g" becomes
    // "/b/c/../g" and then "/b/g". Steps above the root are dropped, so "../../../g" gives "/g".
    // "?y" keeps the base path, "#s" keeps its query too, and dots inside a query or fragment are
    // not path segments.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/../h", "http://a/b/c/h"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
    };
    for (const auto& [reference, expected] : cases) {
        auto resolved = base->resolve(reference);
        ASSERT_TRUE(resolved) << reference;
        EXPECT_EQ(resolved->absoluteString(), expected) << reference;
    }
    // A reference that is not valid URL text gives no result.
    EXPECT_FALSE(base->resolve("a b"));
    // The base has a host but an empty path, so a slash must be put in; otherwise the name would
    // run into the port.
    EXPECT_EQ(URL::parse("http://a:8080")->resolve("x")->absoluteString(), "http://a:8080/x");
}

TEST(URL, ResolvedPathsNeverReadBackAsAnAuthorityOrAScheme) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"http://a/b", "a:/..//b:x", "a:/.//b:x"},
        {"http://a/b", "a:/..//b", "a:/.//b"},
        {"a:c", "/..//b", "a:/.//b"},
        {"x", "./b:c", "./b:c"},
        {"http://a/b", "g:h", "g:h"},
    };
    for (const auto& [base, reference, expected] : cases) {
        auto resolved = URL::parse(base)->resolve(reference);
        ASSERT_TRUE(resolved) << reference;
        EXPECT_EQ(resolved->absoluteString(), expected) << reference;
        // Reading the text back shows that the scheme, host and path mean the same after a round
        // trip.
        auto reparsed = URL::parse(resolved->absoluteString());
        ASSERT_TRUE(reparsed) << expected;
        EXPECT_EQ(reparsed->scheme(), resolved->scheme()) << expected;
        EXPECT_EQ(reparsed->host(), resolved->host()) << expected;
        EXPECT_EQ(reparsed->percentEncodedPath(), resolved->percentEncodedPath()) << expected;
    }
}

namespace {

// Every part a URL answers, so two URLs can be compared part by part.
auto partsOf(const URL& url) {
    // The parts wrapped in std::string are copied, so they stay valid whatever happens to the URL
    // afterwards.
    return std::make_tuple(std::string(url.scheme()), std::string(url.host()),
                           std::string(url.normalizedHost()), url.port(),
                           std::string(url.percentEncodedPath()), std::string(url.query()),
                           std::string(url.fragment()), url.absoluteString());
}

} // namespace

// A resolved or copied URL reads its parts from its own text: they match a fresh parse of it.
TEST(URL, ResolvedCopiedAndMovedURLsKeepTheirParts) {
    // The rows vary which parts come from the base and which from the reference, so the parts sit
    // at different places in the new text. "//@0x7f.1:81/b?" also brings empty user info, a host
    // whose normalized form differs from its text, and an empty query.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://user:pw@[::1]:8080/a/b?q#f", "../c?x#y"},
        {"http://user:pw@[::1]:8080/a/b?q#f", "#y"},
        {"http://user:pw@[::1]:8080/a/b?q#f", ""},
        {"https://Example.COM/a/", "//@0x7f.1:81/b?"},
        {"https://Example.COM/a/", "c#"},
        {"quovana:///PROFILE/prof_1", "prof_2"},
        {"mailto:a@example.com", "b@example.com"},
        {"https://a", "?q"},
        {"relative/path", "../x?y#z"},
    };
    for (const auto& [base, reference] : cases) {
        auto resolved = URL::parse(base)->resolve(reference);
        ASSERT_TRUE(resolved) << base << " + " << reference;
        auto reparsed = URL::parse(resolved->absoluteString());
        ASSERT_TRUE(reparsed) << resolved->absoluteString();
        EXPECT_EQ(partsOf(*resolved), partsOf(*reparsed)) << base << " + " << reference;

        // The source lives on the heap so that it can be destroyed before the checks: a copy or
        // moved URL still pointing into it would then read freed memory. The copy is made first
        // because moving may empty the source.
        auto source = std::make_unique<URL>(*resolved);
        URL copy = *source;
        URL moved = std::move(*source);
        source.reset();
        EXPECT_EQ(partsOf(copy), partsOf(*reparsed)) << resolved->absoluteString();
        EXPECT_EQ(partsOf(moved), partsOf(*reparsed)) << resolved->absoluteString();
        // Assignment replaces parts the target already holds, a path that construction does not
        // exercise.
        copy = moved;
        EXPECT_EQ(partsOf(copy), partsOf(*reparsed)) << resolved->absoluteString();
    }
    auto file = URL::fileURL("/tmp/a b/c");
    EXPECT_EQ(partsOf(file), partsOf(*URL::parse(file.absoluteString())));
}

TEST(URL, NormalizedHostIsTheMachineAConnectionReaches) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://Example.COM/", "example.com"},
        {"http://2130706433/", "127.0.0.1"},
        {"http://127.1/", "127.0.0.1"},
        {"http://127.0.1/", "127.0.0.1"},
        {"http://0x7f.0.0.1/", "127.0.0.1"},
        {"http://0x7F000001/", "127.0.0.1"},
        {"http://0177.0.0.1/", "127.0.0.1"},
        {"http://0/", "0.0.0.0"},
        {"http://0x/", "0.0.0.0"},
        {"http://1.2.3/", "1.2.0.3"},
        {"http://%31%32%37.0.0.1/", "127.0.0.1"},
        {"http://loc%61lhost/", "localhost"},
        {"http://caf%C3%A9.test/", "caf\xC3\xA9.test"},
        {"http://[::0]/", "::"},
        {"http://[0:0:0:0:0:0:0:1]/", "::1"},
        {"http://[FE80::1%25eth0]/", "fe80::1%eth0"},
        {"http://127.0.0.1.example.test/", "127.0.0.1.example.test"},
        {"http://1.2.3.example/", "1.2.3.example"},
        {"mailto:someone@example.com", ""},
    };
    for (const auto& [text, host] : cases) {
        auto url = URL::parse(text);
        ASSERT_TRUE(url) << text;
        EXPECT_EQ(url->normalizedHost(), host) << text;
    }
    // The normalized host has to be right whether the reference brings the host or the base
    // supplies it.
    EXPECT_EQ(URL::parse("http://a/")->resolve("//0x7f.1/x")->normalizedHost(), "127.0.0.1");
    EXPECT_EQ(URL::parse("http://0x7f.1/")->resolve("x")->normalizedHost(), "127.0.0.1");
}

// A host taken as already normalized skips normalize(), so it must be one normalize() keeps.
TEST(URL, HostsTakenAsNormalizedAreThoseNormalizingKeeps) {
    // False does not mean the host is invalid, only that it must go through normalize():
    // "loc%61lhost" is one such host. A last label that starts with a digit is turned down because
    // it may be an IPv4 number, as "0x1f" is.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"media.example.com", true},
        {"example.com.", true},
        {"a-b.c0", true},
        {"localhost", true},
        {"1.2.3.example", true},
        {"x.9c", false},
        {"127.0.0.1", false},
        {"2130706433", false},
        {"a.0x1f", false},
        {"a.0x", false},
        {"127.0.0.1.", false},
        {"Example.com", false},
        {"loc%61lhost", false},
        {"a_b.example", false},
        {"", false},
        {".", false},
    };
    for (const auto& [host, taken] : cases) {
        EXPECT_EQ(platform::URLHost::isNormalizedName(host, false), taken) << host;
        const auto normalized = platform::URLHost::normalize(host, false);
        // The rule runs one way only: a host that is taken must come out unchanged, but one that
        // is not taken may also come out unchanged.
        if (taken) {
            EXPECT_EQ(normalized, host) << host;
        }
        const auto url = URL::parse("http://" + host + "/x");
        // Parsing accepts a host exactly when normalize() gives a value. Stopping here on a
        // mismatch also keeps the dereference below valid.
        ASSERT_EQ(url.has_value(), normalized.has_value()) << host;
        if (url) {
            EXPECT_EQ(url->normalizedHost(), *normalized) << host;
        }
    }
    EXPECT_FALSE(platform::URLHost::isNormalizedName("abc", true));
}

TEST(URL, RefusesHostsThatNameNoMachine) {
    // 256 does not fit a byte and 4294967296 is 2^32, one past the last address. 0x100 in fourth
    // place is 256 again, and 08 is not octal. %2F, %40, %00 and %20 decode to characters a host
    // may not contain, and %C3 to unfinished UTF-8. The last two have a second "::" and an empty
    // zone.
    for (const char* bad :
         {"http://256.0.0.1/", "http://1.2.3.4.5/", "http://4294967296/", "http://127.0.0.1./",
          "http://1.2.3.0x100/", "http://08.0.0.1/", "http://a%2Fb/", "http://a%40b/",
          "http://a%00b/", "http://a%20b/", "http://%C3/", "http://a%25b/", "http://[v1.abc]/",
          "http://[1::2::3]/", "http://[::1%25]/"}) {
        EXPECT_FALSE(URL::parse(bad)) << bad;
    }
}

TEST(URL, FileURLsEncodeThePathAndReadBack) {
    // "#" must be escaped, or the rest of the name would become a fragment, while the slashes stay
    // as separators.
    auto url = URL::fileURL("/tmp/a b/été#1.txt");
    EXPECT_EQ(url.absoluteString(), "file:///tmp/a%20b/%C3%A9t%C3%A9%231.txt");
    EXPECT_TRUE(url.isFileURL());
    EXPECT_EQ(url.path(), "/tmp/a b/été#1.txt");
    EXPECT_EQ(url.lastPathComponent(), "été#1.txt");
    EXPECT_EQ(URL::parse(url.absoluteString()), url);
    EXPECT_FALSE(URL::parse("https://a/")->isFileURL());
    // The scheme is matched whatever its case.
    EXPECT_TRUE(URL::parse("FILE:///x")->isFileURL());
    // A relative path is made absolute, since a file URL has no base to resolve it against.
    EXPECT_TRUE(URL::fileURL("relative.txt").path().starts_with("/"));
}

TEST(URL, EqualityComparesTheWholeText) {
    EXPECT_EQ(URL::parse("http://a/b"), URL::parse("http://a/b"));
    EXPECT_NE(URL::parse("http://a/b"), URL::parse("http://a/b/"));
    // Both paths decode to "/A", yet the URLs differ because equality does not decode escapes.
    EXPECT_NE(URL::parse("http://a/%41"), URL::parse("http://a/A"));
}
