/*
 * Desktop endProgram: the event loop stops and exec() returns the code.
 */
#include "toolkit/ProgramEnd.h"

#include <QCoreApplication>

namespace kazuyomi {

void endProgram(int code)
{
    QCoreApplication::exit(code);
}

}  // namespace kazuyomi
