// The windows on a Wayland desktop: Qt's own Wayland platform under weston, which places the
// windows, activates each new one and gives it the keyboard, while Qt draws the title bars. Runs
// inside on-wayland, which starts the compositor.

#include "AutoPickControls.h"
#include "LauncherControls.h"
#include "ModalBoxCatcher.h"
#include "SelfPickControls.h"
#include "WindowDriver.h"
#include "WindowTestMain.h"

#include "tests/model/Suggestions.h"
#include "tests/model/WorkedExample.h"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>

using namespace kazuyomi;
using namespace kazuyomi::uitest;

namespace {

constexpr int limitMs = 10000;

enum class Tool { AutoPick, SelfPick };

// Nothing of the form is cut off: every control lies inside the client area.
QStringList controlsOutside(const QWidget& form)
{
    QStringList outside;
    for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible() && !form.rect().contains(control->geometry()))
            outside.append(control->objectName());
    }
    return outside;
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void launcherKeepsItsDesign();
    void toolsOpenAsOftenAsTheUserLikes_data();
    void toolsOpenAsOftenAsTheUserLikes();
    void workedExampleGivesTheModelsSuggestions();
    void conversionErrorBoxIsModalAndTheProgramGoesOn();

private:
    LauncherControls launcher;
};

void WaylandTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    TForm1* const form = TApplication::instance()->CreateForm<TForm1>();
    form->Show();
    QVERIFY(launcher.bind(form));
    QVERIFY2(becomesActive(*form, limitMs), "the compositor did not activate the launcher");
}

void WaylandTest::cleanup()
{
    closeToolWindows();
    QVERIFY2(becomesActive(*launcher.form, limitMs),
             "the launcher was not active again once the tools closed");
}

// The design's size is the outer one, Qt's title bar included; the controls keep their places
// inside what the title bar leaves, and the first button has the focus.
void WaylandTest::launcherKeepsItsDesign()
{
    QWidget& form = *launcher.form;
    QCOMPARE(form.windowTitle(), QStringLiteral("カズヨミ"));
    QTRY_COMPARE_WITH_TIMEOUT(form.frameGeometry().size(), QSize(338, 255), limitMs);
    QVERIFY2(form.size() != form.frameGeometry().size(), "Qt drew no title bar");
    QCOMPARE(controlsOutside(form), QStringList());
    QCOMPARE(focusName(), QStringLiteral("Button1"));
    QCOMPARE(launcher.BitBtn1->text(), QStringLiteral("さよならナンバーズ"));
    QVERIFY2(!launcher.BitBtn1->icon().isNull(), "さよならナンバーズ lost its close glyph");
}

void WaylandTest::toolsOpenAsOftenAsTheUserLikes_data()
{
    QTest::addColumn<Tool>("tool");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QSize>("outerSize");

    QTest::newRow("おまかせナンバーズ") << Tool::AutoPick << "おまかせナンバーズ" << QSize(539, 355);
    QTest::newRow("自力でナンバーズ") << Tool::SelfPick << "自力でナンバーズ" << QSize(570, 336);
}

// Each push of the launcher's button opens one more window, which the compositor activates.
void WaylandTest::toolsOpenAsOftenAsTheUserLikes()
{
    QFETCH(Tool, tool);
    QFETCH(QString, title);
    QFETCH(QSize, outerSize);

    QList<QWidget*> opened;
    for (int round = 0; round < 3; ++round) {
        AutoPickControls autoPick;
        SelfPickControls selfPick;
        const bool complete = tool == Tool::AutoPick ? autoPick.openFrom(launcher)
                                                     : selfPick.openFrom(launcher);
        QVERIFY2(complete, "the launcher's button did not open one whole window");
        QWidget* const form = tool == Tool::AutoPick ? autoPick.form : selfPick.form;
        QVERIFY2(!opened.contains(form), "a window was opened again instead of a new one");
        opened.append(form);
        QVERIFY2(becomesActive(*form, limitMs), "the compositor did not activate the new window");
        QCOMPARE(form->windowTitle(), title);
        QTRY_COMPARE_WITH_TIMEOUT(form->frameGeometry().size(), outerSize, limitMs);
        QCOMPARE(controlsOutside(*form), QStringList());
        QCOMPARE(focusName(), QStringLiteral("Edit1"));
    }
    for (QWidget* form : opened) QVERIFY(form->isVisible());
}

void WaylandTest::workedExampleGivesTheModelsSuggestions()
{
    AutoPickControls window;
    QVERIFY(window.openFrom(launcher));
    QVERIFY(becomesActive(*window.form, limitMs));
    const auto& example = model::workedExample;
    window.evaluate(QString::fromUtf8(example.draws[0]), QString::fromUtf8(example.draws[1]),
                    QString::fromUtf8(example.draws[2]));

    QStringList points;
    for (const int32_t score : example.points) points.append(QString::number(score));
    QCOMPARE(window.pointTexts(), points);
    QStringList suggestions;
    for (const std::string& text : model::suggestionsOf(model::bestSevenOf(model::rankingOf(example.points))))
        suggestions.append(QString::fromStdString(text));
    QCOMPARE(window.suggestionTexts(), suggestions);
}

// The box stands over the self-pick window and blocks every window while it is up; afterwards
// both tools go on working.
void WaylandTest::conversionErrorBoxIsModalAndTheProgramGoesOn()
{
    AutoPickControls autoPick;
    QVERIFY(autoPick.openFrom(launcher));
    SelfPickControls selfPick;
    QVERIFY(selfPick.openFrom(launcher));
    QVERIFY(becomesActive(*selfPick.form, limitMs));

    retype(*selfPick.Edit1, QStringLiteral("12a"));
    {
        ModalBoxCatcher catcher;
        QTest::mouseClick(selfPick.Button1, Qt::LeftButton);
        QCOMPARE(catcher.boxes().size(), 1);
        const ModalBoxCatcher::Box& box = catcher.boxes().front();
        QVERIFY(box.isMessageBox);
        QCOMPARE(box.text, QStringLiteral("'12a' は整数ではありません."));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QCOMPARE(box.parent, selfPick.form);
    }
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY2(becomesActive(*selfPick.form, limitMs),
             "the self-pick window was not active again after the box");

    selfPick.add(QStringLiteral("123"));
    QCOMPARE(selfPick.yoso[0]->text(), QStringLiteral(" 1: 123"));
    autoPick.evaluate(QStringLiteral("1234"), QStringLiteral("5678"), QStringLiteral("9012"));
    QCOMPARE(autoPick.pointTexts().first(), QString::number(model::workedExample.points[0]));
}

int main(int argc, char** argv)
{
    return runWindowTests<WaylandTest>(argc, argv);
}

#include "WaylandTest.moc"
