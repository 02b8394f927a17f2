#include "toolkit/TApplication.h"

#include "toolkit/BundledFonts.h"
#include "toolkit/VclStyle.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QResource>
#include <QtDebug>

namespace kazuyomi {

namespace {

TApplication* current = nullptr;

// The forms name Windows faces; where they are missing the first installed face of the same
// kind stands in: Linux and macOS faces, then the designed face by its English name, then the
// faces of Windows systems without the Japanese supplemental fonts. Kazuyomi P Gothic is the
// cut-down IPAPGothic that the web program carries.
void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Kazuyomi P Gothic"),
                                QStringLiteral("Noto Sans CJK JP"), QStringLiteral("VL PGothic"),
                                QStringLiteral("TakaoPGothic"), QStringLiteral("Source Han Sans JP"),
                                QStringLiteral("Hiragino Sans"), QStringLiteral("MS PGothic"),
                                QStringLiteral("Yu Gothic UI"), QStringLiteral("Meiryo UI")});
    // Liberation Mono before DejaVu Sans Mono: Wine draws DejaVu Sans Mono's bold oblique, which
    // the entries use, in a serif face.
    QFont::insertSubstitutions(QStringLiteral("Lucida Console"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                                QStringLiteral("Noto Sans Mono"), QStringLiteral("Menlo"),
                                QStringLiteral("Consolas"), QStringLiteral("Courier New")});
}

// The window icon comes as pixels ready to draw, which the build writes from its PNG: decoding the
// PNG is work that every start, the web program's most of all, can do without.
void setProgramIcon()
{
    constexpr int side = 48;
    const QResource pixels(QStringLiteral(":/icons/org.kazuyomi.Kazuyomi-48.rgba"));
    // Stored uncompressed, the pixels lie in the program's memory for as long as it runs.
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != side * side * 4) {
        qWarning() << "window icon not found:" << pixels.fileName();
        return;
    }
    QApplication::setWindowIcon(
        QPixmap::fromImage(QImage(pixels.data(), side, side, QImage::Format_RGBA8888)));
}

// On a Wayland desktop Qt tries its Wayland platform first, and where that is not installed it
// warns that it cannot be found before it goes on through XWayland. Without the platform the
// program asks for X11 from the start, so a user who left out the recommended package sees no
// error. A platform the user names is left as it is.
bool skipMissingWaylandPlatform()
{
    const bool waylandFirst = qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
                              qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (!waylandFirst || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        const QDir platforms(folder + QStringLiteral("/platforms"));
        if (!platforms.entryList({QStringLiteral("*qwayland*")}, QDir::Files).isEmpty()) return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    return true;
}

// The build's platform and its arguments (KAZUYOMI_DEFAULT_PLATFORM, set by CMake), where the user
// names none.
bool useDefaultPlatform()
{
    constexpr const char* platform = KAZUYOMI_DEFAULT_PLATFORM;
    if (*platform == '\0' || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return false;
    qputenv("QT_QPA_PLATFORM", platform);
    return true;
}

// Qt hands each key to IBus and waits for its answer without holding the next key back, so keys
// typed quickly on a busy machine can reach an entry out of order ("2134" for 1234). Asked to wait,
// it keeps them in order; a user who sets IBUS_ENABLE_SYNC_MODE keeps that choice.
bool keepIBusKeysInOrder()
{
    if (qEnvironmentVariableIsSet("IBUS_ENABLE_SYNC_MODE")) return false;
    qputenv("IBUS_ENABLE_SYNC_MODE", "1");
    return true;
}

}  // namespace

TApplication::TApplication(int argc, char** argv)
    : programName(argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "kazuyomi")
    , qtArgv{programName.data(), nullptr}
    , waylandPlatformSkipped(skipMissingWaylandPlatform())
    , defaultPlatformUsed(useDefaultPlatform())
    , ibusKeysInOrder(keepIBusKeysInOrder())
    , application(qtArgc, qtArgv.data())
{
    current = this;
    // Only the main window ends the program; closing the last visible tool window does not.
    QApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication()
{
    // The forms go before the QApplication they need.
    while (!forms.empty()) forms.pop_back();
    mainForm = nullptr;
    if (current == this) current = nullptr;
}

TApplication* TApplication::instance()
{
    return current;
}

void TApplication::Initialize()
{
    registerBundledFonts();
    installFontSubstitutes();
    QApplication::setStyle(new VclStyle);
    setProgramIcon();
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kazuyomi.Kazuyomi"));
    // Qt's own texts in Japanese: from the program's resources where it carries them (the web,
    // where no Qt is installed), else from Qt's installation.
    if (qtTranslator.load(QStringLiteral(":/kazuyomi/translations/qtbase_ja.qm")) ||
        qtTranslator.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                          QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&qtTranslator);
    }
}

void TApplication::adopt(std::unique_ptr<TForm> form)
{
    if (mainForm == nullptr) mainForm = form.get();
    forms.push_back(std::move(form));
}

int TApplication::Run()
{
    if (mainForm == nullptr) return 0;
    mainForm->Show();
    return QApplication::exec();
}

int TApplication::Execute(const std::function<void()>& startUp)
{
    try {
        startUp();
        return Run();
    } catch (const std::exception& error) {
        HandleException(error);
        return 1;
    }
}

void TApplication::HandleException(const std::exception& error)
{
    // No title of its own: the box is captioned with the application's name, as the desktops'
    // window systems caption an untitled window (the browser's would leave it blank). The message
    // may carry what the user typed, so it is never read as markup.
    const QPointer<QWidget> active = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(),
                    QString::fromStdString(error.what()) + QLatin1Char('.'), QMessageBox::Ok, active);
    box.setObjectName(QStringLiteral("exceptionReport"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Not every window system hands the activation back by itself.
    if (active != nullptr && active->isVisible()) active->activateWindow();
}

}  // namespace kazuyomi
