#pragma once
// The personality of an on-line nickname: the name's pinyin initials, digits turned into
// letters, and the last letter's trait.
//
//   name ──HanziToPinyin (options 2)──> "WXM" ──digits to letters──> last letter ──> trait

#include "core/data/WindowWords.h"

#include <QString>
#include <QStringView>

namespace lumora {

// What the reading says, in place of a personality, of a name none of whose characters
// has a reading; shown through WindowWords::tr().
inline constexpr const char* kNameWithoutReading = QT_TRANSLATE_NOOP(
    "WindowWords", "网名中没有一个有读音的字（表情符号、标点符号都没有读音），测不出性格，请输入汉字、字母或数字。");

// True when the name holds characters and none of them has a reading (emoji or
// punctuation only): no letter could ever decide its trait.
bool NetNameLacksReadings(const QString& name);

// The trait of a name; empty when no letter decides (an empty name, or one whose converted
// text is empty or ends in "?").
QString NetNameTrait(const QString& name);

} // namespace lumora
