#pragma once
// The class library's page control: tab sheets whose tabs can be hidden.
#include <QTabWidget>

namespace vcl {

class TTabSheet : public QWidget {
    Q_OBJECT

public:
    explicit TTabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

class TPageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit TPageControl(QWidget* parent);
    // Appends a sheet named name with the tab caption.
    TTabSheet* AddSheet(const QString& name, const QString& caption);
    void SetTabVisible(QWidget* sheet, bool visible);
    bool TabVisible(QWidget* sheet) const;
    // Tabs drawn as buttons: no frame around the sheets.
    void SetButtonStyle();
};

}  // namespace vcl
