// The entries as a Japanese user types into them: keys go through the X server, and on Wayland on
// through the compositor, to fcitx5 or IBus with Mozc, which composes and commits; the windows are
// the program's own, on a real screen. Runs inside im-session, which starts the desktop, the bus
// and the input method.

#include "AutoPickControls.h"
#include "LauncherControls.h"
#include "ModalBoxCatcher.h"
#include "SelfPickControls.h"
#include "WindowDriver.h"
#include "WindowTestMain.h"

#include "autopick/DrawEvaluation.h"
#include "shell/Unit1.h"
#include "toolkit/TApplication.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputMethodEvent>
#include <QProcess>
#include <QTest>

using namespace kazuyomi;
using namespace kazuyomi::uitest;

namespace {

constexpr int limitMs = 10000;

enum class Tool { AutoPick, SelfPick };
enum class InputMethod { Off, Hiragana };

// Runs a desktop tool to its end; empty when it did, else what went wrong.
QString run(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(limitMs)) {
        process.kill();
        process.waitForFinished(limitMs);
        return QStringLiteral("%1 %2 did not end within %3 ms")
            .arg(program, arguments.join(' '))
            .arg(limitMs);
    }
    if (output != nullptr) *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        return QStringLiteral("%1 %2 failed: %3")
            .arg(program, arguments.join(' '), QString::fromUtf8(process.readAllStandardError()));
    }
    return {};
}

// Whether the input method composes the keys of the focused entry; im-session says how to ask.
bool inputMethodIsOn()
{
    QString state;
    return run(QStringLiteral("im-state"), {}, &state).isEmpty() && state == QStringLiteral("on");
}

// X key names, each pressed and released on the keyboard as a user does.
QString pressKeys(const QStringList& keys)
{
    return run(QStringLiteral("xdotool"),
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} + keys);
}

// A real click with the mouse, in the middle of the control. A Wayland client cannot know where
// its window is, so there the click is handed to Qt as the platform would hand it on.
QString clickOn(QWidget& control)
{
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        QTest::mouseClick(&control, Qt::LeftButton);
        return {};
    }
    const QPoint centre = control.mapToGlobal(control.rect().center());
    // No --sync: it waits for the pointer to move, forever when it is there already.
    return run(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y()),
                QStringLiteral("click"), QStringLiteral("1")});
}

// The pre-edit text that the input method last showed in the entry.
class PreeditWatch : public QObject {
public:
    explicit PreeditWatch(QLineEdit& entry) { entry.installEventFilter(this); }
    QString preedit;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::InputMethod)
            preedit = static_cast<QInputMethodEvent*>(event)->preeditString();
        return false;
    }
};

QStringList digitKeys(const QString& digits)
{
    QStringList keys;
    for (const QChar digit : digits) keys.append(digit);
    return keys;
}

}  // namespace

class InputMethodTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void entryHoldsWhatIsCommitted_data();
    void entryHoldsWhatIsCommitted();
    void windowTakesTheCommittedText_data();
    void windowTakesTheCommittedText();
    void addAnywayTakesACommittedEntry();

private:
    // A new window of the tool, active, the entry focused, the input method in the given state.
    QLineEdit* openAndFocus(Tool tool, const QString& entryName, InputMethod inputMethod);
    // Turns the input method on or off for the focused entry, once keys typed into it go through
    // Mozc.
    bool switchInputMethod(QLineEdit& entry, InputMethod inputMethod);

    LauncherControls launcher;
    AutoPickControls autoPick;
    SelfPickControls selfPick;
};

void InputMethodTest::initTestCase()
{
    // Under load a window manager can take more than QtTest's five seconds to activate a window.
    TForm1* const form = TApplication::instance()->CreateForm<TForm1>();
    form->Show();
    QVERIFY(launcher.bind(form));
    QVERIFY2(becomesActive(*form, limitMs), "the launcher did not become active");
}

void InputMethodTest::cleanup()
{
    closeToolWindows();
}

QLineEdit* InputMethodTest::openAndFocus(Tool tool, const QString& entryName, InputMethod inputMethod)
{
    const bool opened = tool == Tool::AutoPick ? autoPick.openFrom(launcher) : selfPick.openFrom(launcher);
    QWidget* const form = tool == Tool::AutoPick ? autoPick.form : selfPick.form;
    if (!opened) return nullptr;
    if (!becomesActive(*form, limitMs)) return nullptr;
    auto* const entry = form->findChild<QLineEdit*>(entryName);
    if (entry == nullptr) return nullptr;
    entry->setFocus(Qt::MouseFocusReason);
    if (!QTest::qWaitFor([&] { return entry->hasFocus(); }, limitMs)) return nullptr;
    return switchInputMethod(*entry, inputMethod) ? entry : nullptr;
}

bool InputMethodTest::switchInputMethod(QLineEdit& entry, InputMethod inputMethod)
{
    const auto turn = [](bool on) {
        return QTest::qWaitFor(
            [&] {
                if (inputMethodIsOn() == on) return true;
                run(QStringLiteral("im-state"), {on ? QStringLiteral("on") : QStringLiteral("off")});
                return false;
            },
            limitMs);
    };
    // Qt makes a window's input context over the bus a moment after the window shows: keys typed
    // before that reach the entry as they are, and keys typed across that moment may arrive out of
    // order. A digit that Mozc composes shows that the context is there, so the input method is
    // turned on first, also when it is asked off; Escape then takes the composition back.
    if (!turn(true)) return false;
    PreeditWatch watch(entry);
    const bool throughMozc = QTest::qWaitFor(
        [&] {
            if (!pressKeys({QStringLiteral("1")}).isEmpty()) return false;
            const bool composed = QTest::qWaitFor([&] { return watch.preedit == QStringLiteral("１"); },
                                                  1500);
            if (!composed) {
                entry.setText(QString());
                return false;
            }
            return pressKeys({QStringLiteral("Escape")}).isEmpty() &&
                   QTest::qWaitFor([&] { return watch.preedit.isEmpty(); }, limitMs) &&
                   entry.text().isEmpty();
        },
        3 * limitMs);
    return throughMozc && (inputMethod == InputMethod::Hiragana || turn(false));
}

// Mozc in hiragana mode composes digits full-width; Return commits the composition, F10 makes it
// half-width first. An entry keeps what fits of a commit and counts it as the user's change.
void InputMethodTest::entryHoldsWhatIsCommitted_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<InputMethod>("inputMethod");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("held");

    const QStringList commit{QStringLiteral("Return")};
    const QStringList halfWidth{QStringLiteral("F10"), QStringLiteral("Return")};
    QTest::newRow("auto-pick 3回前, off")
        << Tool::AutoPick << "Edit1" << InputMethod::Off << digitKeys("12345") << "1234";
    QTest::newRow("auto-pick 3回前, full-width")
        << Tool::AutoPick << "Edit1" << InputMethod::Hiragana << digitKeys("1234") + commit << "１２３４";
    QTest::newRow("auto-pick 前回, six composed")
        << Tool::AutoPick << "Edit3" << InputMethod::Hiragana << digitKeys("987654") + commit << "９８７６";
    QTest::newRow("auto-pick 2回前, half-width")
        << Tool::AutoPick << "Edit2" << InputMethod::Hiragana << digitKeys("5678") + halfWidth << "5678";
    QTest::newRow("self-pick forecast, off")
        << Tool::SelfPick << "Edit1" << InputMethod::Off << digitKeys("4321") << "4321";
    QTest::newRow("self-pick forecast, full-width")
        << Tool::SelfPick << "Edit1" << InputMethod::Hiragana << digitKeys("321") + commit << "３２１";
    QTest::newRow("self-pick forecast, five composed")
        << Tool::SelfPick << "Edit1" << InputMethod::Hiragana << digitKeys("12345") + commit << "１２３４";
    QTest::newRow("self-pick slot, three composed")
        << Tool::SelfPick << "Edit2" << InputMethod::Hiragana << digitKeys("123") + commit << "１２";
}

void InputMethodTest::entryHoldsWhatIsCommitted()
{
    QFETCH(Tool, tool);
    QFETCH(QString, entryName);
    QFETCH(InputMethod, inputMethod);
    QFETCH(QStringList, keys);
    QFETCH(QString, held);

    QLineEdit* const entry = openAndFocus(tool, entryName, inputMethod);
    QVERIFY2(entry != nullptr, "no focused entry with the input method in the asked state");
    QVERIFY(!entry->isModified());
    const QString failure = pressKeys(keys);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_COMPARE_WITH_TIMEOUT(entry->text(), held, limitMs);
    // Nothing more arrives after the last key.
    QTest::qWait(300);
    QCOMPARE(entry->text(), held);
    QVERIFY(entry->text().size() <= entry->maxLength());
    QVERIFY2(entry->isModified(), "a commit is the user's change, as typing is");
}

// The committed text reaches the handlers as it stands in the entry. A composition still open
// when a button is clicked is committed first, as the entry loses the focus.
void InputMethodTest::windowTakesTheCommittedText_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("entryName");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("entryText");
    QTest::addColumn<QString>("boxText");  // empty: no box

    const QStringList commit{QStringLiteral("Return")};
    QTest::newRow("追加＞＞, full-width")
        << Tool::SelfPick << "Edit1" << digitKeys("1234") + commit << "Button1"
        << "１２３４"
        << "'１２３４' は整数ではありません.";
    // 削除 refuses a slot text that starts with anything but an ASCII digit, and says nothing.
    QTest::newRow("削除, full-width") << Tool::SelfPick << "Edit2" << digitKeys("7") + commit << "sakujo"
                                      << "７"
                                      << "";
    QTest::newRow("削除, half- and full-width")
        << Tool::SelfPick << "Edit2" << QStringList{"1", "F10", "7", "Return"} << "sakujo"
        << "1７"
        << "'1７' は整数ではありません.";
    QTest::newRow("追加＞＞, composition open") << Tool::SelfPick << "Edit1" << digitKeys("56") << "Button1"
                                                << "５６"
                                                << "'５６' は整数ではありません.";
    QTest::newRow("評価＞＞, full-width")
        << Tool::AutoPick << "Edit1" << digitKeys("1234") + commit << "Button2"
        << "１２３４"
        << "";
    QTest::newRow("評価＞＞, composition open") << Tool::AutoPick << "Edit1" << digitKeys("90") << "Button2"
                                                << "９０"
                                                << "";
}

void InputMethodTest::windowTakesTheCommittedText()
{
    QFETCH(Tool, tool);
    QFETCH(QString, entryName);
    QFETCH(QStringList, keys);
    QFETCH(QString, buttonName);
    QFETCH(QString, entryText);
    QFETCH(QString, boxText);

    QLineEdit* const entry = openAndFocus(tool, entryName, InputMethod::Hiragana);
    QVERIFY2(entry != nullptr, "no focused entry with the input method on");
    QWidget* const form = entry->window();
    if (tool == Tool::AutoPick) {
        // The other two draws as plain digits: the auto-pick window then evaluates all three.
        autoPick.entries[1]->setText(QStringLiteral("5678"));
        autoPick.entries[2]->setText(QStringLiteral("9012"));
    }
    const QStringList pointsBefore = tool == Tool::AutoPick ? autoPick.pointTexts() : QStringList{};
    const QStringList slotsBefore = tool == Tool::SelfPick ? selfPick.slotTexts() : QStringList{};

    PreeditWatch watch(*entry);
    QString failure = pressKeys(keys);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    if (keys.last() == QStringLiteral("Return")) {
        QTRY_COMPARE_WITH_TIMEOUT(entry->text(), entryText, limitMs);
    } else {
        // Mozc holds the composition once it shows as the entry's pre-edit text.
        QTRY_COMPARE_WITH_TIMEOUT(watch.preedit, entryText, limitMs);
        QCOMPARE(entry->text(), QString());
    }

    ModalBoxCatcher boxes;
    auto* const button = form->findChild<QAbstractButton*>(buttonName);
    QVERIFY(button != nullptr);
    failure = clickOn(*button);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_COMPARE_WITH_TIMEOUT(entry->text(), entryText, limitMs);
    if (!boxText.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(boxes.boxes().size(), 1, limitMs);
        QCOMPARE(boxes.boxes().first().text, boxText);
        QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() == nullptr, limitMs);
    }
    if (tool == Tool::SelfPick) {
        QCOMPARE(selfPick.slotTexts(), slotsBefore);
        if (buttonName == QStringLiteral("Button1"))
            QCOMPARE(selfPick.dspResult->text(), QStringLiteral("チェック結果："));
    } else {
        // What any text other than four ASCII digits gets from the evaluation.
        const auto evaluation = evaluateDraws(entryText.toStdString(), "5678", "9012");
        QStringList points = pointsBefore;
        if (evaluation) {
            for (int digit = 0; digit < 10; ++digit)
                points[digit] = QString::number(evaluation->points[digit]);
        }
        QTRY_COMPARE_WITH_TIMEOUT(autoPick.pointTexts(), points, limitMs);
    }
    QTest::qWait(300);
    QVERIFY(boxes.boxes().size() <= 1);
    QVERIFY2(form->isVisible(), "the window goes on");
    QCOMPARE(entry->text(), entryText);
}

// A box duplicate typed through the input method and committed half-width: それでも追加 files it,
// since the commit set the modified flag.
void InputMethodTest::addAnywayTakesACommittedEntry()
{
    QLineEdit* const entry = openAndFocus(Tool::SelfPick, QStringLiteral("Edit1"), InputMethod::Off);
    QVERIFY2(entry != nullptr, "no focused forecast entry");
    QString failure = pressKeys(digitKeys("1234"));
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_COMPARE_WITH_TIMEOUT(entry->text(), QStringLiteral("1234"), limitMs);
    QVERIFY(clickOn(*selfPick.Button1).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(selfPick.yoso[0]->text(), QStringLiteral(" 1: 1234"), limitMs);
    QCOMPARE(entry->text(), QString());

    QVERIFY(clickOn(*entry).isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(entry->hasFocus(), limitMs);
    QVERIFY(switchInputMethod(*entry, InputMethod::Hiragana));
    failure = pressKeys(digitKeys("2134") + QStringList{QStringLiteral("F10"), QStringLiteral("Return")});
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QTRY_COMPARE_WITH_TIMEOUT(entry->text(), QStringLiteral("2134"), limitMs);
    QVERIFY(clickOn(*selfPick.Button1).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(selfPick.dspResult->text(), QStringLiteral("チェック結果：【警告】ﾎﾞｯｸｽ重複"),
                              limitMs);
    QVERIFY(selfPick.soredemo->isEnabled());
    QVERIFY(clickOn(*selfPick.soredemo).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(selfPick.yoso[1]->text(), QStringLiteral(" 2: 2134"), limitMs);
}

int main(int argc, char** argv)
{
    return runWindowTests<InputMethodTest>(argc, argv);
}

#include "InputMethodTest.moc"
