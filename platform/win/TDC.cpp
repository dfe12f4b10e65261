#include "platform/win/TDC.h"

#include <QPainter>

TDC::TDC(TSize deviceSize) : DeviceSize(deviceSize) {}

TDC::TDC(QPainter& painter, TSize deviceSize) : Painter(&painter), DeviceSize(deviceSize) {}

TDC::~TDC() = default;

int TDC::SetMapMode(int mode) {
    const int old = MapMode;
    MapMode = mode;
    return old;
}

bool TDC::SetWindowOrg(const TPoint& origin, TPoint* oldOrigin) {
    if (oldOrigin)
        *oldOrigin = WindowOrg;
    WindowOrg = origin;
    return true;
}

bool TDC::SetWindowExt(const TSize& extent, TSize* oldExtent) {
    if (oldExtent)
        *oldExtent = WindowExt;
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
    ViewportExt = extent;
    return true;
}

bool TDC::LPtoDP(TPoint* points, int count) const {
    for (int i = 0; i < count; ++i)
        points[i] = ToDevice(points[i]);
    return true;
}

bool TDC::DPtoLP(TPoint*, int) const { return true; }

TPoint TDC::ToDevice(const TPoint& point) const { return point - WindowOrg + ViewportOrg; }

int TDC::ToDeviceLength(int logical, bool) const { return logical; }

void TDC::SelectObject(const TPen& pen) { Pen = pen; }
void TDC::SelectObject(const TBrush& brush) { Brush = brush; }
void TDC::SelectObject(const TFont& font) { Font = font; }
bool TDC::SelectStockObject(int) { return true; }
void TDC::RestorePen() {}
void TDC::RestoreBrush() {}
void TDC::RestoreFont() {}
void TDC::RestoreObjects() {}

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
    const int old = BkMode;
    BkMode = mode;
    return old;
}

TPoint TDC::MoveTo(const TPoint& point) {
    const TPoint old = CurrentPosition;
    CurrentPosition = point;
    return old;
}

bool TDC::LineTo(const TPoint& point) {
    CurrentPosition = point;
    return true;
}

bool TDC::Polyline(const TPoint*, int) { return true; }
bool TDC::Polygon(const TPoint*, int) { return true; }
bool TDC::Rectangle(const TRect&) { return true; }
bool TDC::Ellipse(const TRect&) { return true; }
bool TDC::Arc(const TRect&, const TPoint&, const TPoint&) { return true; }
TColor TDC::SetPixel(const TPoint&, const TColor& color) { return color; }
bool TDC::FillRect(const TRect&, const TBrush&) { return true; }
bool TDC::TextOut(const TPoint&, const char*) { return true; }
TSize TDC::GetTextExtent(const char*) const { return {}; }
