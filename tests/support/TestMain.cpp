#include "tests/support/TestEnvironment.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new qvtest::TestEnvironment());
    return RUN_ALL_TESTS();
}
