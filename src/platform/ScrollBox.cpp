/*
 * Keeps a scroll area's client as wide as the viewport and tall enough for its lowest visible
 * child. The box filters the events of the client, the viewport and the widgets added to the
 * client, and relevant changes end in FitClient, which works the size out afresh. TScrollingFrame
 * hosts such a box and stretches it over its whole area.
 */
#include "platform/ScrollBox.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollBar>

namespace vcl {

TScrollBox::TScrollBox(QWidget* parent) : QScrollArea(parent), client_(new QWidget) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // With this off, QScrollArea leaves the client's size alone, so FitClient alone decides it.
    setWidgetResizable(false);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    client_->setObjectName("ScrollClient");
    setWidget(client_);
    // Transparent, so that a group box's own background shows behind the controls.
    client_->setAutoFillBackground(false);
    client_->installEventFilter(this);
    viewport()->installEventFilter(this);
    FitClient();
}

void TScrollBox::FitClient() {
    int bottom = 0;
    for (QObject* o : client_->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // QRect::bottom() is top + height - 1, hence the + 1: a child at top 100 with height 25
        // needs a client height of 125.
        if (w && !w->isHidden())
            bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    const QSize view = viewport()->size();
    const QSize wanted(std::max(1, view.width()), std::max(view.height(), bottom));
    // A taller client can bring up the scroll bar, which narrows the viewport; its Resize event
    // then leads back here to correct the width.
    if (client_->size() != wanted)
        client_->resize(wanted);
}

bool TScrollBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client_) {
        if (event->type() == QEvent::ChildAdded) {
            QObject* child = static_cast<QChildEvent*>(event)->child();
            // When ChildAdded arrives the child may still be under construction, so only its being
            // a widget can be relied on, not its final class.
            if (child->isWidgetType())
                child->installEventFilter(this);
            FitClient();
        } else if (event->type() == QEvent::ChildRemoved) {
            FitClient();
        }
        // The scroll area watches its client's size through the same filter.
        return QScrollArea::eventFilter(watched, event);
    }
    if (watched == viewport()) {
        if (event->type() == QEvent::Resize)
            FitClient();
        return QScrollArea::eventFilter(watched, event);
    }
    // What remains are the client's children. ShowToParent and HideToParent also arrive while the
    // window itself is hidden.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent: FitClient(); break;
    default: break;
    }
    return false;
}

TScrollingFrame::TScrollingFrame(QWidget* parent)
    : TFrame(parent), scrollBox_(new TScrollBox(this)) {
    scrollBox_->setObjectName("ScrollBox");
    scrollBox_->setGeometry(rect());
}

void TScrollingFrame::resizeEvent(QResizeEvent* event) {
    TFrame::resizeEvent(event);
    scrollBox_->setGeometry(rect());
}

}  // namespace vcl
