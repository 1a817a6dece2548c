// Indian number, money and date formatting, and the small text helpers used
// everywhere in the engine. Every function here is pure and thread-safe.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vellumark {

using Date = std::chrono::year_month_day;

// ---- plain text helpers (UTF-8 in, UTF-8 out; only ASCII is case-mapped) ----
std::string trim(std::string_view s);
std::string lower(std::string_view s);
std::string upper(std::string_view s);
bool starts_with_ci(std::string_view s, std::string_view prefix);
// Splits on '\n' (a '\r' before it is dropped); keeps empty lines.
std::vector<std::string> split_lines(std::string_view s);
// Removes every trailing occurrence of any character in `chars`.
std::string rstrip(std::string_view s, std::string_view chars);
// Only the ASCII digits of `s`, in order.
std::string digits_of(std::string_view s);
// The first character upper-case and the rest lower-case (ASCII).
std::string capitalize(std::string_view s);

// ---- amounts and numbers in words and figures ----
// Fractions are cut to their whole part by the caller's conversion to an integer.
std::string number_to_words(long long n);   // 120500 -> "One Lakh Twenty Thousand Five Hundred"
std::string rupees_in_words(long long n);   // "Rupees Twelve Thousand Only"
std::string indian_commas(long long n);     // 1234567 -> "12,34,567"
std::string rs(long long n);                // 12000 -> "Rs.12,000/-"
std::string ordinal(long long n);           // 1st, 2nd, 11th, 121st

// ---- counts with their unit ----
// How a count prints: "One (1)", "1", "one" or "one (1)".
enum class CountForm { WordsFigures, Figures, Words, SmallWordsFigures };
// The unit agreeing with a count: the singular for exactly one, the plural for
// everything else (0, 1.5, 2); `possessive` gives "month's" / "months'". The plural
// is the unit with "s" ("ies" after a consonant and "y") unless `plural` is given.
std::string unit_for(double n, std::string_view unit, bool possessive = false, std::string_view plural = "");
// A count and its unit: "One (1) month", "Two (2) months'", "1 day", "one year".
// In words a fraction is cut to its whole part, as the documents count with it
// ("One (1) month" for 1.5), and the unit agrees with what is printed; in figures
// the fraction stays, with the plural ("1.5 months").
std::string count_text(double n, CountForm form = CountForm::WordsFigures);
std::string count_text(double n, std::string_view unit, CountForm form = CountForm::WordsFigures,
                       bool possessive = false, std::string_view plural = "");

// ---- readers of typed input: none instead of failing ----
// "Rs. 1,20,000/-", "INR 5000", "₹ 12 000" ... -> whole rupees (half to even).
std::optional<long long> parse_amount(std::string_view text);
// "12", "12.5", "5 %" -> the number (may be negative); commas are not accepted,
// and nothing of 10^15 or more in size is a number here.
std::optional<double> parse_number(std::string_view text);
// DD-MM-YYYY and the other accepted forms -> a calendar date.
std::optional<Date> parse_date(std::string_view text);

// Shortest general form with at most six significant digits: 200, 12.5, 1234.57.
std::string format_number(double v);
// Rounds to the nearest whole number, an exact half to the even neighbour.
long long round_half_even(double v);

// ---- dates ----
std::string long_date(const Date& d);    // "27th day of October, 2026"
std::string short_date(const Date& d);   // "16th September, 2023"
std::string dmy(const Date& d);          // "05-08-2026"
std::string month_name(unsigned month);  // 1..12 -> "January".."December"
Date add_months(const Date& d, long long months);
Date tenancy_end(const Date& start, long long months);
// Today's local date.
Date today();
// The date the program started on; fixed on first use, so every default date
// of a session agrees with the others.
const Date& start_date();

// ---- identity numbers ----
std::string format_aadhaar(std::string_view text);  // "1234 5678 9012"
std::string format_mobile(std::string_view text);   // "98480-12345"

}  // namespace vellumark
