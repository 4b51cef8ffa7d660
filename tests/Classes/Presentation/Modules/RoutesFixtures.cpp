/*
 * Provides the screens that routes lead to, so a test can see which one was opened and with what.
 * registerRouteStoryboards fills the shared storyboard registry with scenes, and a scene's factory
 * makes a screen together with its module input. When a route configures one of the inputs defined
 * here, the input stores the arguments and then calls note, which adds a line to a journal common
 * to all of them. The stored fields tell what arrived, the journal in which order.
 */
#include "tests/Classes/Presentation/Modules/RoutesFixtures.h"

#include "Platform/Navigation/Storyboard.h"
#include "Platform/Navigation/StoryboardDefinition.h"
#include "Platform/Navigation/StoryboardRegistry.h"
#include "Platform/UI/View.h"

namespace routestest {

// The list is created on first use and lasts as long as the process, so entries carry over between
// tests until someone clears them through the returned reference.
std::vector<std::string>& journal() {
    static std::vector<std::string> entries;
    return entries;
}

// The flag is true only if the screen still exists, has loaded its view and has that view in a
// window. Asking isViewLoaded first avoids asking for the view of a screen that has none yet. Each
// call overwrites the flag, so it describes the latest configuration, while the journal keeps them
// all.
void RecordingInput::note(const std::string& entry) {
    journal().push_back(entry);
    auto shown = screen.lock();
    configuredWhileShown = shown && shown->isViewLoaded() && shown->view()->window();
}

void ContentPagesInput::configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
    const std::shared_ptr<QVBaseObject>& contentObject, int64_t at, int32_t storage,
    const std::shared_ptr<platform::ModuleOutput>& contentModuleOutput) {
    object = contentObject;
    index = at;
    type = storage;
    contentOutput = contentModuleOutput;
    // Comes after the fields are set, so an entry in the journal means that the arguments are
    // already stored.
    note("content");
}

void ChatInput::configureModuleWithChatModally(const std::shared_ptr<QVChat>& chatToShow,
                                               bool isModal) {
    chat = chatToShow;
    modally = isModal;
    note("chat");
}

void ChatInput::configureModuleWithChatFeedObjectModallyNeedReloadChat(
    const std::shared_ptr<QVChat>& chatToShow, const std::shared_ptr<QVFeedObject>& item,
    bool isModal, bool reload) {
    chat = chatToShow;
    feedObject = item;
    modally = isModal;
    needReloadChat = reload;
    // The reload flag also picks the wording: "chat reloaded" when true, "chat about item" when
    // false.
    note(reload ? "chat reloaded" : "chat about item");
}

// Each ChatInput method sets only the fields it has arguments for. Here chat keeps its earlier
// value, so the journal entry tells which fields belong to the latest call.
void ChatInput::configureModuleWithSlugFeedObjectModally(const std::string& chatSlug,
                                                         const std::shared_ptr<QVFeedObject>& item,
                                                         bool isModal) {
    slug = chatSlug;
    feedObject = item;
    modally = isModal;
    note("chat by slug");
}

void ChatInput::configureModuleWithUserIDFeedObjectModally(
    const std::string& member, const std::shared_ptr<QVFeedObject>& item, bool isModal) {
    userID = member;
    feedObject = item;
    modally = isModal;
    note("chat with member");
}

// The message is stored as an optional, so a test can tell an absent text from one that was
// passed. The journal entry is the same in both cases.
void ChatInput::configureModuleWithChatTextContentModally(
    const std::shared_ptr<QVChat>& chatToShow, const std::optional<std::string>& message,
    const std::shared_ptr<QVBaseObject>& attached, bool isModal) {
    chat = chatToShow;
    text = message;
    content = attached;
    modally = isModal;
    note("chat with text");
}

// The modal flag is not stored in a field; it shows only in the journal, where true gives "chats
// content modally" and false "chats content".
void ChatsInput::configureModuleWithContentObjectModally(
    const std::shared_ptr<QVBaseObject>& object, bool modally) {
    content = object;
    note(modally ? "chats content modally" : "chats content");
}

void ChatsInput::configureModuleWithFeedObjectModally(const std::shared_ptr<QVFeedObject>& object,
                                                      bool modally) {
    feedObject = object;
    note(modally ? "chats feed modally" : "chats feed");
}

void ReportInput::configureModuleWithObject(const std::shared_ptr<QVFeedObject>& reported) {
    object = reported;
    note("report");
}

void InterestsInput::configureModuleWithUserType(const std::shared_ptr<QVUser>& member,
                                                 int32_t kind) {
    user = member;
    type = kind;
    note("interests");
}

// Singleton scope makes the container hand out one recording service, so a test reads the same
// object the code under test logs to.
std::shared_ptr<QVCrashlyticsErrorLogsService> RoutesTestAssembly::errorLogs() {
    return define<presentationtest::RecordingErrorLogsService>("errorLogs",
                                                               platform::Scope::Singleton);
}

void RoutesTestAssembly::declare() {
    accessors(&RoutesTestAssembly::errorLogs);
}

namespace {

// Each call of the factory makes a new screen with a new input, so two visits to a scene share no
// fields. Input must have a screen member that accepts the new screen.
template <class Input> platform::StoryboardDefinition::SceneFactory routesSceneWith() {
    return [](platform::Storyboard&) {
        auto screen = std::make_shared<RouteScreen>();
        auto input = std::make_shared<Input>();
        // note needs this link to find the screen. It is held weakly, since the screen owns the
        // input and two strong links would keep both alive.
        input->screen = screen;
        screen->moduleInput = input;
        return std::static_pointer_cast<platform::ViewController>(screen);
    };
}

// Unlike routesSceneWith, this gives the input no link back to its screen.
platform::StoryboardDefinition::SceneFactory routesPlainScene() {
    return [](platform::Storyboard&) {
        auto screen = std::make_shared<RouteScreen>();
        screen->moduleInput = std::make_shared<OutputKeepingInput>();
        return std::static_pointer_cast<platform::ViewController>(screen);
    };
}

} // namespace

void registerRouteStoryboards(const std::shared_ptr<platform::Container>& container) {
    using platform::StoryboardSegueKind;
    auto& registry = platform::StoryboardRegistry::shared();
    // The registry is shared by the whole process, so it is emptied first; calling this again
    // starts from the same set of storyboards with the new container.
    registry.removeAll();
    registry.setContainer(container);

    // Source is where the routes begin, and the segue names must match those the routing code
    // performs. show_chats is the one modal segue; the other five push.
    platform::StoryboardDefinition routes("Routes");
    routes.addScene("Source", routesPlainScene())
        .addScene("Content", routesSceneWith<ContentPagesInput>())
        .addScene("ChatScreen", routesSceneWith<ChatInput>())
        .addScene("Chats", routesSceneWith<ChatsInput>())
        .addScene("Report", routesSceneWith<ReportInput>())
        .addScene("Interests", routesSceneWith<InterestsInput>())
        .addScene("Preferences", routesSceneWith<PreferencesInput>())
        .setInitialScene("Source")
        .addSegue("Source", "show_content", "Content", StoryboardSegueKind::Push)
        .addSegue("Source", "show_chat", "ChatScreen", StoryboardSegueKind::Push)
        .addSegue("Source", "show_chats", "Chats", StoryboardSegueKind::Modal)
        .addSegue("Source", "show_report", "Report", StoryboardSegueKind::Push)
        .addSegue("Source", "show_manage_interests_module", "Interests", StoryboardSegueKind::Push)
        .addSegue("Source", "show_preferences", "Preferences", StoryboardSegueKind::Push);
    // The definition is moved into the registry, so routes must not be used after this.
    registry.registerStoryboard(std::move(routes));

    platform::StoryboardDefinition chats("Chats");
    // The same kind of input as ChatScreen above, but this scene has no segue and no initial scene
    // is set, so it has to be asked for by its name.
    chats.addScene("Chat", routesSceneWith<ChatInput>());
    registry.registerStoryboard(std::move(chats));

    platform::StoryboardDefinition questionnaire("SyndicateQuestionnaire");
    questionnaire.addScene("Questionnaire", routesPlainScene()).setInitialScene("Questionnaire");
    registry.registerStoryboard(std::move(questionnaire));

    platform::StoryboardDefinition main("Main");
    // Also without an initial scene, so it too is reached by name.
    main.addScene("QVImagePickerViewController", routesPlainScene());
    registry.registerStoryboard(std::move(main));
}

} // namespace routestest
