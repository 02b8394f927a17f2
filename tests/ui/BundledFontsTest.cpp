// The faces the program carries are registered from its own resource folder, and nothing else
// from the resources is: Qt for the web keeps faces of its own under :/fonts, which are in its
// font database already. The test's resources stand for both (see CMakeLists.txt).

#include "toolkit/BundledFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QTest>

class BundledFontsTest : public QObject {
    Q_OBJECT

private slots:
    void registersTheProgramsFacesOnly();
};

void BundledFontsTest::registersTheProgramsFacesOnly()
{
    kazuyomi::registerBundledFonts();

    // Application fonts are numbered from 0 in the order they were added.
    QStringList registered;
    for (int id = 0; id < 8; ++id) registered += QFontDatabase::applicationFontFamilies(id);
    QCOMPARE(registered, QStringList{QStringLiteral("Liberation Mono")});
}

QTEST_MAIN(BundledFontsTest)
#include "BundledFontsTest.moc"
