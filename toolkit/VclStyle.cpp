/*
 * A proxy style that draws group boxes without a checkbox as an etched frame with the caption on
 * its top line, and leaves every other control to the base style. plainGroupBox picks out those
 * boxes for both overrides; subControlRect lays out the frame, contents and caption from the
 * font's line height, and drawComplexControl paints with those same rectangles, so the two must
 * agree.
 */
#include "toolkit/VclStyle.h"

#include <QPainter>
#include <QRegion>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>

namespace kazuyomi {

namespace {

constexpr int captionIndent = 8;

const QStyleOptionGroupBox* plainGroupBox(QStyle::ComplexControl control, const QStyleOptionComplex* option)
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != QStyle::CC_GroupBox || box == nullptr) return nullptr;
    if (box->subControls & QStyle::SC_GroupBoxCheckBox) return nullptr;
    return box;
}

}  // namespace

VclStyle::VclStyle()
{
    // Windows 11 gets a newer style of Qt's by default, whose controls are not those the forms
    // were designed with: there, the classic native one.
    if (baseStyle()->name().compare(QLatin1String("windows11"), Qt::CaseInsensitive) == 0)
        setBaseStyle(QStyleFactory::create(QStringLiteral("windowsvista")));
}

void VclStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionGroupBox* box = plainGroupBox(control, option);
    if (box == nullptr) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }

    // An etched frame, a light line beside a dark one; it stops where the caption stands on it.
    const QRect caption = subControlRect(control, box, SC_GroupBoxLabel, widget);
    const QRect frame = subControlRect(control, box, SC_GroupBoxFrame, widget);
    painter->save();
    // Clipping out the caption's rectangle keeps the frame lines from running through the text.
    painter->setClipRegion(QRegion(box->rect).subtracted(caption));
    painter->setBrush(Qt::NoBrush);
    painter->setPen(box->palette.color(QPalette::Light));
    // The light rectangle lies one pixel right of and below the dark one, so each side shows a
    // dark line with a light one beside it.
    painter->drawRect(frame.adjusted(1, 1, -1, -1));
    painter->setPen(box->palette.color(QPalette::Dark));
    painter->drawRect(frame.adjusted(0, 0, -2, -2));
    painter->restore();

    if (!caption.isEmpty()) {
        proxy()->drawItemText(painter, caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                              box->palette, box->state & State_Enabled, box->text, QPalette::WindowText);
    }
}

QRect VclStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl subControl, const QWidget* widget) const
{
    const QStyleOptionGroupBox* box = plainGroupBox(control, option);
    if (box == nullptr) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }

    const QRect whole = box->rect;
    const int textHeight = box->fontMetrics.height();
    // With a 13-pixel text line the frame starts 5 pixels below the box's top (13 / 2 - 1), about
    // the caption's middle, and the contents a further 7 pixels down.
    const QRect frame = whole.adjusted(0, textHeight / 2 - 1, 0, 0);
    switch (subControl) {
    case SC_GroupBoxFrame:
        return frame;
    case SC_GroupBoxContents:
        return frame.adjusted(1, textHeight / 2 + 1, -1, -1);
    case SC_GroupBoxLabel:
        if (box->text.isEmpty()) return {};
        // One line tall, and the text's advance plus one pixel wide, starting captionIndent pixels
        // in from the box's left edge.
        return {whole.left() + captionIndent, whole.top(), box->fontMetrics.horizontalAdvance(box->text) + 1,
                textHeight};
    default:
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

}  // namespace kazuyomi
