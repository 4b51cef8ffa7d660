/*
 * Checks how the page factory service turns a feed object into a content page: which assembly it
 * turns to, when it gives no module and what it reports. One stub stands for the eight page
 * assemblies, and each content presenter carries the name of the page it was built for. The path
 * runs from the object's type word to an assembly, then to a module factory and to a controller
 * whose module input is that presenter, and the tests read the name back. The fixture hands the
 * stub over before a test asks for a module.
 */
#include "Classes/BusinessLogic/Models/Base/QVBaseObject.h"
#include "Classes/Presentation/Protocols/QVFeedContentModule.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVContentPagesPagingPlaceholderAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVEventAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFeedNewsContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVFirmContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVJobContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVProfileContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVRankingAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/PageAssemblies/QVSyndicateContentAssembly.h"
#include "Classes/Presentation/Services/PageModulesFactory/QVPageModulesFactoryServiceImplementation.h"
#include "Platform/Navigation/ModuleFactory.h"
#include "Platform/Navigation/ViewControllerTransitionHandler.h"
#include "Platform/UI/ViewController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A content page's presenter that knows which page it belongs to.
class PageModulesPresenter final : public QVFeedContentModule {
public:
    explicit PageModulesPresenter(std::string pageName) : page(std::move(pageName)) {}

    // The overrides up to setContentRenderingAllowed do nothing, since the tests look at which
    // module is built and not at how it loads or shows its content.
    void configureWithObject(const std::shared_ptr<QVBaseObject>&) override {}
    void configurePlaceholderWithObject(const std::shared_ptr<QVBaseObject>&) override {}
    void fetchCachedContent() override {}
    void fetchFreshContent() override {}
    void setContentRenderingAllowed(bool) override {}
    QVFeedContentModuleState moduleState() const override {
        return QVFeedContentModuleStateInitial;
    }
    // The stub has no view behind it: setView drops what it is given, so view() stays null even
    // after a call to it.
    std::shared_ptr<QVFeedContentPage> view() const override { return nullptr; }
    void setView(std::weak_ptr<QVFeedContentPage>) override {}

    const std::string page;
};

// A presenter of some other kind of screen.
class PageModulesOtherPresenter final : public platform::ModuleInput {};

// Deriving from both bases lets one object be returned as a view controller and also carry the
// module input set below.
class PageModulesController final : public platform::ViewController,
                                    public platform::ViewControllerTransitionHandler {};

// Each new module is a new controller with a new presenter: a content page named `page`, or
// another kind of screen when `page` is none.
class PageModulesPageFactory final : public platform::ModuleFactory {
public:
    explicit PageModulesPageFactory(std::optional<std::string> pageName)
        : page(std::move(pageName)) {}

    std::shared_ptr<platform::ViewController> instantiateModuleTransitionHandler() override {
        auto controller = std::make_shared<PageModulesController>();
        // This tests whether a name is present, not what it says.
        if (page) {
            controller->moduleInput = std::make_shared<PageModulesPresenter>(*page);
        } else {
            // This input derives from ModuleInput alone, so casting it to QVFeedContentModule
            // gives null, which is the case the error test needs.
            controller->moduleInput = std::make_shared<PageModulesOtherPresenter>();
        }
        return controller;
    }

    const std::optional<std::string> page;
};

// The eight page assemblies in one; `otherJobPage` makes the job assembly build another kind of
// screen.
class PageModulesAssemblies final : public QVEventAssembly,
                                    public QVFeedNewsContentAssembly,
                                    public QVFirmContentAssembly,
                                    public QVJobContentAssembly,
                                    public QVProfileContentAssembly,
                                    public QVRankingAssembly,
                                    public QVSyndicateContentAssembly,
                                    public QVContentPagesPagingPlaceholderAssembly {
public:
    // The names returned by these methods differ from one another, so a wrong choice of assembly
    // shows up as a wrong word in pageFor.
    std::shared_ptr<platform::ModuleFactory> factoryEventModule() override { return page("event"); }
    std::shared_ptr<platform::ModuleFactory> factoryFeedNewsContentModule() override {
        return page("news");
    }
    std::shared_ptr<platform::ModuleFactory> factoryFirmContentModule() override {
        return page("firm");
    }
    std::shared_ptr<platform::ModuleFactory> factoryJobContentModule() override {
        // The flag is read on each call, so a test can set it after the fixture has handed the
        // stub over. The two branches have different pointer types, and the first converts to the
        // base pointer that page() returns.
        return otherJobPage ? std::make_shared<PageModulesPageFactory>(std::nullopt) : page("job");
    }
    std::shared_ptr<platform::ModuleFactory> factoryProfileContentModule() override {
        return page("profile");
    }
    std::shared_ptr<platform::ModuleFactory> factoryRankingModule() override {
        return page("ranking");
    }
    std::shared_ptr<platform::ModuleFactory> factorySyndicateContentModule() override {
        return page("syndicate");
    }
    std::shared_ptr<platform::ModuleFactory> factoryContentPagesPagingPlaceholderModule() override {
        return page("placeholder");
    }

    bool otherJobPage = false;

private:
    static std::shared_ptr<platform::ModuleFactory> page(std::string name) {
        return std::make_shared<PageModulesPageFactory>(std::move(name));
    }
};

class QVPageModulesFactoryServiceTest : public testing::Test {
protected:
    // Members are built before this body runs, so the stub already exists. Each field sees the
    // same object through a different base class, and a test can clear one field without touching
    // the others.
    QVPageModulesFactoryServiceTest() {
        factory.eventAssembly = assemblies;
        factory.newsAssembly = assemblies;
        factory.firmAssembly = assemblies;
        factory.jobAssembly = assemblies;
        factory.profileAssembly = assemblies;
        factory.rankingAssembly = assemblies;
        factory.syndicateAssembly = assemblies;
        factory.pagingPlaceholderAssembly = assemblies;
    }

    // The identifier is the same for each object, so the type alone can make two results differ.
    // Passing none leaves the type absent, which is not the same as a word the factory does not
    // know.
    static std::shared_ptr<QVBaseObject> objectOfType(std::optional<std::string> type) {
        auto object = std::make_shared<QVBaseObject>();
        object->uniqueID = "1";
        object->type = std::move(type);
        return object;
    }

    // The page of the module built for the object; "none" when there is no module.
    std::string pageFor(const std::shared_ptr<QVBaseObject>& object) {
        // The cast gives null both for a missing module and for one of another class, so "none"
        // covers the two cases.
        auto module =
            std::dynamic_pointer_cast<PageModulesPresenter>(factory.moduleForObject(object));
        return module ? module->page : "none";
    }

    std::shared_ptr<PageModulesAssemblies> assemblies = std::make_shared<PageModulesAssemblies>();
    QVPageModulesFactoryServiceImplementation factory;
};

TEST_F(QVPageModulesFactoryServiceTest, ChoosesThePageByTheExactTypeWord) {
    // Several words may share a page: SNH opens the same one as JOB. Lower-case "news" gives none
    // while "NEWS" gives a page, so case counts, and an absent type ends like the unknown word
    // PROMO.
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"NEWS", "news"},
        {"SIMPLE_NEWS", "news"},
        {"FEATURED_NEWS", "news"},
        {"VIDEO_NEWS", "news"},
        {"RANKING", "ranking"},
        {"EVENT", "event"},
        {"PROFILE", "profile"},
        {"JOB", "job"},
        {"SNH", "job"},
        {"SYNDICATE", "syndicate"},
        {"FIRM", "firm"},
        {"news", "none"},
        {"PROMO", "none"},
        {"", "none"},
        {std::nullopt, "none"},
    };
    for (const auto& [type, page] : cases) {
        SCOPED_TRACE(type.value_or("(no type)"));
        EXPECT_EQ(pageFor(objectOfType(type)), page);
    }
}

TEST_F(QVPageModulesFactoryServiceTest, OnlyAMissingObjectGetsThePlaceholderPage) {
    EXPECT_EQ(pageFor(nullptr), "placeholder");
    EXPECT_EQ(pageFor(objectOfType(std::nullopt)), "none");
}

TEST_F(QVPageModulesFactoryServiceTest, EveryCallBuildsANewModule) {
    auto object = objectOfType("NEWS");
    // Both modules are held until they are compared; if the first were released early, the second
    // could be given the same address.
    auto first = factory.moduleForObject(object);
    auto second = factory.moduleForObject(object);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
}

TEST_F(QVPageModulesFactoryServiceTest, AModuleThatIsNoContentPageIsReportedAndGivesNone) {
    assemblies->otherJobPage = true;
    // Capture has to start before the call that reports, and GetCapturedStderr ends it. Only one
    // capture may run at a time, so the second one below starts after the first has ended.
    testing::internal::CaptureStderr();
    auto module = factory.moduleForObject(objectOfType("JOB"));
    const std::string console = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(module);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the text begins with this prefix.
    EXPECT_EQ(console.rfind("[CONTENT MODULES FACTORY ERROR] module input ", 0), 0u) << console;
    EXPECT_NE(console.find("PageModulesOtherPresenter does not conform to protocol "
                           "QVFeedContentModule"),
              std::string::npos)
        << console;

    // An unknown type is an ordinary case: it gives no module too, but must leave the error output
    // untouched.
    testing::internal::CaptureStderr();
    factory.moduleForObject(objectOfType("PROMO"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// A kind whose pages are not built has no page, and the pager is told so before it asks.
TEST_F(QVPageModulesFactoryServiceTest, AKindWithoutItsAssemblyHasNoPage) {
    // Only these two assemblies are taken away, so NEWS below still has its own and shows that the
    // other kinds are unaffected.
    factory.rankingAssembly = nullptr;
    factory.pagingPlaceholderAssembly = nullptr;
    EXPECT_EQ(pageFor(objectOfType("RANKING")), "none");
    // This answer has to agree with the build just above: for RANKING both say no, although the
    // type word itself is a known one.
    EXPECT_FALSE(factory.canBuildModuleForObject(objectOfType("RANKING")));
    EXPECT_EQ(pageFor(nullptr), "none");
    EXPECT_TRUE(factory.canBuildModuleForObject(objectOfType("NEWS")));
    EXPECT_FALSE(factory.canBuildModuleForObject(objectOfType("PROMO")));
}

} // namespace
