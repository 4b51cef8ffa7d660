#pragma once

#include "Platform/UI/EdgeInsets.h"
#include "Platform/UI/TableViewCellAccessoryType.h"
#include "Platform/UI/TableViewCellSelectionStyle.h"
#include "Platform/UI/TableViewCellStateMask.h"
#include "Platform/UI/TableViewCellStyle.h"
#include "Platform/UI/View.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

class Button;
class Control;
class ImageView;
class Label;

// A row of a table view. Content goes into contentView; the built-in labels and image view are
// made on first use, as the style provides them (Default: text and image; Subtitle and Value1:
// text, detail and image; Value2: text and detail). The accessory sits at the right edge, 15
// points in, as the front-most subview. The table sets selected and highlighted state and calls
// prepareForReuse when it hands the cell out again.
class TableViewCell : public View {
public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default,
                           std::string reuseIdentifier = {});
    ~TableViewCell() override;

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    const std::shared_ptr<View>& contentView() const { return contentView_; }
    std::shared_ptr<Label> textLabel();
    // Empty in the Default style.
    std::shared_ptr<Label> detailTextLabel();
    // Empty in the Value2 style.
    std::shared_ptr<ImageView> imageView();

    TableViewCellSelectionStyle selectionStyle() const { return selectionStyle_; }
    void setSelectionStyle(TableViewCellSelectionStyle style) { selectionStyle_ = style; }
    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type);
    // A custom accessory takes the place of the type's.
    const std::shared_ptr<View>& accessoryView() const { return accessoryView_; }
    void setAccessoryView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
    void setBackgroundView(std::shared_ptr<View> view);
    const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
    void setSelectedBackgroundView(std::shared_ptr<View> view);
    EdgeInsets separatorInset() const { return separatorInset_; }
    void setSeparatorInset(const EdgeInsets& inset) { separatorInset_ = inset; }

    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { setSelectedAnimated(selected, false); }
    virtual void setSelectedAnimated(bool selected, bool animated);
    // Also highlights the built-in labels and image view.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted) { setHighlightedAnimated(highlighted, false); }
    virtual void setHighlightedAnimated(bool highlighted, bool animated);
    // Editing passes through willTransitionToState and didTransitionToState.
    bool isEditing() const { return editing_; }
    void setEditing(bool editing) { setEditingAnimated(editing, false); }
    virtual void setEditingAnimated(bool editing, bool animated);
    // The table shows it while it edits a row it can delete: a red mark at the left edge (the
    // content steps right) whose tap asks the table to offer the row's Delete button.
    static constexpr double kDeleteControlWidth = 38;
    static constexpr const char* kDeleteControlIdentifier = "delete-control";
    bool showsDeleteControl() const { return showsDeleteControl_; }
    void setShowsDeleteControl(bool shows);
    // Empty until first shown.
    const std::shared_ptr<Button>& deleteControl() const { return deleteControl_; }
    virtual void willTransitionToState([[maybe_unused]] uint32_t state) {}
    virtual void didTransitionToState([[maybe_unused]] uint32_t state) {}

    // Called before the table hands the cell out again; the base resets nothing the table does
    // not set itself.
    virtual void prepareForReuse() {}

    void layoutSubviews() override;
    std::string describe() const override;

private:
    Size accessorySize() const;
    void installAccessory();
    void layoutBuiltInViews(const Rect& content);
    void deleteControlTapped(const std::shared_ptr<Control>& sender);

    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    std::shared_ptr<View> contentView_;
    std::shared_ptr<Label> textLabel_;
    std::shared_ptr<Label> detailTextLabel_;
    std::shared_ptr<ImageView> imageView_;
    TableViewCellSelectionStyle selectionStyle_ = TableViewCellSelectionStyle::Default;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    std::shared_ptr<View> accessoryView_;
    // The view standing for the accessory type when no custom accessory is set.
    std::shared_ptr<View> typeAccessoryView_;
    std::shared_ptr<View> backgroundView_;
    std::shared_ptr<View> selectedBackgroundView_;
    EdgeInsets separatorInset_{0, 15, 0, 0};
    bool selected_ = false;
    bool highlighted_ = false;
    bool editing_ = false;
    bool showsDeleteControl_ = false;
    std::shared_ptr<Button> deleteControl_;
};

} // namespace platform
