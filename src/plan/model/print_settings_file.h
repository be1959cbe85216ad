#pragma once
// The framing-plan print settings: what the print dialog offers (part and
// number check boxes, line widths, letter sizes), the printer's scale
// calibration (A-B length of the last measuring sheet and the value the user
// measured on it) and the scale of the last print. The settings without the
// number boxes live in "FszMesuring.vrn" of the program folder, 57 bytes,
// shared by all projects. A printer's own calibration, once taken on it, is
// kept under the printer's name in "FszMesuringPrinter.vrn" beside it, since
// a calibration holds only for the printer it was measured on;
// "FszMesuring.vrn" keeps the calibration of the program's PDF printer, which
// every printer without its own starts from.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/text/short_string.h"

namespace vorn {

inline constexpr const char* kFszMesuringFileName = "FszMesuring.vrn";
inline constexpr const char* kDefaultMeasuredText = "14.310";
inline constexpr const char* kFszPrinterScaleFileName = "FszMesuringPrinter.vrn";
inline constexpr std::int32_t kPrinterScaleCapacity = 256;

#pragma pack(push, 1)

struct TFszMesuringRec {
  std::int32_t ABLength;              // A-B of the measuring sheet, pixels at 600 dpi
  platform::text::ShortString<10> Measured;  // measured A-B in metres at 1/100
  std::uint8_t PrtCol;                // 基礎・柱 ticked (0 / 1)
  std::uint8_t PrtBeam;               // 梁
  std::uint8_t PrtWall;               // 壁
  std::uint8_t PrtFix;                // 壁開口
  std::uint8_t PrtFs;                 // 耐圧版
  std::uint8_t PrtSlab;               // スラブ
  std::int32_t ColLine;
  std::int32_t BeamLine;
  std::int32_t WallLine;
  std::int32_t ColLetter;
  std::int32_t BeamLetter;
  std::int32_t WallLetter;
  std::int32_t FixLetter;
  std::int32_t RSlabLetter;
  std::int32_t SlabLetter;
};

// One printer's calibration (int32 count, then these records).
struct TFszPrinterScaleRec {
  platform::text::ShortString<127> PrinterName;  // CUPS queue names have at most 127 bytes
  std::int32_t ABLength;
  platform::text::ShortString<10> Measured;
};

#pragma pack(pop)

static_assert(sizeof(TFszPrinterScaleRec) == 143);
static_assert(offsetof(TFszPrinterScaleRec, ABLength) == 128);
static_assert(offsetof(TFszPrinterScaleRec, Measured) == 132);

static_assert(sizeof(TFszMesuringRec) == 57);
static_assert(offsetof(TFszMesuringRec, ABLength) == 0);
static_assert(offsetof(TFszMesuringRec, Measured) == 4);
static_assert(offsetof(TFszMesuringRec, PrtCol) == 15);
static_assert(offsetof(TFszMesuringRec, PrtBeam) == 16);
static_assert(offsetof(TFszMesuringRec, PrtWall) == 17);
static_assert(offsetof(TFszMesuringRec, PrtFix) == 18);
static_assert(offsetof(TFszMesuringRec, PrtFs) == 19);
static_assert(offsetof(TFszMesuringRec, PrtSlab) == 20);
static_assert(offsetof(TFszMesuringRec, ColLine) == 21);
static_assert(offsetof(TFszMesuringRec, BeamLine) == 25);
static_assert(offsetof(TFszMesuringRec, WallLine) == 29);
static_assert(offsetof(TFszMesuringRec, ColLetter) == 33);
static_assert(offsetof(TFszMesuringRec, BeamLetter) == 37);
static_assert(offsetof(TFszMesuringRec, WallLetter) == 41);
static_assert(offsetof(TFszMesuringRec, FixLetter) == 45);
static_assert(offsetof(TFszMesuringRec, RSlabLetter) == 49);
static_assert(offsetof(TFszMesuringRec, SlabLetter) == 53);

// The values of the print dialog that the plan print reads.
struct TPlanPrintSettings {
  // Names / numbers of each part (a name box and its number box exclude each other).
  bool PrtCol = false, PrtCNum = false;    // footings and columns
  bool PrtBeam = false, PrtGNum = false;   // girders
  bool PrtWall = false, PrtWNum = false;   // walls
  bool PrtFix = false;                     // wall openings
  bool PrtFs = false, PrtRNum = false;     // mat slabs
  bool PrtSlab = false, PrtSNum = false;   // slabs
  // Pen widths in device pixels.
  std::int32_t ColLine = 3, BeamLine = 3, WallLine = 2;
  // Letter heights in layout units of the page.
  std::int32_t ColLetter = 60, BeamLetter = 60, WallLetter = 60;
  std::int32_t FixLetter = 60, RSlabLetter = 60, SlabLetter = 60;
  // Calibration of the printer named (empty: the PDF printer's, in "FszMesuring.vrn").
  std::string CalibrationPrinter;
  std::int32_t ABLength = 0;               // pixels at 600 dpi; 0 until a measuring sheet was printed
  std::string Measured = kDefaultMeasuredText;
  float BaseScale = 0;                     // of the last check sheet
  // Denominator of the last plan print (100 x the reduction step).
  std::int32_t ScaleDenominator = 0;
};

// The settings the dialog starts from: nothing ticked, widths 3, 3, 2,
// letters 60, measured value "14.310", no calibration yet.
TPlanPrintSettings DefaultPlanPrintSettings();

// Reads "FszMesuring.vrn" of the folder over the defaults; the number boxes
// stay unticked. An empty measured text reads as "14.310". A missing file,
// or one that is not exactly 57 bytes, leaves the defaults (false). Then the
// calibration of `printer` (empty: the PDF printer) as LoadPrinterCalibration.
bool LoadPlanPrintSettings(const std::string& progDir, TPlanPrintSettings& s,
                           const std::string& printer = std::string());

// Takes the calibration of `printer` into s: its own when it has one, else
// that of "FszMesuring.vrn" (the defaults without the file).
void LoadPrinterCalibration(const std::string& progDir, const std::string& printer, TPlanPrintSettings& s);

// Writes "FszMesuring.vrn" anew (throws platform::fs::RecordFileError). The
// calibration goes to its printer: into "FszMesuring.vrn" for the PDF
// printer; for another, "FszMesuring.vrn" keeps the calibration it holds and
// the printer's entry is written once it has one or it differs from that.
void SavePlanPrintSettings(const std::string& progDir, const TPlanPrintSettings& s);

// The measured value of the calibration as a number: false (and no value)
// for a text that is no number or not above 0, which would leave the print
// scale without meaning.
bool ParseMeasuredValue(const std::string& text, long double& value);

}  // namespace vorn
