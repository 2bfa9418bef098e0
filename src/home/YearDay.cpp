/*
 * Keeps the year and day from DaysInYear() and drops the rest.
 */
#include "home/YearDay.h"

#include "core/Utils.h"

YearDay YearDay::today() {
    YearDay date;
    int month, dayOfMonth;
    DaysInYear(date.year, month, dayOfMonth, date.day);
    return date;
}
