/*
 * Checks what outlives a restart of the sample server. The first test changes one thing of each
 * kind over HTTP, restarts the server, and reads everything back with the token issued before. The
 * second reads the sign-in sheet from the data folder, signs in with each of its lines, and checks
 * that a restart leaves the file as it was.
 */
#include "tests/Server/ServerTestFixture.h"

#include "Platform/Foundation/JSON.h"
#include "Server/Content/SampleSeeder.h"

#include <fstream>
#include <sstream>
#include <sys/stat.h>

namespace qvtest {
namespace {

using platform::HTTPMethod;
using Restart = ServerTestFixture;

// Text that is not JSON gives a discarded value instead of an exception.
nlohmann::json body(const platform::HTTPResponse& response) {
    return nlohmann::json::parse(response.body, nullptr, false);
}

TEST_F(Restart, StateSurvivesARestartAndTheSampleWorldIsMadeOnce) {
    auto liora = signedIn(0, "liora");
    std::string token = liora->token();
    // Sends with the first member's token, expects success and hands back the parsed body. A
    // failed check names its path but does not stop the test.
    auto sends = [&](HTTPMethod method, const std::string& path, const std::string& form = "") {
        auto response = send(method, path, form, token);
        EXPECT_EQ(statusCode(response), "SUCCESS") << path;
        return body(response);
    };

    // Each change from here to the restart has its counterpart after it, so a new kind of stored
    // state needs a line in both halves.
    sends(HTTPMethod::POST, "bookmarks/", "item_type=JOB&item_id=job_0007");
    sends(HTTPMethod::PUT, "settings/LS-NOTIFICATION/?value=0");
    sends(HTTPMethod::POST, "data/news_0001/flag/", "comment=Old%20news");
    sends(HTTPMethod::POST, "events/event_0002/rsvp/");
    sends(HTTPMethod::POST, "profile/tags/", "tags=healthcare");
    auto chat = sends(HTTPMethod::POST, "messenger/group/",
                      "group_title=Kept&members=" + member(1).profileID);
    std::string chatID = chat["chat"]["chatId"].get<std::string>();
    sends(HTTPMethod::POST, "messenger/publish/",
          "identifier=" + chatID + "&local_uuid=L-9&message=Still%20here%3F");
    // The identifier is taken from the list, not fixed. The same record must come first again
    // after the restart, now marked as read.
    auto records = sends(HTTPMethod::GET, "notifications/?limit=1")["records"];
    std::string readID = records[0]["id"].get<std::string>();
    sends(HTTPMethod::PUT, "notifications/" + readID + "/");
    // A sign-up left half done: the name and seniority steps come before the restart and the
    // education step after it, with the same token. The next step is named correctly only if the
    // server remembers how far this newcomer had got.
    auto wizard = body(send(HTTPMethod::POST, "wizard/QVSUW_STEP0200_NAME/",
                            "email=new%40newcomers.example&firstName=Oriel&lastName=Fenmark&"
                            "password=Quiet-Lantern-33"));
    std::string newToken = wizard["wizardData"]["token"].get<std::string>();
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "wizard/QVSUW_STEP_0300_SENIORITY/",
                              "roleCode=QVROLE_0300_STUDENT", newToken)),
              "SUCCESS");
    // Counted after the newcomer's sign-up, so that sign-up cannot account for a difference later
    // on.
    size_t membersBefore =
        body(send(HTTPMethod::GET, "contacts/?limit=100", "", token))["contacts"].size();

    restartServer();

    // The sessions, and what each member did, are still there.
    auto bookmarks = sends(HTTPMethod::GET, "bookmarks/?filter=JOB");
    ASSERT_FALSE(bookmarks["items"].empty());
    EXPECT_EQ(bookmarks["items"][0]["unique_id"], "job_0007") << "the newest bookmark comes first";
    auto settings = sends(HTTPMethod::GET, "settings/")["settings"]["LS"]["settings"];
    EXPECT_EQ(settings[0]["code"], "LS-NOTIFICATION");
    // Sent as value=0 in the query, it comes back as a JSON false.
    EXPECT_EQ(settings[0]["value"], false);
    // The item flagged before the restart must still be missing from every block.
    auto feed = sends(HTTPMethod::GET, "stream/summary/?limit=50");
    for (const auto& block : feed["stream"])
        for (const auto& item : block["items"])
            EXPECT_NE(item["unique_id"], "news_0001");
    // The answer given to the event shows in its action, which now offers to cancel.
    EXPECT_EQ(sends(HTTPMethod::GET, "events/event_0002/")["obj"]["action"]["type"], "CANCEL");
    EXPECT_EQ(sends(HTTPMethod::GET, "profile/" + member(0).profileID + "/")["obj"]["tags"].size(),
              1u);
    auto history = sends(HTTPMethod::GET, "messenger/history/" + chatID + "/");
    ASSERT_FALSE(history["messages"].empty());
    EXPECT_EQ(history["messages"][0]["messageText"], "Still here?");
    auto first = sends(HTTPMethod::GET, "notifications/?limit=1")["records"][0];
    EXPECT_EQ(first["id"], readID);
    EXPECT_EQ(first["is_read"], true);
    auto next = body(send(HTTPMethod::POST, "wizard/QVSUW_STEP_0400_EDUCATION/",
                          "schoolName=Vale&degree=MSc&field=Finance&graduationYear=2028&"
                          "countryCode=DE",
                          newToken));
    EXPECT_EQ(next["wizardWorkFlow"]["nextStep"], "QVSUW_STEP_0500_INVESTORTYPE");
    // Restarting does not seed the sample world again.
    EXPECT_EQ(body(send(HTTPMethod::GET, "contacts/?limit=100", "", token))["contacts"].size(),
              membersBefore);
    // Besides the old token, the password must still work for a new sign-in.
    EXPECT_EQ(statusCode(send(HTTPMethod::POST, "auth/",
                              "email=" + member(0).email + "&password=" + member(0).password)),
              "SUCCESS");
}

TEST_F(Restart, TheSignInSheetListsWhoCanSignInAndOnlyItsOwnerReadsIt) {
    const auto sheet = folder / "data" / server::kSignInSheetName;
    struct stat status {};
    ASSERT_EQ(::stat(sheet.c_str(), &status), 0) << sheet;
    // The mask drops the file type from the mode and leaves the permissions: 0600 lets the owner
    // read and write and gives group and others nothing.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    std::ifstream lines(sheet);
    std::string line;
    size_t index = 0;
    while (std::getline(lines, line)) {
        // Blank lines and lines that begin with '#' carry no account. Each other line is an email,
        // a tab and a password, in the same order as the fixture's members.
        if (line.empty() || line.front() == '#') continue;
        const auto tab = line.find('\t');
        ASSERT_NE(tab, std::string::npos) << line;
        const std::string email = line.substr(0, tab);
        const std::string password = line.substr(tab + 1);
        EXPECT_EQ(email, member(index).email);
        EXPECT_EQ(
            statusCode(send(HTTPMethod::POST, "auth/", "email=" + email + "&password=" + password)),
            "SUCCESS")
            << email;
        ++index;
    }
    // Without this count an empty sheet would pass, as the loop would have checked nothing.
    EXPECT_EQ(index, 6u);

    // The whole text is compared, so a restart that made new passwords or wrote the lines in
    // another order would show.
    std::stringstream before;
    before << std::ifstream(sheet).rdbuf();
    restartServer();
    std::stringstream after;
    after << std::ifstream(sheet).rdbuf();
    EXPECT_EQ(after.str(), before.str());
}

} // namespace
} // namespace qvtest
