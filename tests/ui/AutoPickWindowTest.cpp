// The auto-pick window as the launcher opens it: three past draws typed in, 評価＞＞ clicked or
// pressed, ten scores and 35 suggestions shown.

#include "AutoPickControls.h"
#include "LauncherControls.h"
#include "WindowDriver.h"
#include "WindowTestMain.h"

#include "shell/Unit1.h"
#include "tests/model/Suggestions.h"
#include "toolkit/TApplication.h"

#include <QApplication>
#include <QTest>

#include <string>

using namespace kazuyomi;
using namespace kazuyomi::uitest;

namespace {

// The texts of a window that has evaluated nothing: ten scores of 000 and 35 suggestions of ----.
const QStringList designPoints(10, QStringLiteral("000"));
const QStringList designSuggestions(35, QStringLiteral("----"));

// The 35 suggestions that the tests' model makes of the seven best digits, given best first.
QStringList suggestionsOf(const QString& bestSeven)
{
    // Bridges the model's std::string suggestions into a QStringList for QCOMPARE; the digits are
    // ASCII, so the UTF-8 round trip keeps them.
    QStringList texts;
    for (const std::string& text : model::suggestionsOf(bestSeven.toStdString())) {
        texts.append(QString::fromStdString(text));
    }
    return texts;
}

}  // namespace

class AutoPickWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWindowShowsItsDesign();
    void evaluationShowsScoresAndSuggestions_data();
    void evaluationShowsScoresAndSuggestions();
    void incompleteEntriesChangeNothing_data();
    void incompleteEntriesChangeNothing();
    void evaluatingAgainReplacesEveryLabel();
    void scoreLabelWidensWithItsText();
    void fifthCharacterCannotBeTyped_data();
    void fifthCharacterCannotBeTyped();
    void tabWalksTheControls_data();
    void tabWalksTheControls();
    void keyPressesOnlyTheFocusedButton_data();
    void keyPressesOnlyTheFocusedButton();
    void escapeKeepsTheWindowOpen();

private:
    // One launcher for the whole run; window is bound afresh in each init.
    LauncherControls launcher;
    AutoPickControls window;
};

void AutoPickWindowTest::initTestCase()
{
    // The run fails at once when the launcher cannot be started.
    QVERIFY(launcher.start());
}

// Every test starts from a window just opened by the launcher and active.
void AutoPickWindowTest::init()
{
    // The launcher is made active before its button opens the window, and the window must become
    // active before any test types into it.
    QVERIFY(activate(*launcher.form));
    QVERIFY(window.openFrom(launcher));
    QVERIFY(QTest::qWaitForWindowActive(window.form));
}

void AutoPickWindowTest::cleanup()
{
    // Closes the tool windows after each test, so the next one starts from a fresh window.
    closeToolWindows();
}

void AutoPickWindowTest::newWindowShowsItsDesign()
{
    QCOMPARE(window.form->windowTitle(), QStringLiteral("おまかせナンバーズ"));
    QCOMPARE(window.pointTexts(), designPoints);
    QCOMPARE(window.suggestionTexts(), designSuggestions);
    for (const QLineEdit* entry : window.entries) QCOMPARE(entry->text(), QString());
    QCOMPARE(window.Button2->text(), QStringLiteral("評価＞＞"));
    // Focus starts in the 3回前 entry.
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
}

// clang-format off
void AutoPickWindowTest::evaluationShowsScoresAndSuggestions_data()
{
    QTest::addColumn<QString>("draw3Ago");
    QTest::addColumn<QString>("draw2Ago");
    QTest::addColumn<QString>("drawLast");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("bestSeven");

    // Ties go to the lower digit: 4 and 7 both score 375 and 4 comes first; 8 and 9 at 325
    // likewise.
    QTest::newRow("1234 5678 9012: ties go to the lower digit")
        << "1234" << "5678" << "9012"
        << QStringList{"275", "250", "100", "250", "375", "200", "575", "375", "325", "325"} << "6478901";
    // Ranked 4, 2, then 0, 6, 7 and 9 tied at 600, then 5; suggestions such as "0679" start with
    // the zero.
    QTest::newRow("0000 three times: a suggestion keeps its leading zero")
        << "0000" << "0000" << "0000"
        << QStringList{"600", "550", "650", "500", "800", "575", "600", "600", "475", "600"} << "4206795";
    QTest::newRow("9999 three times")
        << "9999" << "9999" << "9999"
        << QStringList{"375", "325", "250", "225", "275", "275", "325", "375", "525", "225"} << "8071645";
    // Digit 1 scores 0, shown as "0" rather than "000".
    QTest::newRow("3333 1111 6666: a zero score shows as 0, not 000")
        << "3333" << "1111" << "6666"
        << QStringList{"200", "0", "300", "175", "150", "400", "225", "150", "250", "300"} << "5298603";
}
// clang-format on

void AutoPickWindowTest::evaluationShowsScoresAndSuggestions()
{
    QFETCH(QString, draw3Ago);
    QFETCH(QString, draw2Ago);
    QFETCH(QString, drawLast);
    QFETCH(QStringList, points);
    QFETCH(QString, bestSeven);

    window.evaluate(draw3Ago, draw2Ago, drawLast);

    QCOMPARE(window.pointTexts(), points);
    QCOMPARE(window.suggestionTexts(), suggestionsOf(bestSeven));
    // The entries stay as typed.
    QCOMPARE(window.entries[0]->text(), draw3Ago);
    QCOMPARE(window.entries[1]->text(), draw2Ago);
    QCOMPARE(window.entries[2]->text(), drawLast);
    // Every label must still show its whole new text at its current width.
    for (const QLabel* label : window.points) QVERIFY2(fitsText(*label), qPrintable(label->objectName()));
    for (const QLabel* label : window.kai) QVERIFY2(fitsText(*label), qPrintable(label->objectName()));
}

// clang-format off
void AutoPickWindowTest::incompleteEntriesChangeNothing_data()
{
    QTest::addColumn<QString>("draw3Ago");
    QTest::addColumn<QString>("draw2Ago");
    QTest::addColumn<QString>("drawLast");

    QTest::newRow("3回前 empty") << "" << "5678" << "9012";
    QTest::newRow("2回前 empty") << "1234" << "" << "9012";
    QTest::newRow("前回 empty") << "1234" << "5678" << "";
    // The rows cover empty entries, a draw of fewer than four characters, a letter and a blank.
    QTest::newRow("all three empty") << "" << "" << "";
    QTest::newRow("two characters 12") << "12" << "5678" << "9012";
    QTest::newRow("a letter 12a4") << "1234" << "12a4" << "9012";
    QTest::newRow("a blank 90 2") << "1234" << "5678" << "90 2";
}
// clang-format on

void AutoPickWindowTest::incompleteEntriesChangeNothing()
{
    QFETCH(QString, draw3Ago);
    QFETCH(QString, draw2Ago);
    QFETCH(QString, drawLast);

    // On a new window the design texts stay.
    window.evaluate(draw3Ago, draw2Ago, drawLast);
    QCOMPARE(window.pointTexts(), designPoints);
    QCOMPARE(window.suggestionTexts(), designSuggestions);

    // After an evaluation its results stay.
    window.evaluate("0000", "0000", "0000");
    const QStringList points = window.pointTexts();
    const QStringList suggestions = window.suggestionTexts();
    // Makes sure this evaluation really changed the labels, so their staying afterwards is a real
    // check.
    QVERIFY(points != designPoints);
    window.evaluate(draw3Ago, draw2Ago, drawLast);
    QCOMPARE(window.pointTexts(), points);
    QCOMPARE(window.suggestionTexts(), suggestions);
    // The incomplete texts stay in the entries; nothing clears them.
    QCOMPARE(window.entries[0]->text(), draw3Ago);
    QCOMPARE(window.entries[1]->text(), draw2Ago);
    QCOMPARE(window.entries[2]->text(), drawLast);
}

void AutoPickWindowTest::evaluatingAgainReplacesEveryLabel()
{
    window.evaluate("1234", "5678", "9012");
    const QStringList firstPoints = window.pointTexts();
    const QStringList firstSuggestions = window.suggestionTexts();
    // A second click on the same draws leaves every label as it was.
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    QCOMPARE(window.pointTexts(), firstPoints);
    QCOMPARE(window.suggestionTexts(), firstSuggestions);

    // Other draws: the 45 labels read exactly as in a window that never saw the first ones.
    window.evaluate("9999", "9999", "9999");
    // A second window, fresh from the launcher, gives the reference texts; cleanup closes it.
    AutoPickControls unused;
    QVERIFY(unused.openFrom(launcher));
    unused.evaluate("9999", "9999", "9999");
    QCOMPARE(window.pointTexts(), unused.pointTexts());
    QCOMPARE(window.suggestionTexts(), unused.suggestionTexts());
    // No suggestion label may keep its text from the first draws.
    for (int k = 0; k < 35; ++k) QVERIFY(window.kai[k]->text() != firstSuggestions[k]);
}

void AutoPickWindowTest::scoreLabelWidensWithItsText()
{
    QLabel& nine = *window.points[9];
    // The design width is taken before any evaluation, while the label shows 000.
    const int designWidth = nine.width();
    QVERIFY(fitsText(nine));

    // The draws on which 9 scores its highest possible score.
    window.evaluate("5026", "1007", "3702");
    // Four characters where the design has three, so the label must have grown.
    QCOMPARE(nine.text(), QStringLiteral("1225"));
    QVERIFY2(nine.width() > designWidth,
             qPrintable(QStringLiteral("width %1, was %2").arg(nine.width()).arg(designWidth)));
    QVERIFY2(fitsText(nine), qPrintable(QStringLiteral("width %1 for text width %2")
                                            .arg(nine.width())
                                            .arg(nine.fontMetrics().horizontalAdvance(nine.text()))));
}

// clang-format off
void AutoPickWindowTest::fifthCharacterCannotBeTyped_data()
{
    QTest::addColumn<int>("entry");
    QTest::newRow("3回前") << 0;
    QTest::newRow("2回前") << 1;
    QTest::newRow("前回") << 2;
}
// clang-format on

void AutoPickWindowTest::fifthCharacterCannotBeTyped()
{
    QFETCH(int, entry);
    // Five keys are typed but only four characters accepted; the fifth is dropped.
    QTest::keyClicks(window.entries[entry], "12345");
    QCOMPARE(window.entries[entry]->text(), QStringLiteral("1234"));
}

// clang-format off
void AutoPickWindowTest::tabWalksTheControls_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("walk");

    // Five presses make a full round, ending back on Edit1.
    QTest::newRow("Tab from 3回前 to 閉じる and round")
        << int(Qt::Key_Tab) << QStringList{"Edit2", "Edit3", "Button2", "BitBtn1", "Edit1"};
    QTest::newRow("Shift+Tab the other way round")
        << int(Qt::Key_Backtab) << QStringList{"BitBtn1", "Button2", "Edit3", "Edit2", "Edit1"};
}
// clang-format on

void AutoPickWindowTest::tabWalksTheControls()
{
    QFETCH(int, key);
    QFETCH(QStringList, walk);

    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    // Backtab is sent with Shift held, as a keyboard sends it.
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier;
    QStringList walked;
    for (int i = 0; i < walk.size(); ++i) {
        pressKey(*window.form, Qt::Key(key), modifiers);
        walked.append(focusName());
    }
    QCOMPARE(walked, walk);
}

// clang-format off
void AutoPickWindowTest::keyPressesOnlyTheFocusedButton_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("evaluates");

    // tabs counts Tab presses from Edit1: 3 reaches 評価＞＞, 0 stays in 3回前, 2 reaches 前回.
    QTest::newRow("Space on 評価＞＞ evaluates") << 3 << int(Qt::Key_Space) << true;
    QTest::newRow("Return on 評価＞＞ evaluates") << 3 << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter on 評価＞＞ evaluates") << 3 << int(Qt::Key_Enter) << true;
    QTest::newRow("Return in 3回前 presses nothing") << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in 前回 presses nothing") << 2 << int(Qt::Key_Enter) << false;
}
// clang-format on

void AutoPickWindowTest::keyPressesOnlyTheFocusedButton()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(bool, evaluates);

    // A fresh window's entries are empty, so keyClicks types the draws without clearing first.
    QTest::keyClicks(window.entries[0], "1234");
    QTest::keyClicks(window.entries[1], "5678");
    QTest::keyClicks(window.entries[2], "9012");
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    for (int i = 0; i < tabs; ++i) pressKey(*window.form, Qt::Key_Tab);
    const QString focused = focusName();

    pressKey(*window.form, Qt::Key(key));

    // 575 is digit 6's score and 6478 the first suggestion for 1234 5678 9012; 000 and ---- mean
    // nothing was evaluated.
    QCOMPARE(window.points[6]->text(), evaluates ? QStringLiteral("575") : QStringLiteral("000"));
    QCOMPARE(window.kai[0]->text(), evaluates ? QStringLiteral("6478") : QStringLiteral("----"));
    QVERIFY(window.form->isVisible());
    // The key must neither move the focus nor close the window.
    QCOMPARE(focusName(), focused);
}

void AutoPickWindowTest::escapeKeepsTheWindowOpen()
{
    // Escape is pressed once in an entry and once on 評価＞＞.
    pressKey(*window.form, Qt::Key_Escape);
    pressKey(*window.form, Qt::Key_Tab);
    pressKey(*window.form, Qt::Key_Tab);
    pressKey(*window.form, Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Button2"));
    pressKey(*window.form, Qt::Key_Escape);
    // Lets any close that the key queued take effect before visibility is checked.
    QApplication::processEvents();
    QVERIFY(window.form->isVisible());
    // Escape did not press 評価＞＞ either: the scores still show 000.
    QCOMPARE(window.pointTexts(), designPoints);
}

int main(int argc, char* argv[])
{
    return runWindowTests<AutoPickWindowTest>(argc, argv);
}

#include "AutoPickWindowTest.moc"
