/*
 * Builds a job or an announcement for each content type, lets the cell items factory turn it into
 * rows, and checks the rows' order, texts and classes. A known type gives three rows, in the order
 * information, button, description, while type 0 gives the description alone. The information row
 * is also applied to a real cell, to show that its text arrives in the label.
 */
#include "Classes/BusinessLogic/Models/FeedContent/Job/QVJob.h"
#include "Classes/BusinessLogic/Models/FeedContent/SearchAndHire/QVSearchAndHire.h"
#include "Classes/Presentation/Modules/FeedContent/CommonCellitems/QVEventInfoTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/Presenter/QVJobContentCellItemsFactory.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentBaseButtonTableViewCellItem.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentMainInfoTableViewCell.h"
#include "Classes/Presentation/Modules/FeedContent/JobContent/View/Cells/QVJobContentSNHInfoTableViewCellItem.h"
#include "Platform/UI/Label.h"

#include <gtest/gtest.h>

namespace {

// Every content type, as the job page's rows show it.
TEST(JobPageRows, InformationAndButtonFollowTheContentType) {
    // The location column depends on the model: a job joins city and country, while an
    // announcement shows its mandate and posting date in the same place.
    const struct {
        int contentType;
        const char* button;
        const char* location;
        bool mandateLine;
    } cases[] = {{0, "", "", false},
                 {1, "APPLY", "Zurich, Switzerland", false},
                 {2, "VIEW RFP", "Mandate : $120m, Posted 2025-05-01", true},
                 {3, "VIEW ANNOUNCEMENT", "Mandate : $120m, Posted 2025-05-01", true},
                 {4, "VIEW ANNOUNCEMENT", "Mandate : $120m, Posted 2025-05-01", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contentType);
        std::shared_ptr<QVJobContent> content;
        if (c.contentType == 1) {
            auto job = std::make_shared<QVJob>();
            job->jobDescription = "<p>Role</p>";
            job->city = "Zurich";
            job->country = "Switzerland";
            content = job;
        } else {
            auto announcement = std::make_shared<QVSearchAndHire>();
            // The announcement's own type is one lower than the content type, as content type 1 is
            // taken by jobs: 2, 3 and 4 come from 1, 2 and 3. Zero stays zero, since subtracting
            // from it would wrap around in the unsigned field.
            announcement->snhType = c.contentType == 0 ? 0 : uint64_t(c.contentType - 1);
            announcement->desc = "<p>Notice</p>";
            announcement->mandate = "$120m";
            announcement->announcement = "2025-05-01";
            content = announcement;
        }
        const auto rows = QVJobContentCellItemsFactory().cellItemsForJobContent(content);
        // The count is asserted before the rows are indexed, so rows[0] and rows[1] below are
        // known to exist.
        ASSERT_EQ(rows.size(), c.contentType == 0 ? 1u : 3u);
        // The description is taken from the back because it is the last row in both layouts,
        // whether it stands alone or follows two others.
        auto description = std::dynamic_pointer_cast<QVEventInfoTableViewCellItem>(rows.back());
        ASSERT_TRUE(description);
        EXPECT_EQ(description->htmlString, content->getDesc());
        // Type 0 has neither information nor button, so the checks that follow would read past its
        // single row.
        if (c.contentType == 0) continue;
        auto button = std::dynamic_pointer_cast<QVJobContentBaseButtonTableViewCellItem>(rows[1]);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->title, c.button);
        auto info = std::dynamic_pointer_cast<QVJobContentMainInfoTableViewCellItem>(rows[0]);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->locationText(), c.location);
        auto cell = std::make_shared<QVJobContentMainInfoTableViewCell>();
        // The item fills the cell, so the same text is checked twice: once as computed by the item
        // and once as shown by the label.
        info->configureCell(cell);
        EXPECT_EQ(cell->locationLabel()->text(), c.location);
        // The announcement's information item must also pass as the general one, which the cast
        // above has proved. Here its more specific class has to be present for types 2 to 4 and
        // absent for a job.
        EXPECT_EQ(std::dynamic_pointer_cast<QVJobContentSNHInfoTableViewCellItem>(info) != nullptr,
                  c.mandateLine);
    }
}

} // namespace
