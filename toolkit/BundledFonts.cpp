#include "toolkit/BundledFonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>
#include <QtDebug>

namespace kazuyomi {

void registerBundledFonts()
{
    QDirIterator fonts(QStringLiteral(":/kazuyomi/fonts"), QDir::Files);
    while (fonts.hasNext()) {
        const QString file = fonts.next();
        // Given as data, a face stored uncompressed is used where it lies in the program: given
        // by name, Qt would copy it out of the resources twice, to register it and to draw with it.
        const QResource face(file);
        // A face that does not load leaves Qt's own in its place: worth a line, not a stop.
        if (QFontDatabase::addApplicationFontFromData(face.uncompressedData()) < 0)
            qWarning() << "font not loaded:" << file;
    }
}

}  // namespace kazuyomi
