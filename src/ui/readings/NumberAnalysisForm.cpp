#include "ui/readings/NumberAnalysisForm.h"

#include "core/readings/NumberReading.h"
#include "core/readings/Numerology.h"
#include "ui/platform/Platform.h"

namespace lumora {

NumberAnalysisForm::NumberAnalysisForm(const ToolFormWords& words, const QString& firstLineCaption,
                                       const QString& emptyBoxMessage, QWidget* parent)
    : ReadingForm(words, firstLineCaption, parent), emptyBoxMessage_(emptyBoxMessage)
{
}

void NumberAnalysisForm::onQueryClicked()
{
    const QString number = trimmedInput();
    if (number.isEmpty()) {
        platform().showTip(emptyBoxMessage_);
        return;
    }
    // The lookup comes first: a text it cannot read leaves the last result standing.
    const NumberReading reading = splitNumberReading(numerologyReading(number));
    showResult(number, reading.summary, reading.verdict, reading.personality);
}

} // namespace lumora
