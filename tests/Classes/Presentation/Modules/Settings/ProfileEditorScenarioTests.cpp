/*
 * Runs the profile editor against the sample server: opening it on a member, editing rows,
 * choosing a photo, country, investor type or level, and leaving by Done or Back. The editor is
 * pushed into a navigation window of its own, with the member handed to it before it is shown.
 * Tests then find rows by index, type or tap, and tell the outcome from whether the editor is
 * still on top, whether an alert is up, and what a new fetch of the member returns. The helpers
 * share the editor opened last, so opening it comes first.
 */
#include "Classes/BusinessLogic/Models/Countries/QVCountry.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorLevel.h"
#include "Classes/BusinessLogic/Models/Profile/QVInvestorType.h"
#include "Classes/BusinessLogic/Models/User/QVUser.h"
#include "Classes/Presentation/CommonViews/PickerView/QVPickerView.h"
#include "Classes/Presentation/Modules/AccountEdit/Presenter/QVAccountEditModuleInput.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditPhotoTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditSelectTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountImageView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CountryPicker/QVCountryPickerViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditDataDisplayManager.h"
#include "Classes/Presentation/Modules/AccountEdit/View/QVAccountEditViewController.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Classes/Presentation/Modules/InvestorLevel/View/QVInvestorLevelViewController.h"
#include "Classes/Presentation/Modules/InvestorType/View/QVInvestorTypeViewController.h"
#include "Classes/Presentation/Storyboards/QVSettingsStoryboards.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewComponentItemProtocol.h"
#include "Kit/KVBPickerViewManager/KVBPickerViewManager.h"
#include "Platform/Foundation/StringUtils.h"
#include "Platform/UI/AlertController.h"
#include "Platform/UI/BarButtonItem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/NavigationController.h"
#include "Platform/UI/NavigationItem.h"
#include "Platform/UI/PickerView.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCell.h"
#include "Server/Content/SampleDirectory.h"
#include "tests/Classes/Presentation/Modules/PhotoPickerSteps.h"
#include "tests/Classes/Presentation/Modules/Settings/SettingsFixture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The editor's rows, counted from 0.
enum EditorRow : int64_t {
    // The values are row numbers in section 0 and have to follow the table's order. kBioRow keeps
    // place 6 even though no test reads it: without it the investor type would slip from 7 to 6
    // and the level from 8 to 7.
    kPhotoRow = 0,
    kFirstNameRow,
    kLastNameRow,
    kCompanyRow,
    kTitleRow,
    kCountryRow,
    kBioRow,
    kInvestorTypeRow,
    kInvestorLevelRow,
};

// row(), field(), selectValue(), onTop() and pressDone() work on the editor that openEditor()
// stored, and most dereference it or the window unchecked. Wrap openEditor() in ASSERT_TRUE before
// using them.
class ProfileEditorScenarioTest : public settingstest::SettingsFixture {
protected:
    // Without an argument the current member is fetched and used. A test that needs a special
    // member changes the object first and passes it in. A second call replaces the window and the
    // editor, which is how the looping tests start each round.
    std::shared_ptr<QVAccountEditViewController>
    openEditor(std::shared_ptr<QVUser> user = nullptr) {
        if (!user) user = member();
        handed = user;
        editor = std::dynamic_pointer_cast<QVAccountEditViewController>(pushMainScene(
            QVSettingsStoryboards::kAccountEditScene, [user](const std::shared_ptr<void>& input) {
                // The input arrives as a void pointer, and a dynamic cast cannot start from void.
                // It is first cast statically to the base ModuleInput, and from there the cast to
                // the editor's own input is checked.
                auto module = std::dynamic_pointer_cast<QVAccountEditModuleInput>(
                    std::static_pointer_cast<platform::ModuleInput>(input));
                if (module) module->configureModuleWithUser(user);
            }));
        return editor;
    }

    // Gives the cell at a row as the requested type, or null if the row holds another type.
    // Scrolling without animation and laying out at once brings the row's cell into being before
    // it is asked for, so rows far down the form are found too.
    template <class Cell> std::shared_ptr<Cell> row(int64_t index) {
        auto& table = *editor->tableView();
        const platform::IndexPath path{0, index};
        table.scrollToRowAtIndexPathAtScrollPositionAnimated(
            path, platform::TableViewScrollPosition::Middle, false);
        table.layoutIfNeeded();
        return std::dynamic_pointer_cast<Cell>(table.cellForRowAtIndexPath(path));
    }
    // Null for a row whose cell is not a text field cell, for example the country row.
    std::shared_ptr<platform::TextField> field(int64_t index) {
        auto cell = row<QVAccountEditTextFieldTableViewCell>(index);
        return cell ? std::static_pointer_cast<platform::TextField>(cell->textField()) : nullptr;
    }
    std::string selectValue(int64_t index) {
        auto cell = row<QVAccountEditSelectTableViewCell>(index);
        return cell ? cell->selectView()->titleLabel()->text() : "<no row>";
    }
    // Taps the field, empties it and types the text.
    void retype(int64_t index, const std::string& text) {
        // The ASSERT macros return from the function they stand in, so a failure here ends
        // retype() and not the test that called it. An empty text leaves the field empty, which
        // the required-field test relies on.
        auto input = field(index);
        ASSERT_TRUE(input);
        ASSERT_TRUE(tap(input));
        // Deletes one character at a time, so the emptying goes through the field's input calls
        // just as the typing after it does.
        while (!input->text().empty())
            input->deleteBackward();
        type(input, text);
    }
    // Compares the controllers themselves, so another screen pushed above the editor also counts
    // as not on top. Tests wait for this to turn false as the sign that a save went through.
    bool onTop() const { return window->navigation->topViewController() == editor; }
    bool pressDone() {
        // The Done button is absent until something has been edited, so a false result can also
        // mean that the edit was not noticed.
        auto done = editor->navigationItem()->rightBarButtonItem();
        if (!done) return false;
        done->sendAction();
        presentationtest::drainMainQueue();
        return true;
    }
    std::shared_ptr<platform::AlertController> alert() {
        // Takes the last of the presented alerts, or null if there are none.
        auto alerts = platform::AlertController::presentedAlerts();
        return alerts.empty() ? nullptr : alerts.back();
    }

    // The same object the editor received, kept so that a test can see whether a save also updated
    // it in place.
    std::shared_ptr<QVUser> handed;
    std::shared_ptr<QVAccountEditViewController> editor;
};

TEST_F(ProfileEditorScenarioTest, ShowsTheMemberAndClosesAtOnceWithoutEdits) {
    auto user = member();
    ASSERT_TRUE(user);
    ASSERT_TRUE(openEditor(user));
    EXPECT_EQ(editor->navigationItem()->title(), "Edit profile");
    EXPECT_EQ(field(kFirstNameRow)->text(), user->firstName.value_or(""));
    EXPECT_EQ(field(kLastNameRow)->text(), user->lastName.value_or(""));
    EXPECT_EQ(field(kCompanyRow)->text(), user->companyName.value_or(""));
    EXPECT_EQ(selectValue(kCountryRow), user->country.value_or("Select Country..."));
    // Both have to be set in the sample member: the level's title is read below, and a missing
    // level would leave its row open for choosing.
    ASSERT_TRUE(user->investorType && user->investorLevel);
    EXPECT_EQ(selectValue(kInvestorLevelRow), user->investorLevel->title.value_or(""));
    EXPECT_FALSE(
        row<QVAccountEditSelectTableViewCell>(kInvestorLevelRow)->selectView()->isEnabled())
        << "a level already set cannot change here";
    // The result of the tap is of no interest; what counts is that touching the disabled row
    // presents no chooser.
    tap(row<QVAccountEditSelectTableViewCell>(kInvestorLevelRow)->selectView());
    EXPECT_FALSE(window->navigation->presentedViewController());
    EXPECT_FALSE(editor->navigationItem()->rightBarButtonItem()) << "no Done before an edit";

    // Pops the controller directly, without the Back button. With no edits pending, no question
    // may come up.
    window->navigation->popViewControllerAnimated(false);
    presentationtest::drainMainQueue();
    EXPECT_FALSE(alert());
    EXPECT_EQ(member()->firstName, user->firstName) << "nothing was sent";
}

TEST_F(ProfileEditorScenarioTest, DoneSendsTheEditsAndTheMemberCarriesThem) {
    ASSERT_TRUE(openEditor());
    const auto before = member()->imageURL;
    retype(kFirstNameRow, "Wilhelmina");
    retype(kTitleRow, "Chief Cartographer");
    EXPECT_TRUE(editor->isEdited());
    ASSERT_TRUE(pressDone());
    // The editor closes after the server has accepted the update, so the member is fetched after
    // this wait and not before.
    ASSERT_TRUE(waitFor([&] { return !onTop(); })) << "the editor stays open";
    EXPECT_FALSE(alert());
    auto saved = member();
    EXPECT_EQ(saved->firstName, "Wilhelmina");
    EXPECT_EQ(saved->professionalHeadline, "Chief Cartographer");
    EXPECT_EQ(saved->imageURL, before) << "no picture in memory: no avatar sent";
    EXPECT_EQ(handed->firstName, saved->firstName) << "the session's member was refilled";
}

TEST_F(ProfileEditorScenarioTest, ACompanyIsTheFirmOfThatNameOrNone) {
    const auto& firms = server::SampleDirectory::shared().firms();
    ASSERT_GE(firms.size(), 2u);
    auto user = member();
    // Picks a firm other than the member's own, so that the second case is a real change: if the
    // first firm in the directory is the member's, the second one is used.
    const auto& other = firms[0].firmID == user->companyUniqueID ? firms[1] : firms[0];
    struct Case {
        std::string typed;
        std::optional<std::string> firm;
        std::string shown;
    };
    // A name that matches no firm is kept as typed, without a firm ID. A lower-case spelling still
    // finds its firm: one listed as "Some Firm" is typed as "some firm" and has to come back as
    // "Some Firm" with that firm's ID.
    for (const Case& c : {Case{"Another Co", std::nullopt, "Another Co"},
                          Case{platform::lowercasedASCII(other.name), other.firmID, other.name}}) {
        SCOPED_TRACE(c.typed);
        // The save at the end of a round closes the editor, so each round opens a new one on the
        // member as the previous round left it.
        ASSERT_TRUE(openEditor());
        retype(kCompanyRow, c.typed);
        ASSERT_TRUE(pressDone());
        ASSERT_TRUE(waitFor([&] { return !onTop(); }));
        EXPECT_EQ(member()->companyUniqueID, c.firm);
        EXPECT_EQ(member()->companyName, c.shown);
    }
}

TEST_F(ProfileEditorScenarioTest, APictureHeldInMemoryIsSentWithTheUpdate) {
    auto user = member();
    const auto before = user->imageURL;
    // 4 by 4 pixels at 4 bytes each make the 64 bytes of the buffer, with each byte set to 200.
    auto picture = platform::Image::withPixels(4, 4, std::vector<uint8_t>(64, 200));
    ASSERT_TRUE(picture);
    // Put on the member before the editor opens, so the picture is already there when Done builds
    // the update. The test above has no such picture and expects the address to stay the same.
    user->image = std::make_shared<platform::Image>(*picture);
    ASSERT_TRUE(openEditor(user));
    retype(kLastNameRow, "Quillfeather");
    ASSERT_TRUE(pressDone());
    ASSERT_TRUE(waitFor([&] { return !onTop(); }));
    EXPECT_FALSE(alert());
    EXPECT_NE(member()->imageURL, before) << "the avatar part was stored as a new picture";
    EXPECT_EQ(member()->lastName, "Quillfeather");
}

// The stored upload behind a picture address of the sample server.
static platform::Image storedEditorPicture(const std::filesystem::path& folder,
                                           const std::string& address) {
    // Takes what follows the last slash: an address ending in "pictures/a1.png" gives "a1.png".
    // Without a slash, npos + 1 wraps round to 0 and the whole address is used.
    const auto name = address.substr(address.find_last_of('/') + 1);
    // The path starts with the data folder that the fixture's constructor gives the server. A file
    // that cannot be opened reads as no bytes.
    std::ifstream file(folder / "server" / "uploads" / "pictures" / name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // Bytes that do not decode give a picture of 0 by 0, so the caller's size checks fail with
    // numbers instead of a null dereference.
    auto picture = platform::Image::decode(bytes);
    return picture ? *picture : platform::Image::withPixelSize(0, 0);
}

TEST_F(ProfileEditorScenarioTest, APhotoFromTheLibraryIsCutTo640AndSent) {
    // A named local, because it has to last until the end of the test; a temporary would be
    // destroyed before the picker opened.
    pickertest::SeededPhotoLibrary library;
    ASSERT_TRUE(openEditor());
    const auto before = member()->imageURL;
    auto photoRow = row<QVAccountEditPhotoTableViewCell>(kPhotoRow);
    ASSERT_TRUE(photoRow);
    ASSERT_TRUE(tap(photoRow->photoImageView()));
    auto picker = pickertest::shownPicker(window->navigation);
    ASSERT_TRUE(picker) << "the photo picker did not open";
    EXPECT_EQ(picker->supportedInterfaceOrientations(),
              platform::InterfaceOrientationMask::Portrait);
    ASSERT_TRUE(pickertest::confirmPhoto(picker));
    ASSERT_TRUE(waitFor([&] { return !window->navigation->presentedViewController(); }))
        << "the picker stays open after its photo";
    // The closing of the picker does not prove that the cut picture has reached the row, so that
    // is waited for separately. The row is looked up on each poll, so a reloaded cell is seen too.
    ASSERT_TRUE(waitFor([&] {
        auto image = row<QVAccountEditPhotoTableViewCell>(kPhotoRow)->photoImageView()->image();
        return image && image->size() == platform::Size{640, 640};
    })) << "the row does not show the 640-point cut";

    ASSERT_TRUE(pressDone());
    ASSERT_TRUE(waitFor([&] { return !onTop(); }));
    EXPECT_FALSE(alert());
    const auto after = member()->imageURL;
    // An ASSERT, because the address is dereferenced next. It has to exist and also differ from
    // the old one, or the file read below could be the previous picture.
    ASSERT_TRUE(after && after != before);
    const auto stored = storedEditorPicture(folder, after->absoluteString());
    // Counts pixels, where the row's check above measured the image's size in points. A cut drawn
    // at a screen scale of 2 would also measure 640 points, but would be stored 1280 pixels wide.
    EXPECT_EQ(stored.pixelWidth(), 640);
    EXPECT_EQ(stored.pixelHeight(), 640);
}

TEST_F(ProfileEditorScenarioTest, DoneWithARequiredFieldEmptyAlertsAndSendsNothing) {
    struct Case {
        EditorRow row;
        const char* what;
    };
    for (const Case& c : {Case{kFirstNameRow, "first name"}, Case{kLastNameRow, "last name"},
                          Case{kCompanyRow, "company"}}) {
        SCOPED_TRACE(c.what);
        auto user = member();
        ASSERT_TRUE(openEditor(user));
        // Emptying the field is itself an edit, so the Done button is there to be pressed.
        retype(c.row, "");
        ASSERT_TRUE(pressDone());
        ASSERT_TRUE(waitFor([&] { return alert() != nullptr; }));
        EXPECT_EQ(alert()->message(),
                  "Please make sure you filled 'First name', 'Last name', 'Company', 'Investor "
                  "type' and 'Investor level' fields.");
        // An alert left open would still be found by alert() in the next round and end its wait
        // before the new one had come up.
        presentationtest::closePresentedAlerts();
        EXPECT_TRUE(onTop());
        // With the overlay gone and the editor still on top, the member can fill in the field and
        // try again.
        EXPECT_TRUE(editor->loadingOverlayView()->isHidden());
        EXPECT_EQ(member()->firstName, user->firstName);
        EXPECT_EQ(member()->companyName, user->companyName);
    }
}

// Each text row takes no more characters than the server keeps for it: typing on past the bound
// changes nothing, and what the row holds is saved.
TEST_F(ProfileEditorScenarioTest, TheTextRowsStopAtTheServersBounds) {
    struct Case {
        EditorRow row;
        size_t bound;
    };
    ASSERT_TRUE(openEditor());
    for (const Case& c : {Case{kFirstNameRow, 100}, Case{kLastNameRow, 100}, Case{kCompanyRow, 200},
                          Case{kTitleRow, 200}}) {
        SCOPED_TRACE(c.row);
        // Types 20 characters past the bound: 120 for a name, of which 100 stay, and 220 for the
        // company or title, of which 200 stay.
        retype(c.row, std::string(c.bound + 20, 'w'));
        EXPECT_EQ(field(c.row)->text(), std::string(c.bound, 'w'));
    }
    ASSERT_TRUE(pressDone());
    // Waits for either outcome, so a refusal is reported at once instead of after the full waiting
    // time.
    ASSERT_TRUE(waitFor([&] { return !onTop() || alert(); }));
    // The text after << is evaluated only when the check fails, so alert() is not null when its
    // message is read.
    EXPECT_FALSE(alert()) << alert()->message().value_or("");
    EXPECT_EQ(member()->lastName, std::string(100, 'w'));
    EXPECT_EQ(member()->professionalHeadline, std::string(200, 'w'));
}

// A refusal names the field by the title of its row: a last name longer than the server keeps
// (as a sign-up with a long one leaves it) is "Last name" to the member, not "last_name".
TEST_F(ProfileEditorScenarioTest, ARefusalNamesTheFieldAsItsRowDoes) {
    auto user = member();
    ASSERT_TRUE(user);
    // Set on the object and not typed, because the row would stop at 100 characters and the 150
    // could not get in.
    user->lastName = std::string(150, 'l');
    ASSERT_TRUE(openEditor(user));
    // Done needs an edit to appear. Editing the title leaves the last name untouched, so it goes
    // out at its full 150 characters.
    retype(kTitleRow, "Chief Cartographer");
    ASSERT_TRUE(pressDone());
    ASSERT_TRUE(waitFor([&] { return alert() != nullptr; }));
    const std::string message = alert()->message().value_or("");
    // Searches for the title with its quotation marks, so the words have to appear as a quoted
    // field name.
    EXPECT_NE(message.find("\"Last name\""), std::string::npos) << message;
    EXPECT_EQ(message.find("last_name"), std::string::npos) << message;
    presentationtest::closePresentedAlerts();
    EXPECT_TRUE(onTop());
}

TEST_F(ProfileEditorScenarioTest, BackAfterAnEditAsksFirst) {
    ASSERT_TRUE(openEditor());
    retype(kFirstNameRow, "Nadira");
    // The same button is pressed twice: after "Cancel" it has to ask again, which shows that the
    // edit is still pending.
    auto back = editor->navigationItem()->leftBarButtonItem();
    ASSERT_TRUE(back);
    back->sendAction();
    presentationtest::drainMainQueue();
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->title(), "Are you sure?");
    EXPECT_EQ(alert()->message(), "All changed will be lost");
    EXPECT_TRUE(alert()->tapActionWithTitle("Cancel"));
    presentationtest::drainMainQueue();
    EXPECT_TRUE(onTop());
    back->sendAction();
    presentationtest::drainMainQueue();
    ASSERT_TRUE(alert());
    EXPECT_TRUE(alert()->tapActionWithTitle("Continue"));
    ASSERT_TRUE(waitFor([&] { return !onTop(); }));
    // Fetched again after leaving, to show that "Continue" dropped the typed name without sending
    // it.
    EXPECT_NE(member()->firstName, "Nadira");
}

TEST_F(ProfileEditorScenarioTest, TheCountryWheelOpensOnTheMembersCountry) {
    struct Case {
        std::optional<std::string> code;
        std::optional<std::string> name;
        bool preselected;
    };
    // The three cases are a known code, no code and an unknown code. The first two settle on a
    // country and put it into the row. The third leaves the wheel on row 0 and the row on its
    // placeholder, even though the member carries the name "Nowhere".
    for (const Case& c : {Case{"FR", "France", true}, Case{std::nullopt, std::nullopt, true},
                          Case{"QX", "Nowhere", false}}) {
        SCOPED_TRACE(c.code.value_or("no code"));
        auto user = member();
        user->countryCode = c.code;
        user->country = c.name;
        ASSERT_TRUE(openEditor(user));
        if (!c.name) {
            EXPECT_EQ(selectValue(kCountryRow), "Select Country...");
        }
        ASSERT_TRUE(tap(row<QVAccountEditSelectTableViewCell>(kCountryRow)->selectView()));
        // The wheel is read once the picker's window is up.
        ASSERT_TRUE(waitFor([&] { return editor->pickerView()->pickerWindow() != nullptr; }));
        auto wheel = std::static_pointer_cast<platform::PickerView>(editor->pickerView());
        // With one row alone, row 0 would be selected whatever the code was, and the check on the
        // unknown code would prove nothing.
        ASSERT_GT(wheel->numberOfRowsInComponent(0), 1);
        const int64_t selected = wheel->selectedRowInComponent(0);
        // The items of component 0 stand in the order of the wheel's rows, so the selected row
        // number is also the index of its country item.
        const auto& rows =
            editor->dataDisplayManager->pickerViewManager()->componentItems()[0]->cellItems();
        auto settled = std::dynamic_pointer_cast<QVCountryPickerViewCellItem>(
            rows[static_cast<size_t>(selected)]);
        ASSERT_TRUE(settled && settled->country);
        const std::string shown = settled->country->name.value_or("");
        if (c.preselected) {
            EXPECT_EQ(selectValue(kCountryRow), shown) << "the default is put into the row at once";
            if (c.name) {
                EXPECT_EQ(shown, *c.name);
            }
        } else {
            EXPECT_EQ(selected, 0) << "an unknown code preselects nothing";
            EXPECT_EQ(selectValue(kCountryRow), "Select Country...");
        }
        EXPECT_FALSE(editor->navigationItem()->rightBarButtonItem())
            << "filling in the default is no edit";
        // Closed before the next round, which replaces this editor with another that has its own
        // picker.
        editor->pickerView()->hide();
        presentationtest::drainMainQueue();
    }
}

TEST_F(ProfileEditorScenarioTest, AnUnsetLevelIsChosenInTheWizardsChooser) {
    auto user = member();
    // Cleared before the editor opens: a level already set would show its title and lock the row,
    // as the first test checks.
    user->investorLevel = nullptr;
    ASSERT_TRUE(openEditor(user));
    EXPECT_EQ(selectValue(kInvestorLevelRow), "N/A");
    ASSERT_TRUE(tap(row<QVAccountEditSelectTableViewCell>(kInvestorLevelRow)->selectView()));
    auto container = std::dynamic_pointer_cast<platform::NavigationController>(
        window->navigation->presentedViewController());
    ASSERT_TRUE(container) << "the chooser comes up in the wizard's container";
    auto chooser =
        std::dynamic_pointer_cast<QVInvestorLevelViewController>(container->topViewController());
    ASSERT_TRUE(chooser);
    auto& levels = *chooser->tableView();
    // Laid out by hand so that the first row has a cell to tap.
    levels.layoutIfNeeded();
    auto first = levels.cellForRowAtIndexPath({0, 0});
    ASSERT_TRUE(first);
    ASSERT_TRUE(tap(first));
    ASSERT_TRUE(waitFor([&] { return !window->navigation->presentedViewController(); }));
    EXPECT_NE(selectValue(kInvestorLevelRow), "N/A");
    // Once chosen, the level is locked just like one that was set from the start.
    EXPECT_FALSE(
        row<QVAccountEditSelectTableViewCell>(kInvestorLevelRow)->selectView()->isEnabled());
    EXPECT_TRUE(editor->navigationItem()->rightBarButtonItem()) << "the choice is an edit";
}

// The type chooser hands the leaf back to the editor and closes.
TEST_F(ProfileEditorScenarioTest, AnUnsetTypeIsChosenDownToALeafInTheWizardsChooser) {
    auto user = member();
    user->investorType = nullptr;
    ASSERT_TRUE(openEditor(user));
    EXPECT_EQ(selectValue(kInvestorTypeRow), "N/A");
    ASSERT_TRUE(tap(row<QVAccountEditSelectTableViewCell>(kInvestorTypeRow)->selectView()));
    // Declared outside the wait because the last poll fills it in and the steps below go on using
    // it.
    std::shared_ptr<QVInvestorTypeViewController> chooser;
    ASSERT_TRUE(waitFor([&] {
        auto container = std::dynamic_pointer_cast<platform::NavigationController>(
            window->navigation->presentedViewController());
        chooser = container ? std::dynamic_pointer_cast<QVInvestorTypeViewController>(
                                  container->topViewController())
                            : nullptr;
        if (!chooser) return false;
        chooser->tableView()->layoutIfNeeded();
        return chooser->tableView()->numberOfRowsInSection(0) > 0;
    })) << "the chooser comes up in the wizard's container with the server's types";
    // The first root, then always the first row under the one opened, down to a leaf.
    int64_t next = 0;
    // The first round taps row 0 and the later ones row 1. Four rounds bound the descent, and the
    // loop ends sooner when a leaf closes the chooser. If four taps reach no leaf, the wait after
    // the loop fails.
    for (int depth = 0; depth < 4 && window->navigation->presentedViewController(); ++depth) {
        auto& table = *chooser->tableView();
        table.layoutIfNeeded();
        auto cell = table.cellForRowAtIndexPath({0, next});
        ASSERT_TRUE(cell);
        ASSERT_TRUE(tap(cell));
        presentationtest::drainMainQueue();
        next = 1;
    }
    // The chooser may still be closing when the loop ends, so its end is waited for here.
    ASSERT_TRUE(waitFor([&] { return !window->navigation->presentedViewController(); }))
        << "a leaf closes the chooser";
    EXPECT_NE(selectValue(kInvestorTypeRow), "N/A");
    EXPECT_TRUE(editor->navigationItem()->rightBarButtonItem()) << "the choice is an edit";
}

} // namespace
