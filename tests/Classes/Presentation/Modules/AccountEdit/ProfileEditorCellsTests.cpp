/*
 * Exercises the profile editor's rows from both ends: cell items go into a table view manager, the
 * table lays them out, and the tests tap and type into the resulting cells, then compare the views
 * with the items' values and blocks. The fixture sets up a window, table and manager afresh for
 * each of its tests, and rows must be passed to show before a cell can be fetched by its index.
 * The select view is also tested alone, without a table.
 */
#include "Classes/Presentation/Categories/UIView+Frame.h"
#include "Classes/Presentation/CommonViews/TextInputs/QVTextView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditPhotoTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditSelectTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextFieldTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/CellItems/QVAccountEditTextViewTableViewCellItem.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditPhotoTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditSelectTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextFieldTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVAccountEditTextViewTableViewCell.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountImageView.h"
#include "Classes/Presentation/Modules/AccountEdit/View/Cells/QVEditAccountTextField.h"
#include "Classes/Presentation/Modules/AccountEdit/View/SelectView/QVSelectView.h"
#include "Kit/KVBTableViewManager/Items/KVBTableViewSectionItem.h"
#include "Kit/KVBTableViewManager/KVBTableViewManager.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/KeyboardDriver.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/ShapeLayer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "Platform/UI/Window.h"

#include <gtest/gtest.h>

namespace {

// The profile editor's rows in a real table on screen, tapped and typed into as a member does.
class ProfileEditorCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        window->makeKeyAndVisible();
        table->setFrame(window->bounds());
        window->addSubview(table);
        manager = KVBTableViewManager::createWithTableView(table);
    }
    // The keyboard driver is one shared object, so it is hidden here; a field still being edited
    // at the end of a test could otherwise leave the keyboard up for the next one.
    void TearDown() override {
        platform::KeyboardDriver::shared().hide();
        window->setHidden(true);
    }

    // Replaces the whole table with one section, so a row's index is its place in the given list.
    // The layout pass has to follow, since cell() reads what the table holds after it.
    void show(std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>> rows) {
        manager->setSectionItems({std::make_shared<KVBTableViewSectionItem>(std::move(rows))});
        table->layoutIfNeeded();
    }
    // Gives null when the row has no cell or its cell is of another class, so asking for the wrong
    // Cell type shows up as null instead of a bad cast.
    template <class Cell> std::shared_ptr<Cell> cell(int64_t row) {
        return std::dynamic_pointer_cast<Cell>(table->cellForRowAtIndexPath({0, row}));
    }
    // Sends one character at a time, as key presses would, with a newline standing for Return. It
    // walks bytes, so the text has to be ASCII: a two-byte letter would be split into two inserts.
    static void type(const std::shared_ptr<platform::TextField>& field, const std::string& text) {
        for (char c : text)
            field->insertText(std::string(1, c));
    }

    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, 375, 667});
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>();
    std::shared_ptr<KVBTableViewManager> manager;
    platform::TouchSynthesizer touches;
};

TEST(SelectView, FitsItsValueAndLooksDisabledWithoutTheIcon) {
    auto select = QVSelectView::create({0, 0, 343, 44});
    EXPECT_EQ(select->sizeThatFits({343, 0}).height, 44) << "an empty value still fits 44";
    select->titleLabel()->setText("France");
    EXPECT_EQ(select->sizeThatFits({343, 0}).height, 44);
    select->titleLabel()->setText("A\nvalue\nof\nfive\nlines");
    const double lines = select->titleLabel()->sizeThatFits({343, 0}).height;
    EXPECT_GT(lines, 44);
    // Above the floor of 44 the height is the label's own plus 24 in all: a label 100 high gives
    // 124.
    EXPECT_EQ(select->sizeThatFits({343, 0}).height, lines + 24);

    select->layoutIfNeeded();
    EXPECT_EQ(Frame::right(*select->iconImageView()), 343 - 16);
    EXPECT_EQ(Frame::left(*select->titleLabel()), 16);
    EXPECT_EQ(Frame::right(*select->titleLabel()), Frame::left(*select->iconImageView()));

    select->setEnabled(false);
    EXPECT_TRUE(select->iconImageView()->isHidden());
    EXPECT_EQ(select->titleLabel()->textColor(), platform::Color::blackColor().withAlpha(0.5));
    select->setEnabled(true);
    EXPECT_FALSE(select->iconImageView()->isHidden());
    EXPECT_NE(select->titleLabel()->textColor(), platform::Color::blackColor().withAlpha(0.5));
}

TEST_F(ProfileEditorCellsTest, ATextRowKeepsTypedTextAndReportsReturnAfterTheEditingEnds) {
    auto name = std::make_shared<QVAccountEditTextFieldTableViewCellItem>();
    name->title = "First name";
    name->value = "Ada";
    name->requiresValue = true;
    std::vector<std::string> events;
    // The blocks write into one list, so the test checks the order across kinds of event and not
    // only that each one came.
    name->didBeginEditingBlock = [&] { events.push_back("begin"); };
    name->valueChangedBlock = [&](const std::string& v) { events.push_back("change " + v); };
    name->didEndEditingBlock = [&] { events.push_back("end"); };
    name->returnKeyPressedBlock = [&](const std::string& v) { events.push_back("return " + v); };
    auto locked = std::make_shared<QVAccountEditTextFieldTableViewCellItem>();
    locked->title = "Company";
    locked->value = "Kept Co";
    locked->canEdit = false;
    // No title, value or blocks are set, so each report has to be skipped when its block is empty.
    auto bare = std::make_shared<QVAccountEditTextFieldTableViewCellItem>();
    show({name, locked, bare});

    auto row = cell<QVAccountEditTextFieldTableViewCell>(0);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->titleLabel()->text(), "First name");
    EXPECT_EQ(row->textField()->text(), "Ada");
    ASSERT_TRUE(touches.tapView(row->textField()));
    ASSERT_TRUE(row->textField()->isFirstResponder());
    EXPECT_EQ(Frame::width(*row->textField()), 375 - 32);
    auto field = row->textField();
    // The text area is 343 - 16 - 35 = 292 while editing and 343 - 32 = 311 once editing has
    // ended, so it must be worked out from the editing state at each call.
    EXPECT_EQ(field->textRectForBounds(field->bounds()).size.width, 343 - 16 - 35)
        << "the clear button's room while editing";

    // Setting text from code is not reported as a change: the event list further down still holds
    // only "begin".
    field->setText("");
    type(field, "\n");
    EXPECT_TRUE(field->isFirstResponder()) << "Return is off while a required field is empty";
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));
    type(field, "L");
    type(field, "\n");
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(name->value, "L");
    // "end" comes before "return L", so a block that moves on to another field at Return runs when
    // this one has already stopped editing. The single letter reports one change, and Return
    // itself adds nothing to the text.
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "change L", "end", "return L"}));
    EXPECT_EQ(field->textRectForBounds(field->bounds()).size.width, 343 - 32);

    auto lockedRow = cell<QVAccountEditTextFieldTableViewCell>(1);
    EXPECT_EQ(lockedRow->textField()->text(), "Kept Co");
    touches.tapView(lockedRow->textField());
    EXPECT_FALSE(lockedRow->textField()->isFirstResponder());

    auto bareField = cell<QVAccountEditTextFieldTableViewCell>(2)->textField();
    ASSERT_TRUE(touches.tapView(bareField));
    type(bareField, "x\n");
    EXPECT_EQ(bare->value, "x") << "a row without blocks still keeps its text";
}

TEST_F(ProfileEditorCellsTest, RowHeightsFollowTheirContentAndTheGap) {
    auto text = std::make_shared<QVAccountEditTextFieldTableViewCellItem>();
    text->title = "Title";
    auto bio = std::make_shared<QVAccountEditTextViewTableViewCellItem>();
    bio->title = "Short bio";
    bio->value = std::string(2000, 'w');
    auto select = std::make_shared<QVAccountEditSelectTableViewCellItem>();
    select->title = "Country";
    select->value = "France";
    auto photo = std::make_shared<QVAccountEditPhotoTableViewCellItem>();
    photo->title = "never shown";
    show({text, bio, select, photo});

    // Read from a laid-out label, so the expected sums do not depend on the font. If the title
    // were 17 high, a text or select row would be 12 + 17 + 8 + 44 + 12 + 1 = 94 and the biography
    // row 188.
    const double title =
        cell<QVAccountEditTextFieldTableViewCell>(0)->titleLabel()->frame().size.height;
    EXPECT_EQ(text->heightForTableView(*table), 12 + title + 8 + 44 + 12 + 1);
    EXPECT_EQ(bio->heightForTableView(*table), 12 + title + 8 + 138 + 12 + 1)
        << "the text view keeps its height however long the biography";
    EXPECT_EQ(select->heightForTableView(*table), 12 + title + 8 + 44 + 12 + 1);
    EXPECT_EQ(photo->heightForTableView(*table), 144);
    EXPECT_EQ(cell<QVAccountEditPhotoTableViewCell>(3)->titleLabel()->text(), "");

    const double one = select->heightForTableView(*table);
    // The item is changed without showing the table again, so the height must be worked out from
    // the current value at each call.
    select->value = "A\nvalue\nof\nfive\nlines";
    EXPECT_GT(select->heightForTableView(*table), one);
    for (auto* item :
         std::vector<QVAccountEditBaseTableViewCellItem*>{text.get(), bio.get(), photo.get()}) {
        const double before = item->heightForTableView(*table);
        item->additionalBottomGap = 20;
        EXPECT_EQ(item->heightForTableView(*table), before + 20);
    }
}

TEST_F(ProfileEditorCellsTest, SelectAndPhotoRowsReportTapsOnlyWhenTheyMay) {
    int selects = 0;
    int photos = 0;
    auto fixed = std::make_shared<QVAccountEditSelectTableViewCellItem>();
    fixed->value = "Accredited";
    fixed->didTriggerSelectBlock = [&] { ++selects; };
    auto country = std::make_shared<QVAccountEditSelectTableViewCellItem>();
    country->value = "France";
    country->editable = true;
    country->didTriggerSelectBlock = [&] { ++selects; };
    auto photo = std::make_shared<QVAccountEditPhotoTableViewCellItem>();
    photo->photoSelectedBlock = [&] { ++photos; };
    show({fixed, country, photo});

    auto fixedRow = cell<QVAccountEditSelectTableViewCell>(0);
    EXPECT_TRUE(fixedRow->selectView()->iconImageView()->isHidden());
    touches.tapView(fixedRow->selectView());
    EXPECT_EQ(selects, 0) << "a value that cannot change ignores taps";
    auto countryRow = cell<QVAccountEditSelectTableViewCell>(1);
    EXPECT_EQ(countryRow->selectView()->titleLabel()->text(), "France");
    ASSERT_TRUE(touches.tapView(countryRow->selectView()));
    EXPECT_EQ(selects, 1);

    auto photoRow = cell<QVAccountEditPhotoTableViewCell>(2);
    auto photoView = photoRow->photoImageView();
    EXPECT_EQ(photoView->frame().size, (platform::Size{80, 80}));
    // 2.0 keeps the division from dropping the half: the centre is 187.5, where 375 / 2 would be
    // 187.
    EXPECT_EQ(photoView->center().x, 375 / 2.0);
    EXPECT_FALSE(photoView->image()) << "no picture and no address: an empty circle";
    EXPECT_EQ(photoView->borderLayer()->frame(), (platform::Rect{4, 4, 72, 72}));
    EXPECT_EQ(photoView->borderLayer()->lineDashPattern(), (std::vector<double>{7, 7}));
    ASSERT_TRUE(touches.tapView(photoView));
    EXPECT_EQ(photos, 1);

    photo->imageURL = platform::URL::parse("http://127.0.0.1:9/photo.jpg");
    // The picture is expected right after layout, so it must come from the item and not from a
    // download. The sections are set again so that the row is filled from the changed item, and
    // the cell is fetched anew after that.
    photo->image = platform::Image::withPixelSize(8, 8);
    manager->setSectionItems({std::make_shared<KVBTableViewSectionItem>(
        std::vector<std::shared_ptr<KVBTableViewCellItemProtocol>>{fixed, country, photo})});
    table->layoutIfNeeded();
    EXPECT_TRUE(cell<QVAccountEditPhotoTableViewCell>(2)->photoImageView()->image())
        << "a picked picture wins over the stored address";
}

} // namespace
