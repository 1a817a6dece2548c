// Every count of one in every registered agreement type reads in the singular:
// each type's sample is rendered with all its whole-number fields set to 1,
// and no plural may follow "One (1)", "one" or "1".
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "agreements/base.h"
#include "core/setup.h"
#include "support/test_support.h"

namespace vellumark {
namespace {

// Words ending in "s" that may follow "one" or "1" without being a plural.
const std::set<std::string> NOT_PLURAL = {"is", "was", "has", "as", "thus", "its", "this", "his", "plus", "unless",
                                          "Rs", "towards", "always", "whereas"};

// A count of one, up to two words of qualification ("consecutive", "equated monthly"), then a plural word.
// (Not the "one" of "twenty-one" or the "1" of "21".)
const std::regex COUNT_OF_ONE(R"((?:^|[^\w-])(One \(1\)|[Oo]ne|1)((?: [a-z-]+){0,2}?) ([A-Za-z]+s)\b)");

std::vector<std::string> plurals_after_one(const Blocks& doc) {
    std::vector<std::string> found;
    for (const auto& text : test::texts(doc)) {
        for (std::sregex_iterator it(text.begin(), text.end(), COUNT_OF_ONE), end; it != end; ++it) {
            const std::string word = (*it)[3];
            if (NOT_PLURAL.count(word) || word.size() < 3) continue;
            // "one of the parties" and the like: only a count directly qualifying its noun is checked.
            const std::string between = (*it)[2];
            if (between.find(" of") != std::string::npos || between.find(" the") != std::string::npos) continue;
            found.push_back(it->str(1) + it->str(2) + " " + word + "   <in>   " + text.substr(0, 120));
        }
    }
    return found;
}

TEST(Counts, EveryTypeWritesOneInTheSingular) {
    const PageSetup setup;
    for (const AgreementType* type : registry().all()) {
        SCOPED_TRACE(type->key);
        Values values = test::sampled(*type);
        int numbers = 0;
        for (const auto& field : type->fields())
            if (field.kind == Kind::Number) {
                values[field.key] = "1";
                ++numbers;
            }
        if (numbers == 0) continue;
        const auto found = plurals_after_one(type->document(values, setup));
        EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
    }
}

TEST(Counts, TheCheckFindsAPluralAfterOne) {
    const std::vector<std::string> wrong = {"for a period of One (1) months from", "after every one months.",
                                            "handed over One (1) post-dated cheques", "within 1 days of"};
    for (const auto& text : wrong) {
        Blocks doc{P(std::vector<vellumark::Run>{text_run(text)})};
        EXPECT_EQ(plurals_after_one(doc).size(), 1u) << text;
    }
    Blocks right{P(std::vector<vellumark::Run>{
        text_run("for One (1) month, one of the parties, 1.5 months, twenty-one years, 21 days, Eleven (11) months")})};
    EXPECT_TRUE(plurals_after_one(right).empty());
}

}  // namespace
}  // namespace vellumark
