#pragma once
// The one drawing interface of the program. The plan, the member pictures and
// every report page draw on a TCanvas and never ask what is behind it: a paint
// box, an off-screen bitmap, a printer page or a recording canvas (tests).
//
// Coordinates are logical units; with the default mapping (MM_TEXT) they are
// device pixels. Shapes follow the Windows conventions the drawings rely on:
// rectangles and ellipses exclude their right and bottom edge, arcs and pies
// run counter-clockwise on the y-down device, a text's reference point is the
// top-left corner of its cell, a solid brush fills the cell behind a text.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gfx/color.h"

namespace vorn::platform::gfx {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint& a, const TPoint& b) { return a.X == b.X && a.Y == b.Y; }
};

struct TSize {
  int cx = 0;
  int cy = 0;
  friend bool operator==(const TSize& a, const TSize& b) { return a.cx == b.cx && a.cy == b.cy; }
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect& a, const TRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
  }
};

inline TRect Rect(int left, int top, int right, int bottom) { return TRect{left, top, right, bottom}; }

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// Raster operations of the pen (and of the fill of closed shapes):
// pmXor: pixel ^ colour; pmNot: inverts the pixel; pmNotXor: ~(pixel ^ colour);
// pmNotCopy: ~colour; pmMerge: pixel | colour; pmMask: pixel & colour.
// Drawing the same shape twice in pmXor, pmNot or pmNotXor restores the image.
enum TPenMode { pmCopy, pmXor, pmNot, pmNotXor, pmNotCopy, pmMerge, pmMask, pmBlack, pmWhite, pmNop };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // logical units; 1 or less draws one device pixel wide
  TPenStyle Style = psSolid;
  TPenMode Mode = pmCopy;
};

enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t SHIFTJIS_CHARSET = 128;

// A font description as the drawing code fills it field by field.
struct TLogFont {
  std::int32_t lfHeight = 0;  // < 0: character height, > 0: cell height, logical units
  std::int32_t lfWidth = 0;
  std::int32_t lfEscapement = 0;  // tenths of a degree, counter-clockwise
  std::int32_t lfOrientation = 0;
  std::int32_t lfWeight = 0;  // 0 default, 400 normal, 500 medium, 700 bold
  std::uint8_t lfItalic = 0;
  std::uint8_t lfUnderline = 0;
  std::uint8_t lfStrikeOut = 0;
  std::uint8_t lfCharSet = DEFAULT_CHARSET;
  std::uint8_t lfOutPrecision = 0;
  std::uint8_t lfClipPrecision = 0;
  std::uint8_t lfQuality = 0;
  std::uint8_t lfPitchAndFamily = 0;
  std::string lfFaceName;  // CP932
};

// Pitch of a font (Windows fpDefault, fpVariable, fpFixed). Fixed pitch
// gives the fixed-width face of the name's family, also for a name of a
// proportional family ("ＭＳＰゴシック" fixed draws in IPAGothic).
enum TFontPitch { fpDefault, fpVariable, fpFixed };

// The canvas font. Height is in logical units (negative: character height,
// positive: cell height); Size is in points at PixelsPerInch. A font given to
// a canvas of another resolution keeps its point size there (as a screen
// font assigned to the printer canvas does).
struct TFont {
  std::string Name = "ＭＳ Ｐゴシック";
  TColor Color = clBlack;
  unsigned Style = 0;  // TFontStyle bits
  int Height = -12;
  int Escapement = 0;  // tenths of a degree, counter-clockwise
  int Weight = 0;      // 0: from Style (400 or 700)
  int PixelsPerInch = 96;
  TFontPitch Pitch = fpDefault;

  int Size() const;
  void SetSize(int points);
  // Makes this font the font that the description gives (CreateFontIndirect).
  void Assign(const TLogFont& lf);
  int EffectiveWeight() const;
};

enum TFillStyle { fsSurface, fsBorder };

// Text formats of DrawText (the Windows values).
enum : unsigned {
  DT_LEFT = 0x0,
  DT_TOP = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_NOCLIP = 0x100,
  DT_CALCRECT = 0x400,
};

enum TMapMode { MM_TEXT = 1, MM_ANISOTROPIC = 8 };

// The pixels of the image a canvas draws on, as read from it to be put back.
struct TCanvasPixels {
  TPoint Origin;  // device point of the image's first pixel
  int Width = 0;
  int Height = 0;
  int Format = 0;
  std::vector<unsigned char> Bytes;  // row by row
};

class TCanvas {
 public:
  TPen Pen;
  TBrush Brush;
  TFont Font;

  TCanvas();
  virtual ~TCanvas();
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  virtual void MoveTo(int x, int y);
  virtual void LineTo(int x, int y) = 0;
  TPoint PenPos() const { return penPos_; }
  virtual void Polyline(const std::vector<TPoint>& points) = 0;
  // As Polyline, from a caller that has the box of the points at hand (their
  // least and greatest x and y): a canvas may leave a polyline off its image
  // by the box alone.
  virtual void PolylineInBox(const std::vector<TPoint>& points, const TRect& box);
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  // Fills with the brush, no outline.
  virtual void FillRect(const TRect& r) = 0;
  // One-pixel frame in the brush colour.
  virtual void FrameRect(const TRect& r) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  // Bounding box (x1, y1)-(x2, y2); from the radial through (x3, y3) counter-clockwise
  // to the radial through (x4, y4); equal radials give the whole ellipse.
  virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;

  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Text at (x, y) clipped to the rectangle, which a solid brush fills first.
  virtual void TextRect(const TRect& r, int x, int y, const std::string& text) = 0;
  // Text laid out in a rectangle by DT_ flags: DT_SINGLELINE with one of the
  // nine alignments, otherwise lines broken at CR, LF or CR LF from the top left.
  // Returns the height of the text in logical units.
  virtual int DrawText(const std::string& text, const TRect& r, unsigned format) = 0;
  virtual TSize TextExtent(const std::string& text) = 0;
  int TextWidth(const std::string& text) { return TextExtent(text).cx; }
  int TextHeight(const std::string& text) { return TextExtent(text).cy; }

  // Fills with the brush colour from (x, y): fsBorder up to the colour,
  // fsSurface over the colour. False where the device cannot (a printer).
  virtual bool FloodFill(int x, int y, TColor color, TFillStyle style) = 0;
  virtual TColor GetPixel(int x, int y) = 0;
  virtual void SetPixel(int x, int y, TColor color) = 0;

  // Logical-to-device mapping, as the Windows device context keeps it.
  virtual int SetMapMode(int mode);
  int MapMode() const { return mapMode_; }
  virtual TSize SetWindowExt(int cx, int cy);
  virtual TSize SetViewportExt(int cx, int cy);
  virtual TPoint SetWindowOrg(int x, int y);
  virtual TPoint SetViewportOrg(int x, int y);
  TSize WindowExt() const { return windowExt_; }
  TSize ViewportExt() const { return viewportExt_; }
  TPoint WindowOrg() const { return windowOrg_; }
  TPoint ViewportOrg() const { return viewportOrg_; }
  TPoint LPtoDP(TPoint p) const;
  TPoint DPtoLP(TPoint p) const;
  // Device units per logical unit along x and y (1 in MM_TEXT).
  double ScaleX() const;
  double ScaleY() const;

  // The image the canvas draws on, read to keep a drawing and to put it back
  // (a repaint of what has not changed). False where the device keeps no
  // image of its own: a printer page, an open painter, a recording canvas.
  virtual bool ReadPixels(TCanvasPixels& out) const;
  // True when the image holds exactly these pixels at this origin.
  virtual bool HoldsPixels(const TCanvasPixels& pixels) const;
  // Puts pixels read from this canvas back; false when they do not fit it.
  virtual bool WritePixels(const TCanvasPixels& pixels);

  // Pixels per inch of the device: 96 on screen and bitmaps, 600 on the PDF printer.
  int PixelsPerInch() const { return pixelsPerInch_; }

  // Between these (see TCanvasBatch) the device may stay open from one call
  // to the next; what is drawn is the same as without.
  virtual void BeginBatch();
  virtual void EndBatch();

 protected:
  void SetPixelsPerInch(int ppi);
  // Brings a font made for another resolution to this canvas's, keeping its size.
  void SyncFontResolution();
  void SetPenPos(TPoint p) { penPos_ = p; }

 private:
  TPoint penPos_;
  int mapMode_ = MM_TEXT;
  TSize windowExt_{1, 1};
  TSize viewportExt_{1, 1};
  TPoint windowOrg_;
  TPoint viewportOrg_;
  int pixelsPerInch_ = 96;
};

// Keeps a canvas's device open while a whole drawing of many primitives is
// made (a full plan holds tens of thousands), instead of opening and setting
// it up again for each. Nothing else may draw on the canvas's image meanwhile.
class TCanvasBatch {
 public:
  explicit TCanvasBatch(TCanvas& canvas) : canvas_(canvas) { canvas_.BeginBatch(); }
  ~TCanvasBatch() { canvas_.EndBatch(); }
  TCanvasBatch(const TCanvasBatch&) = delete;
  TCanvasBatch& operator=(const TCanvasBatch&) = delete;

 private:
  TCanvas& canvas_;
};

}  // namespace vorn::platform::gfx
