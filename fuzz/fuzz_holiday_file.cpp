// The user's holiday file, any bytes: every line read as a day or reported, never more
// days than lines.
#include "FuzzInput.h"

#include "core/calendar/HolidayFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = fuzz::Input(data, size).rest();
    const lumora::HolidayFileDays file = lumora::parseHolidayFile(bytes);
    qsizetype days = 0;
    for (const QList<lumora::HolidayDay>& year : file.years)
        days += year.size();
    if (days + file.problems.size() > bytes.count('\n') + 1)
        std::abort();
    return 0;
}
