#pragma once
// The twelve Western sun signs: a birthday's sign by the calendar's date table, and from
// the sky the moments the Sun enters a sign, for birthdays beside such a moment.
//
//   date ──starSignOfDay (the calendar's table)──> sign
//   date ──ingressNear (the solar terms)──> the Sun's entry into a sign within a day of it
//   Beijing moment ──sunSignAt──> the sign the Sun was in

#include "core/sky/SkyEvents.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <QTime>

#include <array>
#include <optional>

namespace lumora {

// The signs in zodiac order from 白羊, named as the readings name them (without 座);
// a sign is its place in this list, 0..11.
// clang-format off
inline constexpr std::array<QStringView, 12> kStarSigns{
    u"白羊", u"金牛", u"双子", u"巨蟹", u"狮子", u"处女", u"天秤", u"天蝎", u"射手", u"摩羯", u"水瓶", u"双鱼"};
// clang-format on

// The sign named "白羊" or "白羊座"; nothing for any other text.
std::optional<int> starSignOfName(QStringView name);

// "白羊座".
QString starSignTitle(int sign);

// The sign the calendar shows for the day (its constellation table), so that a birthday
// has one sign everywhere in the program; the date must be valid.
int starSignOfDay(const QDate& date);

struct SignIngress {
    int sign; // the sign the Sun enters
    sky::BeijingTime time;
};

// The Sun's entry into a sign on the day before `date`, that day or the day after, in
// Beijing time; nothing when there is none or the year lies outside the sky's span.
std::optional<SignIngress> ingressNear(const QDate& date);

// The sign the Sun was in at a Beijing moment; nothing outside the sky's span.
std::optional<int> sunSignAt(const QDate& date, const QTime& time);

} // namespace lumora
