#pragma once
// The class library's controls on Qt widgets: handlers run as the class library
// runs them, lists keep "no selection", flags are the control's own.
#include "platform/Colors.h"
#include "platform/Exceptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QEventLoop;

namespace vcl {

// A control's own flags, not those inherited from its parents.
inline bool IsShown(const QWidget* w) { return !w->isHidden(); }
inline bool IsEnabledOwn(const QWidget* w) { return !w->testAttribute(Qt::WA_Disabled); }
void SetVisible(QWidget* w, bool visible);

// Sets name and geometry (left, top, width, height) as a form resource does.
void Place(QWidget* w, const QString& name, int left, int top, int width, int height);
// Moves a control vertically, keeping its left edge.
void SetTop(QWidget* w, int top);
// Places a window in the middle of the primary screen's available area.
void CenterOnScreen(QWidget* window);
// Paints the control's background in its palette's window colour.
void SetOpaque(QWidget* w);

// Return and the keypad's Enter press the focused button in every window, as Space
// does; a held key presses it once.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent);
    Handler OnClick;  // runs for the user's click

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit TCheckBox(QWidget* parent);
    Handler OnClick;  // runs on every change of state, by the user or from code
    bool Checked() const { return isChecked(); }
    // From code: the handler runs once before this returns when the state changes;
    // its exception reaches the caller.
    void SetChecked(bool checked);

private:
    bool codeChange_ = false;
};

class TRadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit TRadioButton(QWidget* parent);
    Handler OnClick;  // runs when the button becomes checked
    bool Checked() const { return isChecked(); }
    // Checking runs the handler when the button was not checked; unchecking runs nothing.
    void SetChecked(bool checked);

private:
    bool codeChange_ = false;
};

class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget* parent);
    Handler OnChange;  // runs for the user's choice of another item only
    int ItemIndex() const { return currentIndex(); }
    // From code; runs no handler; an index outside the items gives -1.
    void SetItemIndex(int index);
    void AddItem(const QString& text);  // keeps the current index (-1 stays -1)
    void ClearItems();
    int Count() const { return count(); }
    QString ItemText(int index) const { return itemText(index); }
    QString Text() const { return currentIndex() >= 0 ? currentText() : QString(); }

private:
    bool codeChange_ = false;
    bool userChange_ = false;
};

class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent);
    // Sees each typed character; setting it to 0 swallows the key.
    std::function<void(QChar& key)> OnKeyPress;
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The numeric key filter: backspace, the comma and the digits pass.
void NumericKeyFilter(QChar& key);
void SetNumericFilter(TEdit* edit);

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent);
    // Sets the caption; a label that sizes itself follows its text.
    void SetCaption(const QString& caption);
    QString Caption() const { return text(); }
    void SetAutoSize(bool on);
    void SetColor(TColor color);  // background, as the class library's Color
    void SetFontColor(TColor color);
    void SetTransparent();

private:
    bool autoSize_ = true;
};

class TGroupBox : public QGroupBox {
    Q_OBJECT

public:
    explicit TGroupBox(QWidget* parent);
    void SetColor(TColor color);
};

class TPanel : public QFrame {
    Q_OBJECT

public:
    explicit TPanel(QWidget* parent);
    void SetBevelLowered();
};

// A picture drawn unscaled from its top-left corner; transparent the automatic way:
// the colour of the picture's bottom-left pixel is not drawn.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent);
    Handler OnClick;
    bool Transparent = false;
    // Loads a bitmap; a missing file raises EFOpenError naming the path, a file that
    // is no bitmap EInvalidGraphic. The picture is kept on failure.
    void LoadFromFile(const QString& path);
    void SetPicture(const QImage& picture);
    void Clear();  // no picture
    bool Empty() const { return picture_.isNull(); }
    const QImage& Picture() const { return picture_; }
    // Draws a picture with all its pixels at (x, y) onto this picture's canvas.
    void Draw(int x, int y, const QImage& tile);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage picture_;
};

// Loads a bitmap file as TImage does (for pictures kept outside a control).
QImage LoadBitmap(const QString& path);

class TFrame : public QWidget {
    Q_OBJECT

public:
    explicit TFrame(QWidget* parent);
};

// A top-level window. Shown modally through the dialogs interface.
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);
    Handler OnShow;
    Handler OnActivate;
    Handler OnClose;
    void SetClientSize(int width, int height);
    void SetOuterSize(int width,
                      int height);  // the window's outer size, as far as the platform lets
    int OuterWidth() const { return outerWidth_; }
    int OuterHeight() const { return outerHeight_; }
    void ShowModal();     // through the dialogs interface
    void RunModalLoop();  // the real modal loop
    void Close() { close(); }
    void NotifyShown();  // runs a pending activation now
protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QEventLoop* loop_ = nullptr;
    bool activatePending_ = false;
    int outerWidth_ = 0;
    int outerHeight_ = 0;
};

// Creates a control with its name and geometry.
template <class T>
T* Make(QWidget* parent, const QString& name, int left, int top, int width, int height) {
    T* w = new T(parent);
    Place(w, name, left, top, width, height);
    return w;
}

}  // namespace vcl
