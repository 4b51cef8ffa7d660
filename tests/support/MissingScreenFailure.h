#pragma once

namespace qvtest {

// A way out of a screen that reaches no screen is a fault: the "No screen yet" line the client
// logs for it fails the test that is running, so that no test passes on a dead route.
class MissingScreenFailure {
public:
    // Starts listening to the console for the rest of the program; call once, before the tests.
    static void install();
};

} // namespace qvtest
