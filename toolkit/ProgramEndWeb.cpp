#include "toolkit/ProgramEnd.h"

#include <QCoreApplication>

#include <emscripten/emscripten.h>

namespace kazuyomi {

void endProgram(int code)
{
    QCoreApplication::exit(code);
    // Qt's exec() in main() never returns in the browser: the runtime is shut down here, which
    // hands the code to the page (its onExit) and leaves no window working.
    emscripten_force_exit(code);
}

}  // namespace kazuyomi
