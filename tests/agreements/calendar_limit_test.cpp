// Dates a document computes (the end of a term, the last instalment, the day
// the balance falls due) that would run past 31-12-9999: flagged on the field
// that causes them and refused by generation, never printed as a clamped date.
#include <gtest/gtest.h>

#include <algorithm>

#include "agreements/base.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

using test::sampled;
using test::type_of;

TEST(CalendarLimit, ComputedDatesPastTheYear9999AreFlaggedAndRefused) {
    struct Case {
        const char* type;
        Values values;
        const char* key;      // the field the problem is tied to
        const char* item;     // what generation lists
    };
    const Case cases[] = {
        {"rental", {{"start", "15-06-9999"}, {"months", "11"}}, "months",
         "Tenancy Period (months): The term runs past the year 9999"},
        {"loan", {{"exec_date", "30-12-9999"}, {"first_emi", "31-12-9999"}, {"tenure", "24"}}, "tenure",
         "Repayment Period (months): The repayments run past the year 9999"},
        {"sale", {{"exec_date", "15-11-9999"}, {"bal_months", "3"}}, "bal_months",
         "Balance to be paid within (months): The balance falls due after the year 9999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const AgreementType& t = type_of(c.type);
        const Values values = sampled(t, c.values);
        const auto invalid = invalid_entries(t, values);
        EXPECT_NE(std::find(invalid.begin(), invalid.end(), c.item), invalid.end()) << testing::PrintToString(invalid);

        // The preview shows the reason where the date would stand, tied to the field.
        bool flagged = false;
        const Blocks doc = t.build(values);
        for (const Para* p : test::paras(doc))
            for (const vellumark::Run& r : p->runs) {
                flagged |= r.invalid && r.field == c.key && r.text.find("9999") != std::string::npos;
                if (std::string(c.type) == "rental") {  // the loan's first instalment is 31-12-9999 itself
                    EXPECT_EQ(r.text.find("31st December, 9999"), std::string::npos) << "a clamped date is printed";
                }
            }
        EXPECT_TRUE(flagged);
    }
    // The same documents within the calendar are not refused.
    EXPECT_TRUE(invalid_entries(type_of("rental"),
                                sampled(type_of("rental"), {{"start", "15-01-9999"}, {"months", "11"}})).empty());
}

}  // namespace
}  // namespace vellumark
