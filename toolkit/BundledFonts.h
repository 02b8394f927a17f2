#pragma once

namespace kazuyomi {

// Registers every face the build put in the resources under :/kazuyomi/fonts. Only a system
// without faces of its own (the web) gets such resources; elsewhere there are none and nothing
// changes. The folder is the program's own: Qt for the web keeps its faces under :/fonts and has
// them in its font database already.
void registerBundledFonts();

}  // namespace kazuyomi
