#pragma once

#include "Classes/BusinessLogic/Requests/Answers/QVAnswerDelivery.h"
#include "Classes/BusinessLogic/Requests/QVRequest.h"
#include "Classes/BusinessLogic/Requests/QVRequestEndpoint.h"
#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"

#include <concepts>
#include <memory>

template <class Row>
concept QVRowWithParameters = requires {
    typename Row::Parameters;
};
template <class Row>
concept QVRowWithPathComponents = requires {
    typename Row::PathComponents;
};

// A request class that is one row of an endpoint table. The row names its endpoint, the classes
// of what it sends and how its answer maps:
//
//   class QVNewsRequest final : public QVRequestRow<QVNewsRequest> {
//   public:
//       static constexpr QVRequestEndpoint kEndpoint{platform::HTTPMethod::GET, "news/%@/"};
//       using PathComponents = QVBasePathComponents;
//       using Answer = QVModelAnswer<QVNews>;
//   };
//
// and a service (QVBaseService::request) sends it with the values it fills in and receives the
// mapped answer:
//
//   request<QVNewsRequest>()->perform(QVBasePathComponents::withUniqueID(newsID),
//                                     std::move(completion));
template <class Row> class QVRequestRow : public QVRequest, public QVRequestProtocol {
public:
    void performWithCompletionBlock(QVRequestCompletion completion) override {
        performEndpoint(Row::kEndpoint, std::move(completion));
    }

    // A new Row::Parameters, filled by `fill`, becomes the request's parameters.
    template <class Fill, class R = Row>
    requires std::invocable<Fill&, typename R::Parameters&>
    void fillParameters(Fill fill) {
        auto filled = std::make_shared<typename R::Parameters>();
        fill(*filled);
        parameters = std::move(filled);
    }
    // A new Row::PathComponents, filled by `place`, becomes the request's path components.
    template <class Place, class R = Row>
    requires std::invocable<Place&, typename R::PathComponents&>
    void fillPathComponents(Place place) {
        auto placed = std::make_shared<typename R::PathComponents>();
        place(*placed);
        pathComponents = std::move(placed);
    }

    // Sends the request, then delivers the answer mapped by Row::Answer to `completion`, once.
    // Before the completion come the callables that fill what the row sends: its parameters,
    // then its path components, as far as the row has them.
    template <class R = Row>
    requires(!QVRowWithParameters<R> && !QVRowWithPathComponents<R>) void perform(
        QVAnswerCompletion<typename R::Answer> completion) {
        send<R>(std::move(completion));
    }
    template <class Fill, class R = Row>
    requires(QVRowWithParameters<R> && !QVRowWithPathComponents<R>) void perform(
        Fill fill, QVAnswerCompletion<typename R::Answer> completion) {
        fillParameters(std::move(fill));
        send<R>(std::move(completion));
    }
    template <class Place, class R = Row>
    requires(QVRowWithPathComponents<R> && !QVRowWithParameters<R>) void perform(
        Place place, QVAnswerCompletion<typename R::Answer> completion) {
        fillPathComponents(std::move(place));
        send<R>(std::move(completion));
    }
    template <class Fill, class Place, class R = Row>
    requires(QVRowWithParameters<R>&& QVRowWithPathComponents<R>) void perform(
        Fill fill, Place place, QVAnswerCompletion<typename R::Answer> completion) {
        fillParameters(std::move(fill));
        fillPathComponents(std::move(place));
        send<R>(std::move(completion));
    }

private:
    template <class R> void send(QVAnswerCompletion<typename R::Answer> completion) {
        performWithCompletionBlock(
            QVAnswerDelivery<typename R::Answer>::requestCompletion(std::move(completion)));
    }
};
