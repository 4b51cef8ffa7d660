/*
 * Checks how a server's answer becomes a status, an error and application events. The first tests
 * pass a parsed document straight to the response validator. The later ones perform whole calls,
 * where the errors handler decides which error the caller still sees and the de-authorization
 * service passes events to its observers. The same answer can therefore look different at the two
 * levels: an available update is an error to the validator, but for a caller whose status
 * succeeded it is only an event.
 */
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Validators/QVVersionChecker.h"
#include "Classes/Core/Categories/NSError+ApplicationErrors.h"
#include "Platform/Net/HTTPResponse.h"
#include "Platform/Net/URLError.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestRows.h"

#include <gtest/gtest.h>

using nlohmann::json;

namespace qvtest {
namespace {

// Only domain and code identify an error here; texts and extra information are checked in a
// separate test.
struct ExpectedError {
    std::string domain;
    int64_t code = 0;
};

std::string describe(const std::optional<QVError>& error) {
    return error ? error->domain + " " + std::to_string(error->code) : "no error";
}

class QVResponseValidation : public RequestTestFixture {
protected:
    // The counter shows a completion that was called twice or not at all, which the status and
    // error alone would hide.
    struct Validated {
        std::shared_ptr<QVResponseStatus> status;
        std::optional<QVError> error;
        int calls = 0;
    };

    // The answer as the HTTP layer hands it over: its text parsed into a document.
    Validated validate(std::shared_ptr<const json> answer) {
        Validated validated;
        // A null pointer stands for no answer and skips parsing. A JSON null is a value: it is
        // dumped as "null" and goes through the parser.
        auto document = answer ? platform::JSONDocument::parse(answer->dump()) : std::nullopt;
        const platform::JSONDocument* parsed = document ? &*document : nullptr;
        // The block writes to a local variable that is returned right after, so the validator has
        // to call it before it returns.
        responseValidator->validateResponseCompletion(parsed, [&](auto status, auto error) {
            validated.status = std::move(status);
            validated.error = std::move(error);
            ++validated.calls;
        });
        return validated;
    }

    static json version(bool available, bool required) {
        return {{"isUpgradeAvailable", available},
                {"isUpgradeRequired", required},
                {"iosUrl", "https://apps.example.test/quovana"},
                {"message", "Please update"}};
    }
    // The message and code are filled in even for success, so a passing case also shows that
    // isSuccess alone decides.
    static json status(bool success) {
        return {{"isSuccess", success}, {"message", "Not allowed"}, {"code", "NON_ACCREDITED"}};
    }

    // Counts the events the de-authorization service passes on.
    struct Events {
        int noAuth = 0;
        int available = 0;
        int required = 0;
        std::optional<platform::URL> url;
    };
    // Each block shares ownership of the counters, so they last as long as the service holds the
    // blocks. Calling this again registers new blocks in place of the old ones and starts from
    // zero.
    std::shared_ptr<Events> observeEvents() {
        auto events = std::make_shared<Events>();
        deAuthorizationService->observeDeAuthorizationWithBlock([events] { ++events->noAuth; });
        deAuthorizationService->observeUpdateAvailableWithBlock([events](auto&, auto& url) {
            ++events->available;
            events->url = url;
        });
        deAuthorizationService->observeUpdateRequiredWithBlock([events](auto&, auto& url) {
            ++events->required;
            events->url = url;
        });
        return events;
    }
};

TEST_F(QVResponseValidation, TheEnvelopeDecidesStatusAndError) {
    const ExpectedError invalid{QVResponseValidatorErrorDomain, 415};
    const ExpectedError failed{QVResponseValidatorErrorDomain, -1};
    const ExpectedError available{kQVApplicationErrorDomain, -312};
    const ExpectedError required{kQVApplicationErrorDomain, -313};
    struct Case {
        std::string name;
        std::shared_ptr<const json> answer;
        std::optional<ExpectedError> error;
        bool hasStatus;
    };
    auto answer = [](json value) { return std::make_shared<const json>(std::move(value)); };
    // A required update outranks a failing status, which outranks an available update. With both
    // flags set the result is -313; with a failing status and an available update it is -1. An
    // object without a usable status counts as failed but still yields a status object. An array
    // has no envelope to judge, so it passes without status or error, while null and plain values
    // give 415.
    for (const auto& c : std::vector<Case>{
             {"nothing", nullptr, invalid, false},
             {"JSON null", answer(nullptr), invalid, false},
             {"a text", answer("ok"), invalid, false},
             {"a number", answer(42), invalid, false},
             {"an array", answer(json::array({1})), std::nullopt, false},
             {"success", answer({{"status", status(true)}}), std::nullopt, true},
             {"failure", answer({{"status", status(false)}}), failed, true},
             {"no status", answer(json::object()), failed, true},
             {"status of the wrong type", answer({{"status", "yes"}}), failed, true},
             {"update available",
              answer({{"status", status(true)}, {"version", version(true, false)}}), available,
              true},
             {"update required",
              answer({{"status", status(true)}, {"version", version(false, true)}}), required,
              true},
             {"both update flags",
              answer({{"status", status(true)}, {"version", version(true, true)}}), required, true},
             {"update available and a failing status",
              answer({{"status", status(false)}, {"version", version(true, false)}}), failed, true},
             {"update required and a failing status",
              answer({{"status", status(false)}, {"version", version(false, true)}}), required,
              true},
         }) {
        auto validated = validate(c.answer);
        EXPECT_EQ(validated.calls, 1) << c.name;
        EXPECT_EQ(validated.status != nullptr, c.hasStatus) << c.name;
        // Has to stop the test on a mismatch, because the check below dereferences the error.
        ASSERT_EQ(validated.error.has_value(), c.error.has_value())
            << c.name << ": " << describe(validated.error);
        if (c.error) {
            EXPECT_TRUE(validated.error->is(c.error->domain, c.error->code))
                << c.name << ": " << describe(validated.error);
        }
    }
}

TEST_F(QVResponseValidation, ErrorsCarryTheServerTextsAndTheDownloadURL) {
    auto nothing = validate(nullptr);
    EXPECT_EQ(nothing.error->localizedDescription(), "ResponseObject is nil");
    auto text = validate(std::make_shared<const json>("ok"));
    EXPECT_EQ(text.error->localizedDescription(), "ResponseObject not a dictionary or array");

    auto failed = validate(std::make_shared<const json>(json{{"status", status(false)}}));
    EXPECT_EQ(failed.error->localizedDescription(), "Not allowed");
    // The server's own code travels in the user info, since the error's numeric code is -1 for
    // each failing status.
    EXPECT_EQ(failed.error->userInfo.at(QVResponseValidatorErrorCode), "NON_ACCREDITED");
    EXPECT_EQ(failed.status->code, "NON_ACCREDITED");
    EXPECT_FALSE(failed.status->isSuccess);

    auto bare = validate(std::make_shared<const json>(json::object()));
    // With no status in the answer there is no text or code to pass on, so nothing is invented for
    // the user info.
    EXPECT_TRUE(bare.error->userInfo.empty());

    auto update = validate(std::make_shared<const json>(
        json{{"status", status(true)}, {"version", version(false, true)}}));
    // The status holds "Not allowed" as well, but the text comes from the version block that
    // caused the error.
    EXPECT_EQ(update.error->localizedDescription(), "Please update");
    EXPECT_EQ(update.error->userInfo.at(QVVersionCheckerURLKey),
              "https://apps.example.test/quovana");
}

// What the caller and the application receive for each kind of answer, end to end.
TEST_F(QVResponseValidation, AnswersReachTheCallerAndTheApplicationEvents) {
    struct Case {
        std::string name;
        int httpStatus;
        std::string body;
        std::string contentType;
        std::optional<ExpectedError> error;
        bool hasResponseObject;
        int noAuth, available, required;
    };
    const std::string ok = envelope(true, {{"obj", {{"id", 1}}}});
    const std::string refused = json{{"status", status(false)}}.dump();
    const std::string update =
        json{{"status", status(true)}, {"version", version(true, false)}}.dump();
    // The caller keeps its failure; the root navigation still hears of the update.
    const std::string refusedWithUpdate =
        json{{"status", status(false)}, {"version", version(true, false)}}.dump();
    const std::string mustUpdate =
        json{{"status", status(true)}, {"version", version(false, true)}}.dump();
    const ExpectedError cancelled{platform::kURLErrorDomain, platform::kURLErrorCancelled};
    // An available update reaches the caller as a success plus an event, unless the status failed,
    // in which case the caller keeps that error and the event is still sent. A required update and
    // a 401 both become a cancellation without a response object, and the matching event carries
    // the news instead. A JSON text fails validation yet is still handed over, whereas a body that
    // cannot be parsed, or one with 300 nested arrays, gives a parse error and no object. With a
    // 500 the HTTP error wins over the envelope in the body.
    for (const auto& c : std::vector<Case>{
             {"success", 200, ok, "application/json", std::nullopt, true, 0, 0, 0},
             {"an array", 200, "[1,2]", "application/json", std::nullopt, true, 0, 0, 0},
             {"empty JSON answer", 200, "", "application/json",
              ExpectedError{QVResponseValidatorErrorDomain, 415}, false, 0, 0, 0},
             {"JSON text", 200, "\"done\"", "text/json",
              ExpectedError{QVResponseValidatorErrorDomain, 415}, true, 0, 0, 0},
             {"not JSON", 200, "<html></html>", "text/html",
              ExpectedError{platform::kURLErrorDomain, platform::kURLErrorCannotParseResponse},
              false, 0, 0, 0},
             {"not JSON under a JSON type", 200, "<html></html>", "application/json",
              ExpectedError{platform::kURLErrorDomain, platform::kURLErrorCannotParseResponse},
              false, 0, 0, 0},
             {"nested too deeply", 200, std::string(300, '[') + std::string(300, ']'),
              "application/json",
              ExpectedError{platform::kURLErrorDomain, platform::kURLErrorCannotParseResponse},
              false, 0, 0, 0},
             {"failing status", 200, refused, "application/json",
              ExpectedError{QVResponseValidatorErrorDomain, -1}, true, 0, 0, 0},
             {"update available", 200, update, "application/json", std::nullopt, true, 0, 1, 0},
             {"failing status with an update", 200, refusedWithUpdate, "application/json",
              ExpectedError{QVResponseValidatorErrorDomain, -1}, true, 0, 1, 0},
             {"update required", 200, mustUpdate, "application/json", cancelled, false, 0, 0, 1},
             {"unauthorized", 401, refused, "application/json", cancelled, false, 1, 0, 0},
             {"server error", 500, refused, "application/json",
              ExpectedError{platform::kHTTPStatusErrorDomain, 500}, false, 0, 0, 0},
         }) {
        SCOPED_TRACE(c.name);
        // Registering anew for each case replaces the previous observers, so counts do not carry
        // over.
        auto events = observeEvents();
        server.route("GET", "/api/v1/items/", c.httpStatus, c.body, c.contentType);
        // The log keeps growing across the cases, so only the difference is compared.
        size_t loggedBefore = errorLogs->errors().size();
        auto outcome = performAndWait(requestCreator->requestWithClass<ItemsRequest>());
        EXPECT_EQ(outcome->calls, 1);
        EXPECT_TRUE(outcome->onMainThread);
        ASSERT_EQ(outcome->error.has_value(), c.error.has_value()) << describe(outcome->error);
        if (c.error) {
            EXPECT_TRUE(outcome->error->is(c.error->domain, c.error->code))
                << describe(outcome->error);
        }
        EXPECT_EQ(outcome->responseObject != nullptr, c.hasResponseObject);
        EXPECT_EQ(events->noAuth, c.noAuth);
        EXPECT_EQ(events->available, c.available);
        EXPECT_EQ(events->required, c.required);
        if (c.available + c.required > 0) {
            ASSERT_TRUE(events->url);
            EXPECT_EQ(events->url->absoluteString(), "https://apps.example.test/quovana");
        }
        // An available update is logged although its caller sees no error. When a failing status
        // comes with an update, there is still one entry, not two.
        bool failed = c.error || c.available > 0;
        EXPECT_EQ(errorLogs->errors().size() - loggedBefore, failed ? 1u : 0u);
    }
}

TEST_F(QVResponseValidation, AFailedAnswerCarriesOnlyItsHTTPStatus) {
    server.route("GET", "/api/v1/items/", 500, envelope(false, {{"obj", 1}}));
    auto outcome = performAndWait(requestCreator->requestWithClass<ItemsRequest>());
    ASSERT_TRUE(outcome->status);
    EXPECT_EQ(outcome->status->statusCode, 500);
    // The status of a failed call is built from the HTTP code; neither a message nor the object in
    // the envelope reaches the caller.
    EXPECT_FALSE(outcome->status->message);
    EXPECT_FALSE(outcome->responseObject);
}

TEST_F(QVResponseValidation, SkippingValidationDeliversTheRawAnswer) {
    auto events = observeEvents();
    server.route("GET", "/api/v1/logout/", 200, "[]");
    auto request = requestCreator->requestWithClass<QVRequest>();
    // With this flag set, the empty array arrives untouched and without a status.
    request->shouldSkeepValidation = true;
    auto success = performAndWait(request, "GET", "logout/");
    EXPECT_FALSE(success->error);
    EXPECT_FALSE(success->status);
    ASSERT_TRUE(success->responseObject);

    server.route("GET", "/api/v1/logout/", 401, envelope(false));
    request = requestCreator->requestWithClass<QVRequest>();
    request->shouldSkeepValidation = true;
    auto failure = performAndWait(request, "GET", "logout/");
    ASSERT_TRUE(failure->error);
    // The 401 stays a plain HTTP error here. It is not turned into a cancellation, no
    // de-authorization event follows, and nothing is logged, so the caller alone has to deal with
    // it.
    EXPECT_TRUE(failure->error->is(platform::kHTTPStatusErrorDomain, 401));
    EXPECT_FALSE(failure->status);
    EXPECT_EQ(events->noAuth, 0);
    EXPECT_TRUE(errorLogs->errors().empty());
}

TEST_F(QVResponseValidation, OnlyApplicationErrorsCountAsUpdates) {
    auto events = observeEvents();
    auto request = requestCreator->requestWithClass<ItemsRequest>();
    platform::HTTPResponse response;
    // The same codes under a foreign domain must be left alone: the error keeps its value and no
    // update event is sent.
    for (int64_t code : {kQVVersionUpdateAvailableError, kQVVersionUpdateRequiredError}) {
        std::optional<QVError> error = QVError{"com.example.other", code, {}};
        EXPECT_FALSE(
            requestErrorsHandler->handleErrorForRequestFromTask(error, *request, response));
        ASSERT_TRUE(error) << code;
        EXPECT_EQ(error->domain, "com.example.other");
    }
    EXPECT_EQ(events->available + events->required, 0);

    std::optional<QVError> update = ApplicationErrors::errorWithCodeAndMessage(-312, "Update");
    // The return value is false in both situations, so it does not show that an update was
    // handled. The handler reports that by clearing the error passed in.
    EXPECT_FALSE(requestErrorsHandler->handleErrorForRequestFromTask(update, *request, response));
    EXPECT_FALSE(update);
    EXPECT_EQ(events->available, 1);
    // This error was made without a download address, so the event arrives without one; observers
    // have to cope with an empty URL.
    EXPECT_FALSE(events->url);
}

TEST_F(QVResponseValidation, EventsWithoutAnObserverAreDropped) {
    server.route("GET", "/api/v1/items/", 401, envelope(false));
    // A null block is accepted as having no observer. The 401 below is still turned into a
    // cancellation, so that step does not depend on anyone listening.
    deAuthorizationService->observeUpdateAvailableWithBlock(nullptr);
    auto outcome = performAndWait(requestCreator->requestWithClass<ItemsRequest>());
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));

    int noAuth = 0;
    deAuthorizationService->observeDeAuthorizationWithBlock([&] { ++noAuth; });
    deAuthorizationService->observeDeAuthorizationWithBlock([&] { noAuth += 10; });
    performAndWait(requestCreator->requestWithClass<ItemsRequest>());
    // One call gives 10, not 11: the second block replaced the first instead of joining it.
    EXPECT_EQ(noAuth, 10);

    // The handler holds its output weakly: once the service is gone, nobody hears.
    deAuthorizationService.reset();
    outcome = performAndWait(requestCreator->requestWithClass<ItemsRequest>());
    // Unchanged from the previous call, so the block went away with the service, yet the caller
    // still gets its cancellation.
    EXPECT_EQ(noAuth, 10);
    EXPECT_TRUE(outcome->error->is(platform::kURLErrorDomain, platform::kURLErrorCancelled));
    // One entry for each of the three calls, whether or not an observer or the service was there.
    EXPECT_EQ(errorLogs->errors().size(), 3u);
}

} // namespace
} // namespace qvtest
