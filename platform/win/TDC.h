#pragma once

#include <climits>
#include <string>
#include <vector>

#include "platform/win/TBrush.h"
#include "platform/win/TFont.h"
#include "platform/win/TPen.h"
#include "platform/win/WinConst.h"
#include "platform/win/WinTypes.h"

class QPainter;

// A device context: a mapping from logical to device coordinates, the selected pen, brush and
// font, text settings, and drawing in logical coordinates. Drawing goes to a painter in device
// pixels; a context built without a painter maps but draws nothing (for hit tests and mapping
// outside painting).
//
// Pens, brushes and fonts are copied in when selected; pen widths and font heights take their
// device size from the mapping as it stands at selection.
class TDC {
public:
    explicit TDC(TSize deviceSize);
    TDC(QPainter& painter, TSize deviceSize);
    virtual ~TDC();
    TDC(const TDC&) = delete;
    TDC& operator=(const TDC&) = delete;

    TSize GetDeviceSize() const { return DeviceSize; }
    bool CanDraw() const { return Painter != nullptr; }
    // The device rectangle being repainted: the painter shows nothing outside it, so the pixels
    // and texts that would fall there are not worked out. The whole device until set.
    void SetPaintRect(const TRect& deviceRect) { PaintRect = deviceRect; }
    // Whether any of the device rectangle r is being repainted.
    bool MeetsPaintRect(const TRect& r) const;

    // Mapping.
    int SetMapMode(int mode);
    int GetMapMode() const { return MapMode; }
    bool SetWindowOrg(const TPoint& origin, TPoint* oldOrigin = nullptr);
    TPoint GetWindowOrg() const { return WindowOrg; }
    // A window origin between whole logical units, for a view zoomed and panned by the pixel; the
    // next SetWindowOrg makes it whole again.
    bool SetWindowOrgExact(double x, double y);
    bool SetWindowExt(const TSize& extent, TSize* oldExtent = nullptr);
    TSize GetWindowExt() const { return WindowExt; }
    bool SetViewportOrg(const TPoint& origin, TPoint* oldOrigin = nullptr);
    TPoint GetViewportOrg() const { return ViewportOrg; }
    bool SetViewportExt(const TSize& extent, TSize* oldExtent = nullptr);
    TSize GetViewportExt() const { return ViewportExt; }
    bool LPtoDP(TPoint* points, int count = 1) const;
    bool DPtoLP(TPoint* points, int count = 1) const;

    // Objects.
    void SelectObject(const TPen& pen);
    void SelectObject(const TBrush& brush);
    void SelectObject(const TFont& font);
    bool SelectStockObject(int index);
    void RestorePen();
    void RestoreBrush();
    void RestoreFont();
    void RestoreObjects();
    const TPen& GetPen() const { return Pen; }
    const TBrush& GetBrush() const { return Brush; }
    const TFont& GetFont() const { return Font; }

    // While pixels > 0, every line is stroked `pixels` wider on each side, solid, and every line
    // and filled shape takes color: the element drawn is a silhouette to draw it again over, as a
    // halo. Texts and single pixels are left out. 0 puts the normal drawing back.
    void SetHalo(const TColor& color, int pixels);

    // Text settings.
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return TextAlign; }
    TColor SetTextColor(const TColor& color);
    TColor GetTextColor() const { return TextColor; }
    TColor SetBkColor(const TColor& color);
    TColor GetBkColor() const { return BkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return BkMode; }

    // Drawing, in logical coordinates.
    TPoint MoveTo(const TPoint& point);
    TPoint MoveTo(int x, int y) { return MoveTo(TPoint(x, y)); }
    TPoint GetCurrentPosition() const { return CurrentPosition; }
    bool LineTo(const TPoint& point);
    bool LineTo(int x, int y) { return LineTo(TPoint(x, y)); }
    bool Polyline(const TPoint* points, int count);
    bool Polygon(const TPoint* points, int count);
    bool Rectangle(const TRect& rect);
    bool Rectangle(int left, int top, int right, int bottom) { return Rectangle(TRect(left, top, right, bottom)); }
    bool Ellipse(const TRect& rect);
    bool Ellipse(int left, int top, int right, int bottom) { return Ellipse(TRect(left, top, right, bottom)); }
    bool Arc(const TRect& box, const TPoint& start, const TPoint& end);
    TColor SetPixel(const TPoint& point, const TColor& color);
    bool FillRect(const TRect& rect, const TBrush& brush);
    bool TextOut(const TPoint& point, const char* text);
    bool TextOut(const TPoint& point, const std::string& text) { return TextOut(point, text.c_str()); }
    bool TextOut(int x, int y, const char* text) { return TextOut(TPoint(x, y), text); }

    // The device box TextOut fills for text at the device point p, in font with its height taken
    // in device pixels, with the alignment flags of SetTextAlign; nothing is drawn.
    TRect TextBox(const TFont& font, unsigned align, const TPoint& p, const std::string& text) const;

    // Size of a text in logical units with the selected font.
    TSize GetTextExtent(const char* text) const;
    TSize GetTextExtent(const std::string& text) const { return GetTextExtent(text.c_str()); }

private:
    TPoint ToDevice(const TPoint& point) const;
    TPoint ToLogical(const TPoint& point) const;
    int ToDeviceLength(int logical, bool vertical) const;
    int ToLogicalLength(int device, bool vertical) const;
    void Stroke(const std::vector<TPoint>& devicePoints, bool closed);
    // The pen as Qt strokes it, set on the painter with no brush.
    void SetQtPen();
    // On printers and recorded pictures, the outline of the ellipse inscribed in the device box
    // from parametric angle from over span radians as Qt's own curve; false elsewhere, where it
    // is traced as points.
    bool StrokeCurve(const TRect& box, double from, double span, bool closed);
    void PaintPixels(const std::vector<TPoint>& pixels, const TColor& color, bool show);
    void Fill(const TRect& deviceRect, const TBrush& brush);
    // The brush's colour, or the halo's while one is drawn.
    TColor FillColor(const TBrush& brush) const;

    QPainter* Painter = nullptr;
    TSize DeviceSize;
    TRect PaintRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX};

    int MapMode = MM_TEXT;
    TPoint WindowOrg;
    // What the window origin has beyond WindowOrg, in [0, 1) on each axis.
    double WindowOrgFractionX = 0.0;
    double WindowOrgFractionY = 0.0;
    TSize WindowExt{1, 1};
    TPoint ViewportOrg;
    TSize ViewportExt{1, 1};

    TPen Pen{TColor::Black};
    int PenPixels = 1;
    TBrush Brush{TColor::White};
    TFont Font{"System"};
    int FontPixels = 16;

    TColor HaloColor;
    int HaloPixels = 0;

    unsigned TextAlign = TA_LEFT | TA_TOP;
    TColor TextColor = TColor::Black;
    TColor BkColor = TColor::White;
    int BkMode = OPAQUE;
    TPoint CurrentPosition;
};
