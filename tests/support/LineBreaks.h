#pragma once
// Where a memo, as laid out on screen, breaks a line against the rules of Chinese text
// (core/data/LineBreaking.h): each such break as the text around it, "|" marking the break.

#include "core/data/LineBreaking.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextLayout>

struct MemoBreaks {
    int wrapped = 0; // how many breaks the memo made within its lines
    QStringList bad;
};

inline MemoBreaks memoBreaks(const QPlainTextEdit& memo)
{
    MemoBreaks breaks;
    QAbstractTextDocumentLayout* layout = memo.document()->documentLayout();
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block); // lays the block out where it has not been yet
        const QTextLayout* lines = block.layout();
        const QString text = block.text();
        for (int line = 1; line < lines->lineCount(); ++line) {
            const int at = lines->lineAt(line).textStart();
            ++breaks.wrapped;
            if (!lumora::mayBreakBetween(text[at - 1], text[at]))
                breaks.bad << text.mid(std::max(0, at - 4), std::min(4, at)) + u'|' + text.mid(at, 4);
        }
    }
    return breaks;
}
