#pragma once
// The year from which each Gregorian festival is kept (festival-first-years.tsv, each with
// its source): 国庆节 from 1949, 元旦节 from 1912, …; the calendar and the almanac name a
// festival only in the years it was kept.

#include <QStringView>

namespace lumora {

// Whether the Gregorian festival `name` was kept in `year`; true for a name the table does
// not hold, such as a lunar festival.
bool festivalKeptIn(QStringView name, int year);

} // namespace lumora
