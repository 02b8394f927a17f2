#pragma once

namespace kazuyomi {

// Ends the program with the code. On the desktop Qt's event loop returns to main(), which tidies
// up; in the browser that loop never returns, so the program ends at once and the page is told.
// Which of the two is built in is the build's choice (ProgramEnd.cpp or ProgramEndWeb.cpp).
void endProgram(int code);

}  // namespace kazuyomi
