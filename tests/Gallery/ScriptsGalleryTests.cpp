/*
 * Takes pictures of the chat list, a conversation, the settings and the profile page filled with
 * text in several scripts. The fixture first rewrites members and sends messages directly in the
 * sample server's stores; the test then signs in and goes through the screens as a member would.
 * Text is typed through whatever input the keyboard is attached to, so a field must have the focus
 * before typeCharacters runs.
 */
#include "Classes/Presentation/Modules/Chat/View/CommonViews/QVChatInputView.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/TabBar.h"
#include "Platform/UI/TabBarButton.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/TextView.h"
#include "Server/Core/SampleServer.h"
#include "Server/Core/ServerContext.h"
#include "Server/Endpoints/ChatService.h"
#include "tests/Gallery/GalleryFixture.h"
#include "tests/support/SignInSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace gallerytest {
namespace {

// Members of an international network write in their own scripts: names, titles and messages in
// Arabic, Hebrew, Chinese, Japanese and accented Latin, with emoji.
class ScriptsGallery : public GalleryFixture {
protected:
    // Gives the member who signs in an Arabic name and a profile in several scripts, and the
    // others in the "Deal team" chat names of theirs; they write in the chat.
    void writeTheWorld() {
        auto& context = sampleServer->context();
        const auto email = qvtest::firstSignInSheetMember(folder / "server").first;
        auto member = context.members.findByEmail(email);
        ASSERT_TRUE(member);
        member->firstName = "ليلى";
        member->lastName = "حداد";
        member->headline = "Partner · שותפה מנהלת · 合伙人";
        member->companyName = "Société Générale d'Investissement 東京";
        member->summary = "Infrastructure and private credit. البنية التحتية والائتمان الخاص. "
                          "インフラ投資 🏗️";
        context.members.update(*member);
        // The search does not stop at a match, so the last chat with this title is the one used.
        std::optional<server::ChatStore::Chat> chat;
        for (const auto& chatID : context.chats.chatIDsOf(member->profileID))
            if (auto found = context.chats.find(chatID); found && found->title == "Deal team")
                chat = found;
        ASSERT_TRUE(chat);
        // Names and messages share an index, so each member writes in the script of the new name.
        // Both arrays must keep the same length, which the limit of 3 in the loop repeats.
        const char* const names[][2] = {{"נועה", "כהן"}, {"王", "小明"}, {"Zoë", "Núñez"}};
        const char* const messages[] = {
            "שלום לכולם! הפגישה מחר ב-10:30 👍🏽",
            "明天见。我们会带上条款清单 🇨🇳", "Ça marche — à demain 👨‍👩‍👧 🎉"};
        size_t written = 0;
        for (const auto& id : chat->members) {
            // The member who signs in keeps the name set above, and members after the third keep
            // theirs.
            if (id == member->profileID || written == 3) continue;
            auto other = context.members.find(id);
            // An id without a member uses up no script, as `written` grows only after a message is
            // sent.
            if (!other) continue;
            other->firstName = names[written][0];
            other->lastName = names[written][1];
            context.members.update(*other);
            server::ChatService(context).send(id, chat->chatID,
                                              "gallery-script-" + std::to_string(written),
                                              messages[written], std::nullopt);
            ++written;
        }
        // One other member is enough to go on; with fewer than three, the remaining scripts are
        // left out.
        ASSERT_GT(written, 0u) << "the deal team has nobody else";
    }

    // Types a character at a time, as a keyboard of the member's script does.
    void typeCharacters(const std::string& text) {
        auto input = std::dynamic_pointer_cast<platform::TextInput>(
            platform::KeyboardDriver::shared().responder());
        ASSERT_TRUE(input) << "the keyboard types into nothing";
        // Steps through UTF-8 by code point: bytes of the form 10xxxxxx continue the character
        // before them. Each letter of "محمد" takes two bytes and goes in as one insert, never as
        // half a character. An emoji joined from several code points would arrive in parts.
        for (size_t i = 0; i < text.size();) {
            size_t next = i + 1;
            while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
                ++next;
            input->insertText(text.substr(i, next - i));
            i = next;
        }
        settle();
    }
};

} // namespace

// The names are written before the sign-in, so that what the client loads then already carries
// them. Both helpers hold fatal assertions, which end only the helper itself; the wrapping macro
// is what stops the test.
TEST_F(ScriptsGallery, AChatAndAProfileInManyScripts) {
    ASSERT_NO_FATAL_FAILURE(writeTheWorld());
    ASSERT_NO_FATAL_FAILURE(signIn());
    auto bar = find<platform::TabBar>();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(tap(bar->itemViews()[2]));
    ASSERT_TRUE(waitFor([&] { return label("Deal team") != nullptr; }));
    picture("scripts-chats");
    ASSERT_TRUE(tapText("Deal team"));
    // The tab bar leaves the screen while a conversation is open, so its absence tells that the
    // chat has replaced the list.
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() == nullptr; }));
    settle();
    picture("scripts-chat");
    ASSERT_NO_FATAL_FAILURE(typeCharacters("Meeting with محمد at 10:30 ✅"));
    auto input = find<QVChatInputView>();
    ASSERT_TRUE(input);
    ASSERT_TRUE(tap(input->sendButton()));
    // The emptied input is the sign that the message was taken.
    ASSERT_TRUE(waitFor([&] { return input->textView()->text().empty(); })) << "nothing was sent";
    settle();
    picture("scripts-chat-sent");
    ASSERT_TRUE(tapBack());
    ASSERT_TRUE(waitFor([&] { return find<platform::TabBar>() != nullptr; }));
    // Looked up afresh, as the bar found earlier went away while the chat was open.
    bar = find<platform::TabBar>();
    ASSERT_TRUE(tap(bar->itemViews()[4]));
    // The label joins first and last name with a space, as they were set on the server.
    ASSERT_TRUE(waitFor([&] { return label("ليلى حداد") != nullptr; }))
        << "the settings show no Arabic name";
    settle();
    picture("scripts-settings");
    ASSERT_TRUE(tapText("Edit profile"));
    // Waits for a label of the settings to go, which tells that the profile page has taken their
    // place.
    ASSERT_TRUE(waitFor([&] { return label("Manage interests") == nullptr; }));
    settle();
    picture("scripts-profile");
}

} // namespace gallerytest
