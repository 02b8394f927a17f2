// The launcher and the windows it opens: every click makes a new, independent window; closing a
// tool window only hides it; keys on the launcher; an error report leaves everything usable.

#include "AutoPickControls.h"
#include "LauncherControls.h"
#include "ModalBoxCatcher.h"
#include "SelfPickControls.h"
#include "WindowDriver.h"
#include "WindowTestMain.h"

#include "shell/Unit1.h"
#include "tests/model/ForecastModel.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <memory>

using namespace kazuyomi;
using namespace kazuyomi::uitest;

namespace {

// The texts the result label shows, taken from the tests' model so these tests and the model agree
// on them.
const QString emptyResult = QString::fromStdString(model::resultStart);
const QString boxWarning = QString::fromStdString(model::resultBox);
// An unused auto-pick window shows ten point labels reading 000 and thirty-five suggestion labels
// reading ----; the comparisons below check windows against these lists.
const QStringList designPoints(10, QStringLiteral("000"));
const QStringList designSuggestions(35, QStringLiteral("----"));

// Compares raw pointers against every form the application lists. A window that is hidden but
// still listed gives true, which is how the tests tell hiding apart from destroying.
bool isOwnedByApplication(const QWidget* window)
{
    for (const auto& form : TApplication::instance()->Forms()) {
        if (form.get() == window) return true;
    }
    return false;
}

}  // namespace

// All tests share one launcher, started once in initTestCase. Each test begins with it active, and
// cleanup runs closeToolWindows after each one, so tool windows from one test do not carry over to
// the next.
class LifecycleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void launcherShowsItsDesign();
    void keyPressesTheFocusedLauncherButton_data();
    void keyPressesTheFocusedLauncherButton();
    void tabWalksTheLauncherButtons_data();
    void tabWalksTheLauncherButtons();
    void escapeClosesNoWindow();

    void autoPickWindowsStayIndependent();
    void selfPickWindowsKeepSeparateLists();
    void closeHidesAToolWindow_data();
    void closeHidesAToolWindow();
    void closedToolWindowIsNotReused_data();
    void closedToolWindowIsNotReused();

    void conversionErrorLeavesEveryWindowUsable();

private:
    // A launcher seen for the first time, as right after start; it is not the main window, so
    // closing it only hides it.
    TForm* freshLauncher();

    LauncherControls launcher;
};

void LifecycleTest::initTestCase()
{
    // The started launcher must be the application's main form, and its focus must start on
    // Button1; the key tests below depend on that starting focus.
    QVERIFY(launcher.start());
    QCOMPARE(TApplication::instance()->MainForm(), launcher.form);
    QCOMPARE(focusName(), QStringLiteral("Button1"));
}

void LifecycleTest::init()
{
    // Tool windows are opened from the launcher's buttons, so it is activated again whatever
    // window the last test left active.
    QVERIFY(activate(*launcher.form));
}

void LifecycleTest::cleanup()
{
    // QtTest calls this after every test function.
    closeToolWindows();
}

TForm* LifecycleTest::freshLauncher()
{
    // CreateForm adds the new launcher to Forms(), so it exists alongside the shared one, with its
    // own focus just as it is after start.
    TForm1* const form = TApplication::instance()->CreateForm<TForm1>();
    form->Show();
    // Null when the window does not become active within the default wait; every caller checks it
    // with QVERIFY.
    return QTest::qWaitForWindowActive(form) ? form : nullptr;
}

void LifecycleTest::launcherShowsItsDesign()
{
    QCOMPARE(launcher.form->windowTitle(), QStringLiteral("カズヨミ"));
    QCOMPARE(launcher.Button1->text(), QStringLiteral("おまかせナンバーズ"));
    QCOMPARE(launcher.Button2->text(), QStringLiteral("自力でナンバーズ"));
    // The close kind keeps the designed caption, not a standard one of its own.
    QCOMPARE(launcher.BitBtn1->text(), QStringLiteral("さよならナンバーズ"));

    // The window icon is the program's PNG, pixel for pixel, though the program carries it in
    // another form.
    const QImage icon(QStringLiteral(":/expected/org.kazuyomi.Kazuyomi-48.png"));
    QVERIFY(!icon.isNull());
    const auto premultiplied = [](const QImage& image) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QCOMPARE(premultiplied(launcher.form->windowIcon().pixmap(icon.size()).toImage()), premultiplied(icon));
}

// clang-format off
void LifecycleTest::keyPressesTheFocusedLauncherButton_data()
{
    // Each row gives the number of Tabs pressed first, the key pressed next, and the objectName of
    // the window that key must open.
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("opened");

    // With no Tab, focus stays on Button1, which opens Omakase2. One Tab moves focus to Button2,
    // which opens Jiriki2.
    QTest::newRow("Return right after start opens auto-pick") << 0 << int(Qt::Key_Return) << "Omakase2";
    QTest::newRow("keypad Enter right after start opens auto-pick") << 0 << int(Qt::Key_Enter) << "Omakase2";
    QTest::newRow("Space right after start opens auto-pick") << 0 << int(Qt::Key_Space) << "Omakase2";
    QTest::newRow("Return after one Tab opens self-pick") << 1 << int(Qt::Key_Return) << "Jiriki2";
    QTest::newRow("Space after one Tab opens self-pick") << 1 << int(Qt::Key_Space) << "Jiriki2";
}
// clang-format on

void LifecycleTest::keyPressesTheFocusedLauncherButton()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, opened);

    // A new launcher gives each row focus on Button1. The shared launcher's focus follows the
    // clicks earlier tests made on it.
    TForm* const fresh = freshLauncher();
    QVERIFY(fresh != nullptr);
    QCOMPARE(focusName(), QStringLiteral("Button1"));
    for (int i = 0; i < tabs; ++i) pressKey(*fresh, Qt::Key_Tab);

    // A reference to the live list, so the size read after the key press includes the window the
    // key opened.
    const auto& forms = TApplication::instance()->Forms();
    const std::size_t before = forms.size();
    pressKey(*fresh, Qt::Key(key));
    // Exactly one new window, added at the end of the list. The launcher that was pressed also
    // stays visible.
    QCOMPARE(forms.size(), before + 1);
    QCOMPARE(forms.back()->objectName(), opened);
    QVERIFY(forms.back()->isVisible());
    QVERIFY(fresh->isVisible());
}

// clang-format off
void LifecycleTest::tabWalksTheLauncherButtons_data()
{
    QTest::addColumn<int>("key");
    // The objectName that has focus after each press, in order.
    QTest::addColumn<QStringList>("walk");

    // The launcher has three buttons, so the third press brings focus back to Button1. Backtab
    // walks the same ring in the opposite direction.
    QTest::newRow("Tab goes down and wraps")
        << int(Qt::Key_Tab) << QStringList{"Button2", "BitBtn1", "Button1"};
    QTest::newRow("Shift+Tab goes up and wraps")
        << int(Qt::Key_Backtab) << QStringList{"BitBtn1", "Button2", "Button1"};
}
// clang-format on

void LifecycleTest::tabWalksTheLauncherButtons()
{
    QFETCH(int, key);
    QFETCH(QStringList, walk);

    TForm* const fresh = freshLauncher();
    QVERIFY(fresh != nullptr);
    QCOMPARE(focusName(), QStringLiteral("Button1"));
    // Backtab is sent with Shift held, as a keyboard sends it.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QStringList walked;
    // One press for each expected name, so the length of the walk sets how many keys are pressed.
    for (int i = 0; i < walk.size(); ++i) {
        pressKey(*fresh, Qt::Key(key), modifiers);
        walked.append(focusName());
    }
    QCOMPARE(walked, walk);
}

void LifecycleTest::escapeClosesNoWindow()
{
    AutoPickControls autoPick;
    QVERIFY(autoPick.openFrom(launcher));
    SelfPickControls selfPick;
    QVERIFY(selfPick.openFrom(launcher));
    // The window count from before the Escape presses; it must not change.
    const std::size_t windows = TApplication::instance()->Forms().size();

    // Each window is activated first, so its Escape goes to that window and not to whichever
    // window was active before.
    for (QWidget* window : {launcher.form, autoPick.form, selfPick.form}) {
        QVERIFY(activate(*window));
        pressKey(*window, Qt::Key_Escape);
    }
    // Lets any deferred reaction to the Escape presses run before the windows are checked.
    QApplication::processEvents();

    QVERIFY(launcher.form->isVisible());
    QVERIFY(autoPick.form->isVisible());
    QVERIFY(selfPick.form->isVisible());
    QCOMPARE(TApplication::instance()->Forms().size(), windows);
}

void LifecycleTest::autoPickWindowsStayIndependent()
{
    // Three auto-pick windows opened from the same launcher button; each must be a separate form.
    std::array<AutoPickControls, 3> windows;
    for (AutoPickControls& window : windows) QVERIFY(window.openFrom(launcher));
    QVERIFY(windows[0].form != windows[1].form && windows[1].form != windows[2].form &&
            windows[0].form != windows[2].form);
    for (const AutoPickControls& window : windows) QVERIFY(window.form->isVisible());

    // Only the middle window is evaluated. The two others must still show the design state in
    // their points, suggestions and entries.
    windows[1].evaluate("1234", "5678", "9012");
    const QStringList scores{"275", "250", "100", "250", "375", "200", "575", "375", "325", "325"};
    QCOMPARE(windows[1].pointTexts(), scores);
    for (const std::size_t other : {0U, 2U}) {
        QCOMPARE(windows[other].pointTexts(), designPoints);
        QCOMPARE(windows[other].suggestionTexts(), designSuggestions);
        for (const QLineEdit* entry : windows[other].entries) QCOMPARE(entry->text(), QString());
    }

    // An evaluation in another window leaves the first results where they are.
    const QStringList suggestions = windows[1].suggestionTexts();
    // With entries 0000, the first window's fifth point reads 800, while the second keeps its
    // scores, suggestions and entries and the third stays unchanged.
    windows[0].evaluate("0000", "0000", "0000");
    QCOMPARE(windows[0].points[4]->text(), QStringLiteral("800"));
    QCOMPARE(windows[1].pointTexts(), scores);
    QCOMPARE(windows[1].suggestionTexts(), suggestions);
    QCOMPARE(windows[1].entries[0]->text(), QStringLiteral("1234"));
    QCOMPARE(windows[2].pointTexts(), designPoints);
}

void LifecycleTest::selfPickWindowsKeepSeparateLists()
{
    SelfPickControls first;
    QVERIFY(first.openFrom(launcher));
    SelfPickControls second;
    QVERIFY(second.openFrom(launcher));
    QVERIFY(first.form != second.form);

    // Filed in the first window only; the second must still show an empty list afterwards.
    first.add("123");
    QCOMPARE(first.yoso[0]->text(), QStringLiteral(" 1: 123"));
    QCOMPARE(second.slotTexts(), SelfPickControls::emptySlotTexts());

    // The same forecast again, in the other window's list, is no straight duplicate.
    second.add("123");
    // The start text and an emptied Edit1 show that the second window accepted 123 without
    // complaint. The first window's 123 was never checked against it.
    QCOMPARE(second.dspResult->text(), emptyResult);
    QCOMPARE(second.yoso[0]->text(), QStringLiteral(" 1: 123"));
    QCOMPARE(second.Edit1->text(), QString());
    second.add("456");
    QCOMPARE(second.yoso[1]->text(), QStringLiteral(" 2: 456"));
    // The first window's second slot is still empty, so 456 went only into the second window's
    // list.
    QCOMPARE(first.yoso[1]->text(), QStringLiteral(" 2: ----"));

    // A box warning in one window enables only its own それでも追加.
    first.add("321");
    // 321 has the digits of the first window's 123 in another order, which gives the box warning.
    QCOMPARE(first.dspResult->text(), boxWarning);
    QVERIFY(first.soredemo->isEnabled());
    QCOMPARE(second.dspResult->text(), emptyResult);
    QVERIFY(!second.soredemo->isEnabled());
}

// clang-format off
void LifecycleTest::closeHidesAToolWindow_data()
{
    QTest::addColumn<QString>("tool");
    // Key 0 makes the row click 閉じる with the mouse; any other key is pressed with the given
    // modifiers.
    QTest::addColumn<int>("key"); // 0: a mouse click on 閉じる
    QTest::addColumn<int>("modifiers");

    QTest::newRow("auto-pick 閉じる clicked") << "Omakase2" << 0 << 0;
    QTest::newRow("auto-pick 閉じる by its access key Alt+C") << "Omakase2" << int(Qt::Key_C) << int(Qt::AltModifier);
    QTest::newRow("self-pick 閉じる clicked") << "Jiriki2" << 0 << 0;
    QTest::newRow("self-pick 閉じる by its access key Alt+C") << "Jiriki2" << int(Qt::Key_C) << int(Qt::AltModifier);
}
// clang-format on

void LifecycleTest::closeHidesAToolWindow()
{
    QFETCH(QString, tool);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // Rows name the window by objectName: Omakase2 opens from Button1 and Jiriki2 from Button2.
    QPushButton* const opener = tool == QLatin1String("Omakase2") ? launcher.Button1 : launcher.Button2;
    TForm* const form = clickForNewForm(*opener);
    QVERIFY(form != nullptr);
    QCOMPARE(form->objectName(), tool);
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto* const close = form->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    QVERIFY(close != nullptr);
    // The &C in the caption makes Alt+C its access key, which the keyboard rows rely on.
    QCOMPARE(close->text(), QStringLiteral("閉じる(&C)"));

    // The window count from before closing; hiding must leave it unchanged.
    const std::size_t windows = TApplication::instance()->Forms().size();
    if (key == 0) {
        QTest::mouseClick(close, Qt::LeftButton);
    } else {
        pressKey(*form, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    }
    // QTRY_VERIFY keeps processing events until the window is hidden or the timeout runs out,
    // since hiding may not happen at once.
    QTRY_VERIFY(!form->isVisible());

    // Hidden, not destroyed: the application object still owns it.
    QVERIFY(isOwnedByApplication(form));
    QCOMPARE(TApplication::instance()->Forms().size(), windows);
    QVERIFY(launcher.form->isVisible());
}

// clang-format off
void LifecycleTest::closedToolWindowIsNotReused_data()
{
    QTest::addColumn<QString>("tool");
    QTest::newRow("auto-pick closed after an evaluation") << "Omakase2";
    QTest::newRow("self-pick closed holding forecasts") << "Jiriki2";
}
// clang-format on

void LifecycleTest::closedToolWindowIsNotReused()
{
    QFETCH(QString, tool);

    if (tool == QLatin1String("Omakase2")) {
        AutoPickControls closed;
        QVERIFY(closed.openFrom(launcher));
        // Evaluated before closing, so the closed window has results that a reused window would
        // carry over.
        closed.evaluate("1234", "5678", "9012");
        QTest::mouseClick(closed.BitBtn1, Qt::LeftButton);
        QVERIFY(!closed.form->isVisible());

        AutoPickControls next;
        QVERIFY(next.openFrom(launcher));
        // The launcher makes a new form, distinct from the hidden one, and that form shows the
        // design state. The hidden window keeps its own point texts, as the 575 below confirms.
        QVERIFY(next.form != closed.form);
        QVERIFY(!closed.form->isVisible());
        QCOMPARE(next.pointTexts(), designPoints);
        QCOMPARE(next.suggestionTexts(), designSuggestions);
        for (const QLineEdit* entry : next.entries) QCOMPARE(entry->text(), QString());
        // The closed one kept its texts as they stood.
        QCOMPARE(closed.points[6]->text(), QStringLiteral("575"));
    } else {
        SelfPickControls closed;
        QVERIFY(closed.openFrom(launcher));
        // 123 and 4567 fill slots 1 and 2. 321 repeats 123's digits and turns on それでも追加, so the
        // closed window is left holding a list and an enabled button.
        closed.add("123");
        closed.add("4567");
        closed.add("321");
        QVERIFY(closed.soredemo->isEnabled());
        QTest::mouseClick(closed.BitBtn1, Qt::LeftButton);
        QVERIFY(!closed.form->isVisible());

        SelfPickControls next;
        QVERIFY(next.openFrom(launcher));
        QVERIFY(next.form != closed.form);
        QVERIFY(!closed.form->isVisible());
        QCOMPARE(next.slotTexts(), SelfPickControls::emptySlotTexts());
        QCOMPARE(next.dspResult->text(), emptyResult);
        QVERIFY(!next.soredemo->isEnabled());
        QCOMPARE(next.Edit1->text(), QString());
        // The new list is empty, not the closed one's: 123 files without a straight error.
        next.add("123");
        QCOMPARE(next.dspResult->text(), emptyResult);
        QCOMPARE(next.yoso[0]->text(), QStringLiteral(" 1: 123"));
        // The closed window still holds 4567 in its second slot, so the two lists were never
        // shared.
        QCOMPARE(closed.yoso[1]->text(), QStringLiteral(" 2: 4567"));
    }
}

void LifecycleTest::conversionErrorLeavesEveryWindowUsable()
{
    AutoPickControls autoPick;
    QVERIFY(autoPick.openFrom(launcher));
    SelfPickControls selfPick;
    QVERIFY(selfPick.openFrom(launcher));
    // The self-pick window must be active so the error box stands over it, as the check on the
    // box's parent below expects.
    QVERIFY(QTest::qWaitForWindowActive(selfPick.form));

    // A box warning first, so the reset that 追加＞＞ does before converting shows.
    selfPick.add("123");
    selfPick.add("321");
    QVERIFY(selfPick.soredemo->isEnabled());

    // Three characters pass the length test, so the text reaches the conversion.
    retype(*selfPick.Edit1, "12a");
    {
        // The catcher answers the box only while this block runs; its polling stops when it is
        // destroyed at the closing brace.
        ModalBoxCatcher catcher;
        QTest::mouseClick(selfPick.Button1, Qt::LeftButton);
        // Exactly one box came up for the click, and it was a message box with a single OK button.
        QCOMPARE(catcher.boxes().size(), 1);
        const ModalBoxCatcher::Box& box = catcher.boxes().front();
        QVERIFY(box.isMessageBox);
        // The box's title is the application's name.
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QCOMPARE(box.text, QStringLiteral("'12a' は整数ではありません."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        // It blocks every window while it is up and stands over the active one, which is
        // active again once it goes.
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.parent, selfPick.form);
    }
    // No modal window is left open, and the window the box stood over becomes active again.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(QTest::qWaitForWindowActive(selfPick.form));
    QVERIFY(launcher.form->isVisible());
    QVERIFY(autoPick.form->isVisible());
    QVERIFY(selfPick.form->isVisible());
    // The add failed at conversion, yet the result label is back to its start text and それでも追加 is
    // off. This shows the reset ran before the conversion.
    QCOMPARE(selfPick.dspResult->text(), emptyResult);
    QVERIFY(!selfPick.soredemo->isEnabled());
    // The failed text stays in the entry, and the second slot is still empty.
    QCOMPARE(selfPick.Edit1->text(), QStringLiteral("12a"));
    QCOMPARE(selfPick.yoso[1]->text(), QStringLiteral(" 2: ----"));

    // Everything still works: the self-pick window files, the auto-pick window evaluates and
    // the launcher opens windows.
    selfPick.add("456");
    QCOMPARE(selfPick.yoso[1]->text(), QStringLiteral(" 2: 456"));
    autoPick.evaluate("1234", "5678", "9012");
    // The auto-pick window gives the same 575 as in closedToolWindowIsNotReused, so the error
    // changed nothing there.
    QCOMPARE(autoPick.points[6]->text(), QStringLiteral("575"));
    AutoPickControls another;
    QVERIFY(another.openFrom(launcher));
    SelfPickControls yetAnother;
    QVERIFY(yetAnother.openFrom(launcher));
}

int main(int argc, char* argv[])
{
    // runWindowTests runs the LifecycleTest slots, and its value is the process's exit code.
    return runWindowTests<LifecycleTest>(argc, argv);
}

#include "LifecycleTest.moc"
