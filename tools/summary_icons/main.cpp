// Draws the eight Customer Summary icons as PNG files:
//   summary_icons OUTPUT_FOLDER [SIZE]
// The pictures are flat symbols on a transparent background, drawn from
// paths only (no fonts), so the same program gives the same pictures on every
// machine. Run by hand after changing a drawing; the PNGs are kept in
// assets/summary.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Drawings use a 256 × 256 box; the painter scales them to the output size.
constexpr double BOX = 256;

const QColor WHITE(0xFF, 0xFF, 0xFF);
const QColor BLUE(0x1E, 0x6B, 0xB8);
const QColor NAVY(0x1F, 0x3A, 0x5F);
const QColor TEAL(0x00, 0x79, 0x6B);
const QColor GREEN(0x2E, 0x7D, 0x32);
const QColor AMBER(0xC4, 0x82, 0x00);
const QColor INDIGO(0x3F, 0x51, 0x9C);
const QColor RED(0xC6, 0x28, 0x28);

QPen stroke(const QColor& c, double width) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The round badge most icons stand on.
void badge(QPainter& p, const QColor& c) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(128, 128), 122, 122);
}

void info(QPainter& p) {
    badge(p, BLUE);
    p.setPen(Qt::NoPen);
    p.setBrush(WHITE);
    p.drawEllipse(QPointF(128, 74), 17, 17);
    p.setPen(stroke(WHITE, 30));
    p.drawLine(QPointF(128, 118), QPointF(128, 190));
}

// One person: a head and rounded shoulders.
QPainterPath person(double cx, double head_y, double head_r, double width, double bottom) {
    QPainterPath path;
    path.addEllipse(QPointF(cx, head_y), head_r, head_r);
    const double top = head_y + head_r + 8;
    QPainterPath body;
    body.moveTo(cx - width / 2, bottom);
    body.lineTo(cx - width / 2, top + width * 0.35);
    body.quadTo(cx - width / 2, top, cx - width * 0.15, top);
    body.lineTo(cx + width * 0.15, top);
    body.quadTo(cx + width / 2, top, cx + width / 2, top + width * 0.35);
    body.lineTo(cx + width / 2, bottom);
    body.closeSubpath();
    return path.united(body);
}

void people(QPainter& p) {
    badge(p, NAVY);
    // The person behind, a little smaller and lighter, then the one in front
    // with a ring of the badge colour that separates the two.
    QPainterPath back = person(162, 86, 24, 78, 178);
    QPainterPath front = person(110, 100, 29, 98, 198);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xB8));
    p.drawPath(back);
    p.setPen(stroke(NAVY, 10));
    p.setBrush(WHITE);
    p.drawPath(front);
}

void rupee(QPainter& p) {
    badge(p, GREEN);
    p.setPen(stroke(WHITE, 17));
    p.setBrush(Qt::NoBrush);
    // The two bars.
    p.drawLine(QPointF(86, 68), QPointF(172, 68));
    p.drawLine(QPointF(86, 104), QPointF(172, 104));
    // The bowl: from the top bar round to the right and back to the left.
    QPainterPath bowl;
    bowl.moveTo(106, 68);
    bowl.cubicTo(166, 68, 166, 142, 106, 142);
    bowl.lineTo(88, 142);
    p.drawPath(bowl);
    // The leg.
    p.drawLine(QPointF(100, 142), QPointF(164, 202));
}

void calendar(QPainter& p) {
    badge(p, AMBER);
    const QRectF page(64, 72, 128, 122);
    p.setPen(Qt::NoPen);
    p.setBrush(WHITE);
    p.drawRoundedRect(page, 14, 14);
    // The header band in the badge colour, a little darker.
    p.setBrush(AMBER.darker(125));
    QPainterPath band;
    band.addRoundedRect(page, 14, 14);
    QPainterPath top;
    top.addRect(page.left(), page.top(), page.width(), 32);
    p.drawPath(band.intersected(top));
    // Two rings holding the sheets.
    p.setPen(stroke(WHITE, 14));
    p.drawLine(QPointF(98, 56), QPointF(98, 84));
    p.drawLine(QPointF(158, 56), QPointF(158, 84));
    // Days: a grid of small squares.
    p.setPen(Qt::NoPen);
    p.setBrush(AMBER);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col) {
            if (row == 2 && col == 3) continue;
            p.drawRoundedRect(QRectF(78 + col * 27, 118 + row * 24, 18, 16), 3, 3);
        }
}

void home(QPainter& p) {
    badge(p, TEAL);
    QPainterPath house;
    house.moveTo(128, 58);
    house.lineTo(196, 120);
    house.lineTo(176, 120);
    house.lineTo(176, 192);
    house.lineTo(80, 192);
    house.lineTo(80, 120);
    house.lineTo(60, 120);
    house.closeSubpath();
    p.setPen(stroke(WHITE, 10));
    p.setBrush(WHITE);
    p.drawPath(house);
    // The door.
    p.setPen(Qt::NoPen);
    p.setBrush(TEAL);
    p.drawRoundedRect(QRectF(112, 146, 32, 48), 5, 5);
    // A small window beside the door.
    p.drawRect(QRectF(150, 132, 16, 16));
}

void document(QPainter& p) {
    badge(p, INDIGO);
    const double left = 80, top = 52, right = 176, bottom = 204, fold = 34;
    QPainterPath page;
    page.moveTo(left, top);
    page.lineTo(right - fold, top);
    page.lineTo(right, top + fold);
    page.lineTo(right, bottom);
    page.lineTo(left, bottom);
    page.closeSubpath();
    p.setPen(stroke(WHITE, 6));
    p.setBrush(WHITE);
    p.drawPath(page);
    // The folded corner.
    QPainterPath corner;
    corner.moveTo(right - fold, top);
    corner.lineTo(right - fold, top + fold);
    corner.lineTo(right, top + fold);
    corner.closeSubpath();
    const QColor fold_shade(0xC5, 0xCA, 0xE9);
    p.setPen(stroke(fold_shade, 4));
    p.setBrush(fold_shade);
    p.drawPath(corner);
    // Lines of text.
    p.setPen(stroke(INDIGO, 9));
    const double lines[][2] = {{100, 128}, {100, 156}, {100, 156}, {100, 156}, {100, 140}};
    for (int i = 0; i < 5; ++i) {
        double y = 106 + i * 20;
        p.drawLine(QPointF(lines[i][0], y), QPointF(lines[i][1], y));
    }
}

void check(QPainter& p) {
    badge(p, GREEN);
    QPainterPath tick;
    tick.moveTo(72, 132);
    tick.lineTo(110, 170);
    tick.lineTo(186, 90);
    p.setPen(stroke(WHITE, 28));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tick);
}

void alert(QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(128, 30);
    triangle.lineTo(230, 212);
    triangle.lineTo(26, 212);
    triangle.closeSubpath();
    // A wide pen of the same colour rounds the corners.
    p.setPen(stroke(RED, 26));
    p.setBrush(RED);
    p.drawPath(triangle);
    p.setPen(stroke(WHITE, 26));
    p.drawLine(QPointF(128, 90), QPointF(128, 152));
    p.setPen(Qt::NoPen);
    p.setBrush(WHITE);
    p.drawEllipse(QPointF(128, 190), 15, 15);
}

struct Icon {
    const char* name;
    std::function<void(QPainter&)> draw;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER [SIZE]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int size = argc == 3 ? std::atoi(argv[2]) : 256;
    if (size < 16 || size > 4096) {
        std::fprintf(stderr, "SIZE must be between 16 and 4096 pixels\n");
        return 2;
    }
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const std::vector<Icon> icons = {
        {"info", info},     {"people", people},     {"rupee", rupee}, {"calendar", calendar},
        {"home", home},     {"document", document}, {"check", check}, {"alert", alert},
    };
    for (const auto& icon : icons) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(size / BOX, size / BOX);
            icon.draw(p);
        }
        const QString path = QDir(folder).filePath(QString::fromLatin1(icon.name) + ".png");
        if (!image.save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
            return 1;
        }
        std::printf("%s\n", path.toLocal8Bit().constData());
    }
    return 0;
}
