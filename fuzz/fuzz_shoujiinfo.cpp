// The phone-number key on any text: it may refuse with lumora::Error, never crash.
#include "FuzzInput.h"

#include "core/data/Error.h"
#include "core/readings/PhoneReading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        lumora::shoujiinfostr(QString::fromUtf8(fuzz::Input(data, size).rest()));
    } catch (const lumora::Error&) {
    }
    return 0;
}
