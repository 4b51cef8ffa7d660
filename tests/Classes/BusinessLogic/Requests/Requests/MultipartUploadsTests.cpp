/*
 * Checks the multipart bodies that four upload requests put on the wire. A table pairs a deferred
 * request maker with the text fields and the optional file part expected from it; the test
 * performs one request per row against the loopback server and compares what was recorded. Rows
 * with and without a payload sit side by side, so a missing picture or an unreadable file must
 * drop the file part while the text fields still go out.
 */
#include "Classes/BusinessLogic/Requests/Requests/Contacts/QVContactsUploadRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Logs/QVLogsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Profile/QVUpdateProfileRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Wizard/QVWizardProfileImageRequest.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/Requests/EndpointRowTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace qvtest {
namespace {

class MultipartUploads : public RequestTestFixture {
protected:
    MultipartUploads() {
        // The wildcard routes accept whatever path an upload uses, so the rows need not agree on
        // verb or endpoint and the test judges the body alone.
        server.route("POST", "/*", 200, envelope(true));
        server.route("PUT", "/*", 200, envelope(true));
    }

    // Bytes no text field could carry: a NUL, a CR LF and a would-be boundary line.
    static std::string binary(const std::string& prefix) {
        // The array keeps its length known. Building the string from a plain pointer would stop at
        // the leading NUL, while sizeof minus the terminator keeps all 16 bytes.
        static constexpr char kBytes[] = "\0\r\n--boundary\r\n\xff";
        return prefix + std::string(kBytes, sizeof kBytes - 1);
    }
};

struct UploadCase {
    std::string row;
    EndpointMaker make;
    std::map<std::string, std::string> fields;
    // The file part expected; none when the upload goes out without one.
    std::optional<LoopbackServer::File> file;
};

TEST_F(MultipartUploads, EachUploadSendsItsFieldsAndItsFilePartOnlyWhenThereIsOne) {
    const std::string png = binary("\x89PNG");
    const std::string zip = binary("PK\x03\x04");
    const std::string contacts = R"([{"name":"Ada","phones":["+447700900123"]}])";
    auto contactsFile = folder() / "contacts-export.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a request reads the file.
    std::ofstream(contactsFile, std::ios::binary) << contacts;
    auto missingFile = folder() / "missing.json";

    // The inner lambda copies its argument because the maker runs later, in the loop, when this
    // call's parameter is gone.
    auto wizardImage = [](std::optional<std::string> data) {
        return makeRow<QVWizardProfileImageRequest>([=](auto& p) {
            p.biography = "Credit investor";
            p.imageData = data;
        });
    };
    auto profile = [](std::optional<std::string> data) {
        return makeRow<QVUpdateProfileRequest>([=](auto& p) {
            p.professionalHeadline = "CIO at Acme";
            p.imageData = data;
        });
    };
    auto contactsUpload = [](std::filesystem::path file) {
        return makeRow<QVContactsUploadRequest>([=](auto& p) {
            p.approvalId = "ap-1";
            p.fileURL = file;
        });
    };
    // The contacts row writes contacts-export.json on disk but expects contacts.json in the part,
    // so the name sent must not follow the local file's name.
    const std::vector<UploadCase> cases = {
        {"wizard picture",
         wizardImage(png),
         {{"miniBio", "Credit investor"}},
         LoopbackServer::File{"profilePicture", "image.png", "image/png", png}},
        {"wizard without picture",
         wizardImage(std::nullopt),
         {{"miniBio", "Credit investor"}},
         std::nullopt},
        {"profile with picture",
         profile(png),
         {{"professional_headline", "CIO at Acme"}},
         LoopbackServer::File{"avatar", "image.png", "image/png", png}},
        {"profile without picture",
         profile(std::nullopt),
         {{"professional_headline", "CIO at Acme"}},
         std::nullopt},
        {"log archive",
         makeRow<QVLogsRequest>([=](auto& p) {
             p.fileName = "qv_log_2024.zip";
             p.fileData = zip;
         }),
         {},
         LoopbackServer::File{"logFile", "qv_log_2024.zip", "application/zip", zip}},
        {"contacts file",
         contactsUpload(contactsFile),
         {{"approvalId", "ap-1"}},
         LoopbackServer::File{"fileContent", "contacts.json", "application/json", contacts}},
        {"contacts file unreadable",
         contactsUpload(missingFile),
         {{"approvalId", "ap-1"}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The server's count grows across rows, so each row measures against its own starting
        // point.
        size_t sent = server.requestCount();
        auto outcome = performAndWait(c.make(*requestCreator));
        EXPECT_FALSE(outcome->error);
        ASSERT_EQ(server.requestCount(), sent + 1);
        auto recorded = *server.lastRequest();
        EXPECT_TRUE(recorded.header("content-type").starts_with("multipart/form-data"));
        // Whole maps are compared, so an unexpected extra field fails too; the log archive row
        // demands no text fields at all.
        EXPECT_EQ(recorded.fields, c.fields);
        // Stopping here on a wrong count keeps the index below in range, and for rows without a
        // file it proves that not even an empty part was sent.
        ASSERT_EQ(recorded.files.size(), c.file ? 1u : 0u);
        if (!c.file) continue;
        EXPECT_EQ(recorded.files[0].name, c.file->name);
        EXPECT_EQ(recorded.files[0].fileName, c.file->fileName);
        EXPECT_EQ(recorded.files[0].contentType, c.file->contentType);
        EXPECT_EQ(recorded.files[0].content, c.file->content);
    }
}

} // namespace
} // namespace qvtest
