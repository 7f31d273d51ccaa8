/*
 * Keeps a column of radio buttons inside a group box and treats the checked one's position as the
 * group's value. Clicks on a button are passed on to the group's OnClick, except while
 * SetItemIndex holds codeChange_ set. The buttons are laid out again when the items or the frame's
 * size change.
 */
#include "platform/RadioGroup.h"

#include <algorithm>

namespace vcl {

namespace {
// The buttons share the frame's height below its caption.
constexpr int kCaptionHeight = 14;
constexpr int kButtonLeft = 8;
constexpr int kButtonHeight = 17;
}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QGroupBox(parent) {}

// Deletes the old buttons, so pointers obtained from Button are dead afterwards.
void TRadioGroup::SetItems(const QStringList& items) {
    for (TRadioButton* b : buttons_)
        delete b;
    buttons_.clear();
    for (const QString& text : items) {
        auto* b = new TRadioButton(this);
        b->setText(text);
        b->OnClick = [this] {
            if (!codeChange_ && OnClick)
                OnClick();
        };
        // A child added to a parent that is already visible stays hidden until shown.
        b->show();
        buttons_.push_back(b);
    }
    ArrangeButtons();
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (Button(i)->Checked())
            return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    const int current = ItemIndex();
    if (index == current)
        return;
    codeChange_ = true;
    if (index >= 0 && index < Count())
        Button(index)->SetChecked(true);
    else
        Button(current)->SetChecked(false);
    codeChange_ = false;
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::ArrangeButtons() {
    if (buttons_.empty())
        return;
    const int rows = Count();
    // The step is at least a button's height, so buttons do not overlap, though they may run past
    // a low frame. With 3 items and a height of 100, space is 82 and step 27, which puts the tops
    // at 19, 46 and 73.
    const int space = std::max(kButtonHeight * rows, height() - kCaptionHeight - 4);
    const int step = space / rows;
    for (int i = 0; i < rows; ++i)
        buttons_[static_cast<std::size_t>(i)]->setGeometry(
            kButtonLeft, kCaptionHeight + i * step + (step - kButtonHeight) / 2,
            std::max(1, width() - 2 * kButtonLeft), kButtonHeight);
}

}  // namespace vcl
