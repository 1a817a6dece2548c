// The readers of typed input (number, money, date, mobile, Aadhaar) on any
// text, and the writers fed with what they read: none instead of failing, and
// no undefined behaviour on the way.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/date_limits.h"
#include "core/model.h"
#include "core/textutil.h"

using namespace vellumark;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (auto n = parse_number(text)) {
        (void)format_number(*n);
        (void)count_text(*n, "month");
        (void)count_text(*n, "year", CountForm::Words, true);
        (void)round_half_even(*n);
        if (*n >= 0) (void)number_to_words(static_cast<long long>(*n));
    }
    if (auto a = parse_amount(text)) {
        if (*a < 0) std::abort();
        (void)rs(*a);
        (void)rupees_in_words(*a);
        (void)ordinal(*a);
    }
    if (auto d = parse_date(text)) {
        if (!d->ok()) std::abort();
        (void)long_date(*d);
        (void)short_date(*d);
        if (parse_date(dmy(*d)) != d) std::abort();  // what is written reads back the same
        // The month count comes from the same input, as a term's does.
        long long months = size ? static_cast<long long>(data[0]) * 997 - 100000 : 0;
        if (auto end = tenancy_end_within(*d, months); end && (!end->ok() || int(end->year()) > 9999)) std::abort();
        if (auto plus = add_months_within(*d, months); plus && !plus->ok()) std::abort();
    }
    const std::string mobile = format_mobile(text);
    const std::string aadhaar = format_aadhaar(text);
    if (digits_of(aadhaar) != digits_of(text)) std::abort();
    (void)mobile;
    // Every kind's validation and completeness on the same text.
    for (Kind k : {Kind::Text, Kind::Multiline, Kind::Choice, Kind::Date, Kind::Money, Kind::Number, Kind::Percent,
                   Kind::Aadhaar, Kind::Mobile}) {
        const Field f{.key = "k", .kind = k, .choices = {"Yes", "No"}};
        const Validation v = validate(f, text);
        if (is_complete(f, text) && !v.ok) std::abort();
    }
    (void)capitalize(text);
    (void)split_lines(text);
    return 0;
}
