// The window's colours and fonts.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace vellumark::ui {

inline const QString NAVY = "#1f3a5f";        // header bar, group headings, dialog headings
inline const QString NAVY_DARK = "#172c48";   // pane title bars
inline const QString GREEN = "#2e7d32";       // ticks, complete groups, the generate button
inline const QString LIGHT = "#eef2f6";       // window background
inline const QString MUTED = "#6b7785";       // hints, counts, status line, output folder
inline const QString RED = "#c62828";         // validation messages
inline const QString BORDER = "#d6dde5";      // strip and line borders

// "Segoe UI" at `points`; where it is not installed the toolkit's nearest sans font serves.
inline QFont ui_font(double points, bool bold = false) {
    QFont f(QStringLiteral("Segoe UI"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace vellumark::ui
