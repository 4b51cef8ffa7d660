#pragma once

#include "Platform/UI/CollectionViewCell.h"
#include "Platform/UI/Size.h"
#include "Platform/UI/TextAttributes.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// A tag chip: its name in an outlined box with curved corners. Selected it is filled dark sky
// blue with white text; otherwise clear, at full strength when highlighted (a mutual tag, or a
// finger on it) and at half strength at rest.
class QVTagCloudSubmoduleBaseCollectionViewCell : public platform::CollectionViewCell {
public:
    QVTagCloudSubmoduleBaseCollectionViewCell();

    std::shared_ptr<platform::Label> label;

    static platform::TextAttributes attributes();
    // One line of the text, unconstrained, plus 16 points on each side; 40 points high.
    static platform::Size sizeWithText(const std::string& text);

    std::string text() const;
    void setText(const std::string& text);
    // A mutual tag is drawn highlighted. Kept apart from the touch highlight, which the
    // collection view clears whenever it places the chip.
    bool isMutual() const { return mutual_; }
    void setMutual(bool mutual);

    void setSelected(bool selected) override;
    void setHighlighted(bool highlighted) override;
    void layoutSubviews() override;

private:
    void updateAlpha();

    bool mutual_ = false;
};
