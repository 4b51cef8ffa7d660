#include "Platform/Drawing/ScreenRenderer.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/TableViewCell.h"
#include "tests/Platform/Drawing/PixelProbe.h"

#include <gtest/gtest.h>

#include <memory>

using drawtest::at;
using drawtest::kWhite;
using drawtest::near;

// A row's delete control is drawn as a red disc with a white bar in the control's middle, and
// nothing where the control is not shown.
TEST(ListDrawing, TheDeleteControlOfAnEditedRowIsARedDiscWithAWhiteBar) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown);
        auto cell = std::make_shared<platform::TableViewCell>();
        cell->setFrame({0, 0, 200, 56});
        cell->setBackgroundColor(platform::Color::whiteColor());
        cell->setShowsDeleteControl(true);
        cell->setShowsDeleteControl(shown);
        cell->layoutIfNeeded();
        const auto pixels = platform::ScreenRenderer::renderView(cell);
        const double middle = platform::TableViewCell::kDeleteControlWidth / 2;
        const drawtest::RGBA red{255, 59, 48, 255};
        // Inside the disc, beside the bar.
        EXPECT_EQ(near(at(pixels, middle, 28 - 7), red, 8), shown);
        EXPECT_TRUE(near(at(pixels, middle - 3, 28), kWhite, 8)) << "the bar, or the row";
        EXPECT_TRUE(near(at(pixels, middle, 4), kWhite, 8)) << "the disc stays inside the row";
    }
}
