/*
 * Sends the one-shot requests and reports each outcome through a completion. A request is checked
 * first; a refusal is logged and posted to the callback queue by fail, while an accepted request
 * goes to PubSubCall::start, whose handler logs the status and completes it with the names the
 * caller gave. Publishing builds its own POST request, and the other operations share send. The
 * answer handlers capture copies instead of this, so they do not need the object to exist when the
 * answer comes.
 */
#include "Platform/Net/PubSub/PubSubRequests.h"

#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Net/PubSub/PubSubAnswerStatus.h"
#include "Platform/Net/PubSub/PubSubCall.h"
#include "Platform/Net/PubSub/PubSubError.h"
#include "Platform/Net/PubSub/PubSubLog.h"
#include "Platform/Net/PubSub/PubSubNames.h"
#include "Platform/Net/PubSub/PubSubSubscribeAnswer.h"
#include "Platform/Net/PubSub/PubSubURLBuilder.h"

#include <algorithm>

namespace platform {

namespace {

// Answers other than subscribe's are small; a channel list is the largest.
constexpr size_t kMaximumCallAnswerSize = 1024 * 1024;
// Limits the channels of one call; groups are not counted against it.
constexpr size_t kMaximumChannelsPerCall = 200;

// True for an empty list, so checkNames has to test for emptiness separately.
bool areAllValidNames(const std::vector<std::string>& names) {
    return std::all_of(names.begin(), names.end(),
                       [](const std::string& name) { return PubSubNames::isValidName(name); });
}

// The channel list of a group listing; nullopt when the answer has none.
std::optional<std::vector<std::string>> listedChannels(const JSONDocument* body) {
    if (!body || !body->root().isObject()) return std::nullopt;
    auto payload = body->root().find("payload");
    if (!payload || !payload->isObject()) return std::nullopt;
    auto listed = payload->find("channels");
    if (!listed || !listed->isArray()) return std::nullopt;
    std::vector<std::string> channels;
    listed->forEachElement([&channels](JSONView channel) {
        // Items that are not text are skipped, so the list can be shorter than the array.
        if (channel.isString()) channels.emplace_back(channel.string());
    });
    // An empty array gives an empty list, not nullopt: a group without channels is a proper
    // answer, one without a list is not.
    return channels;
}

// The third element of an array, where a publish acknowledgment carries its timetoken.
std::optional<JSONView> publishedTimetoken(const JSONDocument* body) {
    if (!body || !body->root().isArray() || body->root().size() <= 2) return std::nullopt;
    std::optional<JSONView> third;
    size_t index = 0;
    body->root().forEachElement([&](JSONView element) {
        // The index is compared before it is raised: in [1,"Sent","17"] the elements meet 0, 1 and
        // 2, and "17" is kept. The view reads from the body, so it must be used while the body is
        // held.
        if (index++ == 2) third = element;
    });
    return third;
}

} // namespace

PubSubRequests::PubSubRequests(PubSubConfiguration configuration,
                               std::shared_ptr<DispatchQueue> callbackQueue)
    : configuration_(std::move(configuration)), callbackQueue_(std::move(callbackQueue)) {}

std::optional<PubSubStatus> PubSubRequests::refusal(PubSubOperation operation) const {
    // Covers only what all requests need. The publish key is left to publish, so a client without
    // one can still manage groups and push registrations.
    if (configuration_.subscribeKey.empty() || !PubSubNames::isValidUUID(configuration_.uuid))
        return PubSubAnswerStatus::refused(operation, kPubSubErrorInvalidConfiguration,
                                           "A subscribe key and a valid uuid are needed.");
    return std::nullopt;
}

std::optional<PubSubStatus>
PubSubRequests::checkNames(PubSubOperation operation, const std::vector<std::string>& channels,
                           const std::vector<std::string>& groups) const {
    // The configuration is checked before the names, so its error is the one reported when both
    // are wrong.
    if (auto refused = refusal(operation)) return refused;
    // 200 channels pass, 201 are refused before any name is examined.
    if (channels.size() > kMaximumChannelsPerCall)
        return PubSubAnswerStatus::refused(operation, kPubSubErrorTooManyChannels,
                                           "At most 200 channels go in one call.");
    // An empty list would change a request's meaning ("add" with nothing lists the group).
    if ((channels.empty() && groups.empty()) || !areAllValidNames(channels) ||
        !areAllValidNames(groups))
        return PubSubAnswerStatus::refused(operation, kPubSubErrorInvalidName,
                                           "A channel or group name is missing or not valid.");
    return std::nullopt;
}

PubSubURLBuilder PubSubRequests::urls() const {
    // Built anew for each request, so a key given to setAuthKey takes effect from the next one.
    return PubSubURLBuilder(configuration_, configuration_.authKey);
}

void PubSubRequests::send(PubSubOperation operation, std::string url, AnswerHandler handler) {
    PubSubCall::start(
        operation,
        PubSubCall::request(std::move(url), configuration_.requestTimeout, kMaximumCallAnswerSize),
        callbackQueue_,
        [logs = configuration_.loggingEnabled, handler = std::move(handler)](
            const PubSubStatus& status, std::shared_ptr<const JSONDocument> body) {
            // Logged before the handler runs, so the line shows the status without the names that
            // handlers add to their own copy.
            PubSubLog::write(logs, status.description());
            handler(status, std::move(body));
        });
}

void PubSubRequests::fail(PubSubStatusCompletion completion, PubSubStatus status) {
    PubSubLog::write(configuration_.loggingEnabled, status.description());
    // Calling an empty std::function would throw, so the refusal ends with the log line when
    // nobody waits for it.
    if (!completion) return;
    // Posted instead of called here, so a refusal arrives on the same queue as an answer. The
    // status is moved into the task because the caller's copy is gone by then.
    callbackQueue_->async(
        [completion = std::move(completion), status = std::move(status)] { completion(status); });
}

void PubSubRequests::publish(std::string message, const std::string& channel,
                             PubSubStatusCompletion completion) {
    // The first failed check decides the error: the later ones run only while there is no refusal.
    auto refused = refusal(PubSubOperation::Publish);
    if (!refused && configuration_.publishKey.empty())
        refused =
            PubSubAnswerStatus::refused(PubSubOperation::Publish, kPubSubErrorMissingPublishKey,
                                        "Publishing needs the publish key.");
    if (!refused && !PubSubNames::isValidName(channel))
        refused = PubSubAnswerStatus::refused(PubSubOperation::Publish, kPubSubErrorInvalidName,
                                              "The channel name is not valid.");
    if (refused) {
        // Names the channel even when it was the invalid part, so the caller can tell which
        // publication failed.
        refused->affectedChannels = {channel};
        fail(std::move(completion), std::move(*refused));
        return;
    }
    HTTPRequest request = PubSubCall::request(
        urls().publish(channel), configuration_.requestTimeout, kMaximumCallAnswerSize);
    request.method = HTTPMethod::POST;
    request.headers["Content-Type"] = "application/json";
    // The text goes out as given, without being parsed here; the caller must pass complete JSON,
    // so a plain string needs its quotes.
    request.body = std::move(message);
    PubSubCall::start(
        PubSubOperation::Publish, std::move(request), callbackQueue_,
        [channel, logs = configuration_.loggingEnabled, completion = std::move(completion)](
            const PubSubStatus& answer, std::shared_ptr<const JSONDocument> body) {
            // The answer is const, so the channel and timetoken are added to a copy.
            PubSubStatus status = answer;
            status.affectedChannels = {channel};
            // [1,"Sent","<timetoken>"]
            if (auto timetoken = publishedTimetoken(body.get()); timetoken && !status.isError)
                status.timetoken = PubSubSubscribeAnswer::timetokenText(*timetoken);
            // Unlike in send, the line is written after the channel and timetoken are filled in,
            // so it describes the finished status.
            PubSubLog::write(logs, status.description());
            if (completion) completion(status);
        });
}

void PubSubRequests::changeGroup(PubSubOperation operation, const std::string& change,
                                 const std::vector<std::string>& channels, const std::string& group,
                                 PubSubStatusCompletion completion) {
    // Adds the names to a refusal and to an answer alike. It captures copies because it is also
    // stored in the answer handler, which runs after this call has returned.
    auto named = [channels, group](PubSubStatus status) {
        status.affectedChannels = channels;
        status.affectedChannelGroups = {group};
        return status;
    };
    // Channels and group are checked in two calls because checkNames accepts one empty list beside
    // a filled one. Checked together, no channels and the group "g" would pass, and the request
    // would list the group instead of changing it.
    auto refused = checkNames(operation, channels, {});
    if (!refused) refused = checkNames(operation, {}, {group});
    if (refused) {
        fail(std::move(completion), named(std::move(*refused)));
        return;
    }
    // The change word becomes the parameter's name and the encoded channel list its value.
    send(operation, urls().channelGroup(group, {{change, PubSubURLBuilder::encodedList(channels)}}),
         [named, completion = std::move(completion)](const PubSubStatus& status,
                                                     std::shared_ptr<const JSONDocument>) {
             if (completion) completion(named(status));
         });
}

void PubSubRequests::removeChannelGroup(const std::string& group,
                                        PubSubStatusCompletion completion) {
    // The channel list is left empty on purpose; one valid group name is enough for checkNames.
    if (auto refused = checkNames(PubSubOperation::RemoveGroup, {}, {group})) {
        refused->affectedChannelGroups = {group};
        fail(std::move(completion), std::move(*refused));
        return;
    }
    send(PubSubOperation::RemoveGroup, urls().removeChannelGroup(group),
         [group, completion = std::move(completion)](const PubSubStatus& answer,
                                                     std::shared_ptr<const JSONDocument>) {
             PubSubStatus status = answer;
             status.affectedChannelGroups = {group};
             if (completion) completion(status);
         });
}

void PubSubRequests::channelsForGroup(const std::string& group,
                                      PubSubChannelsCompletion completion) {
    if (auto refused = checkNames(PubSubOperation::ChannelsForGroup, {}, {group})) {
        refused->affectedChannelGroups = {group};
        // fail takes a completion that receives only a status, so the caller's is wrapped to get
        // an empty list as well. The wrapper itself is not empty, so fail always posts it, and the
        // caller's completion has to be tested inside.
        fail(
            [completion = std::move(completion)](const PubSubStatus& status) {
                if (completion) completion({}, status);
            },
            std::move(*refused));
        return;
    }
    // Without parameters the group's address lists its channels and changes nothing.
    send(PubSubOperation::ChannelsForGroup, urls().channelGroup(group, {}),
         [group, completion = std::move(completion)](const PubSubStatus& answer,
                                                     std::shared_ptr<const JSONDocument> body) {
             PubSubStatus status = answer;
             status.affectedChannelGroups = {group};
             auto channels = listedChannels(body.get());
             // A successful status without a list is turned into an error here. A completion that
             // sees no error and an empty list can therefore take the group to have no channels.
             // An answer that already failed keeps its own error.
             if (!status.isError && !channels) {
                 status.isError = true;
                 status.category = PubSubStatusCategory::MalformedResponse;
                 status.error = PubSubError::withCode(kPubSubErrorMalformedAnswer,
                                                      "Group answer has no channel list.");
             }
             if (completion) completion(channels.value_or(std::vector<std::string>()), status);
         });
}

void PubSubRequests::changePush(PubSubOperation operation, const std::string& change,
                                const std::vector<std::string>& channels, const std::string& token,
                                PubSubPushType type, PubSubStatusCompletion completion) {
    // Removing the device from every channel needs no names, and checkNames would refuse the empty
    // list, so only the configuration is checked then.
    auto refused = change.empty() ? refusal(operation) : checkNames(operation, channels, {});
    if (!refused && token.empty())
        refused = PubSubAnswerStatus::refused(operation, kPubSubErrorInvalidName,
                                              "The device token is empty.");
    if (refused) {
        // The caller's list is reported as it came, even when the whole device is removed and the
        // list was neither checked nor sent.
        refused->affectedChannels = channels;
        fail(std::move(completion), std::move(*refused));
        return;
    }
    // The choice rests on the same test as the check above and must stay in step with it: the
    // branch that sends channels relies on their names having been checked.
    auto url =
        change.empty()
            ? urls().removePushDevice(token, type)
            : urls().pushChannels(token, type, {{change, PubSubURLBuilder::encodedList(channels)}});
    send(operation, std::move(url),
         [channels, completion = std::move(completion)](const PubSubStatus& answer,
                                                        std::shared_ptr<const JSONDocument>) {
             PubSubStatus status = answer;
             status.affectedChannels = channels;
             if (completion) completion(status);
         });
}

} // namespace platform
