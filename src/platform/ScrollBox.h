#pragma once
// A scrolling client area: the class library's frames and scroll boxes scroll
// their controls, with a range that follows the visible controls.
#include "platform/Controls.h"

#include <QScrollArea>

namespace vcl {

// A scroll area whose client grows to hold its visible children; the vertical
// scroll bar appears when they reach below the visible area.
class TScrollBox : public QScrollArea {
    Q_OBJECT

public:
    explicit TScrollBox(QWidget* parent);
    QWidget* Client() const { return client_; }
    // Fits the client to its visible children (run on every change of them).
    void FitClient();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* client_;
};

// A frame whose controls scroll: they are created in Client().
class TScrollingFrame : public TFrame {
    Q_OBJECT

public:
    explicit TScrollingFrame(QWidget* parent);
    QWidget* Client() const { return scrollBox_->Client(); }
    TScrollBox* ScrollBox() const { return scrollBox_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    TScrollBox* scrollBox_;
};

}  // namespace vcl
