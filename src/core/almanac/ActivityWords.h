#pragma once
// The words an activity may be asked for by: those the almanac's 宜 and 忌 lists use, read
// from the data file, and the words of the buttons' captions, which stand for one of them
// (结婚 on "结婚吉日" for 嫁娶). For a word that is neither, the known words closest to it.

#include <QString>
#include <QStringList>
#include <QStringView>

namespace lumora {

// The wedding search's activity, and the word its caption says it with.
inline constexpr QStringView kWeddingActivity = u"嫁娶";
inline constexpr QStringView kWeddingCaptionWord = u"结婚";

// How many of the closest known words a complaint about an unknown activity names.
inline constexpr int kSuggestedActivityWords = 5;

// The activity a caption's word stands for: 嫁娶 for 结婚, any other word itself.
QString activityOfCaptionWord(const QString& word);

// Whether the 宜 or 忌 list of some day of the almanac table behind `connectionString`
// holds `activity` (not one of the lists' marks). Throws as almanacActivities does.
bool almanacUsesActivity(const QString& connectionString, const QString& activity);

// Every activity of the 宜 and 忌 lists of the almanac table behind `connectionString`,
// the commonest first; the lists' marks (诸事不宜, 馀事勿取, 无) are no activities.
// A missing or unreadable data file throws lumora::Error.
QStringList almanacActivities(const QString& connectionString);

// Up to `count` of `known` closest to `word` by edit distance (the fewest characters
// inserted, deleted or replaced to turn one into the other); among equally close words,
// the earlier in `known` first.
QStringList closestWords(QStringView word, const QStringList& known, int count);

} // namespace lumora
