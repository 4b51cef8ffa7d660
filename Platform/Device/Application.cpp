/*
 * Simulates an application's life for the code under it. phase_ says whether it has launched or
 * terminated, and state_ moves between active, inactive and background while it runs. The simulate
 * methods check the phase, then walk through the same small transitions, each of which tells the
 * delegate first and posts the notification second. Answers to registration requests are queued on
 * the main run loop and tagged with a generation, so that reset can drop them. The delegate is
 * held weakly, and the transitions go on without one.
 */
#include "Platform/Device/Application.h"

#include "Platform/Foundation/ApplicationInfo.h"
#include "Platform/Foundation/JSON.h"
#include "Platform/Foundation/NotificationCenter.h"
#include "Platform/Foundation/NotificationNames.h"
#include "Platform/Foundation/QVAssert.h"
#include "Platform/Foundation/RunLoop.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/MailComposeViewController.h"
#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"

namespace platform {

namespace {

// Spelled in lower case because lookups lower the scheme before comparing.
const std::set<std::string> kDefaultOpenableSchemes = {"http", "https", "mailto",
                                                       "tel",  "sms",   "app-settings"};

// What a device hands out: 32 bytes.
std::string defaultDeviceToken() {
    // The bytes count up from 0xA0, so the last one is 0xA0 + 31 = 0xBF. The token is raw bytes,
    // not hexadecimal text.
    std::string token(32, '\0');
    for (size_t i = 0; i < token.size(); ++i)
        token[i] = static_cast<char>(0xA0 + i);
    return token;
}

} // namespace

std::shared_ptr<Application> Application::shared() {
    static const std::shared_ptr<Application> application(new Application);
    return application;
}

Application::Application()
    : openableSchemes_(kDefaultOpenableSchemes), remoteRegistrationAnswer_(defaultDeviceToken()) {}

void Application::setDelegate(std::weak_ptr<ApplicationDelegate> delegate) {
    QV_ASSERT_MAIN_THREAD();
    // The hook sees the new delegate before it is stored, and is skipped when the delegate is null
    // or already gone.
    if (delegateHook_) {
        if (auto hooked = delegate.lock()) delegateHook_(hooked);
    }
    delegate_ = std::move(delegate);
}

std::shared_ptr<Window> Application::keyWindow() const {
    return WindowStack::shared().keyWindow();
}

std::vector<std::shared_ptr<Window>> Application::windows() const {
    return WindowStack::shared().windows();
}

void Application::beginIgnoringInteractionEvents() {
    WindowStack::shared().beginIgnoringInteractionEvents();
}

void Application::endIgnoringInteractionEvents() {
    WindowStack::shared().endIgnoringInteractionEvents();
}

bool Application::isIgnoringInteractionEvents() const {
    return WindowStack::shared().isIgnoringInteractionEvents();
}

bool Application::canOpenURL(const URL& url) const {
    // Schemes are lowered here and in setCanOpenURLScheme, so "HTTP" and "http" are the same
    // entry.
    return openableSchemes_.count(lowercasedASCII(url.scheme())) > 0;
}

bool Application::openURL(const URL& url) {
    QV_ASSERT_MAIN_THREAD();
    // Recorded before the check, so URLs that are then refused are in the list too.
    requestedURLs_.push_back(url);
    if (!canOpenURL(url)) return false;
    // The mail app's composer comes up over whatever the member sees.
    if (auto composer = MailComposeViewController::composerWithMailtoURL(url)) {
        // The last normal-level window with a root controller wins, then the walk follows
        // presented controllers to the topmost one. With no such window nothing is presented, yet
        // the URL still counts as opened.
        std::shared_ptr<ViewController> top;
        for (const auto& window : windows())
            if (window->windowLevel() == Window::kLevelNormal && window->rootViewController())
                top = window->rootViewController();
        while (top && top->presentedViewController())
            top = top->presentedViewController();
        if (top) top->presentViewController(composer, true);
    }
    return true;
}

void Application::setCanOpenURLScheme(const std::string& scheme, bool canOpen) {
    if (canOpen)
        openableSchemes_.insert(lowercasedASCII(scheme));
    else
        openableSchemes_.erase(lowercasedASCII(scheme));
}

void Application::registerUserNotificationSettings(
    const UserNotificationSettings& notificationSettings) {
    QV_ASSERT_MAIN_THREAD();
    requestedSettings_.push_back(notificationSettings);
    UserNotificationSettings granted = notificationSettings;
    // A refusal clears only the types; the other settings stay as requested. Permission is read
    // now, at the request, so changing it before delivery has no effect on this answer.
    if (!notificationsAllowed_) granted.types = UserNotificationSettings::TypeNone;
    deliverLater([this, granted] {
        grantedSettings_ = granted;
        if (auto delegate = delegate_.lock())
            delegate->applicationDidRegisterUserNotificationSettings(*this, granted);
    });
}

void Application::registerForRemoteNotifications() {
    QV_ASSERT_MAIN_THREAD();
    ++remoteRegistrationCount_;
    // The answer is copied at the call, so a token or error set afterwards applies only to later
    // registrations.
    deliverLater([this, answer = remoteRegistrationAnswer_] {
        const auto* token = std::get_if<std::string>(&answer);
        // Set before the delegate check, so registration succeeds even when nobody is there to
        // hear of it.
        if (token) registeredForRemote_ = true;
        auto delegate = delegate_.lock();
        if (!delegate) return;
        if (token)
            delegate->applicationDidRegisterForRemoteNotificationsWithDeviceToken(*this, *token);
        else
            delegate->applicationDidFailToRegisterForRemoteNotificationsWithError(
                *this, std::get<QVError>(answer));
    });
}

void Application::setRemoteNotificationsDeviceToken(std::string deviceToken) {
    remoteRegistrationAnswer_ = std::move(deviceToken);
}

void Application::setRemoteNotificationsRegistrationError(QVError error) {
    remoteRegistrationAnswer_ = std::move(error);
}

Rect Application::statusBarFrame() const {
    if (statusBarHidden_) return Rect::zero();
    const auto info = ApplicationInfo::shared();
    return {0, 0, info->screenWidth(), info->statusBarHeight()};
}

void Application::setStatusBarHidden(bool hidden) {
    QV_ASSERT_MAIN_THREAD();
    // The old frame must be read before the change, or postStatusBarChange would compare the new
    // frame with itself and never post.
    const Rect oldFrame = statusBarFrame();
    statusBarHidden_ = hidden;
    postStatusBarChange(oldFrame);
}

StatusBarStyle Application::statusBarStyle() const {
    // The topmost presented controller of the key window decides the style, not the root
    // controller beneath it.
    const auto window = keyWindow();
    auto controller = window ? window->rootViewController() : nullptr;
    if (!controller) return StatusBarStyle::Default;
    while (auto presented = controller->presentedViewController())
        controller = presented;
    return controller->preferredStatusBarStyle();
}

void Application::simulateStatusBarHeight(double height) {
    QV_ASSERT_MAIN_THREAD();
    const Rect oldFrame = statusBarFrame();
    ApplicationInfo::shared()->setStatusBarHeight(height);
    postStatusBarChange(oldFrame);
}

void Application::postStatusBarChange(const Rect& oldFrame) {
    // Compares visible frames, so a height change while the bar is hidden posts nothing: both
    // frames are zero.
    if (statusBarFrame() != oldFrame) post(UIApplicationDidChangeStatusBarFrameNotification);
}

bool Application::simulateLaunch(const LaunchOptions& launchOptions) {
    return launch(launchOptions, nullptr);
}

// Runs the launch once. openedURL is written only when a URL was actually offered, so a caller
// must initialise it.
bool Application::launch(const LaunchOptions& launchOptions, bool* openedURL) {
    QV_ASSERT_MAIN_THREAD();
    if (phase_ != Phase::NotLaunched) return false;
    // Set before the delegate is called, so a launch attempted from within its callback returns
    // false.
    phase_ = Phase::Running;
    state_ = ApplicationState::Inactive;
    bool finished = true;
    if (auto delegate = delegate_.lock())
        finished = delegate->applicationDidFinishLaunchingWithOptions(*this, launchOptions);
    post(UIApplicationDidFinishLaunchingNotification);
    // A delegate that returns false from launching is not offered the URL, but the application
    // still becomes active below.
    if (finished && launchOptions.url) {
        bool opened = false;
        if (auto delegate = delegate_.lock())
            opened = delegate->applicationOpenURLSourceApplicationAnnotation(
                *this, *launchOptions.url, launchOptions.sourceApplication,
                launchOptions.annotation);
        if (openedURL) *openedURL = opened;
    }
    becomeActive();
    return finished;
}

// The result says whether the application is running, not whether its state changed: one already
// active returns true with no callbacks. The other lifecycle simulations answer the same way.
bool Application::simulateBecomeActive() {
    QV_ASSERT_MAIN_THREAD();
    if (phase_ != Phase::Running) return false;
    // From the background the path is Background, Inactive, Active, so the foreground callbacks
    // come before the active ones.
    comeForward();
    if (state_ != ApplicationState::Active) becomeActive();
    return true;
}

bool Application::simulateResignActive() {
    QV_ASSERT_MAIN_THREAD();
    if (phase_ != Phase::Running) return false;
    if (state_ == ApplicationState::Active) resignActive();
    return true;
}

bool Application::simulateEnterBackground() {
    QV_ASSERT_MAIN_THREAD();
    if (phase_ != Phase::Running) return false;
    // An active application passes through Inactive first. One already in the background matches
    // neither test, so nothing is sent twice.
    if (state_ == ApplicationState::Active) resignActive();
    if (state_ == ApplicationState::Inactive) enterBackground();
    return true;
}

bool Application::simulateTerminate() {
    // Termination goes by way of the background, and fails if the application is not running.
    if (!simulateEnterBackground()) return false;
    // Set before the delegate is told, so a simulation it starts from that callback finds the
    // application no longer running.
    phase_ = Phase::Terminated;
    if (auto delegate = delegate_.lock()) delegate->applicationWillTerminate(*this);
    post(UIApplicationWillTerminateNotification);
    return true;
}

bool Application::simulateOpenURL(const URL& url, const std::string& sourceApplication,
                                  const std::any& annotation) {
    QV_ASSERT_MAIN_THREAD();
    // Before launch the URL travels in the launch options, and the result is false if the delegate
    // declines the launch.
    if (phase_ == Phase::NotLaunched) {
        bool opened = false;
        LaunchOptions options;
        options.url = url;
        options.sourceApplication = sourceApplication;
        options.annotation = annotation;
        launch(options, &opened);
        return opened;
    }
    if (phase_ != Phase::Running) return false;
    // From the background, the URL arrives after the foreground callbacks and before activation.
    // An already active application gets it without leaving the active state.
    comeForward();
    bool opened = false;
    if (auto delegate = delegate_.lock())
        opened = delegate->applicationOpenURLSourceApplicationAnnotation(
            *this, url, sourceApplication, annotation);
    if (state_ != ApplicationState::Active) becomeActive();
    return opened;
}

bool Application::simulateContinueUserActivity(const UserActivity& userActivity,
                                               ApplicationDelegate::RestorationHandler handler) {
    // Unlike a URL, the activity is not put in the launch options: the launch completes first,
    // then the delegate receives it while active.
    if (phase_ == Phase::NotLaunched) launch({}, nullptr);
    if (!simulateBecomeActive()) return false;
    // An empty handler is replaced with one that does nothing, so the delegate can call it without
    // a check.
    if (!handler) handler = [](const std::vector<std::shared_ptr<Responder>>&) {};
    auto delegate = delegate_.lock();
    return delegate && delegate->applicationContinueUserActivityRestorationHandler(
                           *this, userActivity, std::move(handler));
}

bool Application::simulateReceiveRemoteNotification(const nlohmann::json& payload) {
    QV_ASSERT_MAIN_THREAD();
    // Delivers only to an active application; inactive or background ones return false and the
    // payload is dropped.
    if (phase_ != Phase::Running || state_ != ApplicationState::Active) return false;
    if (auto delegate = delegate_.lock())
        delegate->applicationDidReceiveRemoteNotification(*this, payload);
    return true;
}

bool Application::simulateOpenRemoteNotification(const nlohmann::json& payload) {
    QV_ASSERT_MAIN_THREAD();
    // On a cold launch the payload reaches the delegate through the launch options alone; the
    // receive callback below is not called as well.
    if (phase_ == Phase::NotLaunched) {
        LaunchOptions options;
        options.remoteNotification = std::make_shared<const nlohmann::json>(payload);
        launch(options, nullptr);
        return true;
    }
    if (phase_ != Phase::Running) return false;
    // An active application is tapped through the notification centre pulled down over it.
    if (state_ == ApplicationState::Active) resignActive();
    // Whatever the starting state, the application is inactive when the delegate gets the payload,
    // which lets it tell a tapped notification from one received while active.
    comeForward();
    if (auto delegate = delegate_.lock())
        delegate->applicationDidReceiveRemoteNotification(*this, payload);
    if (state_ != ApplicationState::Active) becomeActive();
    return true;
}

// Leaves state_ as it is: an action taken from the background does not bring the application
// forward.
bool Application::simulateRemoteNotificationAction(const std::string& identifier,
                                                   const nlohmann::json& payload,
                                                   std::function<void()> completionHandler) {
    QV_ASSERT_MAIN_THREAD();
    if (phase_ != Phase::Running) return false;
    if (!completionHandler) completionHandler = [] {};
    // The delegate takes over calling the handler. With no delegate it is called here, so the
    // caller is not left waiting.
    if (auto delegate = delegate_.lock())
        delegate->applicationHandleActionWithIdentifierForRemoteNotificationCompletionHandler(
            *this, identifier, payload, std::move(completionHandler));
    else
        completionHandler();
    return true;
}

// Returns this object to its state before launch, without telling the delegate or posting
// anything. The window stack and the status bar height live elsewhere and are left alone.
void Application::reset() {
    QV_ASSERT_MAIN_THREAD();
    // Invalidates queued answers: one queued at generation 3 finds 4 when it runs and does
    // nothing.
    ++generation_;
    delegate_.reset();
    delegateHook_ = nullptr;
    phase_ = Phase::NotLaunched;
    state_ = ApplicationState::Inactive;
    badgeNumber_ = 0;
    requestedURLs_.clear();
    openableSchemes_ = kDefaultOpenableSchemes;
    requestedSettings_.clear();
    grantedSettings_.reset();
    notificationsAllowed_ = true;
    registeredForRemote_ = false;
    remoteRegistrationCount_ = 0;
    remoteRegistrationAnswer_ = defaultDeviceToken();
    statusBarHidden_ = false;
}

// The state changes before the callbacks here and in enterBackground, so observers of a "did"
// event read the new state.
void Application::becomeActive() {
    state_ = ApplicationState::Active;
    if (auto delegate = delegate_.lock()) delegate->applicationDidBecomeActive(*this);
    post(UIApplicationDidBecomeActiveNotification);
}

// The state changes last here and in enterForeground, so observers of a "will" event still read
// the old state.
void Application::resignActive() {
    if (auto delegate = delegate_.lock()) delegate->applicationWillResignActive(*this);
    post(UIApplicationWillResignActiveNotification);
    state_ = ApplicationState::Inactive;
}

void Application::enterBackground() {
    state_ = ApplicationState::Background;
    if (auto delegate = delegate_.lock()) delegate->applicationDidEnterBackground(*this);
    post(UIApplicationDidEnterBackgroundNotification);
}

void Application::enterForeground() {
    if (auto delegate = delegate_.lock()) delegate->applicationWillEnterForeground(*this);
    post(UIApplicationWillEnterForegroundNotification);
    state_ = ApplicationState::Inactive;
}

void Application::comeForward() {
    if (state_ == ApplicationState::Background) enterForeground();
}

void Application::post(const char* name) {
    NotificationCenter::defaultCenter().post(name, {}, this);
}

void Application::deliverLater(std::function<void()> callback) {
    // The callbacks hold a bare pointer to the application, so self keeps it alive until they have
    // run. The generation is compared at delivery, not when queuing.
    RunLoop::main().enqueue(
        [self = shared(), generation = generation_, callback = std::move(callback)] {
            if (self->generation_ == generation) callback();
        });
}

} // namespace platform
