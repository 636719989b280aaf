#pragma once

#include <QMessageBox>

namespace lumora {

// Gives the box its sign (information, question, warning, critical) drawn as shapes for the
// box's ratio wherever the style's 32-pixel picture would be stretched; at ratio 1 the
// style's own stays.
void sharpenMessageBoxIcon(QMessageBox& box);

} // namespace lumora
