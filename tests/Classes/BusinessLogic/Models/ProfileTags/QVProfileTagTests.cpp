/*
 * Checks that a profile tag used through its QVTagCloudItem base gives its name and slug, keeps
 * the mutual flag and ignores being selected.
 */
#include "Classes/BusinessLogic/Models/ProfileTags/QVProfileTag.h"

#include <gtest/gtest.h>

TEST(QVProfileTag, IsAChipThatIsNeverSelected) {
    QVProfileTag tag;
    tag.name = "Private equity";
    tag.slug = "pe";
    QVTagCloudItem& chip = tag;
    EXPECT_EQ(chip.getName(), "Private equity");
    EXPECT_EQ(chip.getSlug(), "pe");
    EXPECT_FALSE(chip.isMutual());
    chip.setIsMutual(true);
    chip.setIsSelected(true);
    EXPECT_TRUE(chip.isMutual());
    EXPECT_FALSE(chip.isSelected());
}
