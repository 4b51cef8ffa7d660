#include "Classes/Presentation/CommonViews/Buttons/QVArrowButton.h"
#include "Classes/Presentation/CommonViews/LoginNavigationController/QVLoginNavigationController.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/ProfileImage/View/QVProfileImageViewController.h"
#include "Kit/KVBPullToRefresh/KVBLoaderView.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/Window.h"
#include "Platform/UI/WindowStack.h"
#include "tests/Classes/Presentation/Modules/Onboarding/SignUpWizardFixture.h"
#include "tests/Classes/Presentation/Modules/PhotoPickerSteps.h"

#include <gmock/gmock.h>

namespace onboardingtest {
namespace {

// Each test that posts routes this path itself; the skip test checks that no request went to it.
constexpr const char* kPicturePath = "/api/v1/wizard/QVSUW_STEP_0700_PICTURE/";

// Adds the picture step's own actions to the wizard fixture. openPictureStep() has to come first,
// because the other helpers use the page and steps it sets.
class ProfileImageScenarioTest : public SignUpWizardFixture {
protected:
    // Walks through the earlier steps and keeps the page and the wizard around it. The result is
    // null when the walk ends on another kind of screen, so tests assert it before going on.
    std::shared_ptr<QVProfileImageViewController> openPictureStep() {
        page = std::dynamic_pointer_cast<QVProfileImageViewController>(
            walkPastTheLevelStep(kPictureStep, kSteps));
        steps = wizard();
        return page;
    }
    // Chooses the library page's photo in the picker the photo button opens.
    bool choosePhoto() {
        // Goes through the real picker and waits until it has been dismissed. False tells that the
        // button could not be tapped, the photo could not be confirmed, or the picker stayed up.
        if (!tap(page->profileImageButton())) return false;
        auto picker = pickertest::shownPicker(steps);
        if (!pickertest::confirmPhoto(picker)) return false;
        return qvtest::runMainLoopUntil([&] { return !steps->presentedViewController(); });
    }
    void writeBio(const std::string& text) {
        // type() is not told which field to use, so the tap has to give the text view the focus
        // first.
        tap(page->textView());
        type(text);
    }
    // Reads the image from the button itself, since the button is also where the chosen photo is
    // shown. Empty until there is one.
    std::optional<platform::Image> shownPhoto() const {
        const auto& image = page->profileImageButton()->imageView()->image();
        return image;
    }
    bool postAndSettle() {
        // Waits in two stages: first for the request to reach the server, then for the loader to
        // stop. Waiting for the loader alone could end before the post had gone out.
        const size_t sent = server.requestCount();
        if (!tap(steps->forwardButton())) return false;
        if (!qvtest::runMainLoopUntil([&] { return server.requestCount() > sent; })) return false;
        return qvtest::runMainLoopUntil([&] { return !steps->loaderView()->isAnimating(); });
    }

    // The steps the server lists for this wizard. The picture step comes last, so posting or
    // skipping it leaves nothing to go on to.
    const std::vector<std::string> kSteps = {"QVSUW_STEP0200_NAME", "QVSUW_STEP_0300_SENIORITY",
                                             kPictureStep};
    pickertest::SeededPhotoLibrary library;
    std::shared_ptr<QVProfileImageViewController> page;
    std::shared_ptr<QVLoginNavigationController> steps;
};

// Follows the forward button through each combination: bio without photo, both, photo without bio,
// both again. Then it posts and looks at what the server received.
TEST_F(ProfileImageScenarioTest, APhotoAndABioPostThePngAndEndTheWizard) {
    ASSERT_TRUE(openPictureStep());
    ASSERT_TRUE(steps);
    drain();
    EXPECT_EQ(steps->currentControllerIndex(), 4u);
    EXPECT_EQ(page->titleLabel()->text(), "Profile image");
    EXPECT_FALSE(steps->forwardButtonEnabled());

    // A single blank, to show that the bio is not trimmed before it is checked: together with a
    // photo it opens the button.
    writeBio(" ");
    EXPECT_FALSE(steps->forwardButtonEnabled()) << "a bio without a photo";
    ASSERT_TRUE(choosePhoto()) << "the picker did not hand a photo back";
    drain();
    ASSERT_TRUE(shownPhoto());
    EXPECT_EQ(shownPhoto()->size(), (platform::Size{640, 640}));
    EXPECT_TRUE(steps->forwardButtonEnabled()) << "a one-blank bio is a bio";
    ASSERT_TRUE(tap(page->textView()));
    // Removes that one blank, so the photo is left without a bio and the button has to close
    // again.
    page->textView()->deleteBackward();
    drain();
    EXPECT_FALSE(steps->forwardButtonEnabled()) << "the bio was cleared";
    type("Allocator of patient capital.");
    EXPECT_TRUE(steps->forwardButtonEnabled());

    // No next step in the answer is what tells the wizard that it is finished.
    server.route("POST", kPicturePath, 200, stepAnswer(kPictureStep, std::nullopt, kSteps));
    ASSERT_TRUE(tap(steps->forwardButton()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }))
        << "no next step ends the wizard in the tab bar";
    EXPECT_EQ(inputOf<RecordingTabBarInput>(topStandIn())->configured, 1);
    auto post = server.lastRequest();
    ASSERT_TRUE(post);
    EXPECT_EQ(post->path, kPicturePath);
    // The bio travels as a form field and the picture as a file part of the same request.
    EXPECT_EQ(post->fields.at("miniBio"), "Allocator of patient capital.");
    ASSERT_EQ(post->files.size(), 1u);
    const auto& file = post->files.front();
    EXPECT_EQ(file.name, "profilePicture");
    EXPECT_EQ(file.fileName, "image.png");
    EXPECT_EQ(file.contentType, "image/png");
    // Decodes the uploaded bytes, so the check covers the real content and size and not just the
    // name and type the part claims.
    auto uploaded = platform::Image::decode(file.content);
    ASSERT_TRUE(uploaded);
    EXPECT_EQ(uploaded->pixelWidth(), 640);
    EXPECT_EQ(uploaded->pixelHeight(), 640);
}

// The bio stops at the server's 4000 characters, and a paste past it is refused whole.
TEST_F(ProfileImageScenarioTest, TheBioTakesNoMoreThanTheServerDoes) {
    ASSERT_TRUE(openPictureStep());
    ASSERT_TRUE(tap(page->textView()));
    // Starts one short of the limit: "i" brings the text to 4000 and is taken, "o" would make 4001
    // and is refused.
    page->textView()->setText(std::string(3999, 'b'));
    type("io");
    EXPECT_EQ(page->textView()->text(), std::string(3999, 'b') + "i");
    page->textView()->insertText(std::string(64 * 1024, 'x'));
    EXPECT_EQ(page->textView()->text().size(), 4000u);
    // Taking off the "i" leaves the 3999 letters set at the start, so the refused paste changed
    // nothing in the text.
    page->textView()->deleteBackward();
    EXPECT_EQ(page->textView()->text(), std::string(3999, 'b'));
}

TEST_F(ProfileImageScenarioTest, AFailedPostKeepsPhotoAndBioAndAHandledRefusalOnlyStopsTheLoader) {
    ASSERT_TRUE(openPictureStep());
    ASSERT_TRUE(choosePhoto());
    writeBio("Bio");
    ASSERT_TRUE(steps->forwardButtonEnabled());

    struct Case {
        const char* name;
        int httpStatus;
        std::string body;
        std::vector<std::string> alerts;
        // What the forward button should be once the loader stops: disabled after the server's
        // failure, still enabled after a refused session.
        bool forwardAfter;
    };
    const Case cases[] = {
        {"server failure",
         200,
         R"({"status":{"isSuccess":false,"message":"Picture refused"}})",
         {": Picture refused"},
         false},
        {"session refused", 401, "{}", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("POST", kPicturePath, c.httpStatus, c.body);
        // The first case leaves the button disabled, and a disabled button could not send the
        // second post.
        steps->setForwardButtonEnabled(true);
        ASSERT_TRUE(postAndSettle());
        drain();
        EXPECT_EQ(alertTexts(), c.alerts);
        EXPECT_EQ(steps->forwardButtonEnabled(), c.forwardAfter);
        EXPECT_EQ(loginPage(), page) << "the step stays for another try";
        EXPECT_EQ(page->textView()->text(), "Bio");
        ASSERT_TRUE(shownPhoto());
        EXPECT_EQ(shownPhoto()->size(), (platform::Size{640, 640}));
        closeAlerts();
    }
    // The next edit checks the step again.
    ASSERT_TRUE(tap(page->textView()));
    type("!");
    EXPECT_TRUE(steps->forwardButtonEnabled());
}

TEST_F(ProfileImageScenarioTest, SkipPostsNothingAndTheLastStepEndsTheWizard) {
    ASSERT_TRUE(openPictureStep());
    auto skip = page->navigationItem()->rightBarButtonItem();
    ASSERT_TRUE(skip && skip->customView());
    // The middle of the skip button on screen, worked out once and then used to find when a touch
    // there would reach it.
    const auto skipPoint = platform::TouchSynthesizer::screenPointOfViewCenter(skip->customView());
    // Waits until the view found at that point is the skip button or something inside it. A tap
    // sent while another view still covers it would land elsewhere.
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] {
        auto key = platform::WindowStack::shared().keyWindow();
        auto hit = key ? key->hitTest(skipPoint) : nullptr;
        return hit && hit->isDescendantOfView(skip->customView().get());
    }));
    ASSERT_TRUE(tap(skip->customView()));
    ASSERT_TRUE(qvtest::runMainLoopUntil([&] { return topStandIn() != nullptr; }));
    // Looks through the whole list and not just the last request, since a post could be followed
    // by another call.
    for (const auto& request : server.requests())
        EXPECT_NE(request.path, kPicturePath) << "a skipped step posts nothing";
}

} // namespace
} // namespace onboardingtest
