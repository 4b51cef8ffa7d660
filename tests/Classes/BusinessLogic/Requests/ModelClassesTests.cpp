#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Models/QVModelClasses.h"

#include <gtest/gtest.h>

// This binary makes few models of its own; it registers every class all the same.
TEST(ModelClasses, EveryBinaryRegistersTheWholeList) {
    EXPECT_EQ(BaseObject::registeredClassNames().size(), QVModelClasses::count);
}
