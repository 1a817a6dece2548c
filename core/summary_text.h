// Every fixed word and sentence of the Customer Summary in English, Telugu,
// Hindi and Urdu, and the rules that pick a language, fill values into a
// sentence and translate agreement titles, party roles and field labels.
//
// Names, numbers, amounts and addresses are never translated: the builders put
// them into the translated sentences exactly as typed, in English letters.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vellumark::summary {

// ---------------------------------------------------------------- languages

struct Language {
    std::string code;  // "en", "te", "hi", "ur"
    std::string name;  // as shown in the window's language box
};

// The four summary languages, in the order the window lists them.
extern const std::vector<Language> LANGS;
// Language name -> code (the reverse of LANGS).
extern const std::map<std::string, std::string, std::less<>> LANG_BY_NAME;
// The font a summary in that language is set in.
extern const std::map<std::string, std::string, std::less<>> FONT;
// The languages written right to left.
extern const std::set<std::string, std::less<>> RTL;

// FONT of `code`, "Segoe UI" for a code not in the table.
std::string font_of(std::string_view code);
bool is_rtl(std::string_view code);
// The code of a language name, "en" when the name is not in LANGS.
std::string code_of(std::string_view name);
// The name of a code, the English name when the code is not in LANGS.
std::string name_of(std::string_view code);

// ---------------------------------------------------------------- phrases

// A phrase: language code -> text. Texts may hold placeholders such as {rent}.
using Phrase = std::map<std::string, std::string, std::less<>>;
// Phrases by key.
using PhraseTable = std::map<std::string, Phrase, std::less<>>;

// Headings and sentences of the document and of every builder.
extern const PhraseTable T;
// The rental agreement ("deposit", "maint", "p_maint" and "due_value" also
// serve the leave and license agreement).
extern const PhraseTable RENTAL;
extern const PhraseTable LEAVE;
extern const PhraseTable SALE;
extern const PhraseTable GIFT;
// Choice values of the forms -> the words used inside the sentences.
extern const PhraseTable PURPOSE;   // the rental premises type
extern const PhraseTable WHO_PAYS;  // who bears the sale agreement's stamp duty
// By position in the sale agreement's option lists.
extern const std::vector<Phrase> VENDOR_DEFAULT;
extern const std::vector<Phrase> PURCHASER_DEFAULT;

// Field labels, searched in order: the first rule whose pattern (a regular
// expression, letter case ignored) is found in the label gives the text. A
// text may name {n}, the label's number ("Payment 2 - Amount" -> 2).
struct LabelRule {
    std::string pattern;
    Phrase text;
};
extern const std::vector<LabelRule> LABELS;

// English text -> its "te", "hi" and "ur" translations.
using Translations = std::map<std::string, Phrase, std::less<>>;
extern const Translations TITLES;     // every agreement title
extern const Translations ROLES;      // party roles, keyed in lower case
extern const Translations RELATIONS;  // the donee's relation in the gift deed

// ---------------------------------------------------------------- filling in

// A value put into a phrase: text as given, numbers in their shortest form
// (whole numbers without decimals).
struct Arg {
    std::string text;
    Arg(std::string s) : text(std::move(s)) {}
    Arg(std::string_view s) : text(s) {}
    Arg(const char* s) : text(s) {}
    template <typename N>
        requires(std::is_integral_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>)
    Arg(N n) : text(std::to_string(n)) {}
    Arg(double v);
};
using Args = std::map<std::string, Arg, std::less<>>;

// The phrase's text in `lang`, its English text when that language has no
// entry or an empty one. Every {name} with a value in `values` is replaced by
// it (in one pass: braces inside the values are left alone); other braces stay.
std::string tr(const Phrase& phrase, std::string_view lang, const Args& values = {});
// The phrase `key` of `table`; throws std::out_of_range for an unknown key.
std::string tr(const PhraseTable& table, std::string_view key, std::string_view lang, const Args& values = {});
const Phrase& phrase(const PhraseTable& table, std::string_view key);

// The agreement title in `lang` (the English title when there is no translation).
std::string title(std::string_view english_title, std::string_view lang);
// A party role in `lang`: the word is translated and a trailing number kept
// ("Partner 3" -> "భాగస్వామి 3"); roles not in the table stay in English.
std::string role(std::string_view english_role, std::string_view lang);
// A field label in `lang`, without its "(Rs.)" or "(Rs./month)" suffix; the
// first matching LABELS rule replaces it, in English too, keeping the label's
// number where the rule names {n}.
std::string label(std::string_view english_label, std::string_view lang);

// Every placeholder name of `text` ("{rent} on {day}" -> rent, day).
std::set<std::string> placeholders(std::string_view text);

}  // namespace vellumark::summary
