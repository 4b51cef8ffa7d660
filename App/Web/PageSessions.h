#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

// The pages the browser front end served. Each page load gets a token of its own, written into
// the page, which every later request of the page must carry: another site's page can start
// requests to the front end (an image tag needs no permission) but cannot read the page, so it
// has no token and can neither drive the client nor hold the server's threads with waiting
// reads. A page is open once it has read the screen; loads that never did (as other sites' are)
// wait apart, the latest kMaxPendingPages of them, so no number of them takes an open page's
// place. Of the open pages the latest kMaxPages are known, each with one waiting read at a time:
// a newer read of the page, or a newer page opening past the bound, ends the older. Thread-safe.
class PageSessions {
public:
    static constexpr size_t kMaxPages = 4;
    static constexpr size_t kMaxPendingPages = 16;

    // A waiting read: ended() turns true when it must give its place up.
    class Hold {
    public:
        bool ended() const { return ended_.load(); }

    private:
        friend class PageSessions;
        std::atomic<bool> ended_{false};
    };

    // `wake` wakes every waiting read, so one that was ended notices at once.
    explicit PageSessions(std::function<void()> wake);

    // A new page's token.
    std::string newPage();
    bool knows(const std::string& token) const;
    // A waiting read for the page with this token, which opens it; empty for a token not known.
    std::shared_ptr<const Hold> hold(const std::string& token);

private:
    struct Page {
        std::string token;
        std::shared_ptr<Hold> hold;
    };

    // Ends the hold, if any, and notes that waiting reads need waking.
    static void end(const std::shared_ptr<Hold>& hold, bool& ended);

    std::function<void()> wake_;
    mutable std::mutex mutex_;
    std::deque<Page> open_;
    // Pages served that have not read the screen yet, oldest first.
    std::deque<std::string> pending_;
};
