#pragma once

#include "Platform/Device/ApplicationDelegate.h"
#include "Platform/Device/ApplicationState.h"
#include "Platform/Device/LaunchOptions.h"
#include "Platform/Device/UserActivity.h"
#include "Platform/Device/UserNotificationSettings.h"
#include "Platform/Foundation/QVError.h"
#include "Platform/Foundation/URL.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/StatusBarStyle.h"

#include <nlohmann/json_fwd.hpp>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Window;

// The URL that opens the application's own page in the system settings.
inline constexpr const char* UIApplicationOpenSettingsURLString = "app-settings:";

// The running application: its state and life-cycle events (delegate callbacks, then the
// notifications of NotificationNames.h, sent by this object), opening URLs in other applications,
// notification registration and the icon badge, the windows and the status bar. Tests and the
// console drive it through the simulate… calls. Main thread only.
class Application {
public:
    static std::shared_ptr<Application> shared();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Held weakly, as the platform holds it. The delegate hook, when one is installed, runs
    // first with the new delegate.
    void setDelegate(std::weak_ptr<ApplicationDelegate> delegate);
    using DelegateHook = std::function<void(const std::shared_ptr<ApplicationDelegate>&)>;
    // Where a dependency-injection container prepares the delegate before anything calls it.
    void setDelegateHook(DelegateHook hook) { delegateHook_ = std::move(hook); }
    std::shared_ptr<ApplicationDelegate> delegate() const { return delegate_.lock(); }

    // Inactive until launched; Background once terminated.
    ApplicationState applicationState() const { return state_; }

    // Windows, forwarded to the WindowStack.
    std::shared_ptr<Window> keyWindow() const;
    std::vector<std::shared_ptr<Window>> windows() const;
    void beginIgnoringInteractionEvents();
    void endIgnoringInteractionEvents();
    bool isIgnoringInteractionEvents() const;

    int64_t applicationIconBadgeNumber() const { return badgeNumber_; }
    void setApplicationIconBadgeNumber(int64_t number) { badgeNumber_ = number; }

    // Other applications: settings, mail, the browser, the phone. Every URL asked for is recorded;
    // one opens when its scheme has a handler (http, https, mailto, tel, sms, app-settings).
    bool canOpenURL(const URL& url) const;
    bool openURL(const URL& url);
    const std::vector<URL>& requestedURLs() const { return requestedURLs_; }
    void setCanOpenURLScheme(const std::string& scheme, bool canOpen);

    // Notification permission and push registration. Each answer reaches the delegate on the
    // next main-queue turn: the settings granted (no types when the member refuses), then the
    // device token or the failure that was scripted.
    void registerUserNotificationSettings(const UserNotificationSettings& notificationSettings);
    std::optional<UserNotificationSettings> currentUserNotificationSettings() const {
        return grantedSettings_;
    }
    const std::vector<UserNotificationSettings>& requestedUserNotificationSettings() const {
        return requestedSettings_;
    }
    void registerForRemoteNotifications();
    bool isRegisteredForRemoteNotifications() const { return registeredForRemote_; }
    int registerForRemoteNotificationsCount() const { return remoteRegistrationCount_; }
    void setUserNotificationsAllowed(bool allowed) { notificationsAllowed_ = allowed; }
    void setRemoteNotificationsDeviceToken(std::string deviceToken);
    void setRemoteNotificationsRegistrationError(QVError error);

    // The status bar across the top of the screen; a zero rectangle while hidden. A change of
    // its frame posts UIApplicationDidChangeStatusBarFrameNotification.
    Rect statusBarFrame() const;
    bool isStatusBarHidden() const { return statusBarHidden_; }
    void setStatusBarHidden(bool hidden);
    // What the controller on top of the key window prefers (the one it presents, if any).
    StatusBarStyle statusBarStyle() const;

    // Life cycle, in the platform's order (Platform/Device/README.md). Each answers false, and
    // does nothing, when the application is not running (not launched yet, or terminated).
    // Launching again is refused too.
    bool simulateLaunch(const LaunchOptions& launchOptions = {});
    bool simulateBecomeActive();
    bool simulateResignActive();
    bool simulateEnterBackground();
    bool simulateTerminate();
    // Another application opens a URL in this one; launches or brings it forward first. The
    // delegate's answer (false when the application is not running or did not launch).
    bool simulateOpenURL(const URL& url, const std::string& sourceApplication = {},
                         const std::any& annotation = {});
    // The activity is handed over once the application is active.
    bool simulateContinueUserActivity(const UserActivity& userActivity,
                                      ApplicationDelegate::RestorationHandler handler = {});
    // A remote notification arrives: only an active application hears of it. True when heard.
    bool simulateReceiveRemoteNotification(const nlohmann::json& payload);
    // The member taps a remote notification: it launches the application with it, or brings the
    // application forward (an active one resigns, under the notification centre) and hands it
    // over before it becomes active.
    bool simulateOpenRemoteNotification(const nlohmann::json& payload);
    // The member picks one of the notification's actions.
    bool simulateRemoteNotificationAction(const std::string& identifier,
                                          const nlohmann::json& payload,
                                          std::function<void()> completionHandler = {});
    // The status bar grows or shrinks (a call in progress doubles it).
    void simulateStatusBarHeight(double height);

    // Back to a fresh, not yet launched application without a delegate or hook; answers still on
    // their way are dropped. For tests.
    void reset();

private:
    enum class Phase { NotLaunched, Running, Terminated };

    Application();
    bool launch(const LaunchOptions& launchOptions, bool* openedURL);
    void becomeActive();
    void resignActive();
    void enterBackground();
    void enterForeground();
    // From the background or an interruption to just before becoming active.
    void comeForward();
    void post(const char* name);
    void postStatusBarChange(const Rect& oldFrame);
    // Runs on the next main-queue turn unless the application was reset in between.
    void deliverLater(std::function<void()> callback);

    std::weak_ptr<ApplicationDelegate> delegate_;
    DelegateHook delegateHook_;
    Phase phase_ = Phase::NotLaunched;
    ApplicationState state_ = ApplicationState::Inactive;
    uint64_t generation_ = 0;
    int64_t badgeNumber_ = 0;
    std::vector<URL> requestedURLs_;
    std::set<std::string> openableSchemes_;
    std::vector<UserNotificationSettings> requestedSettings_;
    std::optional<UserNotificationSettings> grantedSettings_;
    bool notificationsAllowed_ = true;
    bool registeredForRemote_ = false;
    int remoteRegistrationCount_ = 0;
    std::variant<std::string, QVError> remoteRegistrationAnswer_;
    bool statusBarHidden_ = false;
};

} // namespace platform
