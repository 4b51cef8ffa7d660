/*
 * Declares the settings service, whose fields hold the latest request of each kind so that the
 * next call can cancel it. They are used without a lock and rely on the calls coming from one
 * queue.
 */
#pragma once

#include "Classes/BusinessLogic/Services/Base/QVBaseService.h"
#include "Classes/BusinessLogic/Services/Settings/QVSettingsService.h"

#include <optional>

class QVAllConfigurationsRequest;
class QVChangeSettingsRequest;
class QVSettingsRequest;

// Called on the main queue.
class QVSettingsServiceImplementation final : public QVBaseService, public QVSettingsService {
public:
    void fetchConfigurationWithCompletion(
        QVCompletion<std::shared_ptr<QVConfiguration>> completion) override;
    void fetchSettingsWithCompletion(QVCompletion<Sections> completion) override;
    void
    changeSettingWithCodeValueCompletion(const std::string& code,
                                         const QVChangeSettingsRequestPathComponents::Value& value,
                                         QVCompletion<> completion) override;

private:
    std::shared_ptr<QVAllConfigurationsRequest> allConfigurationRequest_;
    std::shared_ptr<QVSettingsRequest> settingsRequest_;
    // Belongs with the code below: the two are replaced together, and the code decides whether a
    // new change cancels this one.
    std::shared_ptr<QVChangeSettingsRequest> changeSettingsRequest_;
    // Empty until the first change is sent.
    std::optional<std::string> settingCode_;
};
