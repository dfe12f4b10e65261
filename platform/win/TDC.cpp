#include "platform/win/TDC.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QStaticText>

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/win/QtFont.h"
#include "platform/win/TPixelTrace.h"

namespace {

const TPen DefaultPen(TColor::Black);
const TBrush DefaultBrush(TColor::White);
const TFont DefaultFont("System");
constexpr int DefaultFontPixels = 16;

// A point far off the device stays far off, within a range where the sums and products of the
// drawing's own arithmetic cannot overflow.
constexpr long long DeviceLimit = 1LL << 30;
int SaturatedSum(long long a, long long b) {
    return static_cast<int>(std::clamp<long long>(a + b, -DeviceLimit, DeviceLimit));
}

// a * b / c rounded to the nearest, halves away from zero, clamped to int; the mapping and the
// sizes of objects are computed this way.

int MulDiv(long long a, long long b, long long c) {
    const __int128 num = static_cast<__int128>(c < 0 ? -a : a) * b;
    const __int128 den = c < 0 ? -c : c;
    const __int128 q = num >= 0 ? (2 * num + den) / (2 * den) : -((-2 * num + den) / (2 * den));
    return static_cast<int>(std::clamp<__int128>(q, INT_MIN, INT_MAX));
}

// a * b / c for a between whole numbers, rounded as MulDiv rounds.
int Scaled(double a, long long b, long long c) {
    const double q = a * static_cast<double>(b) / static_cast<double>(c);
    const double r = q >= 0 ? std::floor(q + 0.5) : -std::floor(-q + 0.5);
    return static_cast<int>(std::clamp(r, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// A text laid out in a font for a kind of device, kept: the same labels come back at every paint.
struct TLaidOutText {
    QFont Font;
    QStaticText Text;
    int Width = 0;
    int Ascent = 0;
    int Descent = 0;
};

// What a layout depends on: the font as asked for, its device height, the device's resolution
// and the text. Found without building the Qt font, so that a label drawn again costs a lookup.
struct TTextKey {
    std::string Face;
    int Pixels = 0;
    int Weight = 0;
    bool Italic = false;
    bool Underline = false;
    int Dpi = 0;
    qreal Ratio = 1;
    std::string Text;
    bool operator==(const TTextKey&) const = default;
};

struct TTextKeyHash {
    std::size_t operator()(const TTextKey& k) const {
        std::size_t h = std::hash<std::string>()(k.Text);
        for (std::size_t v : {std::hash<std::string>()(k.Face), std::size_t(k.Pixels), std::size_t(k.Weight),
                              std::size_t(k.Italic) | std::size_t(k.Underline) << 1, std::size_t(k.Dpi),
                              std::hash<qreal>()(k.Ratio)})
            h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};

const TLaidOutText& LaidOut(const TFont& asked, int pixels, const std::string& string, QPaintDevice* device) {
    static std::unordered_map<TTextKey, TLaidOutText, TTextKeyHash> texts;
    constexpr std::size_t MostTexts = 1024;
    const TTextKey key{asked.GetFace(),
                       pixels,
                       asked.GetWeight(),
                       asked.IsItalic(),
                       asked.IsUnderline(),
                       device ? device->logicalDpiY() : 0,
                       device ? device->devicePixelRatioF() : 1,
                       string};
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    if (texts.size() >= MostTexts)
        texts.clear();
    const QFont font = ToQFont(asked, pixels);
    const QString text = QString::fromUtf8(string.data(), static_cast<qsizetype>(string.size()));
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    TLaidOutText laidOut;
    laidOut.Font = font;
    laidOut.Text.setText(text);
    laidOut.Text.setTextFormat(Qt::PlainText);
    laidOut.Text.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.Text.prepare(QTransform(), font);
    laidOut.Width = metrics.horizontalAdvance(text);
    laidOut.Ascent = metrics.ascent();
    laidOut.Descent = metrics.descent();
    return texts.emplace(key, laidOut).first->second;
}

// The box of a laid-out text placed at the device point d by the alignment flags, and where its
// line's top lies.
TRect PlaceText(const TLaidOutText& laidOut, unsigned align, const TPoint& d) {
    const int width = laidOut.Width;
    int left = d.x;
    if ((align & TA_CENTER) == TA_CENTER)
        left = d.x - width / 2;
    else if ((align & TA_CENTER) == TA_RIGHT)
        left = d.x - width;
    int baseline = d.y + laidOut.Ascent;
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = d.y;
    else if ((align & TA_BASELINE) == TA_BOTTOM)
        baseline = d.y - laidOut.Descent;
    return TRect(left, baseline - laidOut.Ascent, left + width, baseline + laidOut.Descent);
}

// A font's height in device pixels as selecting it in pixel units gives it.
int FontPixelsOf(const TFont& font) {
    const int h = font.GetHeight();
    return h == 0 ? 0 : (h < 0 ? -1 : 1) * std::max(std::abs(h), 1);
}

int ClampToInt(double v) { return static_cast<int>(std::clamp(std::lround(v), -(1L << 30), 1L << 30)); }

QColor ToQColor(const TColor& color) { return QColor(color.Red(), color.Green(), color.Blue()); }

// A device rectangle from two device corners, ordered.
TRect Ordered(const TPoint& a, const TPoint& b) { return TRect(a, b).Normalized(); }

// Points of the ellipse inscribed in box (exclusive right and bottom), from parametric angle
// `from` over `span` radians, counter-clockwise on the screen, about one pixel apart.
std::vector<TPoint> EllipsePoints(const TRect& box, double from, double span) {
    // In doubles: a box as large as the integers would overflow them.
    const double cx = (double(box.left) + box.right - 1) / 2.0;
    const double cy = (double(box.top) + box.bottom - 1) / 2.0;
    const double a = (double(box.right) - box.left - 1) / 2.0;
    const double b = (double(box.bottom) - box.top - 1) / 2.0;
    const int steps = static_cast<int>(std::clamp(std::ceil(span * std::max(a, b)) * 1.5, 8.0, 65536.0));
    std::vector<TPoint> points;
    points.reserve(static_cast<size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) {
        const double t = from + span * i / steps;
        const TPoint p(ClampToInt(cx + a * std::cos(t)), ClampToInt(cy - b * std::sin(t)));
        if (points.empty() || !(points.back() == p))
            points.push_back(p);
    }
    return points;
}

} // namespace

TDC::TDC(TSize deviceSize) : DeviceSize(deviceSize) {}

// A painter that is not painting leaves a context that only maps.
TDC::TDC(QPainter& painter, TSize deviceSize) : Painter(painter.isActive() ? &painter : nullptr), DeviceSize(deviceSize) {
    if (!Painter)
        return;
    Painter->save();
    Painter->setWorldTransform(QTransform());
    Painter->setRenderHint(QPainter::Antialiasing, false);
    Painter->setRenderHint(QPainter::TextAntialiasing, false);
}

TDC::~TDC() {
    if (Painter)
        Painter->restore();
}

// ---- Mapping

int TDC::SetMapMode(int mode) {
    if (mode != MM_TEXT && mode != MM_ANISOTROPIC)
        return 0;
    const int old = MapMode;
    MapMode = mode;
    if (mode == MM_TEXT) {
        WindowExt = {1, 1};
        ViewportExt = {1, 1};
    }
    return old;
}

bool TDC::SetWindowOrg(const TPoint& origin, TPoint* oldOrigin) {
    if (oldOrigin)
        *oldOrigin = WindowOrg;
    WindowOrg = origin;
    WindowOrgFractionX = 0.0;
    WindowOrgFractionY = 0.0;
    return true;
}

bool TDC::SetWindowOrgExact(double x, double y) {
    const double wholeX = std::floor(x);
    const double wholeY = std::floor(y);
    WindowOrg = TPoint(static_cast<int>(wholeX), static_cast<int>(wholeY));
    WindowOrgFractionX = x - wholeX;
    WindowOrgFractionY = y - wholeY;
    return true;
}

// Extents count only in the anisotropic mode; a zero extent is refused, so the mapping never
// divides by zero.
bool TDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    if (oldExtent)
        *oldExtent = WindowExt;
    if (MapMode != MM_ANISOTROPIC)
        return true;
    if (extent.cx == 0 || extent.cy == 0)
        return false;
    WindowExt = extent;
    return true;
}

bool TDC::SetViewportOrg(const TPoint& origin, TPoint* oldOrigin) {
    if (oldOrigin)
        *oldOrigin = ViewportOrg;
    ViewportOrg = origin;
    return true;
}

bool TDC::SetViewportExt(const TSize& extent, TSize* oldExtent) {
    if (oldExtent)
        *oldExtent = ViewportExt;
    if (MapMode != MM_ANISOTROPIC)
        return true;
    if (extent.cx == 0 || extent.cy == 0)
        return false;
    ViewportExt = extent;
    return true;
}

// device = (logical - window origin) * viewport extent / window extent + viewport origin, the
// quotient rounded to the nearest (halves away from zero); the extents are 1 in MM_TEXT.
TPoint TDC::ToDevice(const TPoint& point) const {
    if (WindowOrgFractionX != 0.0 || WindowOrgFractionY != 0.0)
        return {SaturatedSum(Scaled(point.x - WindowOrg.x - WindowOrgFractionX, ViewportExt.cx, WindowExt.cx), ViewportOrg.x),
                SaturatedSum(Scaled(point.y - WindowOrg.y - WindowOrgFractionY, ViewportExt.cy, WindowExt.cy), ViewportOrg.y)};
    return {SaturatedSum(MulDiv(static_cast<long long>(point.x) - WindowOrg.x, ViewportExt.cx, WindowExt.cx), ViewportOrg.x),
            SaturatedSum(MulDiv(static_cast<long long>(point.y) - WindowOrg.y, ViewportExt.cy, WindowExt.cy), ViewportOrg.y)};
}

TPoint TDC::ToLogical(const TPoint& point) const {
    if (WindowOrgFractionX != 0.0 || WindowOrgFractionY != 0.0)
        return {SaturatedSum(Scaled(point.x - ViewportOrg.x + WindowOrgFractionX * ViewportExt.cx / WindowExt.cx,
                                    WindowExt.cx, ViewportExt.cx), WindowOrg.x),
                SaturatedSum(Scaled(point.y - ViewportOrg.y + WindowOrgFractionY * ViewportExt.cy / WindowExt.cy,
                                    WindowExt.cy, ViewportExt.cy), WindowOrg.y)};
    return {SaturatedSum(MulDiv(static_cast<long long>(point.x) - ViewportOrg.x, WindowExt.cx, ViewportExt.cx), WindowOrg.x),
            SaturatedSum(MulDiv(static_cast<long long>(point.y) - ViewportOrg.y, WindowExt.cy, ViewportExt.cy), WindowOrg.y)};
}

int TDC::ToDeviceLength(int logical, bool vertical) const {
    const int length = vertical ? MulDiv(logical, ViewportExt.cy, WindowExt.cy) : MulDiv(logical, ViewportExt.cx, WindowExt.cx);
    return std::abs(length);
}

int TDC::ToLogicalLength(int device, bool vertical) const {
    const int length = vertical ? MulDiv(device, WindowExt.cy, ViewportExt.cy) : MulDiv(device, WindowExt.cx, ViewportExt.cx);
    return std::abs(length);
}

bool TDC::LPtoDP(TPoint* points, int count) const {
    for (int i = 0; i < count; ++i)
        points[i] = ToDevice(points[i]);
    return true;
}

bool TDC::DPtoLP(TPoint* points, int count) const {
    for (int i = 0; i < count; ++i)
        points[i] = ToLogical(points[i]);
    return true;
}

// ---- Objects

void TDC::SelectObject(const TPen& pen) {
    Pen = pen;
    PenPixels = std::max(1, ToDeviceLength(pen.GetWidth(), false));
}

void TDC::SelectObject(const TBrush& brush) { Brush = brush; }

void TDC::SelectObject(const TFont& font) {
    Font = font;
    const int pixels = ToDeviceLength(font.GetHeight(), true);
    FontPixels = font.GetHeight() == 0 ? 0 : (font.GetHeight() < 0 ? -1 : 1) * std::max(pixels, 1);
}

bool TDC::SelectStockObject(int index) {
    switch (index) {
    case WHITE_BRUSH:
        SelectObject(TBrush(TColor::White));
        return true;
    case LTGRAY_BRUSH:
        SelectObject(TBrush(TColor::LtGray));
        return true;
    case GRAY_BRUSH:
        SelectObject(TBrush(TColor::Gray));
        return true;
    case DKGRAY_BRUSH:
        SelectObject(TBrush(TColor(64, 64, 64)));
        return true;
    case BLACK_BRUSH:
        SelectObject(TBrush(TColor::Black));
        return true;
    case NULL_BRUSH:
        SelectObject(TBrush::Hollow());
        return true;
    case WHITE_PEN:
        SelectObject(TPen(TColor::White));
        return true;
    case BLACK_PEN:
        SelectObject(TPen(TColor::Black));
        return true;
    case NULL_PEN:
        SelectObject(TPen(TColor::Black, 0, PS_NULL));
        return true;
    default:
        return false;
    }
}

void TDC::RestorePen() {
    Pen = DefaultPen;
    PenPixels = 1;
}

void TDC::RestoreBrush() { Brush = DefaultBrush; }

void TDC::RestoreFont() {
    Font = DefaultFont;
    FontPixels = DefaultFontPixels;
}

void TDC::RestoreObjects() {
    RestorePen();
    RestoreBrush();
    RestoreFont();
}

// ---- Text settings

unsigned TDC::SetTextAlign(unsigned flags) {
    const unsigned old = TextAlign;
    TextAlign = flags;
    return old;
}

TColor TDC::SetTextColor(const TColor& color) {
    const TColor old = TextColor;
    TextColor = color;
    return old;
}

TColor TDC::SetBkColor(const TColor& color) {
    const TColor old = BkColor;
    BkColor = color;
    return old;
}

int TDC::SetBkMode(int mode) {
    if (mode != OPAQUE && mode != TRANSPARENT)
        return 0;
    const int old = BkMode;
    BkMode = mode;
    return old;
}

// ---- Drawing

// On raster devices (windows, images) one-pixel pens are traced here pixel by pixel, as the
// window system does, with the gaps of styled pens filled with the background colour in the
// opaque mode. Wider pens, and every pen on printers and recorded pictures, are stroked by Qt:
// wide ones with round ends and joins, one-pixel ones as hairlines with the same dashes; a halo
// as a wide pen.
void TDC::SetQtPen() {
    QPen pen(ToQColor(HaloPixels > 0 ? HaloColor : Pen.GetColor()), PenPixels + 2 * HaloPixels, Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    if (HaloPixels == 0 && PenPixels == 1) {
        pen.setCosmetic(true);
        pen.setCapStyle(Qt::FlatCap);
        const std::vector<int> dashes = TPixelTrace::DashPattern(Pen.GetStyle());
        if (!dashes.empty())
            pen.setDashPattern(QList<qreal>(dashes.begin(), dashes.end()));
    }
    Painter->setPen(pen);
    Painter->setBrush(Qt::NoBrush);
}

// The curve passes through the centres of the pixels the traced points would light, as the
// polygon of those points does, less their rounding to whole pixels.
bool TDC::StrokeCurve(const TRect& box, double from, double span, bool closed) {
    if (!Painter || Painter->paintEngine()->type() == QPaintEngine::Raster)
        return false;
    if (Pen.IsNull() && HaloPixels == 0)
        return true;
    const double cx = (double(box.left) + box.right - 1) / 2.0;
    const double cy = (double(box.top) + box.bottom - 1) / 2.0;
    const double a = (double(box.right) - box.left - 1) / 2.0;
    const double b = (double(box.bottom) - box.top - 1) / 2.0;
    const QRectF ellipse(cx - a + 0.5, cy - b + 0.5, 2 * a, 2 * b);
    QPainterPath path;
    if (closed) {
        path.addEllipse(ellipse);
    } else {
        const double degres = 180 / std::numbers::pi;
        path.arcMoveTo(ellipse, from * degres);
        path.arcTo(ellipse, from * degres, span * degres);
    }
    SetQtPen();
    Painter->drawPath(path);
    return true;
}

void TDC::Stroke(const std::vector<TPoint>& points, bool closed) {
    if (!Painter || points.empty() || (Pen.IsNull() && HaloPixels == 0))
        return;
    if (HaloPixels > 0 || PenPixels > 1 || Painter->paintEngine()->type() != QPaintEngine::Raster) {
        QPolygonF polygon;
        for (const TPoint& p : points)
            polygon << QPointF(p.x + 0.5, p.y + 0.5);
        SetQtPen();
        if (closed)
            Painter->drawPolygon(polygon);
        else if (polygon.size() == 1)
            Painter->drawPoint(polygon.front());
        else
            Painter->drawPolyline(polygon);
        return;
    }
    const TRect clip(std::max(0, PaintRect.left), std::max(0, PaintRect.top), std::min(DeviceSize.cx, PaintRect.right),
                     std::min(DeviceSize.cy, PaintRect.bottom));
    TPixelTrace trace(Pen.GetStyle(), clip);
    for (size_t i = 1; i < points.size(); ++i)
        trace.Line(points[i - 1], points[i]);
    if (closed)
        trace.Line(points.back(), points.front());
    if (closed && trace.Drawn().empty() && trace.Gaps().empty())
        trace.Pixel(points.front());
    PaintPixels(trace.Gaps(), BkColor, BkMode == OPAQUE);
    PaintPixels(trace.Drawn(), Pen.GetColor(), true);
}

// Each traced pixel is a unit square of the painter's coordinates, so that on a high-density
// screen it covers all the device pixels under it: a point of a cosmetic pen would light one
// in two and show a solid line dotted. Pixels that follow each other along a row or a column
// go as one rectangle.
void TDC::PaintPixels(const std::vector<TPoint>& pixels, const TColor& color, bool show) {
    if (!show || pixels.empty())
        return;
    std::vector<QRect> runs;
    runs.reserve(pixels.size());
    for (const TPoint& p : pixels) {
        if (!runs.empty()) {
            QRect& r = runs.back();
            const bool row = r.height() == 1 && p.y == r.top();
            const bool column = r.width() == 1 && p.x == r.left();
            if (row && p.x == r.right() + 1) {
                r.setRight(p.x);
                continue;
            }
            if (row && p.x == r.left() - 1) {
                r.setLeft(p.x);
                continue;
            }
            if (column && p.y == r.bottom() + 1) {
                r.setBottom(p.y);
                continue;
            }
            if (column && p.y == r.top() - 1) {
                r.setTop(p.y);
                continue;
            }
        }
        runs.emplace_back(p.x, p.y, 1, 1);
    }
    Painter->setPen(Qt::NoPen);
    Painter->setBrush(ToQColor(color));
    Painter->drawRects(runs.data(), static_cast<int>(runs.size()));
}

void TDC::Fill(const TRect& deviceRect, const TBrush& brush) {
    if (Painter && !brush.IsHollow() && !deviceRect.IsEmpty())
        Painter->fillRect(QRect(deviceRect.left, deviceRect.top, deviceRect.Width(), deviceRect.Height()),
                          ToQColor(FillColor(brush)));
}

TColor TDC::FillColor(const TBrush& brush) const {
    return HaloPixels > 0 ? HaloColor : brush.GetColor();
}

void TDC::SetHalo(const TColor& color, int pixels) {
    HaloColor = color;
    HaloPixels = std::max(0, pixels);
}

TPoint TDC::MoveTo(const TPoint& point) {
    const TPoint old = CurrentPosition;
    CurrentPosition = point;
    return old;
}

bool TDC::LineTo(const TPoint& point) {
    Stroke({ToDevice(CurrentPosition), ToDevice(point)}, false);
    CurrentPosition = point;
    return true;
}

bool TDC::Polyline(const TPoint* points, int count) {
    if (count < 2)
        return false;
    std::vector<TPoint> device(points, points + count);
    LPtoDP(device.data(), count);
    Stroke(device, false);
    return true;
}

bool TDC::Polygon(const TPoint* points, int count) {
    if (count < 2)
        return false;
    std::vector<TPoint> device(points, points + count);
    LPtoDP(device.data(), count);
    if (Painter && !Brush.IsHollow()) {
        QPolygonF polygon;
        for (const TPoint& p : device)
            polygon << QPointF(p.x + 0.5, p.y + 0.5);
        Painter->setPen(Qt::NoPen);
        Painter->setBrush(ToQColor(FillColor(Brush)));
        Painter->drawPolygon(polygon, Qt::OddEvenFill);
    }
    Stroke(device, true);
    return true;
}

// The outline runs on the outermost pixels inside the rectangle, the right and bottom edges
// excluded; the brush fills what is inside the outline.
bool TDC::Rectangle(const TRect& rect) {
    const TRect box = Ordered(ToDevice(rect.TopLeft()), ToDevice(rect.BottomRight()));
    if (box.IsEmpty())
        return true;
    const bool thinPen = !Pen.IsNull() && PenPixels == 1;
    Fill(thinPen ? TRect(box.left + 1, box.top + 1, box.right - 1, box.bottom - 1) : box, Brush);
    Stroke({{box.left, box.top}, {box.right - 1, box.top}, {box.right - 1, box.bottom - 1}, {box.left, box.bottom - 1}},
           true);
    return true;
}

bool TDC::Ellipse(const TRect& rect) {
    const TRect box = Ordered(ToDevice(rect.TopLeft()), ToDevice(rect.BottomRight()));
    if (box.IsEmpty())
        return true;
    if (Painter && !Brush.IsHollow()) {
        Painter->setPen(Qt::NoPen);
        Painter->setBrush(ToQColor(FillColor(Brush)));
        Painter->drawEllipse(QRectF(box.left + 0.5, box.top + 0.5, double(box.right) - box.left - 1, double(box.bottom) - box.top - 1));
    }
    if (!StrokeCurve(box, 0, 2 * std::numbers::pi, true))
        Stroke(EllipsePoints(box, 0, 2 * std::numbers::pi), true);
    return true;
}

// The arc runs counter-clockwise on the device from where the radial through `start` meets the
// ellipse to where the radial through `end` meets it; equal radials give the whole ellipse.
bool TDC::Arc(const TRect& rect, const TPoint& start, const TPoint& end) {
    const TRect box = Ordered(ToDevice(rect.TopLeft()), ToDevice(rect.BottomRight()));
    if (box.IsEmpty())
        return true;
    const double cx = (double(box.left) + box.right - 1) / 2.0;
    const double cy = (double(box.top) + box.bottom - 1) / 2.0;
    const double a = std::max((double(box.right) - box.left - 1) / 2.0, 0.5);
    const double b = std::max((double(box.bottom) - box.top - 1) / 2.0, 0.5);
    const TPoint s = ToDevice(start);
    const TPoint e = ToDevice(end);
    // The radials with y upward, so that their angles grow counter-clockwise on the screen.
    const double sx = s.x - cx, sy = cy - s.y, ex = e.x - cx, ey = cy - e.y;
    const double polarFrom = std::atan2(sy, sx);
    const double polarTo = std::atan2(ey, ex);
    // Where a radial of polar angle p meets the ellipse, its parametric angle is atan2(a sin p, b cos p).
    const double from = std::atan2(a * std::sin(polarFrom), b * std::cos(polarFrom));
    const double to = std::atan2(a * std::sin(polarTo), b * std::cos(polarTo));
    const bool sameRadial = sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
    double span = to - from;
    if (sameRadial)
        span = 2 * std::numbers::pi;
    else if (span <= 0)
        span += 2 * std::numbers::pi;
    if (!StrokeCurve(box, from, span, false))
        Stroke(EllipsePoints(box, from, span), false);
    return true;
}

bool TDC::MeetsPaintRect(const TRect& r) const {
    return r.left < PaintRect.right && PaintRect.left < r.right && r.top < PaintRect.bottom &&
           PaintRect.top < r.bottom;
}

TColor TDC::SetPixel(const TPoint& point, const TColor& color) {
    const TPoint d = ToDevice(point);
    if (Painter && HaloPixels == 0 && PaintRect.Contains(d))
        Painter->fillRect(QRect(d.x, d.y, 1, 1), ToQColor(color));
    return color;
}

bool TDC::FillRect(const TRect& rect, const TBrush& brush) {
    Fill(Ordered(ToDevice(rect.TopLeft()), ToDevice(rect.BottomRight())), brush);
    return true;
}

// The reference point is the left, centre or right of the text horizontally, and the top of
// its cell, its bottom or the baseline vertically.
bool TDC::TextOut(const TPoint& point, const char* text) {
    if (!Painter || !text || HaloPixels > 0)
        return true;
    const TLaidOutText& laidOut = LaidOut(Font, FontPixels, text, Painter->device());
    const TRect box = PlaceText(laidOut, TextAlign, ToDevice(point));
    if (!MeetsPaintRect(box))
        return true;
    if (BkMode == OPAQUE)
        Fill(box, TBrush(BkColor));
    Painter->setFont(laidOut.Font);
    Painter->setPen(ToQColor(TextColor));
    // A static text is placed by the top of its line.
    Painter->drawStaticText(QPointF(box.left, box.top), laidOut.Text);
    return true;
}

TRect TDC::TextBox(const TFont& font, unsigned align, const TPoint& p, const std::string& text) const {
    return PlaceText(LaidOut(font, FontPixelsOf(font), text, Painter ? Painter->device() : nullptr), align, p);
}

TSize TDC::GetTextExtent(const char* text) const {
    const QFont font = ToQFont(Font, FontPixels);
    const QFontMetrics metrics = Painter ? QFontMetrics(font, Painter->device()) : QFontMetrics(font);
    const int width = metrics.horizontalAdvance(QString::fromUtf8(text ? text : ""));
    return {ToLogicalLength(width, false), ToLogicalLength(metrics.ascent() + metrics.descent(), true)};
}
