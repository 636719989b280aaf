#pragma once

#include "ui/forms/RatioPicture.h"

#include <QWidget>

namespace lumora {

// A picture stretched over the whole widget, drawn at the widget's device pixel ratio;
// children draw on top of it.
class PictureBox : public QWidget {
public:
    PictureBox(PictureDrawing draw, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RatioPicture picture_;
};

} // namespace lumora
