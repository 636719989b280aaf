#include "ui/readings/ConceptionChartWindow.h"

#include "core/readings/ConceptionChart.h"
#include "ui/forms/FormFonts.h"
#include "ui/forms/FormRows.h"
#include "ui/forms/FormWindow.h"
#include "ui/forms/Opener.h"

#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lumora {

ConceptionChartWindow* conceptionChartWindow = nullptr;

namespace {

constexpr QSize kClientSize{586, 527};
constexpr int kMemoHeight = 485;

// A grooved panel in `column`, laying out its own children in a column.
QFrame* addGroovedPanel(QBoxLayout& column, const QString& name)
{
    auto* panel = new QFrame;
    panel->setObjectName(name);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* inner = new QVBoxLayout(panel);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(2);
    column.addWidget(panel);
    return panel;
}

QBoxLayout& columnOf(QWidget& panel)
{
    return *static_cast<QBoxLayout*>(panel.layout());
}

// The chart's columns line up only where Latin letters take half the width of a Chinese
// character, as they do in 宋体; where 宋体 is missing the monospaced Noto face keeps that,
// which 宋体's proportional stand-in would not.
QFont chartFont()
{
    QFont font = defaultFormFont();
    font.setFamilies({formFaceName(FormFace::Song), QStringLiteral("Noto Sans Mono CJK SC")});
    return font;
}

} // namespace

ConceptionChartWindow::ConceptionChartWindow(QWidget* parent) : QDialog(parent)
{
    setUpFixedDialog(*this, QStringLiteral("TFrm_NanNv"), QStringLiteral("生男生女"), kClientSize);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    outerPanel = addGroovedPanel(*window, QStringLiteral("RzPanel1"));
    innerPanel = addGroovedPanel(columnOf(*outerPanel), QStringLiteral("RzPanel2"));

    // Read-only: a chart the user could type over would tell the next reader wrong.
    chartMemo = newMemo(innerPanel, QStringLiteral("RzMemo1"));
    chartMemo->setFont(chartFont());
    chartMemo->setFixedHeight(kMemoHeight);
    setMemoText(*chartMemo, conceptionChartText());

    noteLabel = new QLabel(conceptionChartNote(), innerPanel);
    noteLabel->setObjectName(QStringLiteral("RzLabel1"));
    noteLabel->setWordWrap(true);

    columnOf(*innerPanel).addWidget(chartMemo);
    columnOf(*innerPanel).addWidget(noteLabel, 1, Qt::AlignTop);
}

void openConceptionChart()
{
    openReplacing(conceptionChartWindow);
}

} // namespace lumora
