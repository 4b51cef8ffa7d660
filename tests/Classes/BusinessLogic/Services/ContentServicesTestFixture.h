#pragma once

#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Services/Analytics/QVAnalyticsService.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/RunLoop.h"
#include "tests/Classes/BusinessLogic/Requests/RequestTestFixture.h"
#include "tests/support/MainLoop.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace qvtest {

// What one completion received, and how often it ran.
template <class... Results> struct Delivery {
    int calls = 0;
    std::tuple<Results...> results;
    std::optional<QVError> error;
    bool onMainThread = false;

    template <size_t I = 0> const auto& result() const { return std::get<I>(results); }
    bool failedWith(const std::string& domain, int64_t code) const {
        return error && error->is(domain, code);
    }
};

// A completion that records into the delivery; `order` gets `tag` appended when it runs.
template <class... Results>
QVCompletion<Results...> record(const std::shared_ptr<Delivery<Results...>>& delivery,
                                std::shared_ptr<std::vector<int>> order = nullptr, int tag = 0) {
    return [delivery, order, tag](Results... results, std::optional<QVError> error) {
        delivery->results = std::make_tuple(std::move(results)...);
        delivery->error = std::move(error);
        delivery->onMainThread = platform::RunLoop::isMainThread();
        ++delivery->calls;
        if (order) order->push_back(tag);
    };
}

template <class... Results> std::shared_ptr<Delivery<Results...>> delivery() {
    return std::make_shared<Delivery<Results...>>();
}

// Whether a delivered content object is of the class a case expects.
template <class T> bool isObjectOfClass(const std::shared_ptr<QVBaseObject>& object) {
    return std::dynamic_pointer_cast<T>(object) != nullptr;
}

// Records the request durations reported to it.
class RecordingAnalytics final : public QVAnalyticsService {
public:
    void sendScreenCreatedActionWithScreenName(const std::string&) override {}
    void sendUIActionWithTypeLabelValue(int64_t, const std::optional<std::string>&,
                                        std::optional<double>) override {}
    void sendUIActionWithTypeLabelStringValue(int64_t, const std::optional<std::string>&,
                                              const std::optional<std::string>&) override {}
    void sendNetworkRequestActionWithTypeDuration(int64_t type, double duration) override {
        actions.emplace_back(static_cast<QVNetworkRequestActionType>(type), duration);
    }

    std::vector<std::pair<QVNetworkRequestActionType, double>> actions;
};

// The registry's content services against the loopback server, on an empty object cache.
class ContentServicesTest : public RequestTestFixture {
protected:
    explicit ContentServicesTest(std::vector<platform::AssemblyClass> assemblies = {});

    template <class... Results>
    static bool waitFor(const std::shared_ptr<Delivery<Results...>>& delivery, int calls = 1) {
        return runMainLoopUntil([&] { return delivery->calls >= calls; });
    }
    // Runs the main queue until everything queued so far on it, on the cache's queues and on the
    // background queues has run.
    void settle();
    // Answers GET `path` with the page the request's `cursor` parameter names (the first page
    // under ""); any other cursor fails. A gate holds every answer until it opens.
    void servePagesAt(const std::string& path, const std::string& cursor,
                      std::map<std::string, std::string> pages,
                      std::shared_ptr<LoopbackServer::Gate> gate = nullptr);

    // An envelope reporting success around the payload.
    static std::string ok(const nlohmann::json& payload) { return envelope(true, payload); }
    // A feed item of a content kind.
    static nlohmann::json item(const std::string& uniqueID, const std::string& type = "NEWS");
    // A block of items of one kind.
    static nlohmann::json block(const std::string& type, const std::vector<std::string>& ids);
    // A feed page: its blocks and "seq_num" (null when none).
    static std::string feedPage(const std::vector<nlohmann::json>& blocks,
                                std::optional<uint64_t> sequenceNumber, bool isDefault = false);

    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
};

} // namespace qvtest
