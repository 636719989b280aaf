#pragma once
// The boy-or-girl conception chart window: the fixed chart in an editable memo (edits are
// never kept) above its note.

#include <QDialog>

class QFrame;
class QLabel;
class QPlainTextEdit;

namespace lumora {

class ConceptionChartWindow final : public QDialog {
    Q_OBJECT

public:
    explicit ConceptionChartWindow(QWidget* parent = nullptr);

    QFrame* outerPanel;
    QFrame* innerPanel;
    QPlainTextEdit* chartMemo; // the chart
    QLabel* noteLabel;         // the note under it
};

// The open instance, hidden but kept after closing until the next opening replaces it.
extern ConceptionChartWindow* conceptionChartWindow;

// Replaces any earlier instance with a new window and runs it modally.
void openConceptionChart();

} // namespace lumora
