/*
 * Tests injection by type instead of by accessor. resolveByProtocol looks for the single
 * definition whose class adopts the requested type, and injectProperties fills an object that the
 * container did not create. Such an object gets the properties of its class's definition as well
 * as those marked for filling by type, or just the marked ones when its class has no definition.
 */
#include "tests/Platform/Container/LineageAssembly.h"
#include "tests/Platform/Container/SampleContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using platform::ContainerException;
using sample::SampleContainer;
using testing::AllOf;
using testing::HasSubstr;

namespace {

class ReplacedCrashLogs : public sample::CrashLogs {};

} // namespace

TEST(ContainerByProtocol, PropertyIsFilledByTheOneDefinitionAdoptingItsType) {
    SampleContainer sample;
    auto crashLogs = sample.container.resolveByProtocol<sample::CrashLogs>();
    ASSERT_NE(std::dynamic_pointer_cast<sample::CrashLogsImplementation>(crashLogs), nullptr);

    auto view = sample.screens->view();
    ASSERT_NE(view->crashLogs, nullptr);
    // The view holds an instance of its own, so separate requests for this definition do not share
    // one object.
    EXPECT_NE(view->crashLogs, crashLogs);
}

TEST(ContainerByProtocol, InstanceIsHandedOutAsTheBaseAtItsOffset) {
    platform::Container container({platform::AssemblyClass::of<lineage::LineageAssembly>()});
    auto label = container.resolveByProtocol<lineage::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->label, "label");
    auto leaf = std::dynamic_pointer_cast<lineage::Leaf>(label);
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->leafName, "leaf");
    // The conversion from Leaf gives the address the container must have handed out; a pointer
    // passed on without the base's offset would not match.
    EXPECT_EQ(label.get(), static_cast<lineage::Label*>(leaf.get()));
}

TEST(ContainerByProtocol, NoneOrSeveralAdoptersOrAReplacementOfAnotherTypeFail) {
    struct Case {
        const char* name;
        std::function<void(platform::Container&)> resolve;
        // Each part must occur in the message, in whatever order. The closing quote in
        // 'linkService' matters: without it, the text for 'linkServiceSingleton' would satisfy
        // that part as well.
        std::vector<std::string> message;
    };
    const Case cases[] = {
        {"none",
         [](auto& c) { c.template resolveByProtocol<sample::Unadopted>(); },
         {"No definition's class adopts sample::Unadopted"}},
        {"two",
         [](auto& c) { c.template resolveByProtocol<sample::LinkRouter>(); },
         {"2 definitions adopt sample::LinkRouter",
          "'linkServiceSingleton' of sample::SampleAssembly",
          "'linkService' of sample::SampleAssembly"}},
        {"a replacement that is not of the adopted type",
         [](auto& c) { c.template resolveByProtocol<sample::CrashLogsImplementation>(); },
         {"The replacement of 'crashLogs' of sample::SampleAssembly is not a "
          "sample::CrashLogsImplementation"}},
    };
    // The replacement is a CrashLogs but not a CrashLogsImplementation. A lookup by the latter
    // therefore finds the definition through its class and must then fail on the object that
    // stands in for it.
    SampleContainer sample(platform::DefinitionOverrides().replace(
        &sample::SampleAssembly::crashLogs, std::make_shared<ReplacedCrashLogs>()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty if nothing is thrown, and an empty string contains none of the expected
        // parts, so a missing exception fails the case too.
        std::string failure;
        try {
            c.resolve(sample.container);
        } catch (const ContainerException& e) {
            failure = e.what();
        }
        for (const auto& part : c.message)
            EXPECT_THAT(failure, HasSubstr(part));
    }
}

TEST(ContainerByProtocol, ExistingObjectIsFilledThroughTheDefinitionOfItsClass) {
    SampleContainer sample;
    auto view = std::make_shared<sample::ScreenViewController>();
    // Passing the view as a pointer to its base means that the definition has to be found from the
    // object's actual class, not from the pointer's type.
    std::shared_ptr<platform::ProtocolInjectable> seenAsBase = view;
    sample.container.injectProperties(seenAsBase);

    ASSERT_NE(view->output, nullptr);
    // The existing view takes its place in the cycle: the output built for it points back to this
    // object and not to a new view.
    EXPECT_EQ(view->output->view.lock(), view);
    EXPECT_NE(view->crashLogs, nullptr);
}

TEST(ContainerByProtocol, ExistingObjectWithoutDefinitionStillReceivesMarkedProperties) {
    // A subclass that no definition names. The definition of ScreenViewController is not applied
    // to it, so output stays null, while the marked crashLogs is still filled.
    class PlainScreen : public sample::ScreenViewController {};
    SampleContainer sample;
    auto screen = std::make_shared<PlainScreen>();
    sample.container.injectProperties(screen);
    EXPECT_EQ(screen->output, nullptr);
    EXPECT_NE(screen->crashLogs, nullptr);
}
