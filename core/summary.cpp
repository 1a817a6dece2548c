#include "core/summary.h"

#include <algorithm>
#include <array>
#include <regex>

#include "core/date_limits.h"
#include "core/summary_text.h"
#include "core/textutil.h"

namespace vellumark {

namespace summary {

const std::map<std::string, Builder, std::less<>> BUILDERS = {
    {"rental", &detail::rental},
    {"leave_license", &detail::leave_license},
    {"sale", &detail::sale},
    {"gift", &detail::gift},
};

namespace detail {

namespace {

// Choice values of the gift deed's form that change what its summary says.
const std::string HIBA_KIND = "Memorandum of Hiba (Oral Gift)";
const std::string DONOR_RESIDES = "Donor to reside during lifetime";
// The sale agreement's possession choice for possession given at signing.
const std::string DELIVERED_TODAY = "Delivered on this day";

// Labels of the document's own date, which the summary shows in its note at
// the top rather than among the important dates.
constexpr std::array<std::string_view, 5> META_DATES = {"date of agreement", "date of execution", "date",
                                                        "date of bond", "date of pro-note"};

const std::string RUPEE = "₹";

// A month or day count as a whole number the calendar can reach.
long long whole(double n) { return static_cast<long long>(std::clamp(n, -120000.0, 120000.0)); }

std::string or_blank(const std::string& text, const std::string& blank) { return text.empty() ? blank : text; }

std::string dmy_or_blank(const std::optional<Date>& d) { return d ? dmy(*d) : BLANK_DATE; }

// The number in `key`, or `fallback` when it is not a number or not above zero.
double positive_or(const Reader& r, const std::string& key, double fallback) {
    auto n = r.num(key);
    return n && *n > 0 ? *n : fallback;
}

// The number in `key`, or `fallback` when it is not a number.
double number_or(const Reader& r, const std::string& key, double fallback) { return r.num(key).value_or(fallback); }

// A count in a phrase. The English phrases take it with its unit, which agrees
// with it ("1 month", "11 months", "2 months'"); the other languages' phrases
// carry their own unit word and take the number alone.
Arg count_arg(double n, std::string_view unit, std::string_view lang, bool possessive = false) {
    if (lang == "en") return count_text(n, unit, CountForm::Figures, possessive);
    return n;
}

// The period of a tenancy or licence: its start, months, end and due day.
struct Period {
    std::optional<Date> start;
    double months = 11;
    std::optional<Date> end;
    long long day = 10;
};

Period period(const Reader& r, long long default_day) {
    Period p;
    p.start = parse_date(r.v("start"));
    p.months = positive_or(r, "months", 11);
    if (p.start) p.end = tenancy_end_within(*p.start, whole(p.months));
    // A day of the month is a whole number: 10.5 is read as the 10th.
    p.day = whole(positive_or(r, "due_day", static_cast<double>(default_day)));
    if (p.day < 1) p.day = default_day;
    return p;
}

// The entry at the position of `value` in `options`, translated; a value not
// among the options is printed as typed, and an empty one as a blank line.
std::string choice(const std::vector<std::string>& options, const std::vector<Phrase>& phrases,
                   const std::string& value, std::string_view lang) {
    if (value.empty()) return BLANK_NAME;
    auto it = std::find(options.begin(), options.end(), value);
    if (it == options.end()) return value;
    auto index = static_cast<size_t>(it - options.begin());
    return index < phrases.size() ? tr(phrases[index], lang) : value;
}

// The option list of the field `key` in the type's form (empty when there is no such field).
std::vector<std::string> options_of(const SummarySource& type, const std::string& key) {
    for (const auto& g : type.groups)
        for (const auto& f : g.fields)
            if (f.key == key) return f.choices;
    return {};
}

// A phrase of a choice table by the form's value, or the phrase of `fallback`.
std::string choice_phrase(const PhraseTable& table, const std::string& value, const std::string& fallback,
                          std::string_view lang) {
    auto it = table.find(value);
    return tr(it != table.end() ? it->second : phrase(table, fallback), lang);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The key prefixes of a group's parties: every "{p}_name" with a "{p}_sal" beside
// it, except the authorised signatory of a party of the same group
// ("emp_rep_name" beside "emp_name"), who signs for that party and is not one.
std::vector<std::string> party_prefixes(const Group& g) {
    auto has = [&](const std::string& key) {
        return std::any_of(g.fields.begin(), g.fields.end(), [&](const Field& f) { return f.key == key; });
    };
    std::vector<std::string> prefixes;
    for (const auto& f : g.fields)
        if (f.key.ends_with("_name")) {
            std::string prefix = f.key.substr(0, f.key.size() - 5);
            if (has(prefix + "_sal")) prefixes.push_back(prefix);
        }
    std::erase_if(prefixes, [&](const std::string& p) {
        return std::any_of(prefixes.begin(), prefixes.end(),
                           [&](const std::string& q) { return p.size() > q.size() && p.starts_with(q + "_"); });
    });
    return prefixes;
}

// Whether a party group takes part for these values. The third partner's group
// when the deed has two partners, or a second releasor's when there is one, asks
// for its name only under a condition that does not hold: whatever is still typed
// there is not in the document, so the summary leaves the whole group out.
bool in_use(const Group& g, const Values& values) {
    bool any = false;
    for (const auto& prefix : party_prefixes(g))
        for (const auto& f : g.fields)
            if (f.key == prefix + "_name") {
                if (f.required || !f.required_if || f.required_if(values)) return true;
                any = true;
            }
    return !any;
}

// Whether a money field's label says the amount is paid every month ("(Rs./month)").
bool monthly(std::string_view field_label) {
    static const std::regex per_month(R"(\(\s*rs\.?\s*/\s*month\s*\)\s*$)", std::regex::icase);
    return std::regex_search(field_label.begin(), field_label.end(), per_month);
}

}  // namespace

// ---------------------------------------------------------------- readers

std::string Reader::v(const std::string& key) const { return raw_value(values_, key); }

std::string rupees(std::string_view text) {
    auto amount = parse_amount(text);
    if (!amount || *amount == 0) return "";
    return RUPEE + indian_commas(*amount);
}

std::string Reader::rs(const std::string& key) const { return rupees(v(key)); }

std::optional<double> Reader::num(const std::string& key) const { return parse_number(v(key)); }

std::string Reader::date(const std::string& key) const {
    auto d = parse_date(v(key));
    return d ? dmy(*d) : "";
}

std::string Reader::party(const std::string& prefix) const {
    std::string name = v(prefix + "_name");
    if (name.empty()) return BLANK_NAME;
    return trim(v(prefix + "_sal") + " " + upper(name));
}

std::string address(std::string_view text) {
    std::string out;
    for (const auto& line : split_lines(text)) {
        std::string piece = trim(line);
        size_t first = piece.find_first_not_of(',');
        size_t last = piece.find_last_not_of(',');
        piece = first == std::string::npos ? "" : trim(piece.substr(first, last - first + 1));
        if (piece.empty()) continue;
        if (!out.empty()) out += ", ";
        out += piece;
    }
    return out;
}

std::optional<std::string> Reader::property_line() const {
    if (std::string prem = v("prem_addr"); !prem.empty()) {
        std::string line = address(prem);
        if (std::string desc = v("prem_desc"); !desc.empty()) line += " (" + desc + ")";
        return line;
    }
    std::string no = v("prop_no");
    if (no.empty()) return std::nullopt;
    if (std::string floor = v("floor"); !floor.empty()) no += ", " + floor + " Floor";
    std::vector<std::string> pieces = {no};
    if (std::string s = v("locality"); !s.empty()) pieces.push_back(s);
    if (std::string s = v("village"); !s.empty()) pieces.push_back(s);
    if (std::string s = v("mandal"); !s.empty()) pieces.push_back(s + " Mandal");
    if (std::string s = v("district"); !s.empty()) pieces.push_back(s + " District");
    std::string line;
    for (const auto& p : pieces) line += (line.empty() ? "" : ", ") + p;
    if (auto extent = num("extent"); extent && *extent != 0) line += " — " + format_number(*extent) + " Sq. Yards";
    return line;
}

// ---------------------------------------------------------------- builders

Summary base(const SummarySource& type, const Values& values, std::string_view lang) {
    Reader r(values);
    Summary s;
    s.doc = title(type.title, lang);
    s.doc_en = std::string(type.title);
    s.date = r.date("exec_date");
    s.place = r.v("place");
    return s;
}

Summary rental(const SummarySource& type, const Values& values, std::string_view lang) {
    Reader r(values);
    Summary s = base(type, values, lang);
    s.parties = {{role("Landlord", lang), r.party("ll")}, {role("Tenant", lang), r.party("tn")}};

    const std::string per_month = tr(T, "per_month", lang);
    const std::string rent = or_blank(r.rs("rent"), BLANK_AMOUNT);
    const std::string deposit = or_blank(r.rs("deposit"), BLANK_AMOUNT);
    const std::string maint = r.rs("maint");
    s.money.push_back({tr(RENTAL, "rent", lang), rent, per_month});
    s.money.push_back({tr(RENTAL, "deposit", lang), deposit, ""});
    if (!maint.empty()) s.money.push_back({tr(RENTAL, "maint", lang), maint, per_month});

    const Period p = period(r, 10);
    const std::string start = dmy_or_blank(p.start);
    const std::string end = dmy_or_blank(p.end);
    const Args day = {{"day", p.day}, {"ordinal", ordinal(p.day)}};
    s.dates.push_back({tr(RENTAL, "start", lang), start});
    s.dates.push_back({tr(RENTAL, "due", lang), tr(RENTAL, "due_value", lang, day)});
    s.dates.push_back({tr(RENTAL, "end", lang), end});

    s.property = r.property_line();

    s.points.push_back(tr(RENTAL, "p_period", lang, {{"months", count_arg(p.months, "month", lang)}, {"start", start}, {"end", end}}));
    s.points.push_back(
        tr(RENTAL, "p_rent", lang, {{"rent", rent}, {"day", p.day}, {"ordinal", ordinal(p.day)}}));
    if (!maint.empty()) s.points.push_back(tr(RENTAL, "p_maint", lang, {{"maint", maint}}));
    s.points.push_back(tr(RENTAL, "p_deposit", lang, {{"deposit", deposit}}));
    s.points.push_back(tr(RENTAL, "p_increase", lang, {{"increase", number_or(r, "increase", 5)}}));
    s.points.push_back(tr(RENTAL, "p_notice", lang, {{"notice", count_arg(number_or(r, "notice", 2), "month", lang, true)}}));
    s.points.push_back(tr(RENTAL, "p_default", lang, {{"default", count_arg(number_or(r, "default_months", 2), "month", lang)}}));
    s.points.push_back(
        tr(RENTAL, "p_use", lang, {{"purpose", choice_phrase(PURPOSE, r.v("prem_type"), "Residential", lang)}}));
    const std::string painting = r.v("painting") == "No" ? "" : tr(RENTAL, "painting", lang);
    s.points.push_back(tr(RENTAL, "p_vacate", lang, {{"painting", painting}}));
    return s;
}

Summary leave_license(const SummarySource& type, const Values& values, std::string_view lang) {
    Reader r(values);
    Summary s = base(type, values, lang);
    s.parties = {{role("Licensor", lang), r.party("lr")}, {role("Licensee", lang), r.party("le")}};

    const std::string per_month = tr(T, "per_month", lang);
    const std::string fee = or_blank(r.rs("fee"), BLANK_AMOUNT);
    const std::string deposit = or_blank(r.rs("deposit"), BLANK_AMOUNT);
    const std::string maint = r.rs("maint");
    s.money.push_back({tr(LEAVE, "fee", lang), fee, per_month});
    s.money.push_back({tr(RENTAL, "deposit", lang), deposit, ""});
    if (!maint.empty()) s.money.push_back({tr(RENTAL, "maint", lang), maint, per_month});

    const Period p = period(r, 5);
    const std::string start = dmy_or_blank(p.start);
    const std::string end = dmy_or_blank(p.end);
    const Args day = {{"day", p.day}, {"ordinal", ordinal(p.day)}};
    s.dates.push_back({tr(LEAVE, "start", lang), start});
    s.dates.push_back({tr(LEAVE, "due", lang), tr(RENTAL, "due_value", lang, day)});
    s.dates.push_back({tr(LEAVE, "end", lang), end});

    s.property = r.property_line();

    s.points.push_back(tr(LEAVE, "p_not_tenancy", lang));
    s.points.push_back(tr(LEAVE, "p_fee", lang, {{"fee", fee}, {"day", p.day}, {"ordinal", ordinal(p.day)}}));
    if (!maint.empty()) s.points.push_back(tr(RENTAL, "p_maint", lang, {{"maint", maint}}));
    if (auto lockin = r.num("lockin"); lockin && *lockin > 0)
        s.points.push_back(tr(LEAVE, "p_lockin", lang, {{"lockin", count_arg(*lockin, "month", lang)}}));
    s.points.push_back(tr(LEAVE, "p_overstay", lang));
    return s;
}

Summary sale(const SummarySource& type, const Values& values, std::string_view lang) {
    Reader r(values);
    Summary s = base(type, values, lang);
    s.parties = {{role("Vendor", lang), r.party("vd")}, {role("Purchaser", lang), r.party("pu")}};

    // The balance is shown only when it makes sense: an advance above the
    // price (which the form's check refuses) gives a blank, never a negative sum.
    const auto price = parse_amount(r.v("price"));
    const auto advance = parse_amount(r.v("advance"));
    std::string balance = BLANK_AMOUNT;
    if (price && *price != 0 && advance && *advance <= *price) balance = RUPEE + indian_commas(*price - *advance);

    s.money.push_back({tr(SALE, "price", lang), or_blank(r.rs("price"), BLANK_AMOUNT), ""});
    s.money.push_back({tr(SALE, "advance", lang), or_blank(r.rs("advance"), BLANK_AMOUNT), ""});
    s.money.push_back({tr(SALE, "balance", lang), balance, ""});

    std::string bal_date = BLANK_DATE;
    if (auto exec = parse_date(r.v("exec_date")))
        if (auto due = add_months_within(*exec, whole(number_or(r, "bal_months", 3)))) bal_date = dmy(*due);
    s.dates.push_back({tr(T, "date_of_doc", lang), or_blank(s.date, BLANK_DATE)});
    s.dates.push_back({tr(SALE, "bal_date", lang), bal_date});

    s.property = r.property_line();

    s.points.push_back(tr(SALE, "p_agreement", lang));
    s.points.push_back(tr(SALE, "p_balance", lang, {{"balance", balance}, {"bal_date", bal_date}}));
    s.points.push_back(tr(SALE, "p_clear", lang));
    s.points.push_back(
        tr(SALE, r.v("possession") == DELIVERED_TODAY ? "p_possession_now" : "p_possession_later", lang));
    s.points.push_back(tr(SALE, "p_seller_backs_out", lang,
                          {{"vendor_default", choice(options_of(type, "vendor_default"), VENDOR_DEFAULT,
                                                     r.v("vendor_default"), lang)}}));
    s.points.push_back(tr(SALE, "p_buyer_fails", lang,
                          {{"purchaser_default", choice(options_of(type, "purchaser_default"), PURCHASER_DEFAULT,
                                                        r.v("purchaser_default"), lang)}}));
    s.points.push_back(
        tr(SALE, "p_expenses", lang, {{"who", choice_phrase(WHO_PAYS, r.v("expenses_by"), "PURCHASER", lang)}}));
    return s;
}

Summary gift(const SummarySource& type, const Values& values, std::string_view lang) {
    Reader r(values);
    Summary s = base(type, values, lang);
    s.parties = {{role("Donor", lang), r.party("dr")}, {role("Donee", lang), r.party("de")}};

    if (std::string value = r.rs("market_value"); !value.empty())
        s.money.push_back({tr(GIFT, "market_value", lang), value, ""});

    std::string relation = or_blank(r.v("relation"), "Son");
    if (lang != "en") {
        if (auto it = RELATIONS.find(relation); it != RELATIONS.end())
            if (auto t = it->second.find(lang); t != it->second.end() && !t->second.empty()) relation = t->second;
    }

    s.dates.push_back({tr(T, "date_of_doc", lang), or_blank(s.date, BLANK_DATE)});
    s.property = r.property_line();

    if (r.v("kind") == HIBA_KIND) {
        const std::string hiba_date = or_blank(r.date("hiba_date"), BLANK_DATE);
        s.dates.push_back({"Hiba", hiba_date});
        s.points.push_back(tr(GIFT, "p_hiba", lang, {{"hiba_date", hiba_date}}));
    } else {
        s.points.push_back(tr(GIFT, "p_free", lang, {{"relation", relation}}));
        s.points.push_back(tr(GIFT, "p_accept", lang));
        s.points.push_back(tr(GIFT, r.v("possession") == DONOR_RESIDES ? "p_reside" : "p_possession", lang));
    }
    s.points.push_back(tr(GIFT, "p_final", lang));
    s.points.push_back(tr(GIFT, "p_mutation", lang));
    return s;
}

Summary generic(const SummarySource& type, const Values& values, std::string_view lang) {
    constexpr size_t MAX_MONEY = 6;
    constexpr size_t MAX_DATES = 4;
    Reader r(values);
    Summary s = base(type, values, lang);

    // The English role of a group's party: its title up to the first parenthesis
    // ("Partner 3 (only if 3 or more partners)" -> "Partner 3"), unless the type
    // names it otherwise for these values.
    auto english_role = [&](const Group& g) {
        std::string named = type.party_role ? type.party_role(g.title, values) : "";
        return named.empty() ? trim(g.title.substr(0, g.title.find('('))) : named;
    };

    // Parties: every named person of the form, its role taken from its group's title.
    for (const auto& g : type.groups) {
        if (!in_use(g, values)) continue;
        const std::string group_role = english_role(g);
        for (const auto& prefix : party_prefixes(g)) {
            if (r.v(prefix + "_name").empty()) continue;
            // A party that may be an individual or a firm ("Party is a" with "Individual" among its
            // choices) is named as a firm, "M/s. NAME", whatever salutation its signatory has.
            auto constitution = std::find_if(g.fields.begin(), g.fields.end(), [&](const Field& other) {
                return other.key == prefix + "_const" &&
                       std::find(other.choices.begin(), other.choices.end(), "Individual") != other.choices.end();
            });
            std::string kind = constitution == g.fields.end() ? "" : r.v(prefix + "_const");
            bool firm = !kind.empty() && kind != "Individual";
            s.parties.push_back(
                {role(group_role, lang), firm ? "M/s. " + upper(r.v(prefix + "_name")) : r.party(prefix)});
        }
    }

    // Money and dates, in form order.
    for (const auto& g : type.groups) {
        if (!in_use(g, values)) continue;
        // The amounts of one of several numbered parties (each partner's capital) say whose they are.
        const std::string group_role = english_role(g);
        const bool numbered = !party_prefixes(g).empty() && !group_role.empty() && is_digit(group_role.back());
        auto item_label = [&](const Field& f) {
            std::string text = label(f.label, lang);
            if (numbered && std::none_of(f.label.begin(), f.label.end(), is_digit))
                text += " (" + role(group_role, lang) + ")";
            return text;
        };
        for (const auto& f : g.fields) {
            std::string value = r.v(f.key);
            if (f.kind == Kind::Money && is_complete(f, value)) {
                std::string amount = rupees(value);
                if (!amount.empty()) {
                    if (s.money.size() < MAX_MONEY)
                        s.money.push_back({item_label(f), amount, monthly(f.label) ? tr(T, "per_month", lang) : ""});
                    continue;
                }
            }
            if (f.kind == Kind::Date && is_complete(f, value) && s.dates.size() < MAX_DATES) {
                std::string l = lower(trim(f.label));
                if (std::find(META_DATES.begin(), META_DATES.end(), l) != META_DATES.end()) continue;
                auto d = parse_date(value);
                s.dates.push_back({item_label(f), dmy(*d)});
            }
        }
    }

    s.property = r.property_line();
    s.points.push_back(tr(T, "generic_point", lang, {{"doc", s.doc}}));
    return s;
}

}  // namespace detail
}  // namespace summary

Summary build_summary(const SummarySource& type, const Values& values, std::string_view lang) {
    auto it = summary::BUILDERS.find(type.key);
    summary::Builder builder = it != summary::BUILDERS.end() ? it->second : &summary::detail::generic;
    return builder(type, values, lang);
}

}  // namespace vellumark
