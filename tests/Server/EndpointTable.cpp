/*
 * Runs a table of endpoint rows against one client, building each request only when its turn
 * comes, so a row can use what earlier rows left in that client.
 */
#include "tests/Server/EndpointTable.h"

#include "Classes/BusinessLogic/Models/Base/BaseObject.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionInfo.h"

#include <gtest/gtest.h>

namespace qvtest {

void runCases(ClientStack& client, const std::vector<EndpointCase>& cases) {
    for (const auto& endpoint : cases) {
        SCOPED_TRACE(endpoint.name);
        auto outcome = client.perform(endpoint.make(client));
        // A failed ASSERT returns from runCases and skips the remaining cases; a failed EXPECT
        // lets them run.
        ASSERT_EQ(outcome->calls, 1);
        ASSERT_FALSE(outcome->error) << outcome->error->localizedDescription();
        ASSERT_TRUE(outcome->status);
        EXPECT_TRUE(outcome->status->isSuccess);
        EXPECT_EQ(outcome->status->code, endpoint.code);
        auto version =
            BaseObject::objectWithProperties<QVVersionInfo>(outcome->answer()["version"]);
        EXPECT_TRUE(version->currentVersion);
        EXPECT_FALSE(version->isUpdateRequired);
        if (endpoint.check) endpoint.check(outcome->answer(), *outcome);
    }
}

} // namespace qvtest
