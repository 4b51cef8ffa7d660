/*
 * Exercises a request from its start to its one completion: the queue it runs on, the errors it
 * can carry, JSON parsing, cancelling, redirects, size limits and timing reports. A loopback
 * server gives the answers, and a Gate can hold one back so that a test acts at a known moment.
 * Completions go to the main queue by default, so tests run the main loop until the outcome's call
 * count moves. Timing observers are shared by the whole process and hear of a transfer before its
 * answer is parsed; several tests use them to steer the worker, and remove them again.
 */
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/Semaphore.h"
#include "Platform/Net/HTTPTask.h"
#include "Platform/Net/HTTPTimingObservers.h"
#include "Platform/Net/URLError.h"
#include "tests/Platform/Net/HTTPTestFixture.h"
#include "tests/support/Gzip.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

using nlohmann::json;
using platform::HTTPMethod;
using platform::HTTPRequest;
using platform::kURLErrorDomain;
using Answer = qvtest::LoopbackServer::Answer;
using Gate = qvtest::LoopbackServer::Gate;

namespace {

// The test and the answer share the gate, so the test can open it later, after the route has been
// set.
Answer gated(std::shared_ptr<Gate> gate) {
    Answer answer;
    answer.body = "{}";
    answer.gate = std::move(gate);
    return answer;
}

Answer redirect(const std::string& location) {
    Answer answer;
    answer.status = 302;
    answer.contentType.clear();
    answer.headers["Location"] = location;
    return answer;
}

Answer gzipAnswer(const std::string& inflated) {
    Answer answer;
    answer.body = qvtest::gzipped(inflated);
    // A type the test server does not compress again on its own.
    answer.contentType = "application/octet-stream";
    // The body is already compressed, so the header has to be set by hand for the client to know
    // that it must inflate it.
    answer.headers["Content-Encoding"] = "gzip";
    return answer;
}

class HTTPTaskCompletion : public qvtest::HTTPTestFixture {};

TEST_F(HTTPTaskCompletion, RunsOnceOnTheMainQueueByDefault) {
    server.route("GET", "/ping/", 200, "{}");
    auto outcome = sendAndWait(get("ping/"));
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(HTTPTaskCompletion, RunsOnTheGivenQueue) {
    server.route("GET", "/ping/", 200, "{}");
    auto queue = platform::DispatchQueue::makeSerial("test.http.callback");
    auto outcome = send(get("ping/"), queue);
    // The completion lands on the other queue, so its count is watched from here while the main
    // loop keeps turning.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return outcome->calls > 0; }));
    EXPECT_TRUE(outcome->onCallbackQueue);
    EXPECT_FALSE(outcome->onMainThread);
}

// The error's code is the HTTP status itself, so a caller can tell 404 from 503 without the
// response. The body is kept as text even though it is valid JSON; only successful answers get a
// document.
TEST_F(HTTPTaskCompletion, ErrorStatusesKeepTheirBodyAndCarryTheStatus) {
    for (int status : {400, 404, 500, 503}) {
        server.route("GET", "/fail/", status, R"({"status":{"message":"nope"}})");
        auto outcome = sendAndWait(get("fail/"));
        ASSERT_TRUE(outcome->error) << status;
        EXPECT_TRUE(outcome->error->is(platform::kHTTPStatusErrorDomain, status));
        EXPECT_EQ(outcome->response.statusCode, status);
        EXPECT_EQ(outcome->response.body, R"({"status":{"message":"nope"}})");
        EXPECT_FALSE(outcome->response.document) << status;
    }
}

TEST_F(HTTPTaskCompletion, OnlyJSONContentTypesAreParsed) {
    struct Case {
        std::string contentType;
        std::string body;
        bool parsed;
    };
    // Matching ignores case and whatever follows the semicolon. An answer of another type, or of
    // none, is still a success, only without a document.
    for (const auto& c : std::vector<Case>{{"application/json; charset=utf-8", "[1]", true},
                                           {"text/json", "[1]", true},
                                           {"Text/JavaScript", "[1]", true},
                                           {"text/plain", "[1]", false},
                                           {"text/html", "<p>hi</p>", false},
                                           {"", "[1]", false}}) {
        server.route("GET", "/page/", 200, c.body, c.contentType);
        auto outcome = sendAndWait(get("page/"));
        EXPECT_FALSE(outcome->error) << c.contentType;
        EXPECT_EQ(outcome->response.body, c.body);
        EXPECT_EQ(outcome->response.document != nullptr, c.parsed) << c.contentType;
        if (c.parsed) {
            EXPECT_EQ(outcome->response.document->root().toJSON(), json::array({1}));
        }
    }
}

TEST_F(HTTPTaskCompletion, EmptyJSONAnswerHasNoObjectAndMalformedJSONIsAnError) {
    // An empty body under a JSON type counts as no object, not as a parse error; the truncated one
    // below is the error.
    server.route("GET", "/empty/", 200, "");
    auto empty = sendAndWait(get("empty/"));
    EXPECT_FALSE(empty->error);
    EXPECT_FALSE(empty->response.document);

    server.route("GET", "/broken/", 200, R"({"a":)");
    auto broken = sendAndWait(get("broken/"));
    ASSERT_TRUE(broken->error);
    EXPECT_TRUE(broken->error->is(kURLErrorDomain, platform::kURLErrorCannotParseResponse));
    // The status stays at 200, so a parse failure can be told from an HTTP failure, and the raw
    // body is kept for the caller.
    EXPECT_EQ(broken->response.statusCode, 200);
    EXPECT_EQ(broken->response.body, R"({"a":)");
    // A JSON content type over a page that is not JSON, or over JSON nested past the depth limit.
    for (const std::string& body :
         {std::string("<html></html>"), std::string(300, '[') + std::string(300, ']')}) {
        // The 300 brackets are balanced and therefore well-formed JSON, so their depth is the only
        // reason to refuse them.
        server.route("GET", "/other/", 200, body);
        auto refused = sendAndWait(get("other/"));
        ASSERT_TRUE(refused->error) << body;
        EXPECT_TRUE(refused->error->is(kURLErrorDomain, platform::kURLErrorCannotParseResponse));
        EXPECT_FALSE(refused->response.document);
        EXPECT_EQ(refused->response.body, body);
    }
}

TEST_F(HTTPTaskCompletion, OneParsedAnswerIsReadOnTwoThreadsAtOnce) {
    json page = json::array();
    for (int item = 0; item < 200; ++item)
        page.push_back({{"id", item}, {"name", "member " + std::to_string(item)}, {"tags", {"a"}}});
    server.route("GET", "/page/", 200, page.dump());
    auto outcome = sendAndWait(get("page/"));
    ASSERT_TRUE(outcome->response.document);
    // Each reader holds the document; the last one to finish frees it on its own thread.
    auto read = [](std::shared_ptr<const platform::JSONDocument> document) {
        // Shared with the queued block, because read returns before that block has run.
        auto done = std::make_shared<std::promise<json>>();
        auto result = done->get_future();
        platform::DispatchQueue::global()->async(
            [document = std::move(document), done] { done->set_value(document->root().toJSON()); });
        return result;
    };
    auto first = read(outcome->response.document);
    auto second = read(outcome->response.document);
    // Gives up the test's own reference, leaving the document to the two readers alone.
    outcome->response.document = nullptr;
    for (auto* reader : {&first, &second}) {
        // The wait has a limit, whereas get on its own would block for good if a reader did not
        // finish.
        ASSERT_EQ(reader->wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_EQ(reader->get(), page);
    }
}

TEST_F(HTTPTaskCompletion, CancelWhileWaitingForTheAnswerCompletesOnceWithCancelled) {
    auto gate = std::make_shared<Gate>();
    server.route("GET", "/slow/", gated(gate));
    auto [outcome, task] = start(get("slow/"));
    // Once the server has counted the request, the task is known to be waiting for its answer, and
    // that is the state being cancelled.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return server.requestCount() == 1; }));
    task->cancel();
    // The second call must not bring a second completion.
    task->cancel();
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return outcome->calls > 0; }));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(kURLErrorDomain, platform::kURLErrorCancelled));
    // No answer had arrived when the task was cancelled, so there is no status to report.
    EXPECT_EQ(outcome->response.statusCode, 0);

    // Once the server answers, nothing more reaches the cancelled task's completion.
    gate->open();
    server.route("GET", "/after/", 200, "{}");
    // A complete round trip gives a late answer to the cancelled task time to come in, and running
    // the pending blocks below would then deliver it before the count is checked.
    sendAndWait(get("after/"));
    task->cancel();
    platform::RunLoop::main().runPending();
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(HTTPTaskCompletion, CancelBeforeTheWorkerStartsItSendsNothing) {
    // The worker is held in a timing observer of an earlier request, so the task is cancelled
    // while it still waits to be started, however the threads are scheduled.
    server.route("GET", "/hold/", 200, "{}");
    server.route("GET", "/never/", 200, "{}");
    std::promise<void> held;
    std::promise<void> release;
    // A shared future can be copied, which lets the observer keep its own handle on the release
    // signal.
    auto released = release.get_future().share();
    auto& observers = platform::HTTPTimingObservers::shared();
    auto token = observers.addObserver([&, released](const platform::HTTPTiming& timing) {
        // The observer also hears of other tasks. Letting them past matters, because setting the
        // promise a second time would throw.
        if (!timing.url.ends_with("/hold/")) return;
        held.set_value();
        // The limit keeps the worker from being held for good if the release does not come.
        released.wait_for(std::chrono::seconds(10));
    });
    auto holding = send(get("hold/"));
    // From here on the worker is known to sit inside the observer, so the next task cannot be
    // started until it is released.
    ASSERT_EQ(held.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    auto [outcome, task] = start(get("never/"));
    task->cancel();
    release.set_value();
    // Both completions are awaited, since the held request still has to finish normally after the
    // release.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return holding->calls > 0 && outcome->calls > 0; }));
    observers.removeObserver(token);
    EXPECT_EQ(outcome->calls, 1);
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(kURLErrorDomain, platform::kURLErrorCancelled));
    // Only the held request was counted; the cancelled one did not reach the server.
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(HTTPTaskCompletion, CancelAfterTheAnswerChangesNothing) {
    server.route("GET", "/ping/", 200, "{}");
    auto [outcome, task] = start(get("ping/"));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return outcome->calls > 0; }));
    task->cancel();
    // Would run a second completion if the late cancel had queued one.
    platform::RunLoop::main().runPending();
    EXPECT_EQ(outcome->calls, 1);
    EXPECT_FALSE(outcome->error);
    EXPECT_TRUE(task->isFinished());
}

TEST_F(HTTPTaskCompletion, SilentServerTimesOut) {
    auto gate = std::make_shared<Gate>();
    // Nothing opens this gate while the request waits, so only the timeout of 0.2 seconds can end
    // it.
    server.route("GET", "/silent/", gated(gate));
    HTTPRequest request = get("silent/");
    request.timeoutInterval = 0.2;
    auto outcome = sendAndWait(std::move(request));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(kURLErrorDomain, platform::kURLErrorTimedOut));
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(HTTPTaskCompletion, RefusedConnectionCannotConnect) {
    std::string deadURL;
    {
        // The server lives just long enough to supply an address. After the block it is gone, so
        // the connection is refused rather than left unanswered.
        qvtest::LoopbackServer gone;
        deadURL = gone.baseURL();
    }
    HTTPRequest request;
    request.url = deadURL + "x/";
    auto outcome = sendAndWait(std::move(request));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(kURLErrorDomain, platform::kURLErrorCannotConnectToHost));
}

TEST_F(HTTPTaskCompletion, URLsThatCannotBeSentFailWithoutSending) {
    struct Case {
        std::string url;
        int64_t code;
    };
    // Text that does not form a URL with a host is a bad URL. A well-formed one whose scheme is
    // not HTTP is an unsupported URL, and so gets a different code.
    for (const auto& c :
         std::vector<Case>{{"", platform::kURLErrorBadURL},
                           {"not a url", platform::kURLErrorBadURL},
                           {"http://", platform::kURLErrorBadURL},
                           {"http://bad host/", platform::kURLErrorBadURL},
                           {"ftp://127.0.0.1/file", platform::kURLErrorUnsupportedURL},
                           {"file:///etc/passwd", platform::kURLErrorUnsupportedURL}}) {
        HTTPRequest request;
        request.url = c.url;
        auto outcome = sendAndWait(std::move(request));
        ASSERT_TRUE(outcome->error) << c.url;
        EXPECT_TRUE(outcome->error->is(kURLErrorDomain, c.code))
            << c.url << " gave " << outcome->error->code;
    }
}

TEST_F(HTTPTaskCompletion, HeaderValuesThatWouldSplitTheRequestAreRefused) {
    HTTPRequest request = get("x/");
    // Sent as it stands, the line break would end this header and turn the rest of the value into
    // a second one.
    request.headers["X-Name"] = "a\r\nX-Injected: 1";
    auto outcome = sendAndWait(std::move(request));
    ASSERT_TRUE(outcome->error);
    EXPECT_TRUE(outcome->error->is(kURLErrorDomain, platform::kURLErrorBadURL));
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HTTPTaskCompletion, RedirectsAreFollowedOnlyToHTTPAndOnlySoFar) {
    server.route("GET", "/moved/", redirect("/target/"));
    server.route("GET", "/target/", 200, R"({"here":1})");
    auto followed = sendAndWait(get("moved/"));
    EXPECT_FALSE(followed->error);
    ASSERT_TRUE(followed->response.document);
    EXPECT_EQ(followed->response.document->root().toJSON()["here"], 1);

    // A redirect's target is held to the same rule on schemes as a first URL and gives the same
    // error, so a server cannot lead a request to a local file.
    for (const std::string location : {"ftp://127.0.0.1/file", "file:///etc/passwd"}) {
        server.route("GET", "/escape/", redirect(location));
        auto refused = sendAndWait(get("escape/"));
        ASSERT_TRUE(refused->error) << location;
        EXPECT_TRUE(refused->error->is(kURLErrorDomain, platform::kURLErrorUnsupportedURL))
            << location << " gave " << refused->error->code;
    }

    // The route points back at itself, so only the limit on redirects can end it.
    server.route("GET", "/loop/", redirect("/loop/"));
    auto looping = sendAndWait(get("loop/"));
    ASSERT_TRUE(looping->error);
    EXPECT_TRUE(looping->error->is(kURLErrorDomain, platform::kURLErrorHTTPTooManyRedirects));
}

TEST_F(HTTPTaskCompletion, TimingObserversHearOfEveryFinishedTaskUntilRemoved) {
    // The observer is called on another thread than the test's, so the list is locked both when it
    // is filled and when it is read.
    std::mutex mutex;
    std::vector<platform::HTTPTiming> timings;
    auto& observers = platform::HTTPTimingObservers::shared();
    auto token = observers.addObserver([&](const platform::HTTPTiming& timing) {
        std::lock_guard lock(mutex);
        timings.push_back(timing);
    });
    server.route("POST", "/items/", 201, R"({"id":1})");
    server.route("GET", "/missing/", 404, "gone");
    session.setHeaderValue("Authorization", "Token secret");
    sendAndWait(session.makeRequest(HTTPMethod::POST, "items/", {{"a", "b"}}));
    sendAndWait(get("missing/"));
    observers.removeObserver(token);
    // Sent after the observer was removed; a third entry in the list would mean that it was still
    // being called.
    sendAndWait(get("missing/"));

    std::lock_guard lock(mutex);
    ASSERT_EQ(timings.size(), 2u);
    EXPECT_EQ(timings[0].method, "POST");
    EXPECT_EQ(timings[0].url, server.baseURL() + "items/");
    EXPECT_EQ(timings[0].statusCode, 201);
    // Counts the body alone: a=b is 3 bytes and {"id":1} is 8, with no headers included in either
    // figure.
    EXPECT_EQ(timings[0].bytesSent, 3);
    EXPECT_EQ(timings[0].bytesReceived, 8);
    EXPECT_GE(timings[0].duration, 0.0);
    EXPECT_EQ(timings[1].method, "GET");
    EXPECT_EQ(timings[1].statusCode, 404);
}

TEST_F(HTTPTaskCompletion, RequestsOutOfTheTimingObserversAreNotReported) {
    std::atomic<int> reported{0};
    auto& observers = platform::HTTPTimingObservers::shared();
    auto token = observers.addObserver([&](const platform::HTTPTiming&) { ++reported; });
    server.route("GET", "/keys/", 200, "{}");
    auto request = get("keys/");
    // Set on the request itself, so the observer stays registered and still hears nothing of it.
    request.reportsTiming = false;
    auto outcome = sendAndWait(request);
    observers.removeObserver(token);
    EXPECT_FALSE(outcome->error);
    EXPECT_EQ(reported, 0);
}

TEST_F(HTTPTaskCompletion, AnAnswerPastTheSizeLimitFailsWithoutItsBody) {
    server.route("GET", "/big/", 200, std::string(100'000, 'x'), "text/plain");
    auto request = get("big/");
    request.maximumResponseSize = 10'000;
    auto refused = sendAndWait(request);
    ASSERT_TRUE(refused->error);
    EXPECT_TRUE(refused->error->is(kURLErrorDomain, platform::kURLErrorDataLengthExceedsMaximum));
    EXPECT_TRUE(refused->response.body.empty());
    // Exactly the size of the answer, which shows that the limit itself is still allowed. The same
    // request is sent again with only this changed.
    request.maximumResponseSize = 100'000;
    auto accepted = sendAndWait(request);
    EXPECT_FALSE(accepted->error);
    EXPECT_EQ(accepted->response.body.size(), 100'000u);
}

TEST_F(HTTPTaskCompletion, AnAnswerIsCountedAsDecodedAgainstTheLimit) {
    constexpr size_t kLimit = 256 * 1024;
    struct Case {
        const char* name;
        size_t size;
        bool compressed;
        bool accepted;
    };
    // Each pair differs by a single byte around the limit of 262144. A run of one letter
    // compresses to far less than that, so the last case can be refused only if the bytes are
    // counted after inflating.
    const Case cases[] = {
        {"plain-at-limit", kLimit, false, true},
        {"plain-past-limit", kLimit + 1, false, false},
        {"gzip-at-limit", kLimit, true, true},
        {"gzip-past-limit", kLimit + 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = std::string("/") + c.name + "/";
        const std::string body(c.size, 'x');
        if (c.compressed)
            server.route("GET", path, gzipAnswer(body));
        else
            server.route("GET", path, 200, body, "application/octet-stream");
        // Routes begin with a slash, while get takes a path relative to the base URL, so the slash
        // is dropped.
        auto request = get(path.substr(1));
        request.maximumResponseSize = kLimit;
        auto outcome = sendAndWait(request);
        if (c.accepted) {
            EXPECT_FALSE(outcome->error);
            EXPECT_EQ(outcome->response.body, body);
        } else {
            ASSERT_TRUE(outcome->error);
            EXPECT_TRUE(
                outcome->error->is(kURLErrorDomain, platform::kURLErrorDataLengthExceedsMaximum));
            // The message has to name the limit that was exceeded, here as the digits 262144.
            EXPECT_NE(outcome->error->localizedDescription().find(std::to_string(kLimit)),
                      std::string::npos);
            EXPECT_TRUE(outcome->response.body.empty());
        }
    }
}

TEST_F(HTTPTaskCompletion, ASessionRequestIsBoundedForJSONEvenWhenCompressed) {
    // Under a quarter of a megabyte on the wire, inflating to three times what JSON may hold.
    const std::string inflated =
        "[" + std::string(3 * HTTPRequest::kMaximumJSONResponseSize, ' ') + "]";
    // The inflated text is valid JSON, an array holding only spaces, so nothing but its size can
    // be the reason for refusing it.
    const Answer bomb = gzipAnswer(inflated);
    // Confirms that the compressed answer really is small; otherwise the size on the wire alone
    // might explain the refusal.
    ASSERT_LT(bomb.body.size(), 256u * 1024);
    server.route("GET", "/bomb/", bomb);
    auto request = get("bomb/");
    // The test sets no limit of its own, so the one in force is what the request came with.
    EXPECT_EQ(request.maximumResponseSize, HTTPRequest::kMaximumJSONResponseSize);
    auto refused = sendAndWait(request);
    ASSERT_TRUE(refused->error);
    EXPECT_TRUE(refused->error->is(kURLErrorDomain, platform::kURLErrorDataLengthExceedsMaximum));
}

// Every worker of the shared pool held on a semaphore, released on every way out of the test.
class HeldPool {
public:
    // The pool's most workers.
    static constexpr int kWorkers = 64;

    HeldPool() {
        for (int i = 0; i < kWorkers; ++i) {
            // The block takes copies of the shared pointers instead of this object, so a worker
            // that runs or wakes late still finds a live counter and semaphore after the HeldPool
            // is gone.
            platform::DispatchQueue::global()->async([started = started_, release = release_] {
                ++*started;
                release->wait();
            });
        }
    }
    ~HeldPool() { release(); }
    HeldPool(const HeldPool&) = delete;
    HeldPool& operator=(const HeldPool&) = delete;

    // Until all 64 blocks have started, a free worker could still take on a parse and spoil the
    // test. The result is false if they do not start in time.
    bool waitUntilHeld() const {
        return qvtest::runMainLoopUntil([&] { return *started_ == kWorkers; });
    }
    void release() {
        // A test may release early and the destructor then calls this again; the flag makes the
        // second call do nothing. One signal goes out per worker, 64 in all.
        if (std::exchange(released_, true)) return;
        for (int i = 0; i < kWorkers; ++i)
            release_->signal();
    }

private:
    std::shared_ptr<std::atomic<int>> started_ = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<platform::Semaphore> release_ = std::make_shared<platform::Semaphore>();
    bool released_ = false;
};

// Answers are parsed off the transfer thread: with every pool worker held, a large answer waits
// for its parse while a small one, let go only once the large one has arrived in full, still
// comes in. Neither is delivered before its parse.
TEST_F(HTTPTaskCompletion, ALargeAnswerBeingParsedHoldsUpNoOtherTransfer) {
    // Objects are added until the text reaches 1 MiB, each with a comma after it. The last comma
    // is then overwritten by the closing bracket, which makes the whole a valid array.
    std::string big = "[";
    while (big.size() < 1024 * 1024)
        big += R"({"id":123456,"name":"member","tags":["a","b"],"score":1.5},)";
    big.back() = ']';
    server.route("GET", "/big/", 200, big);
    auto gate = std::make_shared<Gate>();
    server.route("GET", "/small/", gated(gate));
    auto smallArrived = std::make_shared<std::atomic<bool>>(false);
    auto& observers = platform::HTTPTimingObservers::shared();
    // The gate and the flag are shared and captured by value, so the observer owns what it
    // touches. The report on the large answer comes when its transfer ends, with its parse still
    // waiting, and that is the moment the small answer is let go.
    auto token = observers.addObserver([gate, smallArrived](const platform::HTTPTiming& timing) {
        if (timing.url.ends_with("/big/")) gate->open();
        if (timing.url.ends_with("/small/")) *smallArrived = true;
    });
    std::vector<std::string> order;
    // Builds a completion that notes its name. These run on the main queue, which this same thread
    // drains, so the list needs no lock.
    auto record = [&order](std::string name) {
        return
            [&order, name](const platform::HTTPResponse& response, std::optional<QVError> error) {
                EXPECT_FALSE(error);
                EXPECT_TRUE(response.document);
                order.push_back(name);
            };
    };
    // Declared last, so it is destroyed first: on an early return the workers are released while
    // the other locals still exist.
    HeldPool pool;
    ASSERT_TRUE(pool.waitUntilHeld());
    auto small = session.startTask(get("small/"), record("small"));
    auto large = session.startTask(get("big/"), record("big"));
    // Passes only if the transfer thread is free to receive the small answer while the large one
    // waits for a worker.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return smallArrived->load(); }));
    // Runs whatever is already queued for delivery, so that an answer handed over too early would
    // show up in the list.
    EXPECT_TRUE(qvtest::runMainQueueUntilEmpty());
    EXPECT_TRUE(order.empty()) << "delivered before the pool could parse it: " << order.front();
    pool.release();
    // Only the number is checked, not the sequence, because the two answers may be parsed by
    // different workers at the same time.
    EXPECT_TRUE(qvtest::runMainLoopUntil([&] { return order.size() == 2; }));
    observers.removeObserver(token);
}

} // namespace
