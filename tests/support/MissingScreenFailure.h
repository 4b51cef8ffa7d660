#pragma once

namespace qvtest {

// A way out of a screen that reaches no screen is a fault: the "No screen yet" line the client
// logs for it fails the test that is running, so that no test passes on a dead route.
class MissingScreenFailure {
public:
    // Starts listening to the console for the rest of the program; call once, before the tests.
    static void install();

    // While one lives, the lines are the running test's to check: a test of how a router refuses
    // a screen that is not there. Main thread only.
    class Expected {
    public:
        Expected();
        ~Expected();
        Expected(const Expected&) = delete;
        Expected& operator=(const Expected&) = delete;
    };
};

} // namespace qvtest
