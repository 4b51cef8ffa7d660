/*
 * Checks the objects a container builds from its definitions: properties inherited from parent
 * definitions, properties replaced by name, and references that lead back to an object still being
 * built. Each test loads its own container, with either the sample assemblies or LineageAssembly,
 * and reads the fields of the finished objects. Pointer comparisons and a creation counter show
 * whether an extra object was built, not just which one was injected.
 */
#include "Platform/Container/Container.h"
#include "tests/Platform/Container/LineageAssembly.h"
#include "tests/Platform/Container/SampleContainer.h"

#include <gtest/gtest.h>

#include <memory>

using sample::DefaultRequestCreator;
using sample::SampleContainer;
using sample::SpecialRequestCreator;

TEST(ContainerDefinitions, ChildInheritsItsParentsProperties) {
    SampleContainer sample;
    auto analytics = sample.services->analyticsService();
    // The children are converted to BaseService pointers one by one because the elements of a
    // braced list in a loop must share one type.
    for (const std::shared_ptr<sample::BaseService>& child :
         {std::shared_ptr<sample::BaseService>(sample.services->feedService()),
          std::shared_ptr<sample::BaseService>(sample.services->signupService())}) {
        EXPECT_NE(std::dynamic_pointer_cast<DefaultRequestCreator>(child->requestCreator), nullptr);
        EXPECT_EQ(child->analyticsService, analytics);
    }
    EXPECT_NE(sample.services->feedService()->cacheService, nullptr);
}

TEST(ContainerDefinitions, ChildPropertyReplacesTheParentsOfTheSameName) {
    SampleContainer sample;
    // The counter is static and so carries over from other tests; only its change from here on
    // means anything.
    int before = DefaultRequestCreator::created;
    auto report = sample.services->reportService();
    EXPECT_NE(std::dynamic_pointer_cast<SpecialRequestCreator>(report->requestCreator), nullptr);
    // An equal count shows that the parent's injection was skipped, not run and then overwritten.
    // If before is 2, a default creator built and thrown away would leave 3.
    EXPECT_EQ(DefaultRequestCreator::created, before);
}

TEST(ContainerDefinitions, InheritedReferenceToItselfResolvesToTheSameInstance) {
    SampleContainer sample;
    auto analytics = sample.services->analyticsService();
    ASSERT_NE(analytics, nullptr);
    // The service refers to itself, so the reference must resolve to the instance under
    // construction; a new one would need yet another in turn.
    EXPECT_EQ(analytics->analyticsService, analytics);
    EXPECT_EQ(analytics->sessionStorage, sample.services->sessionStorage());
    EXPECT_NE(analytics->requestCreator, nullptr);
}

TEST(ContainerDefinitions, TwoObjectCycleClosesOnTheInstanceUnderConstruction) {
    SampleContainer sample;
    auto view = sample.screens->view();
    ASSERT_NE(view->output, nullptr);
    // The way back is a weak pointer, locked here for the comparison. It must lead to this very
    // view, not to a second one built for the output.
    EXPECT_EQ(view->output->view.lock(), view);

    // A separate request builds a separate pair: the output differs from the first one, and its
    // cycle closes on its own view.
    auto another = sample.screens->view();
    EXPECT_NE(another->output, view->output);
    EXPECT_EQ(another->output->view.lock(), another);
}

TEST(ContainerDefinitions, GrandchildInheritsThroughBasesAtAnOffset) {
    platform::Container container({platform::AssemblyClass::of<lineage::LineageAssembly>()});
    auto leaf = container.assembly<lineage::LineageAssembly>()->leaf();
    ASSERT_NE(leaf, nullptr);
    EXPECT_EQ(leaf->rootName, "root");
    EXPECT_EQ(leaf->middleName, "middle");
    EXPECT_EQ(leaf->leafName, "leaf");
    EXPECT_EQ(leaf->replaced, "leaf");
    // A step applied without moving to its class's base would land on one of these.
    EXPECT_EQ(leaf->tag, "tag");
    // Every field is checked, not just the names, because a write through a wrongly placed base
    // pointer could leave the intended field unset and spoil a neighbour.
    EXPECT_EQ(leaf->label, "label");
}

TEST(ContainerDefinitions, AListPutTogetherBeforeTheCallInjectsEveryStepInIt) {
    platform::Container container({platform::AssemblyClass::of<lineage::LineageAssembly>()});
    auto listed = container.assembly<lineage::LineageAssembly>()->listed();
    ASSERT_NE(listed, nullptr);
    // The two fields together show that the list is applied beyond its first step.
    EXPECT_EQ(listed->rootName, "listed");
    EXPECT_EQ(listed->replaced, "listed too");
}

TEST(ContainerDefinitions, ClassThatSharesFromItselfCanOnceBuilt) {
    platform::Container container({platform::AssemblyClass::of<lineage::LineageAssembly>()});
    auto lineage = container.assembly<lineage::LineageAssembly>();
    auto shared = lineage->selfSharing();
    ASSERT_NE(shared, nullptr);
    // shared_from_this() throws std::bad_weak_ptr unless a shared_ptr already owns the object and
    // has set its internal weak reference, so this checks how the container took ownership.
    EXPECT_EQ(shared->shared_from_this(), shared);
    EXPECT_EQ(lineage->selfSharing(), shared);
}
