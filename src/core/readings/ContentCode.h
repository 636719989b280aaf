#pragma once
// The content code of the stored pairing texts:
//
//   data build ──encodeContent──> hexadecimal text in VeltaBirth.dll ──DecodeContent──> memo

#include <QByteArray>
#include <QString>

#include <functional>

namespace lumora {

// The key the pairing texts in VeltaBirth.dll are scrambled with, and the rounds of it.
inline constexpr quint16 kContentKey = 0x4C75;
inline constexpr int kContentRounds = 7;

// Called once for each pair of characters in a stored text that is not a hexadecimal
// number; the windows beep through the platform, the command line counts.
using BadPairNotice = std::function<void()>;

// The bytes of a stored text: read in pairs of characters from its start (a last single
// character is ignored), each pair two hexadecimal digits in either case giving one byte;
// a pair that is anything else gives no byte and calls onBadPair. Then `count` rounds of
// unscrambling, each a forward pass (b[i] = (b[i-1] + b[i]) mod 256 XOR the key's high
// byte, i from the second byte up) and a backward pass (b[i] = (b[i+1] + b[i]) mod 256
// XOR the low byte, i from the last but one down), each step using the neighbour just
// written. A single byte passes unchanged.
QByteArray decodeContentBytes(const QString& stored, quint16 key, int count, const BadPairNotice& onBadPair = {});
// The same bytes read as GBK text.
QString DecodeContent(const QString& stored, quint16 key, int count, const BadPairNotice& onBadPair = {});

// The exact inverse: the stored text (upper-case hexadecimal) that decodes to `bytes`.
QString encodeContentBytes(const QByteArray& bytes, quint16 key, int count);
// The stored text of `text`; throws lumora::Error when GBK cannot hold a character of it.
QString encodeContent(const QString& text, quint16 key, int count);

} // namespace lumora
