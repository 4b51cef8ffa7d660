#pragma once

#include "Classes/Core/Utils/QVCompletion/QVCompletion.h"

#include <memory>

class QVMessengerConfiguration;

// The messenger part of the server configuration: keys, channel names and preferences.
class QVMessengerConfigurationStorage {
public:
    virtual ~QVMessengerConfigurationStorage() = default;

    // Asks the settings storage every time; none when the server configuration has no messenger
    // part or could not be fetched.
    virtual void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVMessengerConfiguration>> completion) = 0;
    // Forgets what it holds; asks nothing.
    virtual void reset() = 0;
};
