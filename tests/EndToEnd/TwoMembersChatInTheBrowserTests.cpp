#include "Platform/Foundation/Base64.h"
#include "tests/EndToEnd/ForkedClient.h"
#include "tests/EndToEnd/MemberInTheBrowser.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using browsertest::HeadlessBrowser;
using endtoend::BrowserMember;
using endtoend::ForkedClient;
using endtoend::MemberInTheBrowser;

namespace {

// The second member takes an Arabic name before either signs in.
constexpr const char* kSecondMemberEmail = "caspian.aldermere@members.example";
constexpr const char* kArabicFirstName = "يوسف";
constexpr const char* kArabicLastName = "العتيبي";
const std::string kArabicName = std::string(kArabicFirstName) + " " + kArabicLastName;
constexpr const char* kFirstMemberName = "Liora Vantresse";

// The first member writes Hebrew key by key, Chinese through an input method and emoji from a
// picker: a joined family, a flag and a skin tone.
constexpr const char* kHebrew = "שלום יוסף, נתראה מחר ב-10:30?";
constexpr const char* kChinese = "明天见，我会带上条款清单。";
constexpr const char* kEmoji = "👨‍👩‍👧 🇯🇵 👍🏽";
// The second answers the same ways.
constexpr const char* kHebrewAnswer = "תודה, מצוין 👍";
constexpr const char* kChineseAnswer = "好的，明天见 🇨🇳";
constexpr const char* kEmojiAnswer = "🎉👩🏾‍💼";

// A label's text, as the screen's dump shows it.
std::string label(const std::string& text) {
    return "text=\"" + text + "\"";
}

// A chat's row in the list: its name over its last message.
std::string seeTheRow(BrowserMember& member, const std::string& name, const std::string& text) {
    return member.waitToSeeInTurn({label(name), label(text)}, "TableView (");
}

// The banner of a message that came while its chat was not open: sender over text.
std::string seeTheBanner(BrowserMember& member, const std::string& sender,
                         const std::string& text) {
    return member.waitToSeeInTurn({label(sender), label(text)}, "QVChatNotificationView");
}

std::string send(BrowserMember& member, const std::string& text) {
    if (auto problem = member.tapTheImage("iconSendMessage"); !problem.empty()) return problem;
    return member.waitToSee(BrowserMember::messageRow(text));
}

// The page's picture of the screen, at the phone's pixels, kept for a person to look at.
std::string keepTheScreen(HeadlessBrowser& browser, const std::filesystem::path& file) {
    const auto url = browser.evaluate("document.getElementById('screen').toDataURL('image/png')");
    if (!url || !url->is_string()) return "the page gave no picture of the screen";
    const std::string text = url->get<std::string>();
    const auto bytes = platform::Base64::decode(text.substr(text.find(',') + 1));
    if (!bytes) return "the page's picture of the screen is not Base64";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), std::streamsize(bytes->size()));
    return {};
}

} // namespace

// Two members in two browser tabs, each at a client of their own: every message, chat row, title
// and banner shows the text as written. The pictures of both screens are kept at each stage.
TEST_F(MemberInTheBrowser, TwoMembersChatInHebrewChineseAndEmojiOneWithAnArabicName) {
    std::string error;
    // Before anything in this process starts a thread.
    auto phone = ForkedClient::fork(qvtest::TestEnvironment::home() / "second-member", &error);
    ASSERT_TRUE(phone) << error;
    ASSERT_NO_FATAL_FAILURE(start("end-to-end-two-members"));
    const auto first = world->sampleMember();
    const auto second = world->sampleMember(kSecondMemberEmail);
    ASSERT_FALSE(second.email.empty()) << "the sign-in sheet does not list " << kSecondMemberEmail;
    const auto renamed =
        world->answerToPut(second, "profile/general/",
                           {{"first_name", kArabicFirstName}, {"last_name", kArabicLastName}});
    ASSERT_TRUE(renamed.is_object() && renamed.contains("obj")) << renamed.dump();
    const auto address = phone->launch(world->apiBaseURL(), &error);
    ASSERT_FALSE(address.empty()) << error;
    auto secondTab = HeadlessBrowser::launch(*HeadlessBrowser::find(), &error);
    ASSERT_TRUE(secondTab) << error;
    BrowserMember other(*secondTab, address, phone);

    const auto keepBoth = [&](const std::string& stage) {
        return BrowserMember::takeInTurn({
            [&] { return member->waitForThePicture(); },
            [&] { return other.waitForThePicture(); },
            [&] {
                return keepTheScreen(*browser, pictureFolder() / ("two-tabs-1-" + stage + ".png"));
            },
            [&] {
                return keepTheScreen(*secondTab,
                                     pictureFolder() / ("two-tabs-2-" + stage + ".png"));
            },
        });
    };
    const auto problem = walk([&] {
        return BrowserMember::takeInTurn({
            [&] { return member->signIn(first.email, first.password); },
            [&] { return member->closeThePushPrompt(); },
            [&] { return other.signIn(second.email, second.password); },
            [&] { return other.closeThePushPrompt(); },
            // The first opens the chat by the Arabic name; the second stays on his list.
            [&] { return member->tap("Contacts"); },
            [&] { return member->openChat(kArabicName); },
            // His list is up when its first row, the concierge's welcome, shows; the first's row
            // may lie below until her message lifts it.
            [&] { return other.tap("Contacts"); },
            [&] { return other.waitToSee(label("Quovana Concierge")); },
            [&] { return member->tap("Write a message..."); },
            [&] { return member->typeKeys(kHebrew); },
            [&] { return send(*member, kHebrew); },
            [&] { return seeTheBanner(other, kFirstMemberName, kHebrew); },
            [&] { return seeTheRow(other, kFirstMemberName, kHebrew); },
            [&] { return keepBoth("hebrew"); },
            [&] { return member->insertText(kChinese); },
            [&] { return send(*member, kChinese); },
            [&] { return seeTheBanner(other, kFirstMemberName, kChinese); },
            [&] { return member->insertText(kEmoji); },
            [&] { return send(*member, kEmoji); },
            [&] { return seeTheBanner(other, kFirstMemberName, kEmoji); },
            [&] { return seeTheRow(other, kFirstMemberName, kEmoji); },
            [&] { return keepBoth("emoji"); },
            // The second opens the chat from its row, reads them all and answers while the
            // first watches. The banner goes first: one leaving as the tap lands opens nothing.
            [&] { return other.waitNotToSee("QVChatNotificationView"); },
            [&] { return other.openChat(kFirstMemberName); },
            [&] { return other.waitToSee(BrowserMember::messageRow(kHebrew)); },
            [&] { return other.waitToSee(BrowserMember::messageRow(kChinese)); },
            [&] { return other.waitToSee(BrowserMember::messageRow(kEmoji)); },
            [&] { return other.tap("Write a message..."); },
            [&] { return other.typeKeys(kHebrewAnswer); },
            // A sentence of the interface: the Arabic name must not turn it around.
            [&] { return member->waitToSee(label("\u200E" + kArabicName + " is typing...")); },
            [&] { return keepBoth("typing"); },
            [&] { return send(other, kHebrewAnswer); },
            [&] { return other.insertText(kChineseAnswer); },
            [&] { return send(other, kChineseAnswer); },
            [&] { return member->waitToSee(BrowserMember::messageRow(kHebrewAnswer)); },
            [&] { return member->waitToSee(BrowserMember::messageRow(kChineseAnswer)); },
            [&] { return keepBoth("answers"); },
            // Back on his list, the first gets the last answer as a banner from the Arabic name.
            [&] { return member->tapTheImage("iconTopBack"); },
            [&] { return other.insertText(kEmojiAnswer); },
            [&] { return send(other, kEmojiAnswer); },
            [&] { return seeTheBanner(*member, kArabicName, kEmojiAnswer); },
            [&] { return seeTheRow(*member, kArabicName, kEmojiAnswer); },
            [&] { return keepBoth("last"); },
        });
    });
    ASSERT_TRUE(problem) << "the road did not end";
    EXPECT_EQ(*problem, "");
}
