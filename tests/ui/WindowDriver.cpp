/*
 * Helpers that drive the program's windows as a user would, through real clicks and key presses,
 * and read back what they leave: the new form, the active window, the focus, a label's fit and a
 * group box's title area. clickForNewForm and closeToolWindows both work on the application's list
 * of forms, and openToolWindow builds on clickForNewForm.
 */
#include "WindowDriver.h"

#include "toolkit/TApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace kazuyomi::uitest {

TForm* clickForNewForm(QAbstractButton& button)
{
    const auto& forms = TApplication::instance()->Forms();
    // forms is a reference, so counting before and after the click shows what the click added: 2
    // before and 3 after gives the last form, while 2 or 4 after gives nullptr.
    const std::size_t before = forms.size();
    QTest::mouseClick(&button, Qt::LeftButton);
    if (forms.size() != before + 1) return nullptr;
    return forms.back().get();
}

QWidget* openToolWindow(QAbstractButton& launcherButton, const QString& formName)
{
    QWidget* const form = clickForNewForm(launcherButton);
    return form != nullptr && form->objectName() == formName && form->isVisible() ? form : nullptr;
}

bool activate(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

bool becomesActive(QWidget& window, int limitMs)
{
    window.activateWindow();
    // qWaitFor keeps processing events while it polls, so the activation can arrive within the
    // limit.
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, limitMs);
}

void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window.windowHandle(), key, modifiers);
}

QString focusName()
{
    const QWidget* const focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(no focus)");
}

void retype(QLineEdit& entry, const QString& text)
{
    // Ctrl+A selects everything, so the one Backspace removes the whole old text before typing.
    QTest::keyClick(&entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&entry, Qt::Key_Backspace);
    QTest::keyClicks(&entry, text);
}

bool fitsText(const QLabel& label)
{
    return label.width() >= label.fontMetrics().horizontalAdvance(label.text());
}

QRect captionRect(const QGroupBox& box)
{
    QStyleOptionGroupBox option;
    // initFrom copies the box's state, font and direction, so the style places the title as it
    // does when painting.
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
}

void closeToolWindows()
{
    const TApplication* const application = TApplication::instance();
    for (const auto& form : application->Forms()) {
        // Hidden forms are skipped, and the main form stays open.
        if (form.get() != application->MainForm() && form->isVisible()) form->close();
    }
}

}  // namespace kazuyomi::uitest
