#pragma once

#include <QMessageBox>
#include <QPixmap>

namespace platform {

// The four message-box icons (information, warning, critical, question) in
// their classic shapes, drawn as vectors to fill `logicalSize` pixels at
// `dpr`, so they stay sharp however large the windows are zoomed. A null
// pixmap for NoIcon or an empty size.
QPixmap DrawMessageBoxIcon(QMessageBox::Icon icon, int logicalSize, qreal dpr);

}  // namespace platform
