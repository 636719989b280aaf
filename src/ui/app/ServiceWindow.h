#pragma once
// The customer-service window: four blocks on white, each a small seal, a navy heading and
// a few lines on what the channel is for. Nothing in it reacts; the close box hides it
// until the next opening replaces it.

#include <QDialog>

namespace lumora {

class ServiceWindow : public QDialog {
    Q_OBJECT

public:
    explicit ServiceWindow(QWidget* parent = nullptr);
};

// The instance the last opening left; the 客户服务 command replaces it.
extern ServiceWindow* serviceWindow;

} // namespace lumora
