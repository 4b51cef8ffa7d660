/*
 * Fetches the whole server configuration from the settings storage, passes on its messenger part
 * and remembers that part until the next answer or reset().
 */
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorageImplementation.h"

#include "Classes/BusinessLogic/Models/Messenger/QVMessengerConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Services/SettingsStorage/QVSettingsStorageService.h"
#include "Classes/Core/Utils/QVRequired/QVRequired.h"

void QVMessengerConfigurationStorageImplementation::fetchConfigurationWithCompletion(
    QVCompletion<std::shared_ptr<QVMessengerConfiguration>> completion) {
    QVRequired(*this, settingsStorageService, "settingsStorageService")
        .fetchConfigurationWithCompletion(
            [weak = weak_from_this(), done = std::move(completion).block()](
                std::shared_ptr<QVConfiguration> configuration, std::optional<QVError> error) {
                // A missing configuration and one without a messenger part both give null here;
                // the error passed along tells a failure apart.
                auto messenger = configuration ? configuration->messengerConfiguration : nullptr;
                // Held weakly, so a pending fetch does not prolong the storage's life; the caller
                // is answered even if it has gone.
                if (auto self = weak.lock()) self->messengerConfiguration_ = messenger;
                done(std::move(messenger), std::move(error));
            });
}

void QVMessengerConfigurationStorageImplementation::reset() {
    messengerConfiguration_.reset();
}
