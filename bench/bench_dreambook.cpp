// The dream search over the whole built book, as the windows run it on every key press:
// words, full pinyin, initials, a told dream, and a miss with its closest headwords. Each
// lookup must stay well under a millisecond. Reading the book (with every headword's and
// keyword's pinyin worked out) is measured apart: the windows pay it once, on opening.

#include "core/data/ConnectionStrings.h"
#include "core/data/Query.h"
#include "core/readings/DreamBook.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

lumora::DreamBook readBuiltBook()
{
    lumora::Query query;
    query.setConnectionString(lumora::DreamConnectionString());
    return lumora::readDreamBook(query);
}

const lumora::DreamBook& builtBook()
{
    static const lumora::DreamBook book = readBuiltBook();
    return book;
}

const QStringList kTyped{QStringLiteral("蛇"), QStringLiteral("梦见蛇咬手"), QStringLiteral("she"),
                         QStringLiteral("mjs"), QStringLiteral("昨天晚上梦见自己在山上迷路了")};

void SearchTheBook(benchmark::State& state)
{
    const lumora::DreamBook& book = builtBook();
    const QString& typed = kTyped[state.range(0)];
    state.SetLabel(typed.toStdString());
    for (auto _ : state)
        benchmark::DoNotOptimize(book.search(typed));
}
BENCHMARK(SearchTheBook)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void OfferTheClosest(benchmark::State& state)
{
    const lumora::DreamBook& book = builtBook();
    for (auto _ : state) {
        benchmark::DoNotOptimize(book.search(u"xyzq"));
        benchmark::DoNotOptimize(book.closest(u"xyzq", 5));
    }
}
BENCHMARK(OfferTheClosest)->Unit(benchmark::kMicrosecond);

void ReadTheBook(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readBuiltBook());
}
BENCHMARK(ReadTheBook)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The SQL driver is a plug-in, found through the application.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
