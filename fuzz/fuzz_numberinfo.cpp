// The numerology reading on any text: it may refuse with lumora::Error, never crash.
#include "FuzzInput.h"

#include "core/data/Error.h"
#include "core/readings/Numerology.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        lumora::numerologyReading(QString::fromUtf8(fuzz::Input(data, size).rest()));
    } catch (const lumora::Error&) {
    }
    return 0;
}
