#include "core/footer.h"

#include <algorithm>

namespace vellumark {

double footer_size(const PageSetup& setup, const std::vector<std::string>& labels) {
    if (labels.size() <= 2) return setup.font_size;
    return std::min(setup.font_size, 10.0);
}

double label_center(int i, int n, double width) { return n <= 0 ? 0 : width * (i + 0.5) / n; }

double text_width(const PageSetup& setup) {
    return setup.size_pt().first - cm(setup.margin_left_cm) - cm(setup.margin_right_cm);
}

}  // namespace vellumark
