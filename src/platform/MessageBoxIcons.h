#pragma once

#include <QMessageBox>
#include <QPixmap>

namespace lumora {

// The style's information, question, warning and critical signs, drawn as shapes at a
// device pixel ratio: the style has them as 32-pixel pictures only, which a higher ratio
// would stretch. Their logical size is `side`; a null pixmap for NoIcon.
QPixmap drawnMessageBoxIcon(QMessageBox::Icon icon, int side, qreal ratio);

// Gives the box its sign drawn for the box's ratio wherever the style's picture would be
// stretched; at ratio 1 the style's own stays.
void sharpenMessageBoxIcon(QMessageBox& box);

} // namespace lumora
