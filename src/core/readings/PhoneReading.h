#pragma once
// The phone-number reading: a key from the number's 8th to 11th characters, and the row of
// that key in the table `shouji` of the dream data file.
//
//   number ──shoujiinfostr──> key "0".."79" ──queryPhoneReading──> title, verdict, content

#include <QString>

#include <optional>

namespace lumora {

class Query;

// The digits of a mobile number in China, and the longest way of dialling China's calling
// code before them ("0086"; "+86" is the other).
inline constexpr qsizetype kPhoneNumberDigits = 11;
inline constexpr qsizetype kLongestCallingCode = 4;

// The number without a leading "+86" or "0086": written with China's calling code, the
// key's characters would stand three or four places later. Any other text, and the code
// alone, as it is.
QString withoutCallingCode(const QString& number);

// The key of a phone number: characters 8 to 11 (from 1) of the trimmed number, read as a
// decimal number, remainder by 80, written without leading zeros ("0".."79"). Throws
// lumora::Error when there is no group (fewer than 8 characters) or the group is not a
// number; a group is a number when it is ASCII digits only (a sign is refused, so the key
// always lies in 0..79).
QString shoujiinfostr(const QString& trimmedNumber);

// "select title,jx,content from shouji where num = '21'" (the key quoted the SQL way, inner
// quotes doubled).
QString phoneReadingSql(const QString& key);

struct PhoneReading {
    QString title;
    QString verdict;
    QString content;
};

// Runs the key's query on `query` (connection text already set); nothing when there is no
// row; throws lumora::Error when the data file fails or the row lost a value.
std::optional<PhoneReading> queryPhoneReading(Query& query, const QString& key);

} // namespace lumora
