#pragma once

namespace kazuyomi {

// Registers every face the build put in the resources under :/fonts. Only a system without
// faces of its own (the web) gets such resources; elsewhere there are none and nothing changes.
void registerBundledFonts();

}  // namespace kazuyomi
