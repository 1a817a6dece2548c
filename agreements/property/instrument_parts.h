// Small pieces shared by the sale agreement, the leave and license agreement
// and the gift deed: the "print receipt" switch and the owner's recital over
// the property schedule.
#pragma once

#include <string>

#include "core/model.h"

namespace vellumark::property {

// "Yes" / "No": whether a receipt annexure is printed (only "No" leaves it out).
inline Field receipt_field(const std::string& label) {
    return {.key = "receipt", .label = label, .kind = Kind::Choice, .required = false, .default_value = "Yes",
            .choices = {"Yes", "No"}};
}

// "the {prop_type} bearing **{prop_no}**, {locality}, {village}, more fully described in the <schedule>
// hereunder (hereinafter referred to as the "SCHEDULE PROPERTY")": the property as the release and
// partition deeds' recitals name it. Needs property_ctx().
inline std::string schedule_property(const std::string& schedule = "Schedule") {
    return "the {prop_type} bearing **{prop_no}**, {locality}, {village}, more fully described in the " + schedule +
           " hereunder (hereinafter referred to as the **\"SCHEDULE PROPERTY\"**)";
}

// Only an explicit "No" switches off an optional part; an empty answer keeps it.
inline bool unless_no(const Ctx& ctx, const std::string& key) { return ctx.raw(key) != "No"; }

// "WHEREAS the OWNER is the absolute owner and peaceful possessor of the <property> ... {title_doc}",
// without its closing full stop (the gift deed continues the sentence). Needs property_ctx().
// `defined` is the name the deed gives the property ("MORTGAGED PROPERTY").
inline std::string owner_recital(const std::string& role, const std::string& defined) {
    return "WHEREAS the " + role +
           " is the absolute owner and peaceful possessor of the {prop_type} bearing **{prop_no}**, {locality}, "
           "{village}, more fully described in the Schedule hereunder (hereinafter referred to as the **\"" +
           defined + "\"**){title_doc}";
}
inline std::string owner_recital(const std::string& role) { return owner_recital(role, "SCHEDULE PROPERTY"); }

}  // namespace vellumark::property
