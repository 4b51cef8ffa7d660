/*
 * Sends the configuration and settings requests and keeps the latest of each kind, so that a later
 * call can cancel it. Each fetch cancels the request held for its kind, stores a new one and hands
 * it the completion. A change does the same only when the held change has the same setting code.
 */
#include "Classes/BusinessLogic/Services/Settings/QVSettingsServiceImplementation.h"

#include "Classes/BusinessLogic/Models/Settings/QVConfiguration.h"
#include "Classes/BusinessLogic/Models/Settings/QVSettingsSection.h"
#include "Classes/BusinessLogic/Requests/QVResponseStatus.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVAllConfigurationsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVChangeSettingsRequest.h"
#include "Classes/BusinessLogic/Requests/Requests/Settings/QVSettingsRequest.h"

void QVSettingsServiceImplementation::fetchConfigurationWithCompletion(
    QVCompletion<std::shared_ptr<QVConfiguration>> completion) {
    // The field is not cleared when a request ends, so this may also reach one that has already
    // finished.
    if (allConfigurationRequest_) allConfigurationRequest_->cancel();
    allConfigurationRequest_ = request<QVAllConfigurationsRequest>();
    allConfigurationRequest_->perform(std::move(completion));
}

void QVSettingsServiceImplementation::fetchSettingsWithCompletion(
    QVCompletion<Sections> completion) {
    if (settingsRequest_) settingsRequest_->cancel();
    settingsRequest_ = request<QVSettingsRequest>();
    settingsRequest_->perform(std::move(completion));
}

void QVSettingsServiceImplementation::changeSettingWithCodeValueCompletion(
    const std::string& code, const QVChangeSettingsRequestPathComponents::Value& value,
    QVCompletion<> completion) {
    // A change of a different setting leaves the held one running.
    if (settingCode_ == code && changeSettingsRequest_) changeSettingsRequest_->cancel();
    auto change = request<QVChangeSettingsRequest>();
    change->perform(
        [&](QVChangeSettingsRequestPathComponents& components) {
            // Code and value are captured by reference, so this block has to run before the method
            // returns.
            components.settingCode = code;
            components.settingValue = value;
        },
        [done = std::move(completion).block()](std::shared_ptr<QVResponseStatus>,
                                               std::optional<QVError> error) {
            // The status object of the answer is dropped; the caller learns only whether there was
            // an error.
            done(std::move(error));
        });
    changeSettingsRequest_ = std::move(change);
    settingCode_ = code;
}
