// Computed dates that stay within the calendar the program handles (the years
// 1 to 9999). add_months and tenancy_end (textutil.h) hold their result to
// those years, printing 31-12-9999 for a term that runs past it; wherever a
// computed date is printed, these forms are used, so such a term is reported
// (Ctx flag, problems.h) instead of printed as a wrong date.
#pragma once

#include <optional>

#include "core/textutil.h"

namespace vellumark {

// add_months and tenancy_end, or none when the date would leave the years 1 to 9999.
std::optional<Date> add_months_within(const Date& d, long long months);
std::optional<Date> tenancy_end_within(const Date& start, long long months);

}  // namespace vellumark
