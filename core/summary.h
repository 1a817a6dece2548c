// The Customer Summary: a one-page, plain-language account of an agreement
// (who, money, dates, property, what it means) that the customer checks before
// signing. The builders here turn an agreement type's form values into a
// `Summary` record in one of the four summary languages; the document writer
// lays the record out as a Word page.
//
// Names, numbers and addresses are printed as typed, in English letters, in
// every language; only the fixed words and sentences are translated
// (core/summary_text.h).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/model.h"

namespace vellumark {

// One summary, built for one generation and then dropped.
struct Summary {
    struct Party {
        std::string role;  // in the summary language ("Landlord", "అద్దెదారు", "Partner 3")
        std::string name;  // "Mr. KONDA SRINIVASA RAO", or the 16-underscore blank
    };
    struct Amount {
        std::string label;   // in the summary language
        std::string amount;  // "₹16,000", or "₹______"
        std::string suffix;  // a unit such as "per month" in the summary language, or ""
    };
    struct KeyDate {
        std::string label;  // in the summary language
        std::string value;  // "01-11-2026", "__-__-____", or a phrase such as "10th of the month"
    };

    std::string doc;     // the agreement's title in the summary language
    std::string doc_en;  // the agreement's English title
    std::string date;    // the document's date as DD-MM-YYYY; "" when missing or not a date
    std::string place;   // the place of execution as typed (trimmed); may be ""
    std::vector<Party> parties;
    std::vector<Amount> money;
    std::vector<KeyDate> dates;            // in the order the builder gives them
    std::optional<std::string> property;   // one line describing the property
    std::vector<std::string> points;       // sentences under "What this means for you"
};

// What the builders need of an agreement type. A view: it refers to the type's
// own title and form, which must outlive the call.
struct SummarySource {
    std::string_view key;    // chooses the builder
    std::string_view title;  // the English title
    std::span<const Group> groups;
    // The English role of the party of a form group when these values name it
    // otherwise than the group's title does ("Disclosing Party" for the first
    // party of a one-way NDA); "" keeps the title's. May be empty.
    std::function<std::string(std::string_view group_title, const Values&)> party_role;
};

// The summary of `values` for the type described by `type`, in language `lang`
// ("en", "te", "hi", "ur"; another code gives English text). Never fails on
// missing or malformed values: they print as blanks or their defaults.
Summary build_summary(const SummarySource& type, const Values& values, std::string_view lang = "en");

namespace summary {

// Printed where a value is missing.
inline const std::string BLANK_NAME = "________________";  // 16 underscores
inline const std::string BLANK_AMOUNT = "₹______";
inline const std::string BLANK_DATE = "__-__-____";

// The pictures of the summary page, each "{name}.png" in the folder
// assets/summary beside the program: the note, the section headings, the
// ticks before the points and the closing warning.
inline constexpr std::string_view ICON_NAMES[] = {"info", "people", "rupee", "calendar",
                                                  "home", "document", "check", "alert"};

using Builder = Summary (*)(const SummarySource&, const Values&, std::string_view lang);
// The types with a builder of their own, by key; every other type gets the
// generic builder.
extern const std::map<std::string, Builder, std::less<>> BUILDERS;

namespace detail {

// Reads the form's values the way every builder does: a missing key counts as empty.
class Reader {
   public:
    explicit Reader(const Values& values) : values_(values) {}

    // The value with surrounding white space removed.
    std::string v(const std::string& key) const;
    // "₹" and the amount with Indian digit grouping; "" when not an amount or zero.
    std::string rs(const std::string& key) const;
    // The number typed, or none.
    std::optional<double> num(const std::string& key) const;
    // The date as DD-MM-YYYY, or "".
    std::string date(const std::string& key) const;
    // "Mr. KONDA SRINIVASA RAO": salutation and the name in capitals; the blank when no name.
    std::string party(const std::string& prefix) const;
    // The premises address (with its description), or the plot / house line; none without either.
    std::optional<std::string> property_line() const;

   private:
    const Values& values_;
};

// "₹" + Indian digit grouping of the amount in `text`; "" when not an amount or zero.
std::string rupees(std::string_view text);
// An address typed on several lines as one line: lines trimmed, commas at both
// ends dropped, blank lines dropped, the rest joined with ", ".
std::string address(std::string_view text);

Summary base(const SummarySource& type, const Values& values, std::string_view lang);
Summary rental(const SummarySource& type, const Values& values, std::string_view lang);
Summary leave_license(const SummarySource& type, const Values& values, std::string_view lang);
Summary sale(const SummarySource& type, const Values& values, std::string_view lang);
Summary gift(const SummarySource& type, const Values& values, std::string_view lang);
Summary generic(const SummarySource& type, const Values& values, std::string_view lang);

}  // namespace detail
}  // namespace summary
}  // namespace vellumark
