/*
 * Exercises a notification center through its observer tokens. A post calls the matching blocks
 * synchronously, in the order they were added, filtered by name and optionally by sender. An
 * observation lasts as long as its token, so each test keeps the returned pointer even where it
 * never reads it. The later tests change the set of observers while a post is under way, first
 * from inside the blocks and then from another thread.
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

using platform::DispatchQueue;
using platform::Notification;
using platform::NotificationCenter;
using platform::NotificationObserver;

TEST(NotificationCenter, DeliversObjectAndUserInfoOnThePostingThread) {
    NotificationCenter center;
    std::vector<Notification> received;
    auto token = center.addObserver(platform::UIKeyboardWillShowNotification, nullptr,
                                    [&](const Notification& n) { received.push_back(n); });
    center.post(platform::UIKeyboardWillShowNotification, true, nullptr,
                {{platform::UIKeyboardFrameEndUserInfoKey, std::string("0 400 375 267")}});
    // Posted under another name, so the observer must not hear it and the count below stays at
    // one.
    center.post(platform::UIKeyboardDidHideNotification);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(received[0].object));
    EXPECT_EQ(std::any_cast<std::string>(
                  received[0].userInfo.at(platform::UIKeyboardFrameEndUserInfoKey)),
              "0 400 375 267");
}

TEST(NotificationCenter, FiltersBySender) {
    NotificationCenter center;
    int fieldA = 0;
    int fieldB = 0;
    std::vector<std::string> heard;
    // The second argument restricts the observer to one sender, compared by address; null accepts
    // every sender. The two ints serve only as distinct addresses.
    auto fromA = center.addObserver("changed", &fieldA,
                                    [&](const Notification&) { heard.push_back("A only"); });
    auto fromAnyone = center.addObserver("changed", nullptr,
                                         [&](const Notification&) { heard.push_back("any"); });

    struct Case {
        const void* sender;
        std::vector<std::string> expected;
    };
    // A post with a null sender is not a wildcard: it reaches the unfiltered observer but not the
    // one bound to fieldA.
    for (const auto& [sender, expected] :
         {Case{&fieldA, {"A only", "any"}}, Case{&fieldB, {"any"}}, Case{nullptr, {"any"}}}) {
        heard.clear();
        center.post("changed", {}, sender);
        EXPECT_EQ(heard, expected);
    }
}

TEST(NotificationCenter, AnObservationEndsWhenItsTokenIsDestroyedOrRemoved) {
    NotificationCenter center;
    int first = 0;
    int second = 0;
    auto token = center.addObserver("ping", nullptr, [&](const Notification&) { ++first; });
    auto other = center.addObserver("ping", nullptr, [&](const Notification&) { ++second; });
    center.post("ping");
    // Dropping the only reference ends the observation, so first stays at 1. The other observer
    // hears two posts before it is removed explicitly, and resetting its token after that has no
    // further effect.
    token.reset();
    center.post("ping");
    center.removeObserver(other);
    center.post("ping");
    other.reset();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(NotificationCenter, ATokenMayOutliveItsCenter) {
    std::shared_ptr<NotificationObserver> token;
    {
        NotificationCenter center;
        token = center.addObserver("ping", nullptr, [](const Notification&) {});
    }
    // The center is already destroyed here, so both removing and releasing the token must work
    // without it.
    token->remove();
    token.reset();
}

TEST(NotificationCenter, BlocksMayPostAddAndRemoveDuringAPost) {
    NotificationCenter center;
    std::vector<std::string> heard;
    std::shared_ptr<NotificationObserver> late;
    std::shared_ptr<NotificationObserver> victim;
    std::shared_ptr<NotificationObserver> self;
    // This block runs first. It drops victim before its turn, so victim is skipped in the same
    // post; it adds late, which must wait for the next post; and its nested post delivers "inner"
    // before "self" is reached.
    auto first = center.addObserver("outer", nullptr, [&](const Notification&) {
        heard.push_back("first");
        victim.reset();
        late = center.addObserver("outer", nullptr,
                                  [&](const Notification&) { heard.push_back("late"); });
        center.post("inner");
    });
    self = center.addObserver("outer", nullptr, [&](const Notification&) {
        heard.push_back("self");
        // Releases the block's own token while the block is still running.
        self.reset();
    });
    victim = center.addObserver("outer", nullptr,
                                [&](const Notification&) { heard.push_back("victim"); });
    auto inner = center.addObserver("inner", nullptr,
                                    [&](const Notification&) { heard.push_back("inner"); });

    center.post("outer");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "inner", "self"}));
    heard.clear();
    // Otherwise the second post would run this block again and replace late. With self and victim
    // gone too, late is the only one left to hear it.
    first.reset();
    center.post("outer");
    EXPECT_EQ(heard, (std::vector<std::string>{"late"}));
}

TEST(NotificationCenter, ObserversMayComeAndGoWhileOtherThreadsPost) {
    // The center and counters are shared because the posting blocks can still be running if the
    // deadline passes and the test returns early; references to locals would then dangle.
    auto center = std::make_shared<NotificationCenter>();
    auto delivered = std::make_shared<std::atomic<int>>(0);
    auto postersDone = std::make_shared<std::atomic<int>>(0);
    auto steady =
        center->addObserver("tick", nullptr, [delivered](const Notification&) { ++*delivered; });
    constexpr int kPosters = 4;
    constexpr int kPosts = 500;
    for (int i = 0; i < kPosters; ++i) {
        DispatchQueue::global()->async([center, postersDone] {
            for (int j = 0; j < kPosts; ++j)
                center->post("tick");
            // Counted after the last post returns, and delivery is synchronous, so once all four
            // are counted every "tick" has reached the steady observer.
            ++*postersDone;
        });
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(qvtest::kWaitSeconds);
    while (*postersDone < kPosters && std::chrono::steady_clock::now() < deadline) {
        // The token dies at the end of each pass, so observers are added and removed continuously
        // while the posts go on.
        auto churn = center->addObserver("tick", nullptr, [](const Notification&) {});
    }
    ASSERT_EQ(*postersDone, kPosters);
    // 4 posters times 500 posts makes 2000, with none lost or repeated because of the churn.
    EXPECT_EQ(*delivered, kPosters * kPosts);
}
