/*
 * Declares the messenger configuration storage, which asks the settings storage on every fetch and
 * keeps the last messenger part for callers that need it without waiting.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/MessengerConfigurationStorage/QVMessengerConfigurationStorage.h"

#include <memory>

class QVSettingsStorageService;

// Main queue only.
class QVMessengerConfigurationStorageImplementation final
    : public QVBaseService,
      public QVMessengerConfigurationStorage,
      public std::enable_shared_from_this<QVMessengerConfigurationStorageImplementation> {
public:
    // Has to be set before the first fetch, which goes through it.
    std::shared_ptr<QVSettingsStorageService> settingsStorageService;

    void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVMessengerConfiguration>> completion) override;
    void reset() override;

    // The messenger part of the last server configuration handed out.
    const std::shared_ptr<QVMessengerConfiguration>& messengerConfiguration() const {
        return messengerConfiguration_;
    }

private:
    // Null before the first answer, after reset() and whenever the last answer had no messenger
    // part.
    std::shared_ptr<QVMessengerConfiguration> messengerConfiguration_;
};
