/*
 * Drives a table picker panel inside a window and checks its look, row geometry, thumbnails and
 * tap handling. The fixture puts a 343 by 200 panel on a screen window and serves one small PNG
 * from a loopback server. Tests build row items, hand them to the panel with setItems, then read
 * cells back through the panel's own table view after a layout pass. Work that finishes later is
 * waited for by running the main loop or draining the main queue.
 */
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerView.h"

#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewCell.h"
#include "Classes/Presentation/CommonViews/TablePickerView/QVTablePickerViewItem.h"
#include "Platform/UI/ImageCodec.h"
#include "Platform/UI/ImageView.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Layer.h"
#include "Platform/UI/TableView.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TableViewSeparatorStyle.h"
#include "Platform/UI/TouchSynthesizer.h"
#include "tests/Classes/Presentation/PresentationFixtures.h"
#include "tests/Platform/UI/ScreenWindow.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::string tablePickerPNG() {
    platform::ImageCodec::Bitmap bitmap{4, 4, {}};
    // Sixteen equal opaque pixels fill the 4 by 4 bitmap. Its width of 4 is how the thumbnail test
    // recognises the served picture.
    for (int i = 0; i < 16; ++i)
        bitmap.rgba.insert(bitmap.rgba.end(), {200, 10, 10, 255});
    return *platform::ImageCodec::encodePNG(bitmap);
}

class TablePickerViewTest : public testing::Test {
protected:
    TablePickerViewTest() {
        server.route("GET", "/logo.png", {200, tablePickerPNG(), "image/png", {}, nullptr});
        screen.root->addSubview(panel);
        screen.window->layoutIfNeeded();
    }

    std::shared_ptr<QVTablePickerViewItem> item(std::string title,
                                                std::optional<std::string> url = std::nullopt) {
        auto row = std::make_shared<QVTablePickerViewItem>();
        row->title = std::move(title);
        // An empty string still goes to the parser, so "no address" and "empty address" remain two
        // different inputs.
        if (url) row->imageURL = platform::URL::parse(*url);
        return row;
    }
    std::shared_ptr<QVTablePickerViewCell> cell(int64_t row) {
        // The layout pass lets rows set just before become cells. The cast gives null when there
        // is no such cell or it has another class.
        panel->tableView()->layoutIfNeeded();
        return std::dynamic_pointer_cast<QVTablePickerViewCell>(
            panel->tableView()->cellForRowAtIndexPath({0, row}));
    }

    // Members are destroyed in reverse order, so the server outlives the screen and the fixture's
    // hold on the panel.
    qvtest::LoopbackServer server;
    qvtest::ScreenWindow screen;
    std::shared_ptr<QVTablePickerView> panel = QVTablePickerView::create({16, 100, 343, 200});
};

} // namespace

TEST_F(TablePickerViewTest, IsAShadowedPanelWhoseNewRowsStartAtTheTop) {
    EXPECT_EQ(panel->layer()->cornerRadius(), 4);
    EXPECT_EQ(panel->layer()->shadowOpacity(), 0.5);
    EXPECT_EQ(panel->layer()->shadowOffset(), (platform::Size{0, 2}));
    EXPECT_FALSE(panel->clipsToBounds());
    EXPECT_EQ(panel->tableView()->frame(), panel->bounds());
    EXPECT_EQ(panel->tableView()->separatorStyle(), platform::TableViewSeparatorStyle::None);
    panel->setItems({});
    EXPECT_EQ(panel->tableView()->numberOfRowsInSection(0), 0);

    std::vector<std::shared_ptr<QVTablePickerViewItem>> many;
    for (int i = 0; i < 12; ++i)
        many.push_back(item("Firm " + std::to_string(i)));
    panel->setItems(many);
    // Twelve rows of 48 points make 576 points of content, so 240 lies within the range of 576 -
    // 200 = 376 and really leaves the top.
    panel->tableView()->setContentOffset({0, 240});
    panel->setItems({item("Northwind Capital"),
                     item(std::string(300, 'x') + " a title far longer than the row")});
    EXPECT_EQ(panel->tableView()->contentOffset(), (platform::Point{0, 0}));
    EXPECT_EQ(panel->items().size(), 2u);
    ASSERT_TRUE(cell(0));
    EXPECT_EQ(cell(0)->titleLabel()->text(), "Northwind Capital");
    EXPECT_EQ(cell(0)->frame().size.height, 48);
    // The title of more than 300 characters must not make its row any taller.
    EXPECT_EQ(cell(1)->frame().size.height, 48);
    EXPECT_EQ(cell(0)->selectionStyle(), platform::TableViewCellSelectionStyle::Gray);
}

TEST_F(TablePickerViewTest, OnlyRowsWithAPictureShowAThumbnailBesideTheirTitle) {
    const std::string logo = server.baseURL() + "logo.png";
    panel->setItems({item("No address"), item("Empty address", ""), item("With logo", logo)});
    for (int64_t row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(cell(row)->thumbnailImageView()->isHidden());
        // With no picture the title spans the row between 16 point margins, from 16 to 327.
        EXPECT_EQ(cell(row)->titleLabel()->frame().maxX(), 343 - 16);
        EXPECT_EQ(cell(row)->titleLabel()->frame().origin.x, 16);
    }
    auto withLogo = cell(2);
    EXPECT_FALSE(withLogo->thumbnailImageView()->isHidden());
    // The thumbnail ends at the same margin, 299 + 28 = 327, and its middle is at 10 + 14 = 24,
    // half the row height. The title stops 10 points before it.
    EXPECT_EQ(withLogo->thumbnailImageView()->frame(), (platform::Rect{299, 10, 28, 28}));
    EXPECT_EQ(withLogo->titleLabel()->frame().maxX(), 299 - 10);
    EXPECT_DOUBLE_EQ(withLogo->titleLabel()->frame().midY(), 24);
    // The picture arrives asynchronously, so the loop has to run before the image can be read.
    EXPECT_TRUE(qvtest::runMainLoopUntil(
        [&] { return withLogo->thumbnailImageView()->image().has_value(); }));
    EXPECT_EQ(withLogo->thumbnailImageView()->image()->pixelWidth(), 4);
}

TEST_F(TablePickerViewTest, ATappedRowIsDeselectedAndRunsItsBlockOnce) {
    std::vector<platform::IndexPath> taps;
    auto second = item("Contoso Partners");
    // The block writes to a local vector, so it may only run during this test body.
    second->itemDidSelectBlock = [&taps](platform::TableView&, const platform::IndexPath& path) {
        taps.push_back(path);
    };
    panel->setItems({item("Fabrikam"), second});
    platform::TouchSynthesizer finger;
    ASSERT_TRUE(finger.tapView(cell(1)));
    presentationtest::drainMainQueue();
    // The single entry, section 0 and row 1, rules out a second call as well as a call for the
    // wrong row.
    EXPECT_EQ(taps, (std::vector<platform::IndexPath>{{0, 1}}));
    EXPECT_FALSE(panel->tableView()->indexPathForSelectedRow());
}
