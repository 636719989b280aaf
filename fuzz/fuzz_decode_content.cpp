// The pairing texts' decoder on any stored text, key and round count; an encoded text
// must also decode back to the bytes it came from.
#include "FuzzInput.h"

#include "core/readings/ContentCode.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input input(data, size);
    const auto key = static_cast<quint16>(input.word());
    // The program's own texts take seven rounds; a few more than that cover every path,
    // and a bound keeps each input fast so the fuzzer explores texts instead of rounds.
    const int rounds = static_cast<quint16>(input.word()) % 16;
    const QByteArray rest = input.rest();
    lumora::DecodeContent(QString::fromUtf8(rest), key, rounds, [] {});
    if (lumora::decodeContentBytes(lumora::encodeContentBytes(rest, key, rounds), key, rounds, [] {}) != rest)
        std::abort();
    return 0;
}
