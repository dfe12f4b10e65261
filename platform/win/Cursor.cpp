/*
 * Turns a stored cursor, either a resource name or a system id, into the Qt cursor a widget can
 * take, with the arrow as the fallback on both paths.
 */
#include "platform/win/Cursor.h"

#include <QCursor>
#include <QPixmap>
#include <QString>

QCursor TCursor::ToQCursor() const {
    if (IsResource()) {
        const QPixmap picture(QStringLiteral(":/cursors/%1.png").arg(QString::fromStdString(ResourceName)));
        if (picture.isNull())
            return QCursor(Qt::ArrowCursor);
        // Integer halves: a picture 33 wide and 32 high gets its hot spot at 16, 16.
        return QCursor(picture, picture.width() / 2, picture.height() / 2);
    }
    switch (SystemId) {
    case IDC_IBEAM:
        return QCursor(Qt::IBeamCursor);
    case IDC_WAIT:
        return QCursor(Qt::WaitCursor);
    case IDC_CROSS:
        return QCursor(Qt::CrossCursor);
    case IDC_SIZEALL:
        return QCursor(Qt::SizeAllCursor);
    case IDC_HAND:
        return QCursor(Qt::PointingHandCursor);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}
