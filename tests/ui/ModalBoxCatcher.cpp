/*
 * Catches modal windows while the object lives. A 5 ms timer checks for an active, visible modal
 * widget, records it in a Box and dismisses it. Timer events are handled by whichever event loop
 * is running, including the nested loop a modal box runs, so a click that opens a box still
 * returns to the test. A message box gets its OK button clicked, or is rejected when it has none;
 * any other modal widget is recorded with only its parent and modality, then closed.
 */
#include "ModalBoxCatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

namespace kazuyomi::uitest {

ModalBoxCatcher::ModalBoxCatcher()
{
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [this] { answer(); });
    poll.start();
}

ModalBoxCatcher::~ModalBoxCatcher()
{
    poll.stop();
}

void ModalBoxCatcher::answer()
{
    QWidget* const modal = QApplication::activeModalWidget();
    // A box that is not yet visible is left for a later tick, so nothing is recorded twice.
    if (modal == nullptr || !modal->isVisible()) return;

    Box box;
    box.parent = modal->parentWidget();
    box.modality = modal->windowModality();
    auto* const messageBox = qobject_cast<QMessageBox*>(modal);
    if (messageBox == nullptr) {
        seen.append(box);
        modal->close();
        return;
    }
    box.isMessageBox = true;
    box.title = messageBox->windowTitle();
    box.text = messageBox->text();
    box.icon = messageBox->icon();
    const auto buttons = messageBox->buttons();
    for (QAbstractButton* button : buttons) box.buttons.append(messageBox->standardButton(button));
    seen.append(box);

    if (QAbstractButton* ok = messageBox->button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        messageBox->reject();
    }
}

}  // namespace kazuyomi::uitest
