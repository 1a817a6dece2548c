#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/summary_text.h"
#include "core/textutil.h"

namespace vellumark::summary {
namespace {

// Every phrase of every table, with a name for the failure messages.
struct Named {
    std::string name;
    const Phrase* phrase;
};

std::vector<Named> all_phrases() {
    std::vector<Named> out;
    const std::pair<const char*, const PhraseTable*> tables[] = {
        {"T", &T},          {"RENTAL", &RENTAL},   {"LEAVE", &LEAVE},       {"SALE", &SALE},
        {"GIFT", &GIFT},    {"PURPOSE", &PURPOSE}, {"WHO_PAYS", &WHO_PAYS},
    };
    for (const auto& [name, table] : tables)
        for (const auto& [key, phrase] : *table) out.push_back({std::string(name) + " " + key, &phrase});
    for (size_t i = 0; i < VENDOR_DEFAULT.size(); ++i)
        out.push_back({"VENDOR_DEFAULT " + std::to_string(i), &VENDOR_DEFAULT[i]});
    for (size_t i = 0; i < PURCHASER_DEFAULT.size(); ++i)
        out.push_back({"PURCHASER_DEFAULT " + std::to_string(i), &PURCHASER_DEFAULT[i]});
    for (const auto& rule : LABELS) out.push_back({"LABELS " + rule.pattern, &rule.text});
    return out;
}

// The code points of a UTF-8 text.
std::vector<char32_t> code_points(const std::string& s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += len;
    }
    return out;
}

// Characters any language may use besides its own script: ASCII, the rupee
// sign, dashes, the middle dot and the joiners that control Indic conjuncts.
bool shared_char(char32_t c) {
    return c < 0x80 || c == U'₹' || c == U'—' || c == U'–' || c == U'·' || c == 0x200C || c == 0x200D;
}

bool in_script(const std::string& lang, char32_t c) {
    if (lang == "te") return c >= 0x0C00 && c <= 0x0C7F;
    if (lang == "hi") return (c >= 0x0900 && c <= 0x097F) || c == 0x0964;
    if (lang == "ur") return (c >= 0x0600 && c <= 0x06FF) || c == 0x0670;
    return false;
}

// Every text of a language is written in that language's script (a stray
// letter of another script is a typing slip a reader stumbles on).
void expect_script(const std::string& where, const std::string& lang, const std::string& text) {
    bool own = false;
    for (char32_t c : code_points(text)) {
        if (in_script(lang, c)) {
            own = true;
            continue;
        }
        EXPECT_TRUE(shared_char(c)) << where << " [" << lang << "] has U+" << std::hex << static_cast<unsigned>(c)
                                    << " in \"" << text << "\"";
    }
    EXPECT_TRUE(own) << where << " [" << lang << "] is not written in its script: \"" << text << "\"";
    if (lang == "ur") {
        // Urdu writes ی, ک and ہ; the Arabic yeh, kaf and heh look alike on
        // screen but shape and search differently.
        for (char32_t c : code_points(text))
            EXPECT_TRUE(c != 0x064A && c != 0x0643 && c != 0x0647)
                << where << " uses an Arabic letter where Urdu has its own: \"" << text << "\"";
    }
}

// Phrases whose English text names {ordinal} where the others name {day}.
const std::set<std::string> ORDINAL_PHRASES = {"RENTAL due_value", "RENTAL p_rent", "LEAVE p_fee"};

TEST(SummaryTextTables, EveryPhraseInEveryLanguageWithTheSamePlaceholders) {
    for (const auto& [name, phrase] : all_phrases()) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(phrase->contains("en"));
        const std::string& en = phrase->at("en");
        ASSERT_FALSE(en.empty());
        std::set<std::string> want = placeholders(en);
        if (ORDINAL_PHRASES.contains(name)) {
            ASSERT_TRUE(want.erase("ordinal")) << "the English text names {ordinal}";
            EXPECT_FALSE(want.contains("day"));
            want.insert("day");
        }
        EXPECT_EQ(phrase->size(), LANGS.size()) << "one text per language, no more";
        for (const auto& lang : LANGS) {
            auto it = phrase->find(lang.code);
            ASSERT_NE(it, phrase->end()) << "missing language " << lang.code;
            ASSERT_FALSE(it->second.empty()) << "empty text in " << lang.code;
            const std::string& text = it->second;
            // Braces come only in pairs around a placeholder name.
            EXPECT_EQ(std::count(text.begin(), text.end(), '{'), std::count(text.begin(), text.end(), '}')) << text;
            if (lang.code == "en") continue;
            EXPECT_EQ(placeholders(text), want) << lang.code << ": " << text;
            expect_script(name, lang.code, text);
        }
    }
}

TEST(SummaryTextTables, TranslationTablesHoldTeluguHindiAndUrdu) {
    const std::pair<const char*, const Translations*> tables[] = {
        {"TITLES", &TITLES}, {"ROLES", &ROLES}, {"RELATIONS", &RELATIONS}};
    for (const auto& [name, table] : tables) {
        for (const auto& [english, phrase] : *table) {
            SCOPED_TRACE(std::string(name) + " " + english);
            EXPECT_EQ(phrase.size(), 3u);
            for (const char* lang : {"te", "hi", "ur"}) {
                ASSERT_TRUE(phrase.contains(lang)) << lang;
                ASSERT_FALSE(phrase.at(lang).empty()) << lang;
                EXPECT_TRUE(placeholders(phrase.at(lang)).empty());
                expect_script(std::string(name) + " " + english, lang, phrase.at(lang));
            }
        }
    }
    // Roles are looked up in lower case.
    for (const auto& [english, phrase] : ROLES) EXPECT_EQ(english, lower(english)) << english;
}

TEST(SummaryTextTables, EntriesOfEveryTable) {
    EXPECT_EQ(T.size(), 13u);
    EXPECT_EQ(RENTAL.size(), 17u);
    EXPECT_EQ(LEAVE.size(), 8u);
    EXPECT_EQ(SALE.size(), 12u);
    EXPECT_EQ(GIFT.size(), 8u);
    EXPECT_EQ(PURPOSE.size(), 4u);
    EXPECT_EQ(WHO_PAYS.size(), 3u);
    EXPECT_EQ(VENDOR_DEFAULT.size(), 3u);
    EXPECT_EQ(PURCHASER_DEFAULT.size(), 3u);
    EXPECT_EQ(LABELS.size(), 46u);
    EXPECT_EQ(ROLES.size(), 54u);
    EXPECT_EQ(TITLES.size(), 32u);
    EXPECT_EQ(RELATIONS.size(), 14u);
    for (const char* key : {"Residential", "Commercial", "Office", "Shop"}) EXPECT_TRUE(PURPOSE.contains(key));
    for (const char* key : {"PURCHASER", "VENDOR", "both parties equally"}) EXPECT_TRUE(WHO_PAYS.contains(key));
    for (const char* key : {"Son", "Daughter", "Wife", "Husband", "Grandson", "Granddaughter", "Brother", "Sister",
                            "Nephew", "Niece", "Son-in-law", "Daughter-in-law", "Mother", "Father"})
        EXPECT_TRUE(RELATIONS.contains(key)) << key;
}

TEST(SummaryTextTables, FixedEntriesInAllFourLanguages) {
    struct Case {
        const Phrase* phrase;
        const char *en, *te, *hi, *ur;
    };
    const Phrase rental_title = [] {
        Phrase p = TITLES.at("Rental Agreement");
        p["en"] = "Rental Agreement";
        return p;
    }();
    const Phrase licensor = [] {
        Phrase p = ROLES.at("licensor");
        p["en"] = "Licensor";
        return p;
    }();
    const Phrase son = [] {
        Phrase p = RELATIONS.at("Son");
        p["en"] = "Son";
        return p;
    }();
    const Case cases[] = {
        {&T.at("summary_title"), "Agreement Summary", "ఒప్పంద సారాంశం", "अनुबंध सारांश", "معاہدے کا خلاصہ"},
        {&T.at("per_month"), "per month", "నెలకు", "प्रति माह", "ماہانہ"},
        {&RENTAL.at("due_value"), "{ordinal} of the month", "నెలలో {day}వ తేదీ", "महीने की {day} तारीख",
         "مہینے کی {day} تاریخ"},
        {&WHO_PAYS.at("PURCHASER"), "the buyer", "కొనుగోలుదారు", "खरीदार", "خریدار"},
        {&licensor, "Licensor", "లైసెన్సర్ (యజమాని)", "लाइसेंसदाता (मालिक)", "لائسنس دہندہ (مالک)"},
        {&rental_title, "Rental Agreement", "అద్దె ఒప్పందం", "किराया अनुबंध", "کرایہ نامہ"},
        {&son, "Son", "కుమారుడు", "पुत्र", "بیٹا"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.en);
        EXPECT_EQ(c.phrase->at("en"), c.en);
        EXPECT_EQ(c.phrase->at("te"), c.te);
        EXPECT_EQ(c.phrase->at("hi"), c.hi);
        EXPECT_EQ(c.phrase->at("ur"), c.ur);
    }
}

TEST(SummaryTextLanguages, NamesCodesFontsAndDirection) {
    ASSERT_EQ(LANGS.size(), 4u);
    const char* codes[] = {"en", "te", "hi", "ur"};
    const char* names[] = {"English", "తెలుగు (Telugu)", "हिन्दी (Hindi)", "اردو (Urdu)"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(LANGS[i].code, codes[i]);
        EXPECT_EQ(LANGS[i].name, names[i]);
        EXPECT_EQ(LANG_BY_NAME.at(LANGS[i].name), LANGS[i].code);
        EXPECT_EQ(code_of(name_of(codes[i])), codes[i]);
    }
    EXPECT_EQ(LANG_BY_NAME.size(), 4u);
    EXPECT_EQ(code_of("Klingon"), "en");
    EXPECT_EQ(name_of("fr"), "English");

    EXPECT_EQ(font_of("en"), "Segoe UI");
    EXPECT_EQ(font_of("te"), "Nirmala UI");
    EXPECT_EQ(font_of("hi"), "Nirmala UI");
    EXPECT_EQ(font_of("ur"), "Segoe UI");
    EXPECT_EQ(font_of("xx"), "Segoe UI");
    EXPECT_EQ(RTL, (std::set<std::string, std::less<>>{"ur"}));
    EXPECT_TRUE(is_rtl("ur"));
    EXPECT_FALSE(is_rtl("hi"));
}

TEST(SummaryTextTr, LanguageFallbackAndValues) {
    const Phrase partial = {{"en", "Rent {rent} due on {day}"}, {"te", ""}, {"hi", "किराया {rent}"}};
    EXPECT_EQ(tr(partial, "ur"), "Rent {rent} due on {day}") << "missing language: English";
    EXPECT_EQ(tr(partial, "te"), "Rent {rent} due on {day}") << "empty text: English";
    EXPECT_EQ(tr(partial, "hi", {{"rent", "₹16,000"}}), "किराया ₹16,000");
    // Whole numbers print without decimals; fractions in their shortest form.
    EXPECT_EQ(tr(partial, "en", {{"rent", 16000.0}, {"day", 10}}), "Rent 16000 due on 10");
    EXPECT_EQ(tr(partial, "en", {{"rent", 11.5}, {"day", 10LL}}), "Rent 11.5 due on 10");
    // A placeholder without a value stays; braces typed inside a value are not filled in again.
    EXPECT_EQ(tr(partial, "en", {{"rent", "{day}"}}), "Rent {day} due on {day}");
    // Without values the text is returned as it stands.
    EXPECT_EQ(tr(T, "for_understanding", "en").find("{doc}") != std::string::npos, true);

    // English shows the day with its suffix, the others the plain number.
    const Args day22 = {{"day", 22}, {"ordinal", "22nd"}};
    EXPECT_EQ(tr(RENTAL, "due_value", "en", day22), "22nd of the month");
    EXPECT_EQ(tr(RENTAL, "due_value", "te", day22), "నెలలో 22వ తేదీ");
    EXPECT_EQ(tr(RENTAL, "due_value", "hi", day22), "महीने की 22 तारीख");
    EXPECT_EQ(tr(RENTAL, "due_value", "ur", day22), "مہینے کی 22 تاریخ");

    EXPECT_THROW(tr(T, "no_such_key", "en"), std::out_of_range);
}

TEST(SummaryTextTranslate, Titles) {
    EXPECT_EQ(title("Rental Agreement", "en"), "Rental Agreement");
    EXPECT_EQ(title("Rental Agreement", "te"), "అద్దె ఒప్పందం");
    EXPECT_EQ(title("Gift Deed", "ur"), "ہبہ نامہ");
    EXPECT_EQ(title("Boundary Wall Agreement", "hi"), "Boundary Wall Agreement");
    EXPECT_EQ(title("Rental Agreement", "fr"), "Rental Agreement");
    const char* every_title[] = {
        "Rental Agreement", "Leave and License Agreement", "Lease Deed", "Sale Agreement (Agreement to Sell)",
        "Sale Deed (Conveyance Deed)", "Gift Deed", "Mortgage Deed", "Release Deed (Relinquishment)",
        "Partition Deed", "Partnership Deed", "LLP Agreement", "Memorandum of Understanding (MoU)",
        "Non-Disclosure Agreement (NDA)", "Supply Agreement (Vendor Agreement)",
        "Master Service Agreement (with SLA)", "Franchise Agreement", "Joint Venture / Shareholders' Agreement",
        "Employment Agreement", "Service Bond", "Non-Compete & Non-Solicitation Agreement",
        "Consultancy Agreement", "Promissory Note (Pro-Note)", "Loan Agreement", "Indemnity Bond",
        "Surety / Guarantee Bond", "Bail Bond / Surety Bond (BNSS)", "Hypothecation / Pledge Deed",
        "Power of Attorney", "Will / Codicil", "Trust Deed", "Adoption Deed", "Family Settlement"};
    for (const char* t : every_title)
        for (const char* lang : {"te", "hi", "ur"}) EXPECT_NE(title(t, lang), t) << t << " in " << lang;
}

TEST(SummaryTextTranslate, Roles) {
    struct Case {
        const char *role, *lang, *want;
    };
    const Case cases[] = {
        {"Landlord", "en", "Landlord"},
        {"  Partner 3 ", "en", "Partner 3"},
        {"Partner 3", "hi", "साझेदार 3"},
        {"Partner 3", "te", "భాగస్వామి 3"},
        {"Partner12", "ur", "شراکت دار 12"},
        {"Tenant", "te", "అద్దెదారు"},
        {"DECEASED OWNER", "ur", "مرحوم مالک"},
        {"Adoptive Father / Single Adopter", "hi", "दत्तक पिता / अकेले गोद लेने वाला"},
        {"Surveyor 2", "te", "Surveyor 2"},
        {"Surveyor", "hi", "Surveyor"},
        {"Tenant", "fr", "Tenant"},
        {"", "te", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(role(c.role, c.lang), c.want) << c.role << " / " << c.lang;
}

TEST(SummaryTextTranslate, Labels) {
    struct Case {
        const char *label, *lang, *want;
    };
    const Case cases[] = {
        {"Security Deposit (Rs.)", "en", "Security deposit"},
        {"Monthly Rent (Rs.)", "en", "Monthly rent"},
        {"Monthly Rent (rs)", "te", "నెల అద్దె"},
        {"Maintenance per month (Rs./month)", "en", "Maintenance per month"},
        {"Loan Amount (Rs.)", "en", "Loan amount"},         // before "^amount"
        {"Amount Borrowed (Rs.)", "hi", "कर्ज़ की रकम"},
        {"Amount (Rs.)", "en", "Amount"},
        {"Partners' Capital Contribution (Rs.)", "en", "Capital contribution"},  // found anywhere
        {"Fees Payable (Rs.)", "ur", "فیس"},
        {"Agreement Commences On", "en", "Starts on"},
        {"Date of First EMI", "te", "మొదటి EMI తేదీ"},
        {"Date of Joining", "en", "Date of joining"},
        {"Remuneration per Working Partner  (RS./MONTH) ", "te", "పని చేసే ప్రతి భాగస్వామికి పారితోషికం"},
        {"Boundary Wall Charges  (RS./MONTH) ", "te", "Boundary Wall Charges"},
        {"Annual CTC (Rs.)", "hi", "सालाना CTC"},
        {"Monthly Rent - 1st Year (Rs.)", "en", "Monthly rent (first year)"},  // before "^monthly rent"
        {"Amount / Value covered (Rs.)", "ur", "تلافی کی رقم / مالیت"},       // before "^amount"
        {"Bond Period starts on", "hi", "बॉन्ड अवधि शुरू"},                    // before "starts"
        // A numbered label keeps its number.
        {"Payment 2 - Amount (Rs.)", "en", "Payment 2 - amount"},
        {"Payment 2 - Amount (Rs.)", "te", "2వ చెల్లింపు మొత్తం"},
        {"Payment 12: Amount (Rs.)", "hi", "भुगतान 12 की रकम"},
        {"Payment 3 - Date", "ur", "ادائیگی 3 کی تاریخ"},
        {"Payment 4 - Date", "te", "4వ చెల్లింపు తేదీ"},
        {"Payment Date", "te", "చెల్లించిన తేదీ"},
        {"Date of Agreement", "ur", "Date of Agreement"},
        {"Total amount (Rs.)", "en", "Total amount"},  // "^amount" is anchored
        {"Stamp Duty (Rs.) paid", "en", "Stamp Duty (Rs.) paid"},  // only a trailing suffix goes
    };
    for (const auto& c : cases) EXPECT_EQ(label(c.label, c.lang), c.want) << c.label << " / " << c.lang;
}

}  // namespace
}  // namespace vellumark::summary
