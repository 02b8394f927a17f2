#pragma once

class QLabel;
class QString;

namespace kazuyomi {

// Makes a label as large as its text, so nothing is cut off: as wide as the text's advance, and
// for a slanted face as wide as the glyphs it draws.
void fitToText(QLabel& label);

// Sets a label's text and fits the label to it.
void setCaption(QLabel& label, const QString& text);

}  // namespace kazuyomi
