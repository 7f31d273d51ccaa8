/*
 * Adapts Qt widgets so that their signals and events drive assignable handlers such as OnClick and
 * OnChange. Qt emits the same signals for a user's action and for a change from code, so the check
 * box, radio button and combo box raise a flag during code changes and their signal slots test it.
 * User actions reach handlers through RunUserHandler, while SetChecked calls OnClick directly. A
 * form's life runs from RunModalLoop through showEvent and a deferred activation to closeEvent,
 * which ends the loop.
 */
#include "platform/Controls.h"

#include "platform/Dialogs.h"
#include "platform/Files.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

namespace vcl {

namespace {
// Marks a change made from code while it lasts.
struct CodeChange {
    // Saves the flag's earlier value rather than assuming false, so nested guards keep it raised
    // until the outermost ends, also when an exception unwinds them.
    explicit CodeChange(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~CodeChange() { flag_ = old_; }
    bool& flag_;
    bool old_;
};
}  // namespace

void SetVisible(QWidget* w, bool visible) {
    // A top-level-less child is hidden or shown with its own flag only.
    w->setVisible(visible);
}

void Place(QWidget* w, const QString& name, int left, int top, int width, int height) {
    w->setObjectName(name);
    w->setGeometry(left, top, width, height);
}

void SetTop(QWidget* w, int top) { w->move(w->x(), top); }

// Centres by the window's current size, so the size must be set first. With an available area of
// 1920x1080 at (0, 0), a 400x300 window goes to (959 - 199, 539 - 149) = (760, 390). Without a
// primary screen the window stays where it is.
void CenterOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void SetOpaque(QWidget* w) { w->setAutoFillBackground(true); }

TButton::TButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { RunUserHandler(OnClick); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that one is masked out; with Ctrl, Shift or
    // Alt held the key goes to Qt's own handling.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    // Accepted, repeats too, so that a dialog does not press its default button as well.
    event->accept();
    if (!event->isAutoRepeat())
        click();
}

TCheckBox::TCheckBox(QWidget* parent) : QCheckBox(parent) {
    // toggled also fires for setChecked, so the flag keeps SetChecked from running the handler a
    // second time through this slot.
    connect(this, &QCheckBox::toggled, this, [this](bool) {
        if (!codeChange_)
            RunUserHandler(OnClick);
    });
}

void TCheckBox::SetChecked(bool checked) {
    if (isChecked() == checked)
        return;
    {
        // The guard's block ends before OnClick runs, so a user's click arriving while the handler
        // is still busy, say in a dialog it opened, is not mistaken for a code change.
        CodeChange guard(codeChange_);
        setChecked(checked);
    }
    if (OnClick)
        OnClick();
}

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
    // Checking one button of an exclusive group unchecks another, which emits toggled(false)
    // there; testing on keeps that button's handler silent.
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !codeChange_)
            RunUserHandler(OnClick);
    });
}

void TRadioButton::SetChecked(bool checked) {
    if (isChecked() == checked)
        return;
    {
        CodeChange guard(codeChange_);
        if (checked) {
            setChecked(true);
        } else {
            // Qt ignores unchecking an auto-exclusive button.
            setAutoExclusive(false);
            setChecked(false);
            setAutoExclusive(true);
        }
    }
    if (checked && OnClick)
        OnClick();
}

TComboBox::TComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // Qt emits currentIndexChanged before activated for a user's choice, so this slot records that
    // the item really changed and the next one acts on it.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!codeChange_)
            userChange_ = true;
    });
    connect(this, &QComboBox::activated, this, [this](int) {
        // Re-choosing the item already selected changes nothing.
        if (!userChange_)
            return;
        // Cleared before the handler runs, so the next choice starts afresh even if the handler
        // changes the list or takes long.
        userChange_ = false;
        RunUserHandler(OnChange);
    });
}

void TComboBox::SetItemIndex(int index) {
    // Without the guard the change would leave userChange_ set, and the user's re-choosing of the
    // same item would then run OnChange.
    CodeChange guard(codeChange_);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
}

void TComboBox::AddItem(const QString& text) {
    CodeChange guard(codeChange_);
    // Qt selects the first item added to an empty list by itself; restoring the saved index keeps
    // -1 as no selection.
    int index = currentIndex();
    addItem(text);
    setCurrentIndex(index);
}

void TComboBox::ClearItems() {
    CodeChange guard(codeChange_);
    clear();
}

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::keyPressEvent(QKeyEvent* event) {
    // Keys that type no character never reach the filter (Delete sends "\x7f" on X11).
    const QString typed = event->key() == Qt::Key_Delete ? QString() : event->text();
    if (OnKeyPress && !typed.isEmpty()) {
        // One event can carry several characters; the first one the filter zeroes drops the whole
        // event. Otherwise the base class receives the original event.
        for (QChar c : typed) {
            QChar key = c;
            OnKeyPress(key);
            if (key.isNull()) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

// Zeroes whatever is not allowed: '7' and ',' pass unchanged, '.' and '-' become 0 and are
// swallowed by TEdit.
void NumericKeyFilter(QChar& key) {
    const bool digit = key >= u'0' && key <= u'9';
    if (!(key.unicode() == 8 || key == u',' || digit))
        key = QChar(0);
}

void SetNumericFilter(TEdit* edit) { edit->OnKeyPress = NumericKeyFilter; }

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        adjustSize();
}

void TLabel::SetAutoSize(bool on) {
    autoSize_ = on;
    if (on)
        adjustSize();
}

void TLabel::SetColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
    SetOpaque(this);
}

void TLabel::SetFontColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(color));
    setPalette(p);
}

// Stops only the filling; the palette keeps its colour, and a later SetColor turns the filling on
// again.
void TLabel::SetTransparent() { setAutoFillBackground(false); }

TGroupBox::TGroupBox(QWidget* parent) : QGroupBox(parent) {}

void TGroupBox::SetColor(TColor color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color));
    setPalette(p);
    SetOpaque(this);
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::NoFrame); }

void TPanel::SetBevelLowered() {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setLineWidth(1);
}

// The error names the path as the caller gave it, not the resolved one. The result has no alpha
// channel, whatever the file held.
QImage LoadBitmap(const QString& path) {
    const QString real = ResolvePathCase(path);
    QFile file(real);
    if (!file.open(QIODevice::ReadOnly))
        throw EFOpenError("Cannot open file " + path);
    QImage image;
    if (!image.loadFromData(file.readAll(), "BMP"))
        throw EInvalidGraphic("Bitmap image is not valid");
    return image.convertToFormat(QImage::Format_RGB32);
}

TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::LoadFromFile(const QString& path) { SetPicture(LoadBitmap(path)); }

void TImage::SetPicture(const QImage& picture) {
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    update();
}

void TImage::Clear() {
    picture_ = QImage();
    update();
}

// Changes the stored picture itself, so the drawing lasts across repaints; parts of the tile
// beyond the picture's edges are clipped. Without a picture there is no canvas and nothing
// happens.
void TImage::Draw(int x, int y, const QImage& tile) {
    if (picture_.isNull())
        return;
    QPainter painter(&picture_);
    painter.drawImage(x, y, tile);
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (!Transparent) {
        painter.drawImage(0, 0, picture_);
        return;
    }
    // Works on a copy with an alpha channel, leaving picture_ intact. Pixels equal to the key
    // become 0, fully transparent, so the widget's background shows there.
    QImage shown = picture_.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = picture_.pixel(0, picture_.height() - 1);
    for (int y = 0; y < shown.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x)
            if ((line[x] | 0xFF000000u) == (key | 0xFF000000u))
                line[x] = 0;
    }
    painter.drawImage(0, 0, shown);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    // A release outside the image cancels the click, as with a button.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        RunUserHandler(OnClick);
}

TFrame::TFrame(QWidget* parent) : QWidget(parent) {}

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {}

// Here the outer size is recorded equal to the client size, with no allowance for a frame.
void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
    outerWidth_ = width;
    outerHeight_ = height;
}

void TForm::SetOuterSize(int width, int height) {
    outerWidth_ = width;
    outerHeight_ = height;
    // The frame belongs to the window manager; the client area takes what it leaves.
    const int frame = 8, title = 30;
    // An outer size of 400x300 gives a client area of 392x266, that is 400 - 8 by 300 - 30 - 4;
    // tiny sizes stop at 1.
    resize(std::max(1, width - frame), std::max(1, height - title - frame / 2));
}

void TForm::ShowModal() { AppDialogs().ShowModal(this); }

void TForm::RunModalLoop() {
    // Qt applies a change of modality only when the window is next shown, so this must precede
    // show().
    setWindowModality(Qt::ApplicationModal);
    CenterOnScreen(this);
    show();
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    // The loop lives on this stack frame, so the pointer must be cleared before returning;
    // closeEvent takes a null loop_ as no modal loop to end.
    loop_ = nullptr;
    hide();
}

// Runs at most once per showing, whether called directly or by showEvent's timer: the flag is
// cleared before the handler, so the later call finds nothing pending.
void TForm::NotifyShown() {
    if (!activatePending_)
        return;
    activatePending_ = false;
    RunUserHandler(OnActivate);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    RunUserHandler(OnShow);
    // Activation comes after the window is on screen.
    activatePending_ = true;
    // A zero timer fires once control is back in the event loop; with this as its context, it is
    // dropped if the form is destroyed first.
    QTimer::singleShot(0, this, [this] { NotifyShown(); });
}

// OnClose runs while the form is still visible; quitting the loop then lets RunModalLoop return to
// its caller.
void TForm::closeEvent(QCloseEvent* event) {
    RunUserHandler(OnClose);
    QWidget::closeEvent(event);
    if (loop_)
        loop_->quit();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    // Escape closes nothing, as in the class library's forms.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace vcl
