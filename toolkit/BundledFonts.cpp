#include "toolkit/BundledFonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QtDebug>

namespace kazuyomi {

void registerBundledFonts()
{
    QDirIterator fonts(QStringLiteral(":/kazuyomi/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        // A face that does not load leaves Qt's own in its place: worth a line, not a stop.
        if (QFontDatabase::addApplicationFont(file) < 0) qWarning() << "font not loaded:" << file;
    }
}

}  // namespace kazuyomi
