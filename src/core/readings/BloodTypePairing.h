#pragma once
// The blood-type pairing: two of the four ABO types and their reading from
// VeltaBirth.dll, as the memo's lines that the window shows and the command line prints.

#include "core/readings/PairReadings.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace lumora {

class Query;

// The types in the readings' order; a type is its place in this list, 0..3.
inline constexpr std::array<QStringView, 4> kBloodTypes{u"A", u"B", u"O", u"AB"};

// The type written "A", "a", "A型" or "a型" (and so on); nothing for any other text.
std::optional<int> bloodTypeOfName(QStringView name);

// "AB型".
QString bloodTypeTitle(int type);

// The reading of the two types, either way round; see queryPairReading.
std::optional<PairReading> queryBloodTypePair(Query& query, int first, int second);

// "A型和O型配对结果如下:", an empty line, the verdict in stars, an empty line, the text, an
// empty line and the note that the pairing is a pastime.
QStringList bloodTypeMemoLines(int first, int second, const PairReading& reading);

// "A型配对O型": the name the memo's print uses.
QString bloodTypePairName(int first, int second);

} // namespace lumora
