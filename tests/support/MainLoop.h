#pragma once

#include "Platform/Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <source_location>
#include <string>
#include <utility>

namespace qvtest {

// The bound on waiting for real work (loopback HTTP, worker threads) in tests. Generous: a test
// that passes never reaches it, and on a loaded two-core machine under the sanitizers a test
// process can stand still for many seconds.
inline constexpr double kWaitSeconds = 30.0;

// What a wait that ran out shows of the state it saw; the screen tests show the screen
// (ScreenWitness.h). Without one, a wait shows what the main queue still held.
inline std::function<std::string()>& waitWitness() {
    static std::function<std::string()> witness;
    return witness;
}

// The end of a wait: true when its condition held in time. In an assertion, one that ran out says
// what it awaited (where, and for how long) and what it saw instead. The witness is asked only
// then, so a wait that is meant to run out changes nothing on screen.
class WaitOutcome {
public:
    static WaitOutcome met() { return WaitOutcome(); }
    // `seen` empty: the witness's account, or what the main queue held.
    static WaitOutcome ranOut(std::string awaited, std::string seen = {}) {
        WaitOutcome outcome;
        outcome.met_ = false;
        outcome.awaited_ = std::move(awaited);
        outcome.seen_ = std::move(seen);
        return outcome;
    }
    operator bool() const { return met_; }
    operator testing::AssertionResult() const {
        if (met_) return testing::AssertionSuccess();
        return testing::AssertionFailure() << report();
    }
    std::string report() const {
        if (met_) return {};
        std::string seen = seen_;
        if (seen.empty() && waitWitness()) seen = waitWitness()();
        if (seen.empty())
            seen = platform::RunLoop::main().hasQueuedBlocks()
                       ? "the main queue still held blocks"
                       : "an empty main queue, nothing left to run";
        return "waited in vain for " + awaited_ + "; saw instead:\n" + seen;
    }

private:
    WaitOutcome() = default;
    bool met_ = true;
    std::string awaited_;
    std::string seen_;
};

inline std::string awaitedAt(const std::string& what, double seconds,
                             const std::source_location& where) {
    std::string file = where.file_name();
    if (auto tests = file.rfind("/tests/"); tests != std::string::npos) file.erase(0, tests + 1);
    return what + " (" + file + ":" + std::to_string(where.line()) + ", " +
           std::to_string(static_cast<int>(seconds)) + " s)";
}

// Runs the main loop until the condition holds; false when the bound passed first.
inline WaitOutcome runMainLoopUntil(const std::function<bool()>& condition,
                                    double seconds = kWaitSeconds,
                                    std::source_location where = std::source_location::current()) {
    if (platform::RunLoop::main().runUntil(condition, seconds)) return WaitOutcome::met();
    return WaitOutcome::ranOut(awaitedAt("the condition", seconds, where));
}

// Runs the main loop until what `seen` gives equals `awaited`; one that ran out names both.
template <class Value, class Seen>
WaitOutcome runMainLoopUntilSeen(const Value& awaited, Seen seen, double seconds = kWaitSeconds,
                                 std::source_location where = std::source_location::current()) {
    if (platform::RunLoop::main().runUntil([&] { return seen() == awaited; }, seconds))
        return WaitOutcome::met();
    return WaitOutcome::ranOut(awaitedAt(testing::PrintToString(awaited), seconds, where),
                               testing::PrintToString(seen()));
}

// Runs the main queue until nothing is left on it: before checking that something did not
// happen, and after a test, so that none of its blocks runs into the next one. A result is waited
// for with runMainLoopUntil and its condition.
inline WaitOutcome
runMainQueueUntilEmpty(std::source_location where = std::source_location::current()) {
    return runMainLoopUntil([] { return !platform::RunLoop::main().hasQueuedBlocks(); },
                            kWaitSeconds, where);
}

} // namespace qvtest
