#pragma once

#include "Classes/BusinessLogic/Requests/QVRequestProtocol.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"
#include "Platform/Foundation/DispatchQueue.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/JSONDocument.h"

#include <memory>
#include <optional>
#include <tuple>
#include <utility>

// How a request row's answer reaches its caller: the request's completion maps the answer with
// the row's Answer kind on a background queue, then runs the caller's completion on its queue.
// A failed call delivers default results with the error.
template <class Answer> class QVAnswerDelivery {
    template <class Results> struct CompletionFor;
    template <class... Results> struct CompletionFor<std::tuple<Results...>> {
        using type = QVCompletion<Results...>;
    };

public:
    using Results = typename Answer::Results;
    using Completion = typename CompletionFor<Results>::type;

    static QVRequestCompletion requestCompletion(Completion completion) {
        return [deliver = std::move(completion).block()](
                   std::shared_ptr<const platform::JSONDocument> responseObject,
                   std::shared_ptr<QVResponseStatus> status, std::optional<QVError> error) {
            if (error) {
                std::apply(deliver, std::tuple_cat(Results(), std::make_tuple(std::move(error))));
                return;
            }
            platform::DispatchQueue::global(platform::QueuePriority::High)
                ->async([deliver, responseObject, status] {
                    // Never destroyed: this worker may still be mapping while the process
                    // exits and destroys its statics.
                    static const auto* noAnswer = new nlohmann::json();
                    const platform::JSONView answer =
                        responseObject ? responseObject->root() : platform::JSONView(*noAnswer);
                    std::apply(deliver, std::tuple_cat(Answer::map(answer, status),
                                                       std::make_tuple(std::optional<QVError>())));
                });
        };
    }
};

// The completion a row's caller gives: the results of the row's Answer, then an error.
template <class Answer> using QVAnswerCompletion = typename QVAnswerDelivery<Answer>::Completion;
