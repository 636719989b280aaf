#pragma once
// A value computed from a year of the sky's span, kept for the life of the process once
// asked for. The sky engine takes milliseconds for a year's suis and terms; random days
// over 1800–2200 (a search, a benchmark, a 400-year walk) would otherwise pay that on
// nearly every day. Safe from any thread: each year is computed once, by whichever asks
// first. The kept values are pure functions of the year, so keeping them changes no answer.

#include "core/sky/SkyEvents.h"

#include <array>
#include <cstddef>
#include <mutex>

namespace lumora::sky {

template <typename Value> class YearMemo {
public:
    using Compute = Value (*)(int year);

    explicit YearMemo(Compute compute) : compute_(compute) {}

    // Years from kFirstSkyYear − 1 to kLastSkyYear + 1 are kept (a day's sui may end in the
    // next year, a month's 节 may be asked of the year before); others are computed afresh.
    Value operator()(int year)
    {
        const int index = year - (kFirstSkyYear - 1);
        if (index < 0 || index >= kYears)
            return compute_(year);
        const auto slot = static_cast<std::size_t>(index);
        std::call_once(computed_[slot], [&] { values_[slot] = compute_(year); });
        return values_[slot];
    }

private:
    static constexpr int kYears = kLastSkyYear - kFirstSkyYear + 3;

    Compute compute_;
    std::array<std::once_flag, kYears> computed_;
    std::array<Value, kYears> values_{};
};

} // namespace lumora::sky
