#pragma once
// What the commands that write iCalendar feeds share: the span options and the output.

#include "cli/Commands.h"
#include "core/feeds/IcsFeed.h"

#include <QDate>

#include <optional>

namespace lumora::cli {

// The date of a --from or --to option, `fallback` when the option is not given; nothing,
// after the complaint, when it is not a date.
std::optional<QDate> dateOption(const Invocation& invocation, QStringView option, const QDate& fallback,
                                QStringView command, QTextStream& err);

// The feed stamped with the context's moment: into the -o file, whole or not at all
// (ExitWriteFailed after the complaint), or to standard output (no -o, or "-o -").
int writeFeed(const Invocation& invocation, IcsCalendar calendar, QTextStream& out, QTextStream& err);

} // namespace lumora::cli
