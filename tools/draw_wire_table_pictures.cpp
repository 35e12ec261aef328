// Draws the pictures of the winding wire table window suwak: the transformer shown in Picture1 (100 x 110
// pixels) and the window icon (32 x 32). Built and run by tools/make-wire-table-pictures.sh.
//
//   draw_wire_table_pictures <transformer.png> <icon.png>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdio>

namespace {

// A solid seen slightly from above and from the right: a point lying depth units behind the front plane is
// drawn that much further right and up.
constexpr double DepthRight = 0.5;
constexpr double DepthUp = 0.38;

QPointF Behind(QPointF front, double depth)
{
    return {front.x() + depth * DepthRight, front.y() - depth * DepthUp};
}

// An outline pushed back from the front plane, drawn as thin slices from the back to the front so that its
// top and right side show; slice(depth) gives the brush of the slice at that depth.
template <class Slice>
void Extrude(QPainter &p, const QPainterPath &outline, double front, double back, Slice slice)
{
    for (double depth = back; depth >= front; depth -= 0.25) {
        const QPointF shift = Behind({0, 0}, depth);
        p.fillPath(outline.translated(shift), slice(depth));
    }
}

QPainterPath RoundedBox(QRectF r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath Box(QRectF r)
{
    QPainterPath path;
    path.addRect(r);
    return path;
}

// Black pressed steel of an end cover: its rim lighter at the top left where the light comes from.
QBrush CoverSide(QRectF r, double depth)
{
    QLinearGradient g(Behind(r.topLeft(), depth), Behind(r.bottomRight(), depth));
    g.setColorAt(0.0, QColor(92, 94, 98));
    g.setColorAt(0.35, QColor(52, 53, 56));
    g.setColorAt(1.0, QColor(14, 14, 16));
    return g;
}

void EndCover(QPainter &p, QRectF r, double front, double back)
{
    const double radius = 9;
    Extrude(p, RoundedBox(r, radius), front, back, [&](double depth) { return CoverSide(r, depth); });
    // the face: black paint with a soft sheen at the top left
    const QPainterPath face = RoundedBox(r.translated(Behind({0, 0}, front)), radius);
    QLinearGradient paint(face.boundingRect().topLeft(), face.boundingRect().bottomRight());
    paint.setColorAt(0.0, QColor(58, 59, 63));
    paint.setColorAt(0.45, QColor(28, 28, 31));
    paint.setColorAt(1.0, QColor(10, 10, 12));
    p.fillPath(face, paint);
    const QRectF bounds = face.boundingRect();
    QRadialGradient sheen(bounds.topLeft() + QPointF(bounds.width() * 0.3, bounds.height() * 0.22),
                          bounds.width() * 0.45);
    sheen.setColorAt(0.0, QColor(255, 255, 255, 70));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    p.fillPath(face, sheen);
    // the pressed rim of the cover
    p.setPen(QPen(QColor(120, 122, 128, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(RoundedBox(bounds.adjusted(2, 2, -2, -2), radius - 2));
}

// The core: a stack of sheets whose edges show as fine lines on its top and its right side.
void Core(QPainter &p, QRectF r, double front, double back)
{
    Extrude(p, Box(r), front, back, [&](double depth) {
        const int sheet = static_cast<int>(depth / 2.2);
        const int shade = sheet % 2 == 0 ? 156 : 112;
        QLinearGradient g(Behind(r.topLeft(), depth), Behind(r.bottomRight(), depth));
        g.setColorAt(0.0, QColor(shade + 40, shade + 42, shade + 44));
        g.setColorAt(0.5, QColor(shade, shade + 2, shade + 6));
        g.setColorAt(1.0, QColor(shade - 60, shade - 58, shade - 54));
        return QBrush(g);
    });
    // the front sheet, around the front cover
    const QRectF face = r.translated(Behind({0, 0}, front));
    QLinearGradient steel(face.topLeft(), face.bottomRight());
    steel.setColorAt(0.0, QColor(178, 182, 186));
    steel.setColorAt(1.0, QColor(96, 100, 106));
    p.fillRect(face, steel);
}

// A bolt head at a corner of the core.
void Bolt(QPainter &p, QPointF centre)
{
    QRadialGradient g(centre - QPointF(0.8, 0.8), 2.6);
    g.setColorAt(0.0, QColor(235, 235, 230));
    g.setColorAt(0.6, QColor(150, 150, 146));
    g.setColorAt(1.0, QColor(60, 60, 60));
    p.setPen(QPen(QColor(40, 40, 40), 0.6));
    p.setBrush(g);
    p.drawEllipse(centre, 2.2, 2.2);
}

// The mounting foot: a black plate under the core, reaching out on both sides, with a bolt hole in each end.
void Foot(QPainter &p, QRectF plate, double front, double back, double holeX1, double holeX2)
{
    Extrude(p, Box(plate), front, back, [&](double depth) {
        QLinearGradient g(Behind(plate.topLeft(), depth), Behind(plate.bottomLeft(), depth));
        g.setColorAt(0.0, QColor(84, 85, 88));
        g.setColorAt(1.0, QColor(20, 20, 22));
        return QBrush(g);
    });
    const QRectF face = plate.translated(Behind({0, 0}, front));
    QLinearGradient edge(face.topLeft(), face.bottomLeft());
    edge.setColorAt(0.0, QColor(46, 46, 50));
    edge.setColorAt(1.0, QColor(8, 8, 10));
    p.fillRect(face, edge);
    // bolt holes in the top of the plate, the white ground showing through
    for (double x : {holeX1, holeX2}) {
        const QPointF centre = Behind({x, plate.top()}, (front + back) / 2);
        p.setPen(QPen(QColor(10, 10, 10), 0.8));
        p.setBrush(QColor(222, 222, 222));
        p.drawEllipse(centre, 2.6, 1.5);
    }
}

QImage Transformer()
{
    QImage image(100, 110, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    p.translate(0, 6);

    // the shadow on the ground
    QRadialGradient shadow(QPointF(52, 90), 50);
    shadow.setColorAt(0.0, QColor(0, 0, 0, 80));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.save();
    p.translate(52, 90);
    p.scale(1.0, 0.2);
    p.translate(-52, -90);
    p.fillRect(QRectF(0, 30, 100, 120), shadow);
    p.restore();

    const QRectF core(16, 30, 54, 56);
    const QRectF cover(20, 34, 46, 48);
    EndCover(p, cover, 30, 44); // the back cover
    Foot(p, QRectF(-4, 86, 88, 4), 14, 30, 0, 80);
    Core(p, core, 14, 30);
    for (QPointF corner : {core.topLeft() + QPointF(3, 3), core.topRight() + QPointF(-3, 3),
                           core.bottomLeft() + QPointF(3, -3), core.bottomRight() + QPointF(-3, -3)})
        Bolt(p, Behind(corner, 14));
    EndCover(p, cover, 0, 14); // the front cover
    return image;
}

// A reel of enamelled copper wire.
QImage Icon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // the winding between the flanges
    const QRectF winding(7, 6, 18, 20);
    QLinearGradient copper(winding.topLeft(), winding.bottomLeft());
    copper.setColorAt(0.0, QColor(120, 52, 14));
    copper.setColorAt(0.3, QColor(240, 160, 90));
    copper.setColorAt(0.55, QColor(200, 104, 40));
    copper.setColorAt(1.0, QColor(96, 38, 10));
    p.fillRect(winding, copper);
    p.setPen(QPen(QColor(90, 34, 8, 150), 0.7));
    for (double x = winding.left() + 1; x < winding.right(); x += 2)
        p.drawLine(QPointF(x, winding.top()), QPointF(x + 1, winding.bottom()));

    // the two flanges
    for (double x : {3.0, 25.0}) {
        const QRectF flange(x, 2, 4, 28);
        QLinearGradient plastic(flange.topLeft(), flange.topRight());
        plastic.setColorAt(0.0, QColor(70, 70, 76));
        plastic.setColorAt(0.5, QColor(36, 36, 40));
        plastic.setColorAt(1.0, QColor(12, 12, 14));
        p.setPen(QPen(QColor(0, 0, 0), 0.8));
        p.setBrush(plastic);
        p.drawRoundedRect(flange, 1.5, 1.5);
    }

    // the loose end of the wire
    p.setPen(QPen(QColor(200, 104, 40), 1.3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath end(QPointF(16, 26));
    end.cubicTo(QPointF(16, 30), QPointF(24, 31), QPointF(30, 30));
    p.drawPath(end);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_wire_table_pictures <transformer.png> <icon.png>\n");
        return 2;
    }
    const bool saved =
        Transformer().save(QString::fromLocal8Bit(argv[1])) && Icon().save(QString::fromLocal8Bit(argv[2]));
    return saved ? 0 : 1;
}
