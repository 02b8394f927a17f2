// The windows on a scaled screen, measured from the screen: the scale is the screen's dots per
// inch over 96, as Qt scales on Windows, and every text shows whole inside its control: its ink
// on screen spans as much as the same text drawn with nothing around it. The dots per inch come
// from the window system (Wine's LogPixels); KAZUYOMI_TEST_DPI says what they must be.

#include "WindowTestMain.h"

#include "autopick/Unit4.h"
#include "selfpick/Unit5.h"
#include "shell/Unit1.h"
#include "toolkit/TApplication.h"

#include "WindowDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace kazuyomi;
using namespace kazuyomi::uitest;

namespace {

// Entries and buttons draw frames and bevels at their edges; their texts lie inside.
constexpr int frameInset = 2;

QWidget* makeForm(const QString& name)
{
    TApplication& application = *TApplication::instance();
    if (name == QLatin1String("Form1")) return application.CreateForm<TForm1>();
    if (name == QLatin1String("Omakase2")) return application.CreateForm<TOmakase2>();
    return application.CreateForm<TJiriki2>();
}

bool differs(QRgb a, QRgb b)
{
    constexpr int noise = 24;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) >
           noise;
}

// The box around the ink in an area of the image; what lies behind is, row by row, the colour
// most of the row has.
QRect inkBounds(const QImage& image, const QRect& area)
{
    QRect ink;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        QHash<QRgb, int> counts;
        QRgb behind = 0;
        int most = 0;
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const int count = ++counts[image.pixel(x, y)];
            if (count > most) {
                most = count;
                behind = image.pixel(x, y);
            }
        }
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (differs(image.pixel(x, y), behind)) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The same text in the same face at the same scale, drawn with room all round.
QSize unclippedInk(const QFont& font, const QString& text, qreal scale)
{
    const QFontMetrics metrics(font);
    const QSize room(metrics.horizontalAdvance(text) + 40, metrics.height() + 40);
    QImage image(room * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(20, 20 + metrics.ascent(), text);
    }
    return inkBounds(image, image.rect()).size();
}

QString withoutAccessKey(QString text)
{
    return text.remove(QLatin1Char('&'));
}

struct Text {
    const QWidget* control;
    QString text;
    QRect area;  // in the control's coordinates
};

// Every text on the window with the part of its control it is drawn in.
QList<Text> textsOf(const QWidget& window)
{
    QList<Text> texts;
    const auto controls = window.findChildren<QWidget*>();
    for (const QWidget* control : controls) {
        if (!control->isVisibleTo(&window)) continue;
        const QRect framed = control->rect().adjusted(frameInset, frameInset, -frameInset, -frameInset);
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (!label->text().isEmpty()) texts.append({label, label->text(), label->rect()});
        } else if (const auto* entry = qobject_cast<const QLineEdit*>(control)) {
            if (!entry->text().isEmpty()) texts.append({entry, entry->text(), framed});
        } else if (const auto* box = qobject_cast<const QGroupBox*>(control)) {
            if (!box->title().isEmpty()) texts.append({box, box->title(), captionRect(*box)});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // The close button's picture stands left of its caption; the caption is measured alone.
            QRect area = framed;
            if (!button->icon().isNull()) area.setLeft(area.left() + button->iconSize().width());
            texts.append({button, withoutAccessKey(button->text()), area});
        }
    }
    return texts;
}

}  // namespace

class ScaledScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void classicNativeStyle();
    void textsShowWhole_data();
    void textsShowWhole();
};

void ScaledScreenTest::initTestCase()
{
    const int dpi = qEnvironmentVariableIntValue("KAZUYOMI_TEST_DPI");
    QVERIFY2(dpi > 0, "KAZUYOMI_TEST_DPI gives no dots per inch");
    // Qt on Windows scales by the screen's dots per inch over 96, unrounded.
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), dpi / 96.0);
}

// Windows 11 would pick Qt's newer style, which draws every control otherwise.
void ScaledScreenTest::classicNativeStyle()
{
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name(), QStringLiteral("windowsvista"));
}

void ScaledScreenTest::textsShowWhole_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("launcher") << QStringLiteral("Form1");
    QTest::newRow("auto-pick") << QStringLiteral("Omakase2");
    QTest::newRow("self-pick") << QStringLiteral("Jiriki2");
}

void ScaledScreenTest::textsShowWhole()
{
    QFETCH(QString, form);
    QWidget* const window = makeForm(form);
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window, 10000));
    // Entries show a text of their own, in their own face.
    for (QLineEdit* entry : window->findChildren<QLineEdit*>())
        entry->setText(QStringLiteral("8888").left(entry->maxLength()));
    QTest::qWait(500);
    const qreal scale = window->devicePixelRatio();
    QCOMPARE(scale, QGuiApplication::primaryScreen()->devicePixelRatio());

    const QImage image =
        window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(image.size(), window->size() * scale);
    QStringList cut;
    for (const Text& text : textsOf(*window)) {
        const QRect logical(text.control->mapTo(window, text.area.topLeft()), text.area.size());
        const QRect device(
            QPoint(qRound(logical.left() * scale), qRound(logical.top() * scale)),
            QPoint(qRound((logical.right() + 1) * scale) - 1, qRound((logical.bottom() + 1) * scale) - 1));
        const QSize shown = inkBounds(image, device).size();
        const QSize whole = unclippedInk(text.control->font(), text.text, scale);
        // Two pixels of give: the screen may draw the face unsmoothed where the image smooths its
        // edges (Wine follows the face's own table of sizes to smooth at).
        if (shown.width() + 2 < whole.width() || shown.height() + 2 < whole.height()) {
            cut.append(QStringLiteral("%1 \"%2\": %3x%4 of %5x%6 device pixels shown")
                           .arg(text.control->objectName(), text.text)
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(whole.width())
                           .arg(whole.height()));
        }
    }
    window->close();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

int main(int argc, char** argv)
{
    return runWindowTests<ScaledScreenTest>(argc, argv);
}

#include "ScaledScreenTest.moc"
