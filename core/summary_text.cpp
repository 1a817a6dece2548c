#include "core/summary_text.h"

#include <regex>
#include <stdexcept>

#include "core/textutil.h"

namespace vellumark::summary {

namespace {

Phrase four(const char* en, const char* te, const char* hi, const char* ur) {
    return {{"en", en}, {"te", te}, {"hi", hi}, {"ur", ur}};
}

Phrase three(const char* te, const char* hi, const char* ur) { return {{"te", te}, {"hi", hi}, {"ur", ur}}; }

}  // namespace

// ================================================================ languages

const std::vector<Language> LANGS = {
    {"en", "English"},
    {"te", "తెలుగు (Telugu)"},
    {"hi", "हिन्दी (Hindi)"},
    {"ur", "اردو (Urdu)"},
};

const std::map<std::string, std::string, std::less<>> LANG_BY_NAME = [] {
    std::map<std::string, std::string, std::less<>> m;
    for (const auto& l : LANGS) m.emplace(l.name, l.code);
    return m;
}();

// Word picks a fallback font for the Indic scripts; these are the fonts of a
// standard Windows installation that cover each script.
const std::map<std::string, std::string, std::less<>> FONT = {
    {"en", "Segoe UI"},
    {"te", "Nirmala UI"},
    {"hi", "Nirmala UI"},
    {"ur", "Segoe UI"},
};

const std::set<std::string, std::less<>> RTL = {"ur"};

std::string font_of(std::string_view code) {
    auto it = FONT.find(code);
    return it == FONT.end() ? "Segoe UI" : it->second;
}

bool is_rtl(std::string_view code) { return RTL.contains(code); }

std::string code_of(std::string_view name) {
    auto it = LANG_BY_NAME.find(name);
    return it == LANG_BY_NAME.end() ? "en" : it->second;
}

std::string name_of(std::string_view code) {
    for (const auto& l : LANGS)
        if (l.code == code) return l.name;
    return LANGS.front().name;
}

// ================================================================ phrase tables

const PhraseTable T = {
    {"summary_title", four("Agreement Summary",
                           "ఒప్పంద సారాంశం",
                           "अनुबंध सारांश",
                           "معاہدے کا خلاصہ")},
    {"for_understanding",
     four("This is a simple summary to help you understand your document. The signed {doc} is the legal document.",
          "మీ పత్రాన్ని సులభంగా అర్థం చేసుకోవడానికి ఇది ఒక చిన్న సారాంశం. సంతకం చేసిన {doc} మాత్రమే చట్టపరంగా "
          "చెల్లుబాటు అయ్యే పత్రం.",
          "यह एक सरल सारांश है, ताकि आप अपना दस्तावेज़ आसानी से समझ सकें। हस्ताक्षरित {doc} ही असली कानूनी "
          "दस्तावेज़ है।",
          "یہ ایک سادہ خلاصہ ہے تاکہ آپ اپنی دستاویز آسانی سے سمجھ سکیں۔ دستخط شدہ {doc} ہی اصل قانونی دستاویز "
          "ہے۔")},
    {"who", four("Who is involved",
                 "సంబంధిత వ్యక్తులు",
                 "कौन-कौन शामिल हैं",
                 "کون کون شامل ہیں")},
    {"money", four("Money",
                   "డబ్బు వివరాలు",
                   "रकम का ब्योरा",
                   "رقم کی تفصیل")},
    {"dates", four("Important dates",
                   "ముఖ్యమైన తేదీలు",
                   "ज़रूरी तारीखें",
                   "اہم تاریخیں")},
    {"property", four("Property",
                      "ఆస్తి వివరాలు",
                      "संपत्ति का ब्योरा",
                      "جائیداد کی تفصیل")},
    {"what_means", four("What this means for you",
                        "మీరు తెలుసుకోవలసిన ముఖ్య విషయాలు",
                        "इसका आपके लिए क्या मतलब है",
                        "اس کا آپ کے لیے کیا مطلب ہے")},
    {"check",
     four("Before signing, please check that every name, amount and date above is correct. If anything is wrong, "
          "tell us — we will correct it before printing.",
          "సంతకం చేసే ముందు, పైన ఉన్న ప్రతి పేరు, మొత్తం, తేదీ సరిగ్గా ఉన్నాయో లేదో దయచేసి చూసుకోండి. ఏదైనా తప్పు "
          "ఉంటే మాకు చెప్పండి — ప్రింట్ చేసే ముందే సరిచేస్తాం.",
          "हस्ताक्षर करने से पहले कृपया देख लें कि ऊपर लिखा हर नाम, रकम और तारीख सही है। कुछ भी गलत हो तो हमें "
          "बताइए — प्रिंट करने से पहले हम उसे ठीक कर देंगे।",
          "دستخط کرنے سے پہلے براہِ کرم دیکھ لیں کہ اوپر لکھا ہر نام، رقم اور تاریخ درست ہے۔ اگر کچھ غلط ہو تو ہمیں "
          "بتائیں — ہم پرنٹ کرنے سے پہلے اسے درست کر دیں گے۔")},
    {"prepared_by", four("Prepared by",
                         "తయారు చేసినవారు",
                         "तैयारकर्ता",
                         "تیار کنندہ")},
    {"date_of_doc", four("Date of document",
                         "పత్రం తేదీ",
                         "दस्तावेज़ की तारीख",
                         "دستاویز کی تاریخ")},
    {"place", four("Place",
                   "స్థలం",
                   "स्थान",
                   "مقام")},
    {"per_month", four("per month",
                       "నెలకు",
                       "प्रति माह",
                       "ماہانہ")},
    {"generic_point",
     four("Read the full {doc} before signing. Ask us to explain any clause you do not understand.",
          "సంతకం చేసే ముందు ఈ {doc} మొదటి నుండి చివరి వరకు జాగ్రత్తగా చదవండి. అర్థం కాని నిబంధన ఏదైనా ఉంటే "
          "మమ్మల్ని అడగండి — వివరంగా చెబుతాం.",
          "हस्ताक्षर करने से पहले {doc} को शुरू से आखिर तक ध्यान से पढ़ें। जो भी शर्त समझ में न आए, हमसे पूछें — "
          "हम समझा देंगे।",
          "دستخط کرنے سے پہلے {doc} کو شروع سے آخر تک غور سے پڑھیں۔ جو شرط سمجھ میں نہ آئے، ہم سے پوچھیں — ہم "
          "سمجھا دیں گے۔")},
};

const PhraseTable RENTAL = {
    {"rent", four("Monthly rent",
                  "నెల అద్దె",
                  "मासिक किराया",
                  "ماہانہ کرایہ")},
    {"deposit", four("Security deposit (refundable)",
                     "సెక్యూరిటీ డిపాజిట్ (తిరిగి ఇస్తారు)",
                     "सिक्योरिटी डिपॉज़िट (वापस मिलेगा)",
                     "سیکیورٹی ڈپازٹ (واپس ملے گا)")},
    {"maint", four("Maintenance",
                   "మెయింటెనెన్స్",
                   "मेंटेनेंस",
                   "مینٹیننس")},
    {"start", four("Tenancy starts",
                   "అద్దె ప్రారంభం",
                   "किरायेदारी शुरू",
                   "کرایہ داری کا آغاز")},
    {"end", four("Tenancy ends",
                 "అద్దె గడువు ముగింపు",
                 "किरायेदारी समाप्त",
                 "کرایہ داری کا اختتام")},
    {"due", four("Rent due every month by",
                 "ప్రతి నెలా అద్దె చెల్లించవలసిన గడువు",
                 "हर महीने किराया इस तारीख तक",
                 "ہر مہینے کرایہ اس تاریخ تک")},
    {"due_value", four("{ordinal} of the month",
                       "నెలలో {day}వ తేదీ",
                       "महीने की {day} तारीख",
                       "مہینے کی {day} تاریخ")},
    {"p_rent",
     four("The tenant pays {rent} every month, on or before the {ordinal} of the month. Electricity and water bills "
          "are paid separately by the tenant.",
          "అద్దెదారు ప్రతి నెలా {day}వ తేదీ లోగా {rent} అద్దె చెల్లించాలి. కరెంటు, నీటి బిల్లులు అద్దెదారే విడిగా "
          "చెల్లించాలి.",
          "किरायेदार हर महीने की {day} तारीख तक {rent} किराया देगा। बिजली और पानी के बिल किरायेदार अलग से भरेगा।",
          "کرایہ دار ہر مہینے کی {day} تاریخ تک {rent} کرایہ ادا کرے گا۔ بجلی اور پانی کے بل کرایہ دار الگ سے ادا "
          "کرے گا۔")},
    {"p_maint", four("In addition, {maint} per month is paid for maintenance.",
                     "దీనికి అదనంగా, మెయింటెనెన్స్ కోసం నెలకు {maint} చెల్లించాలి.",
                     "इसके अलावा, मेंटेनेंस के लिए हर महीने {maint} दिए जाएँगे।",
                     "اس کے علاوہ مینٹیننس کے لیے ہر مہینے {maint} ادا کیے جائیں گے۔")},
    {"p_deposit",
     four("The deposit of {deposit} is returned when the tenant vacates, after deducting any unpaid rent, bills or "
          "damage. No interest is paid on it.",
          "అద్దెదారు ఖాళీ చేసేటప్పుడు, బకాయి అద్దె, బిల్లులు లేదా ఏదైనా నష్టం ఉంటే వాటిని మినహాయించి, {deposit} "
          "డిపాజిట్‌ను తిరిగి ఇస్తారు. ఈ డిపాజిట్‌పై వడ్డీ ఉండదు.",
          "किरायेदार के जगह खाली करने पर, बकाया किराया, बिल या किसी नुकसान की रकम काटकर {deposit} का डिपॉज़िट "
          "लौटा दिया जाएगा। इस पर कोई ब्याज नहीं मिलेगा।",
          "کرایہ دار کے جگہ خالی کرنے پر، بقایا کرایہ، بل یا کسی نقصان کی رقم کاٹ کر {deposit} کا ڈپازٹ واپس کر "
          "دیا جائے گا۔ اس پر کوئی سود نہیں ملے گا۔")},
    {"p_period",
     four("The tenancy is for {months}, from {start} to {end}. It can be renewed if both agree.",
          "అద్దె గడువు {months} నెలలు — {start} నుండి {end} వరకు. ఇద్దరూ ఒప్పుకుంటే ఒప్పందాన్ని మళ్ళీ "
          "పొడిగించుకోవచ్చు.",
          "किरायेदारी {months} महीने की है — {start} से {end} तक। दोनों की सहमति से इसे आगे बढ़ाया जा सकता है।",
          "کرایہ داری {months} مہینے کی ہے — {start} سے {end} تک۔ دونوں کی رضامندی سے اسے آگے بڑھایا جا سکتا ہے۔")},
    {"p_increase", four("If the agreement is renewed, the rent goes up by {increase}%.",
                        "ఒప్పందాన్ని పొడిగిస్తే, అద్దె {increase}% పెరుగుతుంది.",
                        "अनुबंध आगे बढ़ाने पर किराया {increase}% बढ़ जाएगा।",
                        "معاہدہ آگے بڑھانے پر کرایہ {increase}% بڑھ جائے گا۔")},
    {"p_notice",
     four("To end the tenancy early, either side must give {notice} notice in writing.",
          "గడువు కంటే ముందే అద్దెను ముగించాలంటే, ఎవరైనా సరే {notice} నెల(లు) ముందుగా రాతపూర్వకంగా నోటీసు "
          "ఇవ్వాలి.",
          "किरायेदारी समय से पहले खत्म करने के लिए किसी भी पक्ष को {notice} महीने पहले लिखित नोटिस देना होगा।",
          "کرایہ داری وقت سے پہلے ختم کرنے کے لیے کسی بھی فریق کو {notice} مہینے پہلے تحریری نوٹس دینا ہوگا۔")},
    {"p_default",
     four("If rent is not paid for {default} in a row, the owner can end the tenancy.",
          "వరుసగా {default} నెలలు అద్దె చెల్లించకపోతే, యజమాని అద్దెను రద్దు చేయవచ్చు.",
          "लगातार {default} महीने किराया न मिलने पर मालिक किरायेदारी खत्म कर सकता है।",
          "اگر لگاتار {default} مہینے کرایہ ادا نہ ہو تو مالک کرایہ داری ختم کر سکتا ہے۔")},
    {"p_use",
     four("The premises can be used only for {purpose} purpose and cannot be sub-let to anyone else.",
          "ఈ స్థలాన్ని {purpose} అవసరాలకు మాత్రమే వాడాలి. దీన్ని వేరే ఎవరికీ ఉప-అద్దెకు ఇవ్వకూడదు.",
          "यह जगह केवल {purpose} उपयोग के लिए है। इसे किसी और को आगे किराये पर (सब-लेट) नहीं दिया जा सकता।",
          "یہ جگہ صرف {purpose} استعمال کے لیے ہے۔ اسے آگے کسی اور کو کرایے پر (سب لیٹ) نہیں دیا جا سکتا۔")},
    {"p_vacate",
     four("When leaving, the tenant hands back the premises in the same condition (normal wear and tear "
          "allowed){painting}.",
          "ఖాళీ చేసేటప్పుడు, అద్దెదారు స్థలాన్ని తీసుకున్నప్పటి స్థితిలోనే (సాధారణ వాడకంతో వచ్చే అరుగుదల తప్ప) "
          "తిరిగి అప్పగించాలి{painting}.",
          "जगह खाली करते समय किरायेदार उसे उसी हालत में लौटाएगा (सामान्य टूट-फूट को छोड़कर){painting}।",
          "جگہ خالی کرتے وقت کرایہ دار اسے اسی حالت میں واپس کرے گا (معمولی ٹوٹ پھوٹ کے سوا){painting}۔")},
    {"painting", four(", and pays for painting",
                      ", పెయింటింగ్ ఖర్చు కూడా భరించాలి",
                      " और पेंटिंग का खर्च भी देगा",
                      "، اور پینٹنگ کا خرچ بھی دے گا")},
};

const PhraseTable LEAVE = {
    {"fee", four("Monthly licence fee",
                 "నెలవారీ లైసెన్స్ ఫీజు",
                 "मासिक लाइसेंस फ़ीस",
                 "ماہانہ لائسنس فیس")},
    {"start", four("Licence starts",
                   "లైసెన్స్ ప్రారంభం",
                   "लाइसेंस शुरू",
                   "لائسنس کا آغاز")},
    {"end", four("Licence ends",
                 "లైసెన్స్ ముగింపు",
                 "लाइसेंस समाप्त",
                 "لائسنس کا اختتام")},
    {"due", four("Fee due every month by",
                 "ప్రతి నెలా ఫీజు చెల్లించవలసిన గడువు",
                 "हर महीने फ़ीस इस तारीख तक",
                 "ہر مہینے فیس اس تاریخ تک")},
    {"p_fee",
     four("The licensee pays a licence fee of {fee} every month, on or before the {ordinal}. Electricity and water "
          "bills are paid separately.",
          "లైసెన్సీ ప్రతి నెలా {day}వ తేదీ లోగా {fee} లైసెన్స్ ఫీజు చెల్లించాలి. కరెంటు, నీటి బిల్లులు విడిగా "
          "చెల్లించాలి.",
          "लाइसेंसधारी हर महीने की {day} तारीख तक {fee} लाइसेंस फ़ीस देगा। बिजली और पानी के बिल अलग से भरने "
          "होंगे।",
          "لائسنس یافتہ ہر مہینے کی {day} تاریخ تک {fee} لائسنس فیس ادا کرے گا۔ بجلی اور پانی کے بل الگ سے ادا کرنے "
          "ہوں گے۔")},
    {"p_not_tenancy",
     four("This is only permission to use the premises. It does not make the licensee a tenant and gives no "
          "ownership right.",
          "ఇది స్థలాన్ని వాడుకోవడానికి ఇచ్చిన అనుమతి మాత్రమే. దీని వల్ల లైసెన్సీకి అద్దెదారు హోదా గానీ, ఆస్తిపై "
          "యాజమాన్య హక్కు గానీ రావు.",
          "यह केवल जगह इस्तेमाल करने की अनुमति है। इससे लाइसेंसधारी किरायेदार नहीं बनता और उसे कोई मालिकाना हक "
          "नहीं मिलता।",
          "یہ صرف جگہ استعمال کرنے کی اجازت ہے۔ اس سے لائسنس یافتہ کرایہ دار نہیں بنتا اور اسے کوئی مالکانہ حق "
          "نہیں ملتا۔")},
    {"p_lockin",
     four("Lock-in: for the first {lockin} neither side can end the licence (except for breach).",
          "లాక్-ఇన్: మొదటి {lockin} నెలల వరకు ఇద్దరిలో ఎవరూ లైసెన్స్‌ను రద్దు చేయకూడదు (ఒప్పంద ఉల్లంఘన జరిగితే "
          "తప్ప).",
          "लॉक-इन: पहले {lockin} महीनों तक कोई भी पक्ष लाइसेंस खत्म नहीं कर सकता (शर्तें तोड़ने की स्थिति को "
          "छोड़कर)।",
          "لاک اِن: پہلے {lockin} مہینوں تک کوئی بھی فریق لائسنس ختم نہیں کر سکتا (شرائط کی خلاف ورزی کے سوا)۔")},
    {"p_overstay",
     four("If the premises are not vacated when the licence ends, double the monthly fee is payable for the extra "
          "period.",
          "లైసెన్స్ గడువు ముగిసినా స్థలాన్ని ఖాళీ చేయకపోతే, అదనంగా ఉన్న కాలానికి నెల ఫీజుకు రెట్టింపు "
          "చెల్లించాలి.",
          "अगर लाइसेंस खत्म होने के बाद भी जगह खाली न की जाए, तो ज़्यादा रुके समय के लिए मासिक फ़ीस की दोगुनी "
          "रकम देनी होगी।",
          "اگر لائسنس ختم ہونے کے بعد بھی جگہ خالی نہ کی جائے تو زائد مدت کے لیے ماہانہ فیس کی دوگنی رقم ادا کرنی "
          "ہوگی۔")},
};

const PhraseTable SALE = {
    {"price", four("Total sale price",
                   "మొత్తం అమ్మకం ధర",
                   "कुल बिक्री कीमत",
                   "کل قیمتِ فروخت")},
    {"advance", four("Advance paid",
                     "చెల్లించిన అడ్వాన్స్",
                     "दिया गया एडवांस",
                     "ادا شدہ ایڈوانس")},
    {"balance", four("Balance to be paid",
                     "చెల్లించవలసిన మిగతా మొత్తం",
                     "बाकी रकम",
                     "باقی رقم")},
    {"bal_date", four("Balance to be paid by",
                      "మిగతా మొత్తం చెల్లించవలసిన గడువు",
                      "बाकी रकम चुकाने की अंतिम तारीख",
                      "باقی رقم کی ادائیگی کی آخری تاریخ")},
    {"p_agreement",
     four("This is an agreement to sell. The property becomes the buyer's only when the Sale Deed is registered at "
          "the Sub-Registrar office.",
          "ఇది అమ్మకానికి చేసుకున్న ఒప్పందం మాత్రమే. సబ్-రిజిస్ట్రార్ కార్యాలయంలో సేల్ డీడ్ రిజిస్టర్ అయినప్పుడే "
          "ఆస్తి కొనుగోలుదారుకు చెందుతుంది.",
          "यह केवल बेचने का अनुबंध है। सब-रजिस्ट्रार दफ़्तर में सेल डीड की रजिस्ट्री होने पर ही संपत्ति खरीदार "
          "की होगी।",
          "یہ صرف فروخت کا معاہدہ ہے۔ سب رجسٹرار آفس میں سیل ڈیڈ رجسٹر ہونے کے بعد ہی جائیداد خریدار کی ہوگی۔")},
    {"p_balance",
     four("The buyer must pay the balance of {balance} on or before {bal_date}, when the Sale Deed is registered. "
          "This date is important.",
          "కొనుగోలుదారు మిగతా మొత్తం {balance}, సేల్ డీడ్ రిజిస్ట్రేషన్ సమయంలో {bal_date} లోగా చెల్లించాలి. ఈ "
          "తేదీ చాలా ముఖ్యం.",
          "खरीदार को बाकी रकम {balance} सेल डीड की रजिस्ट्री के समय, {bal_date} तक चुकानी होगी। यह तारीख बहुत "
          "ज़रूरी है।",
          "خریدار کو باقی رقم {balance} سیل ڈیڈ کی رجسٹری کے وقت، {bal_date} تک ادا کرنی ہوگی۔ یہ تاریخ بہت اہم "
          "ہے۔")},
    {"p_clear",
     four("The seller confirms the property has no loans, cases or other claims, and will clear all taxes and dues "
          "up to the registration.",
          "ఆస్తిపై ఎలాంటి అప్పులు, కేసులు, ఇతర తగాదాలు లేవని అమ్మకందారు హామీ ఇస్తున్నారు. రిజిస్ట్రేషన్ వరకు ఉన్న "
          "పన్నులు, బకాయిలు అన్నీ వారే చెల్లిస్తారు.",
          "विक्रेता भरोसा देता है कि संपत्ति पर कोई कर्ज़, मुकदमा या कोई और दावा नहीं है, और रजिस्ट्री तक के सारे "
          "टैक्स और बकाया वही चुकाएगा।",
          "فروخت کنندہ یقین دلاتا ہے کہ جائیداد پر کوئی قرض، مقدمہ یا کوئی اور دعویٰ نہیں ہے، اور رجسٹری تک کے تمام "
          "ٹیکس اور واجبات وہی ادا کرے گا۔")},
    {"p_seller_backs_out", four("If the seller backs out, the seller must {vendor_default}.",
                                "అమ్మకందారు ఒప్పందం నుండి వెనక్కి తగ్గితే, వారు {vendor_default}.",
                                "अगर विक्रेता सौदे से पीछे हटता है, तो उसे {vendor_default}।",
                                "اگر فروخت کنندہ سودے سے پیچھے ہٹے تو اسے {vendor_default}۔")},
    {"p_buyer_fails",
     four("If the buyer does not pay the balance in time, the seller can {purchaser_default}.",
          "కొనుగోలుదారు గడువులోగా మిగతా మొత్తం చెల్లించకపోతే, అమ్మకందారు {purchaser_default}.",
          "अगर खरीदार समय पर बाकी रकम नहीं चुकाता, तो विक्रेता {purchaser_default}।",
          "اگر خریدار وقت پر باقی رقم ادا نہ کرے تو فروخت کنندہ {purchaser_default}۔")},
    {"p_possession_now", four("The seller has handed over possession of the property today.",
                              "అమ్మకందారు ఈ రోజే ఆస్తి స్వాధీనాన్ని కొనుగోలుదారుకు అప్పగించారు.",
                              "विक्रेता ने आज ही संपत्ति का कब्ज़ा खरीदार को सौंप दिया है।",
                              "فروخت کنندہ نے آج ہی جائیداد کا قبضہ خریدار کو دے دیا ہے۔")},
    {"p_possession_later", four("Possession of the property is handed over when the Sale Deed is registered.",
                                "సేల్ డీడ్ రిజిస్టర్ అయినప్పుడు ఆస్తి స్వాధీనం అప్పగిస్తారు.",
                                "सेल डीड की रजिस्ट्री के समय संपत्ति का कब्ज़ा सौंपा जाएगा।",
                                "جائیداد کا قبضہ سیل ڈیڈ کی رجسٹری کے وقت دیا جائے گا۔")},
    {"p_expenses", four("Stamp duty and registration charges are paid by {who}.",
                        "స్టాంప్ డ్యూటీ, రిజిస్ట్రేషన్ ఖర్చులను {who} భరిస్తారు.",
                        "स्टांप ड्यूटी और रजिस्ट्री का खर्च {who} उठाएँगे।",
                        "اسٹامپ ڈیوٹی اور رجسٹری کا خرچ {who} اٹھائیں گے۔")},
};

const PhraseTable GIFT = {
    {"market_value", four("Market value (for stamp duty)",
                          "మార్కెట్ విలువ (స్టాంప్ డ్యూటీ కోసం)",
                          "बाज़ार मूल्य (स्टांप ड्यूटी के लिए)",
                          "بازاری قیمت (اسٹامپ ڈیوٹی کے لیے)")},
    {"p_free",
     four("The donor gives this property to the donee ({relation}) out of love and affection. No money is paid for "
          "it.",
          "దాత ఈ ఆస్తిని ప్రేమాభిమానాలతో గ్రహీతకు ({relation}) ఇస్తున్నారు. దీనికి ఎలాంటి డబ్బు తీసుకోవడం లేదు.",
          "दानकर्ता यह संपत्ति प्रेम और स्नेह से दान पाने वाले ({relation}) को दे रहे हैं। इसके बदले कोई पैसा "
          "नहीं लिया गया है।",
          "ہبہ کرنے والا یہ جائیداد محبت اور شفقت سے ہبہ پانے والے ({relation}) کو دے رہا ہے۔ اس کے بدلے کوئی رقم "
          "نہیں لی گئی ہے۔")},
    {"p_final",
     four("Once registered, the gift is final and cannot be taken back. The donee becomes the full owner.",
          "రిజిస్ట్రేషన్ అయిన తర్వాత ఈ దానం ఖాయమవుతుంది, దాన్ని వెనక్కి తీసుకోలేరు. గ్రహీత ఆస్తికి పూర్తి యజమాని "
          "అవుతారు.",
          "रजिस्ट्री के बाद यह दान पक्का हो जाता है और वापस नहीं लिया जा सकता। दान पाने वाला संपत्ति का पूरा "
          "मालिक बन जाता है।",
          "رجسٹری کے بعد یہ ہبہ پکا ہو جاتا ہے اور واپس نہیں لیا جا سکتا۔ ہبہ پانے والا جائیداد کا پورا مالک بن "
          "جاتا ہے۔")},
    {"p_accept",
     four("The donee accepts the gift by signing the deed. Without this acceptance the gift is not complete.",
          "గ్రహీత దస్తావేజుపై సంతకం చేసి ఈ దానాన్ని స్వీకరిస్తారు. ఈ అంగీకారం లేకుండా దానం పూర్తి కాదు.",
          "दान पाने वाला दस्तावेज़ पर हस्ताक्षर करके दान स्वीकार करता है। इस स्वीकृति के बिना दान पूरा नहीं "
          "होता।",
          "ہبہ پانے والا دستاویز پر دستخط کر کے ہبہ قبول کرتا ہے۔ اس قبولیت کے بغیر ہبہ مکمل نہیں ہوتا۔")},
    {"p_reside",
     four("The donor may continue to live in the property for life; full possession passes to the donee after "
          "that.",
          "దాత తమ జీవితకాలం అంతా ఈ ఆస్తిలో నివసించవచ్చు; ఆ తర్వాత పూర్తి స్వాధీనం గ్రహీతకు వస్తుంది.",
          "दानकर्ता जीवन भर इस संपत्ति में रह सकते हैं; उसके बाद पूरा कब्ज़ा दान पाने वाले को मिलेगा।",
          "ہبہ کرنے والا زندگی بھر اس جائیداد میں رہ سکتا ہے؛ اس کے بعد پورا قبضہ ہبہ پانے والے کو ملے گا۔")},
    {"p_possession", four("Possession of the property is handed over to the donee today.",
                          "ఆస్తి స్వాధీనాన్ని ఈ రోజే గ్రహీతకు అప్పగిస్తున్నారు.",
                          "संपत्ति का कब्ज़ा आज ही दान पाने वाले को सौंपा जा रहा है।",
                          "جائیداد کا قبضہ آج ہی ہبہ پانے والے کو دیا جا رہا ہے۔")},
    {"p_hiba",
     four("This memorandum records an oral gift (Hiba) already made on {hiba_date}, accepted by the donee, with "
          "possession given, as per Muslim Personal Law.",
          "ముస్లిం పర్సనల్ లా ప్రకారం {hiba_date}న ఇప్పటికే నోటి మాటగా జరిగిన దానాన్ని (హిబా) ఈ మెమోరాండం నమోదు "
          "చేస్తుంది. ఆ దానాన్ని గ్రహీత అంగీకరించారు, స్వాధీనం కూడా ఇచ్చేశారు.",
          "यह मेमोरेंडम मुस्लिम पर्सनल लॉ के अनुसार {hiba_date} को पहले ही हो चुके मौखिक दान (हिबा) को दर्ज करता "
          "है, जिसे दान पाने वाले ने स्वीकार किया है और जिसका कब्ज़ा दे दिया गया है।",
          "یہ یادداشت مسلم پرسنل لا کے مطابق {hiba_date} کو پہلے ہی کیے جا چکے زبانی ہبہ کو درج کرتی ہے، جسے ہبہ "
          "پانے والے نے قبول کیا اور جس کا قبضہ دے دیا گیا ہے۔")},
    {"p_mutation",
     four("The donee can now get the property records, tax and electricity connection changed to their name.",
          "ఇకపై గ్రహీత ఆస్తి రికార్డులు, పన్ను, కరెంటు కనెక్షన్‌ను తమ పేరు మీదకు మార్చుకోవచ్చు.",
          "अब दान पाने वाला संपत्ति के रिकॉर्ड, टैक्स और बिजली कनेक्शन अपने नाम पर करवा सकता है।",
          "اب ہبہ پانے والا جائیداد کے ریکارڈ، ٹیکس اور بجلی کا کنکشن اپنے نام پر منتقل کروا سکتا ہے۔")},
};

// The word that fills {purpose} in RENTAL "p_use".
const PhraseTable PURPOSE = {
    {"Residential", four("residential", "నివాస", "आवासीय", "رہائشی")},
    {"Commercial", four("commercial", "వాణిజ్య", "व्यावसायिक", "تجارتی")},
    {"Office", four("office", "కార్యాలయ", "दफ़्तर के", "دفتری")},
    {"Shop", four("shop", "దుకాణ", "दुकान के", "دکان کے")},
};

// The words that fill {who} in SALE "p_expenses".
const PhraseTable WHO_PAYS = {
    {"PURCHASER", four("the buyer", "కొనుగోలుదారు", "खरीदार", "خریدار")},
    {"VENDOR", four("the seller", "అమ్మకందారు", "विक्रेता", "فروخت کنندہ")},
    {"both parties equally", four("both parties equally", "ఇద్దరూ సమానంగా", "दोनों पक्ष बराबर-बराबर",
                                  "دونوں فریق برابر برابر")},
};

// Fills {vendor_default} in SALE "p_seller_backs_out" ("the seller must ...").
const std::vector<Phrase> VENDOR_DEFAULT = {
    four("refund double the advance amount",
         "అడ్వాన్స్‌కు రెట్టింపు మొత్తం తిరిగి ఇవ్వాలి",
         "एडवांस की दोगुनी रकम लौटानी होगी",
         "ایڈوانس کی دوگنی رقم واپس کرنی ہوگی"),
    four("refund the advance amount with interest @ 18% per annum",
         "అడ్వాన్స్‌ను ఏడాదికి 18% వడ్డీతో కలిపి తిరిగి ఇవ్వాలి",
         "एडवांस की रकम 18% सालाना ब्याज के साथ लौटानी होगी",
         "ایڈوانس کی رقم 18% سالانہ سود کے ساتھ واپس کرنی ہوگی"),
    four("refund the advance amount only",
         "అడ్వాన్స్ మాత్రమే తిరిగి ఇవ్వాలి",
         "केवल एडवांस की रकम लौटानी होगी",
         "صرف ایڈوانس کی رقم واپس کرنی ہوگی"),
};

// Fills {purchaser_default} in SALE "p_buyer_fails" ("the seller can ...").
const std::vector<Phrase> PURCHASER_DEFAULT = {
    four("keep the entire advance amount",
         "అడ్వాన్స్ మొత్తాన్ని పూర్తిగా ఉంచుకోవచ్చు",
         "पूरा एडवांस रख सकता है",
         "پورا ایڈوانس رکھ سکتا ہے"),
    four("keep 10% of the total price and refund the rest of the advance",
         "మొత్తం ధరలో 10% ఉంచుకొని, మిగతా అడ్వాన్స్ తిరిగి ఇవ్వవచ్చు",
         "कुल कीमत का 10% रखकर बाकी एडवांस लौटा सकता है",
         "کل قیمت کا 10% رکھ کر باقی ایڈوانس واپس کر سکتا ہے"),
    four("refund the entire advance amount without interest",
         "అడ్వాన్స్ మొత్తాన్ని వడ్డీ లేకుండా తిరిగి ఇచ్చేయవచ్చు",
         "पूरा एडवांस बिना ब्याज के लौटा सकता है",
         "پورا ایڈوانس بغیر سود کے واپس کر سکتا ہے"),
};

// The rules of a numbered label ("Payment 2 - Amount") name {n}, the label's number.
const std::vector<LabelRule> LABELS = {
    {"^monthly rent\\s*-\\s*1st year",
     four("Monthly rent (first year)", "నెల అద్దె (మొదటి సంవత్సరం)", "मासिक किराया (पहला साल)",
          "ماہانہ کرایہ (پہلا سال)")},
    {"^monthly rent", four("Monthly rent", "నెల అద్దె", "मासिक किराया", "ماہانہ کرایہ")},
    {"^security deposit", four("Security deposit", "సెక్యూరిటీ డిపాజిట్", "सिक्योरिटी डिपॉज़िट", "سیکیورٹی ڈپازٹ")},
    {"^maintenance", four("Maintenance per month", "నెలవారీ మెయింటెనెన్స్", "मासिक मेंटेनेंस", "ماہانہ مینٹیننس")},
    {"^monthly licen", four("Monthly licence fee", "నెలవారీ లైసెన్స్ ఫీజు", "मासिक लाइसेंस फ़ीस", "ماہانہ لائسنس فیس")},
    {"^(loan amount|amount borrowed)", four("Loan amount", "అప్పు మొత్తం", "कर्ज़ की रकम", "قرض کی رقم")},
    {"^market value", four("Market value", "మార్కెట్ విలువ", "बाज़ार मूल्य", "بازاری قیمت")},
    {"^total sale", four("Total sale price", "మొత్తం అమ్మకం ధర", "कुल बिक्री कीमत", "کل قیمتِ فروخت")},
    {"^advance", four("Advance paid", "చెల్లించిన అడ్వాన్స్", "दिया गया एडवांस", "ادا شدہ ایڈوانس")},
    {"^gross monthly salary",
     four("Monthly salary (gross)", "నెల జీతం (కోతలకు ముందు)", "मासिक वेतन (कटौती से पहले)",
          "ماہانہ تنخواہ (کٹوتی سے پہلے)")},
    {"^bond amount", four("Bond amount", "బాండు మొత్తం", "बॉन्ड की रकम", "بانڈ کی رقم")},
    {"^(fees|fee amount)", four("Fees", "ఫీజు", "फ़ीस", "فیس")},
    {"contribution", four("Capital contribution", "పెట్టుబడి వాటా", "लगाई गई पूँजी", "لگایا گیا سرمایہ")},
    {"^payment \\d+\\s*[-:]\\s*amount",
     four("Payment {n} - amount", "{n}వ చెల్లింపు మొత్తం", "भुगतान {n} की रकम", "ادائیگی {n} کی رقم")},
    {"^payment \\d+\\s*[-:]\\s*date",
     four("Payment {n} - date", "{n}వ చెల్లింపు తేదీ", "भुगतान {n} की तारीख", "ادائیگی {n} کی تاریخ")},
    {"^payment date", four("Date of payment", "చెల్లించిన తేదీ", "भुगतान की तारीख", "ادائیگی کی تاریخ")},
    {"^consideration", four("Consideration amount", "ప్రతిఫలం మొత్తం", "प्रतिफल की रकम", "معاوضے کی رقم")},
    {"^remuneration",
     four("Remuneration per working partner", "పని చేసే ప్రతి భాగస్వామికి పారితోషికం",
          "हर कार्यरत साझेदार का पारिश्रमिक", "ہر کام کرنے والے شراکت دار کا معاوضہ")},
    {"^borrowing limit",
     four("Borrowing limit without all partners' consent", "అందరు భాగస్వాముల అనుమతి లేకుండా తీసుకోగల అప్పు పరిమితి",
          "सभी साझेदारों की सहमति के बिना कर्ज़ की सीमा", "تمام شراکت داروں کی رضامندی کے بغیر قرض کی حد")},
    {"contract value",
     four("Estimated contract value", "ఒప్పందం అంచనా విలువ", "अनुबंध का अनुमानित मूल्य", "معاہدے کی تخمینی مالیت")},
    {"^renewal fee",
     four("Renewal fee", "పునరుద్ధరణ (రెన్యూవల్) ఫీజు", "नवीनीकरण (रिन्यूअल) फ़ीस", "تجدید (رینیول) کی فیس")},
    {"franchise fee",
     four("Initial franchise fee", "ప్రారంభ ఫ్రాంచైజ్ ఫీజు", "शुरुआती फ्रेंचाइज़ फ़ीस", "ابتدائی فرنچائز فیس")},
    {"^authori[sz]ed (share )?capital",
     four("Authorised share capital", "అధీకృత వాటా మూలధనం", "अधिकृत शेयर पूँजी", "منظور شدہ شیئر سرمایہ")},
    {"^paid.?up capital",
     four("Paid-up capital", "చెల్లించిన మూలధనం (పెయిడ్-అప్)", "चुकता पूँजी (पेड-अप)", "ادا شدہ سرمایہ (پیڈ اپ)")},
    {"^face value",
     four("Face value per share", "ఒక్కో షేరు ముఖ విలువ", "प्रति शेयर अंकित मूल्य", "فی شیئر اسمی قیمت")},
    {"\\bctc\\b", four("Annual CTC", "వార్షిక CTC", "सालाना CTC", "سالانہ CTC")},
    {"training cost", four("Training cost", "శిక్షణ ఖర్చు", "प्रशिक्षण का खर्च", "تربیت کا خرچ")},
    {"^separate payment",
     four("Separate payment for this agreement", "ఈ ఒప్పందం కోసం విడిగా చెల్లించే మొత్తం",
          "इस अनुबंध के लिए अलग से दी जाने वाली रकम", "اس معاہدے کے لیے الگ سے دی جانے والی رقم")},
    {"value covered",
     four("Amount / value covered", "హామీ పరిధిలోని మొత్తం / విలువ", "क्षतिपूर्ति की रकम / मूल्य",
          "تلافی کی رقم / مالیت")},
    {"amount guaranteed",
     four("Maximum amount guaranteed", "హామీ ఇచ్చిన గరిష్ఠ మొత్తం", "गारंटी की अधिकतम रकम",
          "ضمانت کی زیادہ سے زیادہ رقم")},
    {"^approx(\\.|imate)? value of (the )?property",
     four("Approximate value of property", "ఆస్తి సుమారు విలువ", "संपत्ति का अनुमानित मूल्य",
          "جائیداد کی تخمینی مالیت")},
    {"value of (the )?assets?", four("Value of the assets", "ఆస్తుల విలువ", "संपत्ति (एसेट) का मूल्य", "اثاثوں کی مالیت")},
    {"corpus",
     four("Initial trust fund (corpus)", "ట్రస్ట్ ప్రారంభ నిధి", "ट्रस्ट की शुरुआती निधि", "ٹرسٹ کا ابتدائی فنڈ")},
    {"^amount", four("Amount", "మొత్తం", "रकम", "رقم")},
    {"^training from", four("Training starts", "శిక్షణ ప్రారంభం", "प्रशिक्षण शुरू", "تربیت کا آغاز")},
    {"^training to", four("Training ends", "శిక్షణ ముగింపు", "प्रशिक्षण समाप्त", "تربیت کا اختتام")},
    {"^bond period", four("Bond period starts", "బాండు గడువు ప్రారంభం", "बॉन्ड अवधि शुरू", "بانڈ کی مدت کا آغاز")},
    {"(starts|commences|effective)", four("Starts on", "ప్రారంభ తేదీ", "शुरू होने की तारीख", "آغاز کی تاریخ")},
    {"first emi", four("First EMI date", "మొదటి EMI తేదీ", "पहली EMI की तारीख", "پہلی EMI کی تاریخ")},
    {"date of joining",
     four("Date of joining", "ఉద్యోగంలో చేరే తేదీ", "नौकरी शुरू करने की तारीख", "ملازمت شروع کرنے کی تاریخ")},
    {"date of death", four("Date of death", "మరణించిన తేదీ", "मृत्यु की तारीख", "وفات کی تاریخ")},
    {"date of incorporation",
     four("Date of incorporation", "నమోదు (ఇన్‌కార్పొరేషన్) తేదీ", "पंजीकरण (इनकॉरपोरेशन) की तारीख",
          "رجسٹریشن (انکارپوریشن) کی تاریخ")},
    {"date of loss", four("Date of loss", "పోయిన తేదీ", "खोने की तारीख", "گم ہونے کی تاریخ")},
    {"date of ceremony", four("Date of ceremony", "వేడుక జరిగిన తేదీ", "समारोह की तारीख", "تقریب کی تاریخ")},
    {"date of birth", four("Date of birth", "పుట్టిన తేదీ", "जन्म तिथि", "تاریخ پیدائش")},
    {"oral settlement",
     four("Date of oral settlement", "మౌఖిక పంపకం జరిగిన తేదీ", "मौखिक समझौते की तारीख", "زبانی تصفیے کی تاریخ")},
};

const Translations TITLES = {
    {"Rental Agreement", three("అద్దె ఒప్పందం", "किराया अनुबंध", "کرایہ نامہ")},
    {"Leave and License Agreement",
     three("లీవ్ అండ్ లైసెన్స్ ఒప్పందం", "लीव एंड लाइसेंस अनुबंध", "لیو اینڈ لائسنس معاہدہ")},
    {"Lease Deed", three("లీజు దస్తావేజు", "पट्टा विलेख (लीज़ डीड)", "پٹہ نامہ (لیز ڈیڈ)")},
    {"Sale Agreement (Agreement to Sell)",
     three("అమ్మకపు ఒప్పందం", "बिक्री का अनुबंध (इकरारनामा)", "بیع کا معاہدہ (اقرار نامہ)")},
    {"Sale Deed (Conveyance Deed)", three("సేల్ డీడ్ (విక్రయ దస్తావేజు)", "बैनामा (सेल डीड)", "بیع نامہ (سیل ڈیڈ)")},
    {"Gift Deed", three("దానపత్రం (గిఫ్ట్ డీడ్)", "दान पत्र (गिफ्ट डीड)", "ہبہ نامہ")},
    {"Mortgage Deed", three("తనఖా దస్తావేజు", "बंधक पत्र (मॉर्गेज डीड)", "رہن نامہ")},
    {"Release Deed (Relinquishment)",
     three("హక్కు విడుదల దస్తావేజు", "हक त्याग पत्र (रिलीज़ डीड)", "دستبرداری نامہ")},
    {"Partition Deed", three("పంపకాల దస్తావేజు (పార్టిషన్ డీడ్)", "बँटवारा पत्र", "تقسیم نامہ")},
    {"Partnership Deed",
     three("భాగస్వామ్య దస్తావేజు (పార్ట్‌నర్‌షిప్ డీడ్)", "साझेदारी पत्र (पार्टनरशिप डीड)", "شراکت نامہ")},
    {"LLP Agreement", three("LLP ఒప్పందం", "LLP अनुबंध", "LLP معاہدہ")},
    {"Memorandum of Understanding (MoU)",
     three("అవగాహన ఒప్పందం (MoU)", "समझौता ज्ञापन (MoU)", "مفاہمتی یادداشت (MoU)")},
    {"Non-Disclosure Agreement (NDA)",
     three("గోప్యతా ఒప్పందం (NDA)", "गोपनीयता अनुबंध (NDA)", "رازداری کا معاہدہ (NDA)")},
    {"Supply Agreement (Vendor Agreement)", three("సరఫరా ఒప్పందం", "सप्लाई अनुबंध", "فراہمی کا معاہدہ")},
    {"Master Service Agreement (with SLA)",
     three("సేవల ఒప్పందం (SLAతో)", "सेवा अनुबंध (SLA सहित)", "خدمات کا معاہدہ (SLA کے ساتھ)")},
    {"Franchise Agreement", three("ఫ్రాంచైజ్ ఒప్పందం", "फ्रेंचाइज़ अनुबंध", "فرنچائز معاہدہ")},
    {"Joint Venture / Shareholders' Agreement",
     three("జాయింట్ వెంచర్ / వాటాదారుల ఒప్పందం", "संयुक्त उद्यम / शेयरधारक अनुबंध",
           "مشترکہ کاروبار / حصص داران کا معاہدہ")},
    {"Employment Agreement", three("ఉద్యోగ ఒప్పందం", "नौकरी का अनुबंध", "ملازمت کا معاہدہ")},
    {"Service Bond", three("సర్వీస్ బాండ్", "सर्विस बॉन्ड", "سروس بانڈ")},
    {"Non-Compete & Non-Solicitation Agreement",
     three("నాన్-కాంపీట్, నాన్-సొలిసిటేషన్ ఒప్పందం", "नॉन-कम्पीट और नॉन-सॉलिसिटेशन अनुबंध",
           "عدم مسابقت اور عدم ترغیب کا معاہدہ")},
    {"Consultancy Agreement", three("కన్సల్టెన్సీ ఒప్పందం", "कंसल्टेंसी अनुबंध", "مشاورتی معاہدہ")},
    {"Promissory Note (Pro-Note)", three("ప్రామిసరీ నోటు (ప్రోనోటు)", "प्रोनोट (वचन पत्र)", "پرونوٹ (تمسک)")},
    {"Loan Agreement", three("రుణ ఒప్పందం", "कर्ज़ का अनुबंध", "قرض کا معاہدہ")},
    {"Indemnity Bond", three("నష్టపరిహార హామీ బాండ్", "क्षतिपूर्ति बॉन्ड", "تلافی نامہ (انڈیمنٹی بانڈ)")},
    {"Surety / Guarantee Bond", three("జామీను / హామీ బాండ్", "ज़मानत / गारंटी बॉन्ड", "ضمانت / گارنٹی بانڈ")},
    {"Bail Bond / Surety Bond (BNSS)",
     three("బెయిల్ బాండ్ / జామీను బాండ్ (BNSS)", "ज़मानत बॉन्ड / मुचलका (BNSS)", "ضمانت نامہ / مچلکہ (BNSS)")},
    {"Hypothecation / Pledge Deed",
     three("హైపోథికేషన్ / తాకట్టు దస్తావేజు", "हाइपोथिकेशन / गिरवी पत्र", "ہائپوتھیکیشن / گروی نامہ")},
    {"Power of Attorney", three("పవర్ ఆఫ్ అటార్నీ (అధికార పత్రం)", "मुख्तारनामा (पावर ऑफ अटॉर्नी)", "مختار نامہ")},
    {"Will / Codicil", three("వీలునామా / అనుబంధ వీలునామా", "वसीयतनामा / कोडिसिल", "وصیت نامہ / ضمنی وصیت")},
    {"Trust Deed", three("ట్రస్ట్ దస్తావేజు", "ट्रस्ट डीड (न्यास पत्र)", "ٹرسٹ نامہ")},
    {"Adoption Deed", three("దత్తత దస్తావేజు", "गोदनामा", "گود لینے کی دستاویز")},
    {"Family Settlement", three("కుటుంబ సెటిల్‌మెంట్ ఒప్పందం", "पारिवारिक समझौता", "خاندانی تصفیہ")},
};

const Translations ROLES = {
    {"landlord", three("ఇంటి యజమాని", "मकान मालिक", "مالک مکان")},
    {"tenant", three("అద్దెదారు", "किरायेदार", "کرایہ دار")},
    {"licensor", three("లైసెన్సర్ (యజమాని)", "लाइसेंसदाता (मालिक)", "لائسنس دہندہ (مالک)")},
    {"licensee", three("లైసెన్సీ (వాడుకునేవారు)", "लाइसेंसधारी (उपयोगकर्ता)", "لائسنس یافتہ (استعمال کنندہ)")},
    {"lessor", three("లీజుకు ఇచ్చేవారు (యజమాని)", "पट्टादाता (मालिक)", "پٹہ دینے والا (مالک)")},
    {"lessee", three("లీజుదారు", "पट्टेदार", "پٹہ دار")},
    {"vendor", three("అమ్మకందారు", "विक्रेता", "فروخت کنندہ")},
    {"purchaser", three("కొనుగోలుదారు", "खरीदार", "خریدار")},
    {"vendee", three("కొనుగోలుదారు", "खरीदार", "خریدار")},
    {"buyer", three("కొనుగోలుదారు", "खरीदार", "خریدار")},
    {"donor", three("దాత", "दानकर्ता", "ہبہ کرنے والا")},
    {"donee", three("గ్రహీత", "दान पाने वाला", "ہبہ پانے والا")},
    {"mortgagor", three("తనఖా పెట్టేవారు (అప్పు తీసుకునేవారు)", "बंधककर्ता (कर्ज़ लेने वाला)",
                        "رہن رکھنے والا (قرض لینے والا)")},
    {"mortgagee", three("తనఖా తీసుకునేవారు (అప్పు ఇచ్చేవారు)", "बंधकधारी (कर्ज़ देने वाला)",
                        "رہن لینے والا (قرض دینے والا)")},
    {"releasor", three("హక్కు వదులుకునేవారు", "हक छोड़ने वाला", "دستبردار ہونے والا")},
    {"releasee", three("హక్కు పొందేవారు", "हक पाने वाला", "حق پانے والا")},
    {"deceased", three("మృతి చెందినవారు", "मृतक", "مرحوم")},
    {"deceased owner", three("మృతి చెందిన యజమాని", "स्वर्गीय मालिक", "مرحوم مالک")},
    {"first party", three("మొదటి పక్షం", "प्रथम पक्ष", "فریقِ اول")},
    {"disclosing party", three("సమాచారం వెల్లడించే పక్షం", "जानकारी देने वाला पक्ष", "معلومات دینے والا فریق")},
    {"receiving party", three("సమాచారం పొందే పక్షం", "जानकारी पाने वाला पक्ष", "معلومات پانے والا فریق")},
    {"second party", three("రెండవ పక్షం", "द्वितीय पक्ष", "فریقِ دوم")},
    {"third party", three("మూడవ పక్షం", "तृतीय पक्ष", "فریقِ سوم")},
    {"fourth party", three("నాలుగవ పక్షం", "चतुर्थ पक्ष", "فریقِ چہارم")},
    {"fifth party", three("ఐదవ పక్షం", "पंचम पक्ष", "فریقِ پنجم")},
    {"partner", three("భాగస్వామి", "साझेदार", "شراکت دار")},
    {"employer", three("యజమాని (ఉద్యోగం ఇచ్చేవారు)", "नियोक्ता (काम देने वाला)", "آجر (ملازمت دینے والا)")},
    {"employee", three("ఉద్యోగి", "कर्मचारी", "ملازم")},
    {"client", three("క్లయింట్", "क्लाइंट", "کلائنٹ")},
    {"consultant", three("కన్సల్టెంట్", "सलाहकार", "مشیر")},
    {"supplier", three("సరఫరాదారు", "सप्लायर", "سپلائر")},
    {"service provider", three("సేవలు అందించేవారు", "सेवा प्रदाता", "خدمات فراہم کنندہ")},
    {"franchisor", three("ఫ్రాంచైజర్ (బ్రాండ్ యజమాని)", "फ्रेंचाइज़र (ब्रांड मालिक)", "فرنچائزر (برانڈ کا مالک)")},
    {"franchisee", three("ఫ్రాంచైజీ", "फ्रेंचाइज़ी", "فرنچائزی")},
    {"lender", three("అప్పు ఇచ్చేవారు", "कर्ज़ देने वाला", "قرض دینے والا")},
    {"borrower", three("అప్పు తీసుకునేవారు", "कर्ज़ लेने वाला", "قرض لینے والا")},
    {"guarantor", three("హామీదారు", "गारंटर", "گارنٹر (ضامن)")},
    {"surety", three("జామీనుదారు", "ज़मानतदार", "ضامن")},
    {"creditor", three("రుణదాత", "लेनदार", "قرض خواہ")},
    {"principal debtor", three("అసలు రుణగ్రహీత", "मुख्य देनदार", "اصل مقروض")},
    {"indemnifier", three("నష్టపరిహారానికి హామీ ఇచ్చేవారు", "क्षतिपूर्ति करने वाला", "تلافی کا ذمہ دار")},
    {"accused", three("నిందితులు", "अभियुक्त", "ملزم")},
    {"principal", three("అధికారం ఇచ్చేవారు", "अधिकार देने वाला", "اختیار دینے والا")},
    {"attorney", three("అధికారం పొందినవారు (ఏజెంట్)", "मुख्तार (एजेंट)", "مختار")},
    {"second attorney", three("రెండవ అధికారం పొందినవారు", "दूसरा मुख्तार", "دوسرا مختار")},
    {"testator", three("వీలునామా రాసేవారు", "वसीयतकर्ता", "وصیت کرنے والا")},
    {"executor", three("వీలునామా అమలుదారు", "वसीयत का निष्पादक", "وصی")},
    {"beneficiary", three("లబ్ధిదారు", "लाभार्थी", "مستفید")},
    {"settlor", three("ట్రస్ట్ ఏర్పాటు చేసేవారు", "ट्रस्ट बनाने वाला", "ٹرسٹ قائم کرنے والا")},
    {"trustee", three("ట్రస్టీ", "ट्रस्टी", "ٹرسٹی")},
    {"adoptive father / single adopter",
     three("దత్తత తీసుకునే తండ్రి / ఒంటరిగా దత్తత తీసుకునేవారు", "दत्तक पिता / अकेले गोद लेने वाला",
           "گود لینے والے والد / تنہا گود لینے والا")},
    {"wife of adoptive father",
     three("దత్తత తీసుకునే తండ్రి భార్య", "दत्तक पिता की पत्नी", "گود لینے والے والد کی اہلیہ")},
    {"natural father", three("కన్న తండ్రి", "जैविक पिता", "حقیقی والد")},
    {"natural mother", three("కన్న తల్లి", "जैविक माता", "حقیقی والدہ")},
};

const Translations RELATIONS = {
    {"Son", three("కుమారుడు", "पुत्र", "بیٹا")},
    {"Daughter", three("కుమార్తె", "पुत्री", "بیٹی")},
    {"Wife", three("భార్య", "पत्नी", "اہلیہ")},
    {"Husband", three("భర్త", "पति", "شوہر")},
    {"Grandson", three("మనవడు", "पोता / नाती", "پوتا / نواسا")},
    {"Granddaughter", three("మనవరాలు", "पोती / नातिन", "پوتی / نواسی")},
    {"Brother", three("సోదరుడు", "भाई", "بھائی")},
    {"Sister", three("సోదరి", "बहन", "بہن")},
    {"Nephew", three("మేనల్లుడు", "भतीजा / भांजा", "بھتیجا / بھانجا")},
    {"Niece", three("మేనకోడలు", "भतीजी / भांजी", "بھتیجی / بھانجی")},
    {"Son-in-law", three("అల్లుడు", "दामाद", "داماد")},
    {"Daughter-in-law", three("కోడలు", "बहू", "بہو")},
    {"Mother", three("తల్లి", "माता", "والدہ")},
    {"Father", three("తండ్రి", "पिता", "والد")},
};

// ================================================================ filling in

Arg::Arg(double v) : text(format_number(v)) {}

std::string tr(const Phrase& phrase, std::string_view lang, const Args& values) {
    std::string text;
    if (auto it = phrase.find(lang); it != phrase.end() && !it->second.empty()) {
        text = it->second;
    } else if (auto en = phrase.find("en"); en != phrase.end()) {
        text = en->second;
    }
    if (values.empty()) return text;

    std::string out;
    out.reserve(text.size() + 32);
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('{', i);
        if (open == std::string::npos) break;
        size_t close = text.find('}', open + 1);
        if (close == std::string::npos) break;
        out.append(text, i, open - i);
        std::string_view name(text.data() + open + 1, close - open - 1);
        if (auto v = values.find(name); v != values.end()) {
            out += v->second.text;
        } else {
            out.append(text, open, close - open + 1);
        }
        i = close + 1;
    }
    out.append(text, i, std::string::npos);
    return out;
}

const Phrase& phrase(const PhraseTable& table, std::string_view key) {
    auto it = table.find(key);
    if (it == table.end()) throw std::out_of_range("no summary phrase \"" + std::string(key) + "\"");
    return it->second;
}

std::string tr(const PhraseTable& table, std::string_view key, std::string_view lang, const Args& values) {
    return tr(phrase(table, key), lang, values);
}

namespace {

// The translation of `english` in `table` for `lang`, or none.
const std::string* lookup(const Translations& table, std::string_view english, std::string_view lang) {
    auto it = table.find(english);
    if (it == table.end()) return nullptr;
    auto t = it->second.find(lang);
    if (t == it->second.end() || t->second.empty()) return nullptr;
    return &t->second;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string title(std::string_view english_title, std::string_view lang) {
    if (lang == "en") return std::string(english_title);
    const std::string* t = lookup(TITLES, english_title, lang);
    return t ? *t : std::string(english_title);
}

std::string role(std::string_view english_role, std::string_view lang) {
    std::string text = trim(english_role);
    if (lang == "en") return text;
    size_t end = text.size();
    while (end > 0 && is_digit(text[end - 1])) --end;
    std::string number = text.substr(end);
    std::string base = trim(std::string_view(text).substr(0, end));
    const std::string* word = lookup(ROLES, lower(base), lang);
    std::string out = word ? *word : base;
    if (!number.empty()) out += " " + number;
    return trim(out);
}

std::string label(std::string_view english_label, std::string_view lang) {
    // Compiled once: the rules never change.
    static const std::vector<std::regex> patterns = [] {
        std::vector<std::regex> list;
        for (const auto& rule : LABELS) list.emplace_back(rule.pattern, std::regex::ECMAScript | std::regex::icase);
        return list;
    }();
    static const std::regex suffix(R"(\s*\((rs\.?|rs\./month)\)\s*$)", std::regex::ECMAScript | std::regex::icase);

    // The number of a numbered label ("Payment 2 - Amount"), for the rules that name {n}.
    static const std::regex number(R"(\b(\d+)\b)");

    std::string text = trim(std::regex_replace(std::string(english_label), suffix, ""));
    Args values;
    if (std::smatch m; std::regex_search(text, m, number)) values.emplace("n", m[1].str());
    for (size_t i = 0; i < LABELS.size(); ++i)
        if (std::regex_search(text, patterns[i])) return tr(LABELS[i].text, lang, values);
    return text;
}

std::set<std::string> placeholders(std::string_view text) {
    std::set<std::string> names;
    size_t i = 0;
    while (true) {
        size_t open = text.find('{', i);
        if (open == std::string_view::npos) break;
        size_t close = text.find('}', open + 1);
        if (close == std::string_view::npos) break;
        names.emplace(text.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return names;
}

}  // namespace vellumark::summary
