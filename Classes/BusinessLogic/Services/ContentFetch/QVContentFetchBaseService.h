#pragma once

#include "Classes/BusinessLogic/Requests/PathComponents/QVBasePathComponents.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Validators/QVResponseValidating.h"
#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

// The base of the services that fetch one content object by its unique id and carry out the
// server actions of a content page. A failed call delivers no object, only its error; a fetch is
// timed only when it succeeds. Answers are never written to the console.
class QVContentFetchBaseService : public QVBaseService {
protected:
    // The object of a row that answers one model object.
    template <class Row, class T>
    void fetchObjectWithUniqueID(const std::string& uniqueID, QVNetworkRequestActionType type,
                                 QVCompletion<std::shared_ptr<T>> completion) const {
        auto request = this->request<Row>();
        request->perform(QVBasePathComponents::withUniqueID(uniqueID),
                         [request, report = networkRequestActionReporter(type),
                          done = std::move(completion).block()](std::shared_ptr<T> object,
                                                                std::optional<QVError> error) {
                             if (error) {
                                 done(nullptr, std::move(error));
                                 return;
                             }
                             report(*request);
                             done(std::move(object), std::nullopt);
                         });
    }

    // An action whose answer carries the server's text for the member: on success and when the
    // server refused it in its envelope. A transport failure has no text.
    template <class Row>
    void performActionWithUniqueID(const std::string& uniqueID,
                                   QVCompletion<std::optional<std::string>> completion) const {
        request<Row>()->perform(
            QVBasePathComponents::withUniqueID(uniqueID),
            [done = std::move(completion).block()](std::shared_ptr<QVResponseStatus> status,
                                                   std::optional<QVError> error) {
                // Read before the error is handed on: argument order is unspecified.
                auto message =
                    error ? refusalMessage(*error) : (status ? status->message : std::nullopt);
                done(std::move(message), std::move(error));
            });
    }

    // An action whose answer carries nothing.
    template <class Row>
    void performActionWithUniqueID(const std::string& uniqueID, QVCompletion<> completion) const {
        request<Row>()->perform(
            QVBasePathComponents::withUniqueID(uniqueID),
            [done = std::move(completion).block()](auto, std::optional<QVError> error) {
                done(std::move(error));
            });
    }

private:
    // The envelope's message, which the response validator makes the description of its error.
    static std::optional<std::string> refusalMessage(const QVError& error) {
        if (!error.is(QVResponseValidatorErrorDomain, kQVResponseValidatorStatusError))
            return std::nullopt;
        auto message = error.userInfo.find(kQVLocalizedDescriptionKey);
        if (message == error.userInfo.end()) return std::nullopt;
        return message->second;
    }
};
