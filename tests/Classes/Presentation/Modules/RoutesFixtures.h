/*
 * Stands in for the modules that shared routes lead to, so a route test can see what a destination
 * was told without running the real module. The input classes implement the module input
 * interfaces and keep their arguments in public fields, pass a short text to note, or both.
 * RecordingInput adds the state that the destination inputs have in common, while journal() gives
 * one list, so calls to different modules can be compared in order. The output classes have empty
 * bodies or empty callbacks and serve as objects to hand over. RoutesTestAssembly and
 * registerRouteStoryboards supply the container side.
 */
#pragma once

#include "Classes/Presentation/CommonViews/BaseViewController/QVBaseViewController.h"
#include "Classes/Presentation/Modules/Chat/Presenter/QVChatModuleInput.h"
#include "Classes/Presentation/Modules/ChatsContacts/Presenter/QVChatsContactsModuleInput.h"
#include "Classes/Presentation/Modules/ContentPages/Presenter/QVContentPagesModuleInput.h"
#include "Classes/Presentation/Modules/ImagePicker/QVImagePickerModuleOutput.h"
#include "Classes/Presentation/Modules/ManageInterests/Presenter/QVManageInterestsModuleInput.h"
#include "Classes/Presentation/Modules/Preferences/Presenter/QVPreferencesModuleInput.h"
#include "Classes/Presentation/Modules/Report/Presenter/QVReportModuleInput.h"
#include "Classes/Presentation/Modules/Report/QVReportModuleOutput.h"
#include "Platform/Container/Assembly.h"
#include "Platform/Container/Container.h"
#include "Platform/Container/InitialAssembly.h"
#include "Platform/Navigation/ModuleOutput.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace routestest {

// What the destination modules were told, in order.
std::vector<std::string>& journal();

// The screen name is the same for each instance, so a test has to tell two of these screens apart
// by pointer.
class RouteScreen : public QVBaseViewController {
public:
    std::string screenName() override { return "Route"; }
};

// Every destination input keeps the output it was handed and whether its screen was already on
// display when it was configured.
class RecordingInput {
public:
    // Set by the setModuleOutput overrides of ContentPagesInput, ChatInput and ReportInput. The
    // chats, interests and preferences inputs declare no such override, so nothing in their class
    // bodies fills it.
    std::shared_ptr<platform::ModuleOutput> output;
    bool configuredWhileShown = false;
    // Weak, so that recording a screen does not keep it alive after navigation lets it go; lock()
    // gives null from then on.
    std::weak_ptr<platform::ViewController> screen;

protected:
    // The overrides call this with a text of their own, such as "chats tab" or "close animated".
    // It is protected, so a test cannot add an entry through an input.
    void note(const std::string& entry);
};

class ContentPagesInput final : public QVContentPagesModuleInput, public RecordingInput {
public:
    std::shared_ptr<QVBaseObject> object;
    // Starts at -1, which is no list position, so an input that was not configured differs from
    // one configured with index 0.
    int64_t index = -1;
    int32_t type = -1;
    // Kept apart from the inherited output: the configure call brings a second output for the
    // content, and a route may pass different objects for the two.
    std::shared_ptr<platform::ModuleOutput> contentOutput;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& moduleOutput) override {
        output = moduleOutput;
    }
    void configureModuleWithObjectAtIndexWithTypeContentModuleOutput(
        const std::shared_ptr<QVBaseObject>& contentObject, int64_t at, int32_t storage,
        const std::shared_ptr<platform::ModuleOutput>& contentModuleOutput) override;
};

// Five configure calls share these fields, and each brings a subset of the values. A field whose
// value the chosen call does not take is expected at its default, which shows which way the chat
// was opened.
class ChatInput final : public QVChatModuleInput, public RecordingInput {
public:
    std::shared_ptr<QVChat> chat;
    // Optional like the parameter it mirrors, so "no message" and "an empty message" stay two
    // different outcomes.
    std::optional<std::string> text;
    std::shared_ptr<QVBaseObject> content;
    std::shared_ptr<QVFeedObject> feedObject;
    std::optional<std::string> slug;
    std::optional<std::string> userID;
    // False is also the starting value, so a test for a non-modal route needs a second field or
    // the journal to know that the input was configured.
    bool modally = false;
    bool needReloadChat = false;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& moduleOutput) override {
        output = moduleOutput;
    }
    void configureModuleWithChatFeedObjectModallyNeedReloadChat(
        const std::shared_ptr<QVChat>& chatToShow, const std::shared_ptr<QVFeedObject>& item,
        bool isModal, bool reload) override;
    void configureModuleWithSlugFeedObjectModally(const std::string& chatSlug,
                                                  const std::shared_ptr<QVFeedObject>& item,
                                                  bool isModal) override;
    void configureModuleWithUserIDFeedObjectModally(const std::string& member,
                                                    const std::shared_ptr<QVFeedObject>& item,
                                                    bool isModal) override;
    void configureModuleWithChatModally(const std::shared_ptr<QVChat>& chatToShow,
                                        bool isModal) override;
    void configureModuleWithChatTextContentModally(const std::shared_ptr<QVChat>& chatToShow,
                                                   const std::optional<std::string>& message,
                                                   const std::shared_ptr<QVBaseObject>& attached,
                                                   bool isModal) override;
    // The two closes differ in their entry alone; no screen is dismissed by either override.
    void closeWithAnimation() override { note("close animated"); }
    void closeWithoutAnimation() override { note("close"); }
};

class ChatsInput final : public QVChatsContactsModuleInput, public RecordingInput {
public:
    std::shared_ptr<QVBaseObject> content;
    std::shared_ptr<QVFeedObject> feedObject;

    // This call and the next carry no arguments, so their differing entries are what tells the two
    // routes apart.
    void configureModule() override { note("chats tab"); }
    void configureModuleAfterLeavingChat() override { note("chats after leaving"); }
    // Unlike ChatInput, this class has no field for the modal flag; the content and the feed
    // object have one field each.
    void configureModuleWithContentObjectModally(const std::shared_ptr<QVBaseObject>& object,
                                                 bool modally) override;
    void configureModuleWithFeedObjectModally(const std::shared_ptr<QVFeedObject>& object,
                                              bool modally) override;
};

class ReportInput final : public QVReportModuleInput, public RecordingInput {
public:
    std::shared_ptr<QVFeedObject> object;

    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& moduleOutput) override {
        output = moduleOutput;
    }
    void configureModuleWithObject(const std::shared_ptr<QVFeedObject>& reported) override;
};

class InterestsInput final : public QVManageInterestsModuleInput, public RecordingInput {
public:
    std::shared_ptr<QVUser> user;
    int32_t type = -1;

    void configureModuleWithUserType(const std::shared_ptr<QVUser>& member, int32_t kind) override;
    // Stores the kind and leaves user as it was, so a null user together with a set type points to
    // this call. It writes no entry of its own.
    void configureModuleWithType(int32_t kind) override { type = kind; }
    // Does nothing, so step updates leave no trace in the fields.
    void updateStep(const std::string&) override {}
};

class PreferencesInput final : public QVPreferencesModuleInput, public RecordingInput {
public:
    void configureModule() override { note("preferences"); }
};

// Where a picker or questionnaire module was handed its output.
class OutputKeepingInput final : public platform::ModuleInput {
public:
    std::shared_ptr<platform::ModuleOutput> output;
    // The latest call wins, and the shared pointer keeps that output alive as long as this input.
    // There is no entry for the call.
    void setModuleOutput(const std::shared_ptr<platform::ModuleOutput>& moduleOutput) override {
        output = moduleOutput;
    }
};

class ReportOutput final : public QVReportModuleOutput {
public:
    // The callback does nothing; what a route test can check is that this same object arrived as
    // the module's output.
    void didReportObject(const std::shared_ptr<QVFeedObject>&) override {}
};

class PickerOutput final : public QVImagePickerModuleOutput {
public:
    void moduleImagePickerDidSelectImage(const std::shared_ptr<platform::ModuleInput>&,
                                         const platform::Image&) override {}
};

// Implements neither the report nor the picker protocol, so a dynamic cast to either of them gives
// null, unlike with the two outputs above.
class PlainOutput final : public platform::ModuleOutput {};

// The error log every base screen built through a storyboard gets by protocol.
class RoutesTestAssembly final : public platform::Assembly, public platform::InitialAssembly {
public:
    std::shared_ptr<QVCrashlyticsErrorLogsService> errorLogs();

protected:
    void declare() override;
};

// The storyboards of the shared routes: "Routes" (the source screen and the segue destinations),
// "Chats" with the scene "Chat", "SyndicateQuestionnaire" and "Main" with the photo picker.
void registerRouteStoryboards(const std::shared_ptr<platform::Container>& container);

} // namespace routestest
