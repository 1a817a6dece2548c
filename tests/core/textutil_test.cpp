#include <gtest/gtest.h>

#include "core/date_limits.h"
#include "core/textutil.h"

namespace vellumark {
namespace {

Date D(int y, unsigned m, unsigned d) {
    return Date{std::chrono::year{y}, std::chrono::month{m}, std::chrono::day{d}};
}

TEST(IndianFigures, WordsCommasAndRupees) {
    struct Case { long long n; const char* words; const char* commas; const char* rs; };
    const Case cases[] = {
        {0, "Zero", "0", "Rs.0/-"},
        {21, "Twenty-One", "21", "Rs.21/-"},
        {101, "One Hundred One", "101", "Rs.101/-"},
        {999, "Nine Hundred Ninety-Nine", "999", "Rs.999/-"},
        {1000, "One Thousand", "1,000", "Rs.1,000/-"},
        {1001, "One Thousand One", "1,001", "Rs.1,001/-"},
        {12000, "Twelve Thousand", "12,000", "Rs.12,000/-"},
        {99999, "Ninety-Nine Thousand Nine Hundred Ninety-Nine", "99,999", "Rs.99,999/-"},
        {100000, "One Lakh", "1,00,000", "Rs.1,00,000/-"},
        {120500, "One Lakh Twenty Thousand Five Hundred", "1,20,500", "Rs.1,20,500/-"},
        {1000000, "Ten Lakh", "10,00,000", "Rs.10,00,000/-"},
        {1234567, "Twelve Lakh Thirty-Four Thousand Five Hundred Sixty-Seven", "12,34,567", "Rs.12,34,567/-"},
        {10000000, "One Crore", "1,00,00,000", "Rs.1,00,00,000/-"},
        {10000001, "One Crore One", "1,00,00,001", "Rs.1,00,00,001/-"},
        {12345678, "One Crore Twenty-Three Lakh Forty-Five Thousand Six Hundred Seventy-Eight", "1,23,45,678",
         "Rs.1,23,45,678/-"},
        {1000000000, "One Hundred Crore", "1,00,00,00,000", "Rs.1,00,00,00,000/-"},
        {1000000000000LL, "One Lakh Crore", "10,00,00,00,00,000", "Rs.10,00,00,00,00,000/-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(number_to_words(c.n), c.words);
        EXPECT_EQ(indian_commas(c.n), c.commas);
        EXPECT_EQ(rs(c.n), c.rs);
    }
    EXPECT_EQ(rupees_in_words(0), "Rupees Zero Only");
    EXPECT_EQ(rupees_in_words(12000), "Rupees Twelve Thousand Only");
}

TEST(Readers, Amounts) {
    struct Case { const char* text; std::optional<long long> want; };
    const Case cases[] = {
        {"12000", 12000},           {"Rs.12,000/-", 12000},   {"Rs. 1,00,000 /-", 100000},
        {"INR 5000", 5000},         {"\u20B9 1,20,000", 120000}, {"12 000", 12000},
        {"rs 500", 500},            {"12000.5", 12000},       {"12001.5", 12002},
        {"12000.49", 12000},        {"-5", std::nullopt},     {"five thousand", std::nullopt},
        {"", std::nullopt},         {"   ", std::nullopt},    {"Rs.", std::nullopt},
        {"1e3", 1000},              {"12..0", std::nullopt},  {"inf", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_amount(c.text), c.want);
    }
}

TEST(Readers, Numbers) {
    struct Case { const char* text; std::optional<double> want; };
    const Case cases[] = {
        {"12", 12.0},  {"12.0", 12.0}, {"12.5", 12.5},         {"12%", 12.0},       {" 12 % ", 12.0},
        {"5 %", 5.0},  {"-3", -3.0},   {"1,000", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt},
        {"nan", std::nullopt}, {"1e300", std::nullopt}, {"1e15", std::nullopt}, {"999999999999999", 999999999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_number(c.text), c.want);
    }
}

TEST(Readers, Dates) {
    struct Case { const char* text; std::optional<Date> want; };
    const Case cases[] = {
        {"05-08-2026", D(2026, 8, 5)},  {"05/08/2026", D(2026, 8, 5)}, {"5.8.2026", D(2026, 8, 5)},
        {"05-08-26", D(2026, 8, 5)},    {"5/8/26", D(2026, 8, 5)},     {"05.08.26", D(2026, 8, 5)},
        {"2026-08-05", D(2026, 8, 5)},  {"1-2-24", D(2024, 2, 1)},     {"01-02-70", D(1970, 2, 1)},
        {"01-02-68", D(2068, 2, 1)},    {"01-02-69", D(1969, 2, 1)},   {"  05-08-2026  ", D(2026, 8, 5)},
        {"29-02-2024", D(2024, 2, 29)}, {"31-02-2024", std::nullopt},  {"2024/02/01", std::nullopt},
        {"01-13-2024", std::nullopt},   {"1 2 2024", std::nullopt},    {"05-08-2026x", std::nullopt},
        {"05-08-226", std::nullopt},    {"005-08-2026", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_date(c.text), c.want);
    }
}

TEST(Dates, OrdinalsAndWords) {
    const std::pair<long long, const char*> ords[] = {{1, "1st"},    {2, "2nd"},     {3, "3rd"},     {4, "4th"},
                                                       {10, "10th"},  {11, "11th"},   {12, "12th"},   {13, "13th"},
                                                       {20, "20th"},  {21, "21st"},   {22, "22nd"},   {23, "23rd"},
                                                       {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"},
                                                       {121, "121st"}};
    for (auto [n, want] : ords) EXPECT_EQ(ordinal(n), want);
    EXPECT_EQ(long_date(D(2026, 10, 27)), "27th day of October, 2026");
    EXPECT_EQ(short_date(D(2023, 9, 16)), "16th September, 2023");
    EXPECT_EQ(dmy(D(2026, 8, 5)), "05-08-2026");
}

TEST(Dates, AddMonthsAndTenancyEnd) {
    EXPECT_EQ(add_months(D(2024, 1, 31), 1), D(2024, 2, 29));
    EXPECT_EQ(add_months(D(2024, 1, 31), 13), D(2025, 2, 28));
    EXPECT_EQ(add_months(D(2024, 1, 31), 0), D(2024, 1, 31));
    EXPECT_EQ(add_months(D(2024, 3, 15), -3), D(2023, 12, 15));
    EXPECT_EQ(add_months(D(2024, 1, 15), -13), D(2022, 12, 15));

    struct Case { Date start; long long months; Date end; };
    const Case cases[] = {
        {D(2026, 8, 5), 11, D(2027, 7, 4)},   {D(2024, 1, 1), 11, D(2024, 11, 30)},
        {D(2024, 5, 15), 0, D(2024, 5, 14)},  {D(2024, 1, 31), 1, D(2024, 2, 29)},
        {D(2024, 3, 30), 11, D(2025, 2, 28)}, {D(2023, 3, 31), 11, D(2024, 2, 29)},
    };
    for (const auto& c : cases) EXPECT_EQ(tenancy_end(c.start, c.months), c.end);
}

TEST(Dates, ComputedDatesPastTheCalendarAreNone) {
    struct Case { Date start; long long months; std::optional<Date> plus, end; };
    const Case cases[] = {
        {D(9999, 6, 15), 6, D(9999, 12, 15), D(9999, 12, 14)},
        {D(9999, 6, 15), 11, std::nullopt, std::nullopt},       // would end in May 10000
        {D(9999, 12, 31), 23, std::nullopt, std::nullopt},
        {D(9999, 12, 1), 1, std::nullopt, std::nullopt},          // ends 31-12-9999, but the month after is past
        {D(9999, 11, 30), 1, D(9999, 12, 30), D(9999, 12, 29)},
        {D(1, 1, 1), -1, std::nullopt, std::nullopt},
        {D(1, 1, 1), 0, D(1, 1, 1), std::nullopt},               // the day before 01-01-0001
        {D(2026, 8, 5), 11, D(2027, 7, 5), D(2027, 7, 4)},
        {D(2026, 8, 5), 999'999'999'999LL, std::nullopt, std::nullopt},
        {D(2026, 8, 5), -999'999'999'999LL, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(dmy(c.start) + " + " + std::to_string(c.months));
        EXPECT_EQ(add_months_within(c.start, c.months), c.plus);
        EXPECT_EQ(tenancy_end_within(c.start, c.months), c.end);
    }
}

TEST(Identity, AadhaarAndMobile) {
    EXPECT_EQ(format_aadhaar("123456789012"), "1234 5678 9012");
    EXPECT_EQ(format_aadhaar("1234-5678-9012"), "1234 5678 9012");
    EXPECT_EQ(format_aadhaar("1234567890123"), "1234 5678 9012 3");
    EXPECT_EQ(format_aadhaar(""), "");
    EXPECT_EQ(format_mobile("9848012345"), "98480-12345");
    EXPECT_EQ(format_mobile("+91 98480 12345"), "98480-12345");
    EXPECT_EQ(format_mobile("09848012345"), "09848012345");
}

TEST(Numbers, PrintedForm) {
    EXPECT_EQ(format_number(200.0), "200");
    EXPECT_EQ(format_number(12.5), "12.5");
    EXPECT_EQ(format_number(1234.567), "1234.57");
    EXPECT_EQ(format_number(166.5), "166.5");
}

}  // namespace
}  // namespace vellumark

namespace vellumark {
namespace {

TEST(Counts, UnitAgreesWithTheCountInEveryForm) {
    struct Case {
        double n;
        std::string words_figures, figures, words, possessive;
    };
    const std::vector<Case> cases = {
        {0, "Zero (0) months", "0 months", "zero months", "Zero (0) months'"},
        {0.5, "Zero (0) months", "0.5 months", "zero months", "Zero (0) months'"},
        {1, "One (1) month", "1 month", "one month", "One (1) month's"},
        {1.5, "One (1) month", "1.5 months", "one month", "One (1) month's"},
        {2, "Two (2) months", "2 months", "two months", "Two (2) months'"},
        {11, "Eleven (11) months", "11 months", "eleven months", "Eleven (11) months'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(count_text(c.n, "month"), c.words_figures);
        EXPECT_EQ(count_text(c.n, "month", CountForm::Figures), c.figures);
        EXPECT_EQ(count_text(c.n, "month", CountForm::Words), c.words);
        EXPECT_EQ(count_text(c.n, "month", CountForm::WordsFigures, true), c.possessive);
        EXPECT_EQ(count_text(c.n, "month", CountForm::SmallWordsFigures), lower(c.words_figures.substr(0, 1)) + c.words_figures.substr(1));
    }
}

TEST(Counts, PluralsOfTheUnitsDocumentsUse) {
    EXPECT_EQ(unit_for(2, "day"), "days");
    EXPECT_EQ(unit_for(2, "surety"), "sureties");
    EXPECT_EQ(unit_for(2, "EMI"), "EMIs");
    EXPECT_EQ(unit_for(1, "EMI"), "EMI");
    EXPECT_EQ(unit_for(3, "post-dated cheque"), "post-dated cheques");
    EXPECT_EQ(unit_for(2, "person", false, "persons"), "persons");
    EXPECT_EQ(unit_for(1, "day", true), "day's");
    EXPECT_EQ(unit_for(15, "day", true), "days'");
    EXPECT_EQ(count_text(1, "year", CountForm::Words), "one year");
}

}  // namespace
}  // namespace vellumark
