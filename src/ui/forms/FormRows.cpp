#include "ui/forms/FormRows.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace lumora {

QLabel* addCaption(QWidget* parent, QBoxLayout& row, const QString& text, bool bold)
{
    auto* caption = new QLabel(text, parent);
    if (bold) {
        QFont font = caption->font();
        font.setBold(true);
        caption->setFont(font);
    }
    row.addWidget(caption);
    return caption;
}

QPushButton* addButton(QWidget* parent, QBoxLayout& row, const QString& objectName, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    row.addWidget(button);
    return button;
}

QPlainTextEdit* newMemo(QWidget* parent, const QString& objectName)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return memo;
}

void setMemoText(QPlainTextEdit& memo, const QString& text)
{
    // Qt's line breaking keeps Unicode's rules (UAX #14), which forbid the breaks
    // mayBreakBetween (LineBreaking.h) forbids. It scans a line without a place to break
    // to its end for every line it wraps, though: a million digits in one line kept a
    // window busy for a minute. Such a line wraps anywhere.
    constexpr qsizetype kLongestRuledLine = 4096;
    qsizetype longest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        longest = std::max(longest, line.size());
    memo.setWordWrapMode(longest > kLongestRuledLine ? QTextOption::WrapAnywhere
                                                     : QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo.setPlainText(text);
}

QGroupBox* newMemoGroup(QWidget* parent, const QString& caption, QPlainTextEdit* memo)
{
    auto* group = new QGroupBox(caption, parent);
    auto* inner = new QVBoxLayout(group);
    inner->addWidget(memo);
    return group;
}

} // namespace lumora
