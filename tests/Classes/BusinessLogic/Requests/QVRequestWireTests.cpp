/*
 * Checks what a request puts on the wire and what its caller gets back, using a loopback server
 * that records each call. A test registers a route, takes a request from the fixture's creator,
 * sets parameters or path components, performs it and compares the recorded method, path, query,
 * body and headers. Values that would change the shape of a URL are either encoded or refused
 * before sending. Completions arrive on the main queue, so tests must run the main loop while they
 * wait.
 */
#include "Classes/BusinessLogic/Requests/Headers/QVRequestHeaders.h"
#include "Classes/BusinessLogic/Requests/QVRequest.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/Core/Requests/QVRequestPath.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestRows.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

using nlohmann::json;

namespace qvtest {
namespace {

class QVRequestWire : public RequestTestFixture {
protected:
    // The zero is set on purpose: it still travels, giving "from=0&limit=50". The keys come out in
    // alphabetical order, not in the order set here.
    std::shared_ptr<PagingParameters> paging() {
        auto parameters = std::make_shared<PagingParameters>();
        parameters->limit = 50;
        parameters->from = 0;
        return parameters;
    }
};

TEST_F(QVRequestWire, ParametersTravelInTheQueryOrTheFormBodyByMethod) {
    struct Case {
        std::string method;
        std::string wireMethod;
        bool inQuery;
    };
    // The method is matched without regard to case and sent in capitals: "delete" goes out as
    // DELETE with its parameters in the query, "Patch" as PATCH with the same text in a form body.
    // The other place must stay empty.
    for (const auto& c : std::vector<Case>{{"GET", "GET", true},
                                           {"Get", "GET", true},
                                           {"delete", "DELETE", true},
                                           {"POST", "POST", false},
                                           {"put", "PUT", false},
                                           {"Patch", "PATCH", false}}) {
        server.route(c.wireMethod, "/api/v1/items/", 200, envelope(true));
        auto request = requestCreator->requestWithClass<QVRequest>();
        request->parameters = paging();
        auto outcome = performAndWait(request, c.method, "items/");
        EXPECT_FALSE(outcome->error) << c.method;
        auto recorded = server.lastRequest();
        ASSERT_TRUE(recorded) << c.method;
        EXPECT_EQ(recorded->method, c.wireMethod);
        EXPECT_EQ(recorded->path, "/api/v1/items/");
        EXPECT_EQ(recorded->query, c.inQuery ? "from=0&limit=50" : "") << c.method;
        EXPECT_EQ(recorded->body, c.inQuery ? "" : "from=0&limit=50") << c.method;
        if (!c.inQuery) {
            EXPECT_EQ(recorded->header("content-type"), "application/x-www-form-urlencoded");
        }
    }
}

TEST_F(QVRequestWire, AnUnsupportedMethodThrowsAndSendsNothing) {
    auto request = requestCreator->requestWithClass<QVRequest>();
    bool called = false;
    // The exception leaves the call itself, so the caller has to handle it there; the completion
    // block does not report it.
    EXPECT_THROW(request->performWithMethodPathCompletionBlock(
                     "OPTIONS", "items/", [&](auto, auto, auto) { called = true; }),
                 std::invalid_argument);
    // Gives a completion that was queued by mistake the chance to run; without this the flag would
    // stay false either way.
    platform::RunLoop::main().runPending();
    EXPECT_FALSE(called);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(QVRequestWire, ARowSendsItsEndpointAndDeliversOnTheMainQueue) {
    server.route("GET", "/api/v1/items/", 200, envelope(true, {{"items", {1, 2}}}));
    auto request = requestCreator->requestWithClass<ItemsRequest>();
    request->parameters = paging();
    auto outcome = performAndWait(request);
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_EQ(outcome->calls, 1);
    // These assertions stop the test before the dereferences below, which need a status and a
    // response object.
    ASSERT_FALSE(outcome->error);
    ASSERT_TRUE(outcome->status);
    EXPECT_TRUE(outcome->status->isSuccess);
    ASSERT_TRUE(outcome->responseObject);
    EXPECT_EQ((*outcome->responseObject)["items"], json({1, 2}));
    EXPECT_EQ(server.lastRequest()->query, "from=0&limit=50");
}

TEST_F(QVRequestWire, PathValuesArePercentEncodedAsOneSegment) {
    server.route("GET", "/api/v1/items/*", 200, envelope(true));
    struct Case {
        std::string uniqueID;
        std::string receivedPath;
    };
    // The server reports decoded paths, so each identifier must come back unchanged. "a?b#c"
    // arrives whole with an empty query, which requires "?" and "#" to be encoded. "%2F" comes
    // back as those three characters, so the percent sign itself was encoded rather than taken as
    // a slash. Three dots are an ordinary name, unlike one or two.
    for (const auto& c : std::vector<Case>{{"abc", "/api/v1/items/abc/"},
                                           {"a b", "/api/v1/items/a b/"},
                                           {"a?b#c", "/api/v1/items/a?b#c/"},
                                           {"%2F", "/api/v1/items/%2F/"},
                                           {"...", "/api/v1/items/.../"},
                                           {"\xC3\xBC", "/api/v1/items/\xC3\xBC/"}}) {
        auto request = requestCreator->requestWithClass<ItemRequest>();
        request->pathComponents = pathComponentsWithID(c.uniqueID);
        auto outcome = performAndWait(request);
        EXPECT_FALSE(outcome->error) << c.uniqueID;
        EXPECT_EQ(server.lastRequest()->path, c.receivedPath);
        EXPECT_EQ(server.lastRequest()->query, "") << c.uniqueID;
    }
}

TEST_F(QVRequestWire, IdentifiersThatLeaveTheirSegmentAreRefusedBeforeSending) {
    // The wildcard would answer whatever slips through, so the request count at the end, and not
    // an unrouted call, shows that nothing was sent.
    server.route("GET", "/api/v1/*", 200, envelope(true));
    // Each of these would alter the path if inserted: "a/b" makes two segments, ".." climbs one
    // level, and an empty value leaves no segment at all. The refusal still arrives through the
    // completion on the main queue, not as an exception.
    for (const std::string uniqueID : {"", ".", "..", "a/b", "../../admin", "/"}) {
        auto request = requestCreator->requestWithClass<ItemRequest>();
        request->pathComponents = pathComponentsWithID(uniqueID);
        auto outcome = performAndWait(request);
        EXPECT_TRUE(outcome->onMainThread);
        ASSERT_TRUE(outcome->error) << uniqueID;
        EXPECT_TRUE(outcome->error->is(kQVRequestErrorDomain, kQVRequestInvalidPathComponentError));
    }
    // Having no components at all fails in the same domain; the test does not pin the code for
    // this case.
    auto withoutComponents = requestCreator->requestWithClass<ItemRequest>();
    auto outcome = performAndWait(withoutComponents);
    ASSERT_TRUE(outcome->error);
    EXPECT_EQ(outcome->error->domain, kQVRequestErrorDomain);
    EXPECT_EQ(server.requestCount(), 0u);
    // A refusal before sending reaches the caller alone and leaves no entry in the error log,
    // unlike a failed or cancelled call.
    EXPECT_TRUE(errorLogs->errors().empty());
}

TEST_F(QVRequestWire, AQueryPlaceholderIsOneEncodedQueryValue) {
    server.route("PUT", "/api/v1/settings/*", 200, envelope(true));
    auto request = requestCreator->requestWithClass<SettingRequest>();
    auto components = std::make_shared<SettingPathComponents>();
    components->settingCode = "LS-SOUND";
    // Inserted raw, this would split into value=1 and a second parameter admin=true. Encoded, it
    // stays one value, and the server sees no "admin".
    components->settingValue = "1&admin=true";
    request->pathComponents = components;
    auto outcome = performAndWait(request);
    ASSERT_FALSE(outcome->error);
    auto recorded = server.lastRequest();
    EXPECT_EQ(recorded->path, "/api/v1/settings/LS-SOUND/");
    EXPECT_EQ(recorded->param("value"), "1&admin=true");
    EXPECT_EQ(recorded->params.count("admin"), 0u);
}

TEST_F(QVRequestWire, AMultipartUploadSendsFieldsAndTheFilePart) {
    server.route("POST", "/api/v1/uploads/*", 200, envelope(true));
    auto file = folder() / "report.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // upload reads it.
    std::ofstream(file) << R"({"rows":3})";
    auto parameters = std::make_shared<UploadParameters>();
    parameters->caption = "Quarterly & more";
    parameters->file = file;
    auto request = requestCreator->requestWithClass<UploadRequest>();
    request->parameters = parameters;
    request->pathComponents = pathComponentsWithID("7");
    auto outcome = performAndWait(request);
    ASSERT_FALSE(outcome->error);
    auto recorded = server.lastRequest();
    EXPECT_EQ(recorded->path, "/api/v1/uploads/7/");
    EXPECT_NE(recorded->header("content-type").find("multipart/form-data"), std::string::npos);
    // The ampersand needs no escaping in a multipart field, and the text arrives as it was set.
    EXPECT_EQ(recorded->fields.at("caption"), "Quarterly & more");
    ASSERT_EQ(recorded->files.size(), 1u);
    // The part has a fixed field name, while the file name is the last component of the path given
    // in the parameters.
    EXPECT_EQ(recorded->files[0].name, "document");
    EXPECT_EQ(recorded->files[0].fileName, "report.json");
    EXPECT_EQ(recorded->files[0].contentType, "application/json");
    EXPECT_EQ(recorded->files[0].content, R"({"rows":3})");
    // The multipart path must attach the request's own headers too, next to the content type with
    // its boundary.
    EXPECT_FALSE(recorded->header("qv-deviceid").empty());
}

TEST_F(QVRequestWire, AMultipartRowWithoutABodyBlockCompletesEmptyAndSendsNothing) {
    auto request = requestCreator->requestWithClass<UploadRequest>();
    // Paging parameters supply no multipart body, so the call ends with no error, no status and no
    // object. A caller cannot take the absence of an error as proof that an upload took place.
    request->parameters = paging();
    request->pathComponents = pathComponentsWithID("7");
    auto outcome = performAndWait(request);
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_FALSE(outcome->error);
    EXPECT_FALSE(outcome->status);
    EXPECT_FALSE(outcome->responseObject);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(QVRequestWire, AFailedUploadDeliversNoStatus) {
    server.route("POST", "/api/v1/uploads/*", 500, envelope(false));
    auto parameters = std::make_shared<UploadParameters>();
    // The file is left unset, and the request is still sent, with the caption and no file part.
    parameters->caption = "no file";
    auto request = requestCreator->requestWithClass<UploadRequest>();
    request->parameters = parameters;
    request->pathComponents = pathComponentsWithID("7");
    auto outcome = performAndWait(request);
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(platform::kHTTPStatusErrorDomain, 500));
    EXPECT_TRUE(server.lastRequest()->files.empty());
    // An ordinary call that fails with 500 hands over a status with the HTTP code; a failed upload
    // gives the error alone.
    EXPECT_FALSE(outcome->status);
    EXPECT_EQ(errorLogs->errors().size(), 1u);
}

TEST_F(QVRequestWire, CancellingEndsTheCallWithTheCancellationError) {
    // The gate holds back the answer, so the call is certain to be unfinished when it is
    // cancelled.
    auto gate = std::make_shared<LoopbackServer::Gate>();
    LoopbackServer::Answer answer;
    answer.body = envelope(true);
    answer.gate = gate;
    server.route("GET", "/api/v1/items/", answer);
    auto request = requestCreator->requestWithClass<ItemsRequest>();
    auto outcome = std::make_shared<RequestOutcome>();
    request->performWithCompletionBlock(recorder(outcome));
    // Waits until the server has the request, so that cancel() meets a call under way and not one
    // still to be sent.
    ASSERT_TRUE(runMainLoopUntil([&] { return server.requestCount() == 1; }));
    request->cancel();
    ASSERT_TRUE(waitFor(outcome));
    // Opened only after the completion has run; a normal answer therefore cannot be what ended the
    // call.
    gate->open();
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    EXPECT_EQ(outcome->calls, 1);
    // A cancellation by the caller is logged like other errors, exactly once.
    ASSERT_EQ(errorLogs->errors().size(), 1u);
    EXPECT_EQ(errorLogs->errors()[0].code, platform::kURLErrorCancelled);
}

// Requests start from storage queues and the main queue at once; each must go out with the
// headers it was given, so every request id reaches the server exactly once, and every
// completion runs on the main queue.
TEST_F(QVRequestWire, ConcurrentStartsEachSendTheirOwnHeaders) {
    constexpr int kPerQueue = 25;
    server.route("GET", "/api/v1/items/", 200, envelope(true));
    // Guards the set of ids, which is filled from the global queue and the main thread at the same
    // time.
    std::mutex mutex;
    std::multiset<std::string> created;
    std::atomic<int> completed{0};
    std::atomic<int> offMainThread{0};
    auto startOne = [&] {
        auto request = requestCreator->requestWithClass<ItemsRequest>();
        {
            std::lock_guard lock(mutex);
            // The id is noted before the start, so the comparison is with the headers the request
            // was given, not with those that were sent.
            created.insert(request->headers->dictionaryRepresentation()["QV-RequestId"]);
        }
        // The block does not capture the request, and startOne drops its own reference on return.
        // A started call must still complete.
        request->performWithCompletionBlock([&](auto, auto, auto) {
            if (!platform::RunLoop::isMainThread()) ++offMainThread;
            ++completed;
        });
    };
    for (int i = 0; i < kPerQueue; ++i) {
        platform::DispatchQueue::global()->async(startOne);
        startOne();
    }
    // 25 starts from each side make 50 completions. The blocks refer to local variables of this
    // test, so it has to wait for them.
    ASSERT_TRUE(runMainLoopUntil([&] { return completed == 2 * kPerQueue; }));
    std::multiset<std::string> received;
    for (const auto& recorded : server.requests())
        received.insert(recorded.header("qv-requestid"));
    EXPECT_EQ(offMainThread, 0);
    // Multisets keep duplicates, so an id sent twice or swapped between two requests makes the
    // sides differ.
    EXPECT_EQ(received, created);
    // Equal multisets could still share a repeated id. Collapsing the ids into a set and comparing
    // sizes shows that all of them are distinct.
    EXPECT_EQ(std::set<std::string>(created.begin(), created.end()).size(), created.size());
}

} // namespace
} // namespace qvtest
