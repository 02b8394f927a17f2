#include "toolkit/TForm.h"

#include "toolkit/Caption.h"
#include "toolkit/DesignedTextColors.h"
#include "toolkit/ProgramEnd.h"
#include "toolkit/TApplication.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace kazuyomi {

namespace {

// Form designs carry the face's character height as a negative pixel count, and a text colour.
constexpr const char* fontHeightProperty = "fontHeight";
constexpr const char* fontColorProperty = "fontColor";

void applyFontHeight(QWidget& widget)
{
    const QVariant height = widget.property(fontHeightProperty);
    if (!height.isValid()) return;
    QFont font = widget.font();
    font.setPixelSize(-height.toInt());
    widget.setFont(font);
}

void applyFontColor(QWidget& widget, DesignedTextColors& colors)
{
    const QVariant color = widget.property(fontColorProperty);
    if (!color.isValid()) return;
    colors.add(widget, color.value<QColor>());
}

}  // namespace

TForm::TForm(Position position, QWidget* owner)
    : QWidget(owner, Qt::Window)
    , position(position)
{}

void TForm::applyDesign()
{
    outerSize = size();

    // Texts are set glyph by glyph, without kerning or ligatures, as the designs were drawn; the
    // faces need no more for Japanese and Latin, and the first text then skips the shaper.
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);

    auto* const colors = new DesignedTextColors(*this);
    // Parents come before their children here, so a child's own height overrides the
    // inherited one.
    applyFontHeight(*this);
    applyFontColor(*this, *colors);
    const auto children = findChildren<QWidget*>();
    for (QWidget* child : children) {
        applyFontHeight(*child);
        applyFontColor(*child, *colors);
    }

    for (QWidget* child : children) {
        if (auto* label = qobject_cast<QLabel*>(child)) {
            // Labels are as wide as their text, in whichever face stands in.
            label->setTextFormat(Qt::PlainText);
            fitToText(*label);
        } else if (auto* button = qobject_cast<QPushButton*>(child)) {
            // Enter presses the focused button; outside a dialog this makes no button the
            // window's default.
            button->setAutoDefault(true);
            // Tab reaches the buttons in the designed order on every platform; macOS would
            // otherwise skip them unless full keyboard access is on.
            button->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

void TForm::Show()
{
    if (!shownBefore && position == Position::poScreenCenter) {
        const QRect screen = this->screen()->geometry();
        move(screen.x() + (screen.width() - outerSize.width()) / 2,
             screen.y() + (screen.height() - outerSize.height()) / 2);
    }
    // Not show(): where the platform shows windows maximized by default (the web), that would
    // stretch the form past its designed size.
    setVisible(true);
    if (!shownBefore) {
        connect(screen(), &QScreen::availableGeometryChanged, this, &TForm::keepOnScreen);
    }
    shownBefore = true;
    keepOnScreen();
    raise();
    activateWindow();
}

// A window that the system placed partly off its screen, or that a screen grown smaller (a phone
// turned on its side) left partly outside, is moved, as little as it takes, to be whole on it
// where it fits; its size and layout stay as designed.
void TForm::keepOnScreen()
{
    if (!isVisible() || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    const QRect area = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    const QPoint inside(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                        std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (inside != frame.topLeft()) move(inside);
}

bool TForm::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::WindowActivate:
        // The window system makes the frame known only once the window is up.
        fitOuterSize();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Once only, when the frame first becomes known: later the frame changes as the window is
// maximised or restored, and the size is then the user's or the window system's.
void TForm::fitOuterSize()
{
    if (frameFitted || !isWindow() || outerSize.isEmpty()) return;
    if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) return;
    const QSize frame = frameGeometry().size() - size();
    if (frame.isNull()) return;
    frameFitted = true;
    resize(outerSize - frame);
}

void TForm::closeEvent(QCloseEvent* event)
{
    event->accept();
    const TApplication* application = TApplication::instance();
    if (application != nullptr && application->MainForm() == this) endProgram(0);
}

}  // namespace kazuyomi
