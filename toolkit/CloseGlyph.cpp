/*
 * Draws a close cross as a vector icon in the palette's button-text colours, so it stays sharp at
 * any size and pixel ratio. closeGlyph takes the active and disabled colours once, the engine
 * paints two round-capped diagonals in a centred square, and pixmap requests go through
 * scaledPixmap, which paints into a transparent pixmap at the device's scale.
 */
#include "toolkit/CloseGlyph.h"

#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>

namespace kazuyomi {

namespace {

class CloseGlyphEngine : public QIconEngine {
public:
    CloseGlyphEngine(const QColor& ink, const QColor& disabledInk)
        : ink(ink)
        , disabledInk(disabledInk)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        // The cross fits the smaller side: for a 20×16 rect, side is 16, the inset 3.52 and the
        // pen 2.4 wide.
        const qreal side = std::min(rect.width(), rect.height());
        const QPointF topLeft = QRectF(rect).center() - QPointF(side / 2, side / 2);
        const qreal inset = side * 0.22;
        // Every mode but Disabled, Active and Selected included, draws with the active ink.
        const QColor& pen = mode == QIcon::Disabled ? disabledInk : ink;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(pen, side * 0.15, Qt::SolidLine, Qt::RoundCap));
        painter->drawLine(topLeft + QPointF(inset, inset), topLeft + QPointF(side - inset, side - inset));
        painter->drawLine(topLeft + QPointF(side - inset, inset), topLeft + QPointF(inset, side - inset));
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The pixels are the size times the scale, so 16×16 at 1.5 gives 24×24; with the ratio
        // set, paint works on the unscaled rect.
        QPixmap pixmap((QSizeF(size) * scale).toSize());
        pixmap.setDevicePixelRatio(scale);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new CloseGlyphEngine(ink, disabledInk); }

private:
    QColor ink;
    QColor disabledInk;
};

}  // namespace

QIcon closeGlyph(const QPalette& palette)
{
    return QIcon(new CloseGlyphEngine(palette.color(QPalette::Active, QPalette::ButtonText),
                                      palette.color(QPalette::Disabled, QPalette::ButtonText)));
}

}  // namespace kazuyomi
