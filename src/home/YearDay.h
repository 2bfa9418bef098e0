#pragma once

/// A local date as a year and a day of that year, which counts from 0.
struct YearDay {
    int year = 0;
    int day = 0;

    static YearDay today();

    bool operator==(const YearDay&) const = default;
};
