#pragma once

#include "Platform/UI/TouchSynthesizer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {
class SampleServer;
}
namespace platform {
class Button;
class Label;
class PixelBuffer;
class ScrollView;
class TabBar;
class TableViewCell;
class View;
class ViewController;
} // namespace platform
class QVAppDelegate;
class KVBTableViewCellItemProtocol;

namespace gallerytest {

// The client as `quovana` launches it, against the sample server in this process, in a window of
// the phone's size: its storyboards and screen assemblies, driven by taps by point and typing.
// Each screen it is shown is drawn into a PNG file under the build folder (gallery/) and its
// picture reviewed (PictureReview).
class GalleryFixture : public testing::Test {
protected:
    GalleryFixture();
    ~GalleryFixture() override;

    // Draws the screen into gallery/<name>.png once it has loaded and fails the test for each
    // fault it shows; "<name>-scrolled" must show other pixels than "<name>" did.
    void picture(const std::string& name);
    // Signs the first sample member in through landing and the e-mail and password pages, with a
    // picture of each under `prefix` when it is not empty; returns once the tab bar shows.
    void signIn(const std::string& prefix = {});
    // A first sign-in asks about notifications in a sheet of its own, a moment after the tab bar
    // shows: drawn into `name` when given, then closed by a tap above it.
    void answerNotificationsPrompt(const std::string& name = {});
    // Taps landing's e-mail sign-in and returns once the keyboard types into the address field.
    void openEmailPage();

    // The first visible view of the type that passes `wanted`, topmost window first.
    template <class T>
    std::shared_ptr<T> find(const std::function<bool(const T&)>& wanted = nullptr) const {
        std::shared_ptr<T> found;
        visitVisibleViews([&](const std::shared_ptr<platform::View>& view) {
            auto typed = std::dynamic_pointer_cast<T>(view);
            if (!typed || (wanted && !wanted(*typed))) return false;
            found = typed;
            return true;
        });
        return found;
    }
    // A visible label on screen whose text is `text` (letter case aside when `anyCase`).
    std::shared_ptr<platform::Label> label(const std::string& text, bool anyCase = false) const;
    // Waits for it and taps the middle of its visible part, where a finger would.
    bool tapText(const std::string& text, bool anyCase = false);
    bool tap(const std::shared_ptr<platform::View>& view);
    // Types into whatever the keyboard types into, then presses return when asked.
    void type(const std::string& text, bool pressReturn = false);
    bool waitFor(const std::function<bool()>& condition);
    // Lets what the last step started settle: queued work, layout and finished animations.
    void settle();
    // The controller a member looks at: on top of the key window's presentations and stacks.
    std::shared_ptr<platform::ViewController> topController() const;
    template <class T> std::shared_ptr<T> waitForTop() {
        std::shared_ptr<T> top;
        waitFor([&] { return (top = std::dynamic_pointer_cast<T>(topController())) != nullptr; });
        settle();
        return top;
    }
    // Brings the first feed row whose item passes `wanted` into the middle of the screen, as a
    // member's swipes would, loading more of the feed while none is there.
    std::shared_ptr<platform::TableViewCell>
    feedRow(const std::function<bool(const KVBTableViewCellItemProtocol&)>& wanted);
    // Taps the first feed row whose item's id starts with `prefix`.
    bool tapFeedRowOf(const std::string& prefix);
    // Taps the first card of the feed's syndicate carousel and waits for its page to settle.
    bool openFirstSyndicate();
    // A feed row of an item whose id starts with `prefix`.
    static bool isItemOf(const KVBTableViewCellItemProtocol& item, const std::string& prefix);

    // Back by the bar's back button of the topmost navigation bar.
    bool tapBack();
    // The topmost navigation bar's rightmost button.
    bool tapRightBarButton();
    // Taps the button of the alert or sheet on screen that carries the title, at the point where
    // it is drawn, as the browser front end does.
    bool tapAlertAction(const std::string& title);

    std::filesystem::path folder;
    std::unique_ptr<server::SampleServer> sampleServer;
    std::shared_ptr<QVAppDelegate> delegate;
    platform::TouchSynthesizer touches;

    // A spinner turning, a picture or an answer of the server on its way, a content page's
    // stand-in or a list still moving somewhere on the screen.
    bool loading() const;
    // What is still loading, as above; empty when nothing is.
    std::optional<std::string> stillLoading() const;

private:
    // The sum of the colour channels' differences below which ink does not stand out.
    static constexpr int kFaintDifference = 150;

    std::vector<std::shared_ptr<platform::Button>>
    faintButtons(const platform::PixelBuffer& screen) const;
    std::vector<std::shared_ptr<platform::View>>
    barsUnderTheStatusBar(const platform::PixelBuffer& screen) const;
    static std::vector<uint32_t> belowTheStatusBar(const platform::PixelBuffer& screen);
    void closeNotificationsPrompt();
    std::shared_ptr<platform::ScrollView> blankList() const;
    void visitVisibleViews(
        const std::function<bool(const std::shared_ptr<platform::View>&)>& visit) const;

    // Requests to the API started and ended, counted from any thread.
    struct APIRequests {
        std::atomic<uint64_t> started{0};
        std::atomic<uint64_t> finished{0};
    };
    std::shared_ptr<APIRequests> apiRequests_ = std::make_shared<APIRequests>();
    uint64_t startsToken_ = 0;
    uint64_t endsToken_ = 0;

    // The pictures drawn so far by name, below the status bar.
    std::map<std::string, std::vector<uint32_t>> shownBelowTheStatusBar_;
};

} // namespace gallerytest
