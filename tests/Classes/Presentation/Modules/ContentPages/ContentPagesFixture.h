#pragma once

#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

namespace server {
class SampleServer;
}
namespace platform {
class Label;
class URL;
class ViewController;
} // namespace platform
class KVBPageViewController;
class QVContentPagesViewController;
class QVFeedMainViewController;
class QVAppDelegate;
class QVServicesAssembly;

namespace contentpagestest {

// The client as `quovana` builds it (its storyboards and screen assemblies) against the sample
// server in this process, signed in as the first sample member, with the feed's scene of "Main"
// at the root of a navigation window.
class ContentPagesFixture : public testing::Test {
protected:
    ContentPagesFixture();
    ~ContentPagesFixture() override;

    // Shows the feed and waits for this server's rows.
    void openFeed();
    // Taps the feed row whose object has the id; false when no such row is on screen.
    bool tapFeedRow(const std::string& uniqueID);
    // Waits for the server's rows: the cache may first show another test's feed. False when no
    // row's id has the prefix.
    bool waitForFeedRowsOf(const std::string& prefix);
    // The unique ids of the feed's rows in order.
    std::vector<std::string> feedObjectIDs() const;
    // The pager on top of the stack, once it is there.
    std::shared_ptr<QVContentPagesViewController> pager();
    std::shared_ptr<KVBPageViewController> pages();
    std::shared_ptr<platform::ViewController> currentPage();
    // A finger drag across the pages, released still or flicked, at the height given.
    void swipePages(bool forward, double height = 400);
    void back();
    // Taps the first link of the label whose address passes `wanted`; false when there is none.
    bool tapLinkInLabel(const std::shared_ptr<platform::Label>& label,
                        const std::function<bool(const platform::URL&)>& wanted);
    // One that runs out says where it waited and what the screen showed.
    qvtest::WaitOutcome waitFor(const std::function<bool()>& condition,
                                std::source_location where = std::source_location::current());
    // Whether the feed's rows, those with pictures, are this test's server's.
    bool showsThisServersFeed() const;

    std::filesystem::path folder;
    std::unique_ptr<server::SampleServer> sampleServer;
    // The sample server's "http://127.0.0.1:port".
    std::string origin;
    // The application holds its delegate weakly; the delegate holds the window with landing.
    std::shared_ptr<QVAppDelegate> delegate;
    std::shared_ptr<QVServicesAssembly> services;
    std::shared_ptr<QVFeedMainViewController> feed;
    std::unique_ptr<presentationtest::NavigationWindow> window;
    platform::TouchSynthesizer touches;
};

} // namespace contentpagestest
