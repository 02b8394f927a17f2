#include "toolkit/Caption.h"

#include <QImage>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace kazuyomi {

namespace {

// Where the ink of the label's text ends, in the label's pixels from where its text starts. Font
// engines do not agree on whether a synthesized slant is in a glyph's metrics (Qt's Windows engine
// leaves it out on scaled screens), so the text is drawn, as the label draws it, and measured.
int inkRight(const QLabel& label)
{
    const QFontMetrics metrics = label.fontMetrics();
    const QString text = label.text();
    const qreal scale = label.devicePixelRatioF();
    const QSize room(metrics.horizontalAdvance(text) + metrics.height(), metrics.height());
    QImage image(room * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(label.font());
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), text);
    }
    for (int x = image.width() - 1; x >= 0; --x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) != 0) return static_cast<int>(std::ceil((x + 1) / scale));
    return 0;
}

}  // namespace

void fitToText(QLabel& label)
{
    label.adjustSize();
    // A slanted face draws its last glyph past the text's advance, where the label would cut it
    // off; upright faces stay within it.
    if (!label.font().italic() || label.text().isEmpty()) return;
    const int right = label.contentsRect().left() + inkRight(label);
    if (right > label.width()) label.resize(right, label.height());
}

void setCaption(QLabel& label, const QString& text)
{
    label.setText(text);
    fitToText(label);
}

}  // namespace kazuyomi
