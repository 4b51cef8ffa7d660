/*
 * Asks the server what a slug stands for and has the factory build an object from the JSON answer.
 */
#include "Classes/BusinessLogic/Services/DeeplinkData/QVDeeplinkDataServiceImplementation.h"

#include "Classes/BusinessLogic/Factories/QVContentObjectsFactory.h"
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/BusinessLogic/Requests/Requests/Content/QVDeeplinkDataRequest.h"

void QVDeeplinkDataServiceImplementation::fetchObjectForSlugCompletion(
    const std::string& slug, QVCompletion<std::shared_ptr<QVBaseObject>> completion) {
    // Checked before anything is sent, because the callback uses the factory without another
    // check.
    QVRequired(*this, contentObjectsFactory, "contentObjectsFactory");
    request<QVDeeplinkDataRequest>()->perform(
        [&](QVDeeplinkDataRequestParameters& parameters) { parameters.slug = slug; },
        [factory = contentObjectsFactory, done = std::move(completion).block()](
            nlohmann::json object, std::optional<QVError> error) {
            if (error) {
                done(nullptr, std::move(error));
                return;
            }
            done(factory->contentObjectWithDictionary(object), std::nullopt);
        });
}
