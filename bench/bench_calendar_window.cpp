// Drawing a month in the perpetual calendar window, offscreen: the work behind every
// click on its spinners.

#include "ui/calendar/PerpetualCalendarWindow.h"

#include <QCoreApplication>
#include <QDate>

#include <benchmark/benchmark.h>

#include <array>

namespace {

// Two months that share no cell layout, so every draw moves the cells that are shown.
const std::array<QDate, 2> kMonths{QDate(2015, 2, 18), QDate(2020, 5, 23)};

// The events a draw posts (updates, paints) are handled after each draw, as the event
// loop does; with "painted" set their handling is timed too.
void showMonth(benchmark::State& state)
{
    const bool painted = state.range(0) != 0;
    lumora::PerpetualCalendarWindow window;
    window.show();
    QCoreApplication::processEvents();
    std::size_t next = 0;
    for (auto _ : state) {
        window.showMonth(kMonths[next]);
        next ^= 1;
        if (!painted)
            state.PauseTiming();
        QCoreApplication::processEvents();
        if (!painted)
            state.ResumeTiming();
    }
}
BENCHMARK(showMonth)->ArgName("painted")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
