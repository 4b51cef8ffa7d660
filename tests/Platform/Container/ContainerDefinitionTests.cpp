#include "tests/Platform/Container/SampleContainer.h"

#include <gtest/gtest.h>

#include <memory>

using sample::DefaultRequestCreator;
using sample::SampleContainer;
using sample::SpecialRequestCreator;

TEST(ContainerDefinitions, ChildInheritsItsParentsProperties) {
    SampleContainer sample;
    auto analytics = sample.services->analyticsService();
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
    int before = DefaultRequestCreator::created;
    auto report = sample.services->reportService();
    EXPECT_NE(std::dynamic_pointer_cast<SpecialRequestCreator>(report->requestCreator), nullptr);
    EXPECT_EQ(DefaultRequestCreator::created, before);
}

TEST(ContainerDefinitions, InheritedReferenceToItselfResolvesToTheSameInstance) {
    SampleContainer sample;
    auto analytics = sample.services->analyticsService();
    ASSERT_NE(analytics, nullptr);
    EXPECT_EQ(analytics->analyticsService, analytics);
    EXPECT_EQ(analytics->sessionStorage, sample.services->sessionStorage());
    EXPECT_NE(analytics->requestCreator, nullptr);
}

TEST(ContainerDefinitions, TwoObjectCycleClosesOnTheInstanceUnderConstruction) {
    SampleContainer sample;
    auto view = sample.screens->view();
    ASSERT_NE(view->output, nullptr);
    EXPECT_EQ(view->output->view.lock(), view);

    auto another = sample.screens->view();
    EXPECT_NE(another->output, view->output);
    EXPECT_EQ(another->output->view.lock(), another);
}
