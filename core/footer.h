// The footer's label layout, shared by the Word writer and the preview so that
// both place the signature labels alike.
#pragma once

#include <string>
#include <vector>

#include "core/setup.h"

namespace vellumark {

// Font size of the footer labels: the document size for at most two labels,
// else the smaller of the document size and 10 points.
double footer_size(const PageSetup& setup, const std::vector<std::string>& labels);

// Horizontal centre (points from the left margin) of the i-th of n equal columns.
double label_center(int i, int n, double text_width);

// The width between the left and right margins, in points.
double text_width(const PageSetup& setup);

}  // namespace vellumark
