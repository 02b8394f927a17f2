#include "toolkit/BundledFonts.h"

#include <QFontDatabase>
#include <QResource>
#include <QtDebug>

namespace kazuyomi {

namespace {

// A resource folder's entries, read from the resource tree itself: QDir would start Qt's file
// engines for the listing, work that every start, the web program's most of all, can do without.
class ResourceFolder : public QResource {
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

}  // namespace

void registerBundledFonts()
{
    const QString folder = QStringLiteral(":/kazuyomi/fonts/");
    const QStringList names = ResourceFolder(folder).children();
    for (const QString& name : names) {
        const ResourceFolder face(folder + name);
        if (face.isDir()) continue;
        // Given as data, a face stored uncompressed is used where it lies in the program: given
        // by name, Qt would copy it out of the resources twice, to register it and to draw with it.
        // A face that does not load leaves Qt's own in its place: worth a line, not a stop.
        if (QFontDatabase::addApplicationFontFromData(face.uncompressedData()) < 0)
            qWarning() << "font not loaded:" << face.fileName();
    }
}

}  // namespace kazuyomi
