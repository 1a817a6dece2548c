// The ranges of the page setup's numbers: those the Page Setup dialog offers.
// A settings file edited by hand (or damaged) is brought into them when it is
// read, so no setting can give a page Word cannot lay out.
#pragma once

#include "core/setup.h"

namespace vellumark {

struct Range {
    double min;
    double max;
};
inline constexpr Range FONT_SIZE_RANGE{9, 16};
inline constexpr Range LINE_SPACING_RANGE{1.0, 2.0};
inline constexpr Range TOP_SPACE_RANGE{0, 20};
inline constexpr Range MARGIN_RANGE{0.5, 6};

// `setup` with every number in its range: a value a little outside is moved to
// the nearest end; one that is not finite, negative, or more than ten times the
// range's end (a typing slip or damage, not a wish) gives the default.
PageSetup within_ranges(PageSetup setup);

}  // namespace vellumark
