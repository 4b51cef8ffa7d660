#pragma once

#include "Platform/UI/ScreenDump.h"
#include "tests/support/MainLoop.h"

namespace qvtest {

// A screen test's wait that runs out shows the screen as it stood; their fixtures include this.
inline const bool kScreenWitnessInstalled = [] {
    waitWitness() = [] { return platform::ScreenDump::dump(); };
    return true;
}();

} // namespace qvtest
