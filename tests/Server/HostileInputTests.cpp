/*
 * Sends malformed, oversized and mislabelled input to the running sample server and checks that it
 * is refused with the expected answer. Refusals show at two levels, the HTTP status and the code
 * inside the JSON envelope, and many arrive as HTTP 200 with an error code, so a status check
 * alone would miss them. Several tests also send a nearby valid input that must succeed, which
 * ties the refusal to the one thing that differs. The API tests act as a signed-in member, while
 * the picture paths are fetched by URL alone.
 */
#include "Platform/Foundation/Digest.h"
#include "Server/Media/PictureGenerator.h"
#include "tests/Server/ServerTestFixture.h"
#include "tests/support/BlackPNG.h"

#include "Platform/Foundation/JSON.h"

namespace qvtest {
namespace {

using platform::HTTPMethod;
using HostileInput = ServerTestFixture;

// One request and the two answers expected of it. `status` is the HTTP status and `code` the
// envelope's: an unknown path gives 404 with NOT_FOUND, an unknown id 200 with the same code.
struct HostileCase {
    std::string name;
    HTTPMethod method;
    // Already percent-encoded, query string included.
    std::string path;
    std::string body;
    int status;
    std::string code;
};

TEST_F(HostileInput, MalformedRequestsGetTheApisErrorAnswer) {
    auto client = signedIn(0);
    // Far smaller than the 10 MiB body refused with 413 further down, so this text meets the
    // parameter check and gets 200 with INVALID_PARAMETER.
    const std::string longText(20000, 'x');
    // The rows share one session and run in order. The phone confirmation expects CODE_EXPIRED
    // because the only validation before it, for "call-me", is itself refused. Some values matter
    // for how they decode: %2F is a slash, %00 a NUL, and %FF%FE are bytes that UTF-8 never uses.
    // The 64-bit row sends 99999999999999999999, above the unsigned maximum of
    // 18446744073709551615.
    const std::vector<HostileCase> cases = {
        {"traversal out of an id", HTTPMethod::GET, "news/..%2F..%2Fetc%2Fpasswd/", "", 404,
         "NOT_FOUND"},
        {"a dot-dot id", HTTPMethod::GET, "news/%2E%2E/", "", 200, "INVALID_ID"},
        {"an id with a NUL", HTTPMethod::GET, "news/news_0001%00/", "", 200, "INVALID_ID"},
        {"SQL in an id", HTTPMethod::DELETE, "bookmarks/x'%20OR%20'1'='1/", "", 200, "INVALID_ID"},
        {"an unknown path", HTTPMethod::GET, "nothing/here/", "", 404, "NOT_FOUND"},
        {"an unknown id", HTTPMethod::GET, "news/news_9999/", "", 200, "NOT_FOUND"},
        {"an id of another kind", HTTPMethod::GET, "news/event_0001/", "", 200, "NOT_FOUND"},
        {"text that is not UTF-8", HTTPMethod::POST, "data/news_0001/flag/", "comment=%FF%FE", 200,
         "INVALID_PARAMETER"},
        {"text that is too long", HTTPMethod::POST, "data/news_0001/flag/", "comment=" + longText,
         200, "INVALID_PARAMETER"},
        {"a limit that is no number", HTTPMethod::GET, "bookmarks/?limit=abc", "", 200,
         "INVALID_PARAMETER"},
        {"a negative limit", HTTPMethod::GET, "notifications/?limit=-1", "", 200,
         "INVALID_PARAMETER"},
        {"a limit beyond 64 bits", HTTPMethod::GET, "contacts/?limit=99999999999999999999", "", 200,
         "INVALID_PARAMETER"},
        {"a negative sequence number", HTTPMethod::GET, "stream/summary/?seq_num=-5", "", 200,
         "INVALID_PARAMETER"},
        {"a chat cursor that is no number", HTTPMethod::GET, "messenger/list2/?from=yesterday", "",
         200, "INVALID_PARAMETER"},
        {"a filter of no kind", HTTPMethod::GET, "search/?q=a&filters=SECRET", "", 200,
         "INVALID_PARAMETER"},
        {"a bookmark of the wrong kind", HTTPMethod::POST, "bookmarks/",
         "item_type=NEWS&item_id=event_0001", 200, "NOT_FOUND"},
        {"an unknown setting", HTTPMethod::PUT, "settings/LS-EVERYTHING/?value=1", "", 200,
         "NOT_FOUND"},
        {"a value the setting does not take", HTTPMethod::PUT, "settings/LS-SOUND/?value=2", "",
         200, "INVALID_PARAMETER"},
        {"an unknown tag", HTTPMethod::POST, "profile/tags/", "tags=healthcare,../../x", 200,
         "INVALID_PARAMETER"},
        {"a chat with a stranger", HTTPMethod::POST, "messenger/chat/", "profile_id=prof_nobody",
         200, "NOT_A_MEMBER"},
        {"a group of unknown people", HTTPMethod::POST, "messenger/group/", "members=prof_a,prof_b",
         200, "NOT_A_MEMBER"},
        {"a message too long", HTTPMethod::POST, "messenger/publish/",
         "identifier=chat_x&local_uuid=L&message=" + std::string(5000, 'm'), 200,
         "INVALID_PARAMETER"},
        {"a phone number of letters", HTTPMethod::POST, "settings/phone/validate/",
         "phone_number=call-me", 200, "INVALID_PARAMETER"},
        {"a confirmation never asked for", HTTPMethod::POST, "settings/phone/confirm/",
         "phone_number=%2B15550100123&code=123456", 200, "CODE_EXPIRED"},
        {"a wrong current password", HTTPMethod::POST, "settings/password/",
         "old_password=guess&new_password=Whatever-123", 200, "WRONG_PASSWORD"},
        {"a contacts approval of no digest", HTTPMethod::POST, "contacts/request-approval/",
         "fileHash=abc&count=1&fileSize=10&actionType=POST", 200, "INVALID_PARAMETER"},
        {"a contacts approval too large", HTTPMethod::POST, "contacts/request-approval/",
         "fileHash=" + std::string(32, 'a') + "&count=1&fileSize=900000000&actionType=POST", 200,
         "FILE_TOO_LARGE"},
    };
    // Only EXPECT is used here, so one wrong answer does not hide the rows after it; the trace
    // names the row that failed.
    for (const auto& hostile : cases) {
        SCOPED_TRACE(hostile.name);
        auto response = send(hostile.method, hostile.path, hostile.body, client->token());
        EXPECT_EQ(response.statusCode, hostile.status);
        EXPECT_EQ(statusCode(response), hostile.code);
    }
    // Nothing above reached the database as SQL: the members are all there.
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                              "email=" + member(1).email + "&password=" + member(1).password)),
              "SUCCESS");
}

TEST_F(HostileInput, SearchTextIsMatchedAsText) {
    auto client = signedIn(0);
    // %25 decodes to a percent sign, which like the underscore is a wildcard in SQL's LIKE. Taken
    // as a pattern, either would match members' profiles, so an empty result shows it was compared
    // literally. The third decodes to a quote followed by OR 1=1 and a DROP TABLE.
    for (const std::string query :
         {"%25", "_", "'%20OR%201%3D1%3B%20DROP%20TABLE%20members%3B--"}) {
        SCOPED_TRACE(query);
        auto response =
            send(HTTPMethod::GET, "search/?q=" + query + "&filters=PROFILE", "", client->token());
        // Asserted before the body is parsed, since only a successful answer is expected to carry
        // a result list.
        ASSERT_EQ(statusCode(response), "SUCCESS");
        EXPECT_TRUE(nlohmann::json::parse(response.body)["result"].empty());
    }
}

TEST_F(HostileInput, BodiesBeyondTheLimitsAreRefusedWithTheEnvelope) {
    auto client = signedIn(0);
    auto huge = send(HTTPMethod::POST, "data/news_0001/flag/",
                     "comment=" + std::string(10 * 1024 * 1024, 'x'), client->token());
    EXPECT_EQ(huge.statusCode, 413);
    EXPECT_EQ(statusCode(huge), "FILE_TOO_LARGE");

    // The declared boundary, "elsewhere", does not occur in the body, which opens with "--nope",
    // so no part can be found. This is refused with HTTP 400, not with an error code under 200.
    auto broken =
        send(HTTPMethod::POST, "wizard/QVSUW_STEP_0700_PICTURE/", "--nope\r\nthis is not a part",
             client->token(), "multipart/form-data; boundary=elsewhere");
    EXPECT_EQ(broken.statusCode, 400);
    EXPECT_EQ(statusCode(broken), "BAD_REQUEST");

    // The file name and content type claim a PNG whatever the bytes are, so the different answers
    // below come from the content alone.
    auto picture = [&](std::string bytes) {
        platform::MultipartForm form;
        form.appendField("miniBio", "Hello");
        form.appendData("profilePicture", std::move(bytes), "image.png", "image/png");
        return sendMultipart(HTTPMethod::POST, "wizard/QVSUW_STEP_0700_PICTURE/", std::move(form),
                             client->token());
    };
    // The same picture is sent padded with 5 MiB of zeros and then as it is; only the padding
    // makes it too large.
    std::string png = *server::PictureGenerator::png("avatar", "big");
    EXPECT_EQ(statusCode(picture(png + std::string(5 * 1024 * 1024, '\0'))), "FILE_TOO_LARGE");
    EXPECT_EQ(statusCode(picture("GIF89a not a png")), "INVALID_PARAMETER");
    EXPECT_EQ(statusCode(picture(png)), "SUCCESS");
    // Probe: an 8 KB picture of 16384 x 4096 pixels, 256 MB once decoded; the header was
    // checked for its form only. Now its size is: past 2048 pixels a side or 2 megapixels.
    const auto bomb = blackPNG(16384, 4096);
    // Keeps the file itself small, so its refusal below cannot come from the limit on uploaded
    // bytes.
    EXPECT_LT(bomb.size(), 16u * 1024);
    // Each limit is crossed on its own: 2049 x 16 is too wide with only 32784 pixels, 16 x 2049
    // too tall, and 2048 x 1025 has 2099200 pixels with both sides allowed. 2048 x 1024 is exactly
    // 2097152 pixels and must pass.
    for (const auto& [size, code] :
         std::vector<std::pair<std::pair<uint32_t, uint32_t>, const char*>>{
             {{16384, 4096}, "INVALID_PARAMETER"},
             {{2049, 16}, "INVALID_PARAMETER"},
             {{16, 2049}, "INVALID_PARAMETER"},
             {{2048, 1025}, "INVALID_PARAMETER"},
             {{2048, 1024}, "SUCCESS"},
         })
        EXPECT_EQ(statusCode(picture(blackPNG(size.first, size.second))), code)
            << size.first << " x " << size.second;

    // Probe: the header of a 1448 x 1448 picture with no image data was taken and served. Now a
    // picture is decoded before it is kept: without its data, or cut short, it is refused.
    std::string headerOnly = blackPNG(1448, 1448);
    // A PNG chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum. The search
    // finds the type, so the chunk starts four bytes earlier.
    const size_t data = headerOnly.find("IDAT") - 4;
    // The length is big-endian: bytes 0, 0, 1, 2 give 258. Without the cast to unsigned char, a
    // byte of 0x80 or more could be sign-extended and spoil the higher bits.
    const auto dataLength = [&] {
        uint32_t length = 0;
        for (size_t i = 0; i < 4; ++i)
            length = (length << 8) | static_cast<unsigned char>(headerOnly[data + i]);
        return length;
    }();
    // The 12 covers length, type and checksum, so the chunk goes as a whole and its neighbours
    // stay intact. At 1448 x 1448 the picture has 2096704 pixels, just inside the size limit, so
    // the refusal must come from the absent data.
    headerOnly.erase(data, 12 + size_t(dataLength));
    // The closing IEND chunk takes 12 bytes, so dropping 20 also cuts into the chunk before it.
    const std::string whole = blackPNG(64, 64);
    for (const auto& [name, bytes] : std::vector<std::pair<const char*, std::string>>{
             {"no image data", headerOnly}, {"cut short", whole.substr(0, whole.size() - 20)}}) {
        EXPECT_EQ(statusCode(picture(bytes)), "INVALID_PARAMETER") << name;
        // The same bytes go in as an avatar too, because the profile form is a second way to
        // upload a picture and must refuse them as well.
        auto general = sendMultipart(
            HTTPMethod::PUT, "profile/general/",
            [&] {
                platform::MultipartForm form;
                form.appendData("avatar", bytes, "avatar.png", "image/png");
                return form;
            }(),
            client->token());
        EXPECT_EQ(statusCode(general), "INVALID_PARAMETER") << name;
    }
    // The uncut picture is accepted, so the refusal above was due to the cut.
    EXPECT_EQ(statusCode(picture(whole)), "SUCCESS");

    // Both the name and the content type say zip; only the content shows otherwise.
    platform::MultipartForm log;
    log.appendData("logFile", "plain text, not an archive", "log.zip", "application/zip");
    EXPECT_EQ(statusCode(sendMultipart(HTTPMethod::POST, "settings/log/", std::move(log),
                                       client->token())),
              "INVALID_PARAMETER");
}

TEST_F(HostileInput, AContactsUploadMustBeTheApprovedFileAndIsUsedOnce) {
    auto client = signedIn(0);
    // Three entries, matching the count sent for approval: text that is not base64, base64 of an
    // empty JSON object, and a number where a string belongs.
    std::string file = "{\"contacts\":[\"not base64!\",\"e30=\",42]}";
    std::string hash = platform::Digest::hexDigest(platform::DigestAlgorithm::MD5, file);
    auto approval = nlohmann::json::parse(send(HTTPMethod::POST, "contacts/request-approval/",
                                               "fileHash=" + hash + "&count=3&fileSize=" +
                                                   std::to_string(file.size()) + "&actionType=POST",
                                               client->token())
                                              .body)["approval"];
    // The form states the approved hash whatever the content is, so a swapped file can only be
    // noticed from the content received.
    auto upload = [&](const std::string& content) {
        platform::MultipartForm form;
        form.appendField("approvalId", approval["approvalId"].get<std::string>());
        form.appendField("fileHash", hash);
        form.appendField("fileFormat", "IOSRAW");
        form.appendData("fileContent", content, "contacts.json", "application/json");
        return statusCode(
            sendMultipart(HTTPMethod::POST, "contacts/", std::move(form), client->token()));
    };
    // One added space changes both the length and the MD5. The order of the three uploads matters:
    // this mismatch must leave the approval usable for the next one.
    EXPECT_EQ(upload(file + " "), "FILE_MISMATCH");
    // Entries that cannot be read are skipped; the upload itself is kept.
    EXPECT_EQ(upload(file), "SUCCESS");
    // The identical upload now fails because the successful one used up the approval.
    EXPECT_EQ(upload(file), "APPROVAL_INVALID");
}

TEST_F(HostileInput, PicturePathsNameOnlyPictures) {
    // The paths try to climb out of the media folders with plain and encoded dots, ask for another
    // extension or an unknown folder, and name an upload that is not served. All must look alike
    // from outside: a plain 404.
    for (const std::string path :
         {"/media/uploads/../quovana-server.sqlite",
          "/media/uploads/%2E%2E%2Fquovana-server.sqlite", "/media/avatar/..%2F..%2Fx.png",
          "/media/avatar/x.jpg", "/media/secrets/x.png", "/media/uploads/0123.png"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(fetch(sampleServer->origin() + path).statusCode, 404);
    }
    // A real avatar is served from the same route, so the 404s above do not just mean that
    // pictures are unavailable.
    EXPECT_EQ(fetch(sampleServer->origin() + "/media/avatar/prof_qvconcierge.png").statusCode, 200);
}

} // namespace
} // namespace qvtest
