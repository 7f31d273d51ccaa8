/*
 * Adds tab sheets to a Qt tab widget and lets callers show or hide a tab by its sheet instead of
 * its index.
 */
#include "platform/PageControl.h"

#include <QTabBar>

namespace vcl {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {}

TTabSheet* TPageControl::AddSheet(const QString& name, const QString& caption) {
    // Created without a parent; addTab makes it a child of the control, which then owns it.
    auto* sheet = new TTabSheet;
    sheet->setObjectName(name);
    addTab(sheet, caption);
    return sheet;
}

void TPageControl::SetTabVisible(QWidget* sheet, bool visible) {
    const int index = indexOf(sheet);
    if (index >= 0)
        setTabVisible(index, visible);
}

bool TPageControl::TabVisible(QWidget* sheet) const {
    // indexOf gives -1 for a widget that is not a sheet here, which counts as not visible.
    const int index = indexOf(sheet);
    return index >= 0 && isTabVisible(index);
}

void TPageControl::SetButtonStyle() {
    setDocumentMode(true);
    tabBar()->setDrawBase(false);
}

}  // namespace vcl
