#pragma once
// The class library's radio group: a captioned frame whose items are radio buttons
// laid out one below the other; ItemIndex is the checked one.
#include "platform/Controls.h"

#include <QStringList>
#include <vector>

namespace vcl {

class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent);
    Handler OnClick;  // runs when the user checks another item
    // Replaces the items; none is checked afterwards.
    void SetItems(const QStringList& items);
    int Count() const { return static_cast<int>(buttons_.size()); }
    TRadioButton* Button(int i) const { return buttons_[static_cast<std::size_t>(i)]; }
    int ItemIndex() const;
    // From code; runs no handler; an index outside the items checks none.
    void SetItemIndex(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ArrangeButtons();
    std::vector<TRadioButton*> buttons_;
    bool codeChange_ = false;
};

}  // namespace vcl
