#include "plan/model/print_settings_file.h"

#include <algorithm>
#include <vector>

#include "app/input_checks.h"
#include "platform/fs/file_set.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

TPlanPrintSettings DefaultPlanPrintSettings() { return TPlanPrintSettings{}; }

namespace {

std::string MeasuredOrDefault(const std::string& text) { return text.empty() ? kDefaultMeasuredText : text; }

// The calibration "FszMesuring.vrn" holds (the defaults without a readable file).
void FileCalibration(const std::string& progDir, std::int32_t& ab, std::string& measured) {
  ab = 0;
  measured = kDefaultMeasuredText;
  const std::string path = fs::JoinPath(progDir, kFszMesuringFileName);
  if (!fs::FileExists(path)) return;
  try {
    const TFszMesuringRec r = fs::ReadBlockFile<TFszMesuringRec>(path);
    ab = r.ABLength;
    measured = MeasuredOrDefault(r.Measured.str());
  } catch (const fs::RecordFileError&) {
  }
}

// The printers' own calibrations; none from a missing or unreadable file.
std::vector<TFszPrinterScaleRec> PrinterScales(const std::string& progDir) {
  const std::string path = fs::JoinPath(progDir, kFszPrinterScaleFileName);
  if (!fs::FileExists(path)) return {};
  try {
    return fs::ReadCountedFile<TFszPrinterScaleRec>(path, kPrinterScaleCapacity);
  } catch (const fs::RecordFileError&) {
    return {};
  }
}

void SavePrinterCalibration(const std::string& progDir, const TPlanPrintSettings& s) {
  std::int32_t fileAB = 0;
  std::string fileMeasured;
  FileCalibration(progDir, fileAB, fileMeasured);
  std::vector<TFszPrinterScaleRec> scales = PrinterScales(progDir);
  auto own = std::find_if(scales.begin(), scales.end(),
                          [&](const TFszPrinterScaleRec& r) { return r.PrinterName.str() == s.CalibrationPrinter; });
  if (own == scales.end()) {
    if (s.ABLength == fileAB && s.Measured == fileMeasured) return;
    if (static_cast<std::int32_t>(scales.size()) >= kPrinterScaleCapacity) scales.erase(scales.begin());
    scales.push_back(TFszPrinterScaleRec{});
    own = scales.end() - 1;
    // The system's name of the printer: a name of more than 127 bytes keeps
    // its first 127 and takes a record of its own at each save.
    own->PrinterName.AssignCut(s.CalibrationPrinter);
  }
  own->ABLength = s.ABLength;
  own->Measured.clear();
  own->Measured = s.Measured;
  fs::WriteCountedFile(fs::JoinPath(progDir, kFszPrinterScaleFileName), scales);
}

}  // namespace

void LoadPrinterCalibration(const std::string& progDir, const std::string& printer, TPlanPrintSettings& s) {
  s.CalibrationPrinter = printer;
  FileCalibration(progDir, s.ABLength, s.Measured);
  if (printer.empty()) return;
  for (const TFszPrinterScaleRec& r : PrinterScales(progDir)) {
    if (r.PrinterName.str() != printer) continue;
    s.ABLength = r.ABLength;
    s.Measured = MeasuredOrDefault(r.Measured.str());
  }
}

bool LoadPlanPrintSettings(const std::string& progDir, TPlanPrintSettings& s, const std::string& printer) {
  LoadPrinterCalibration(progDir, printer, s);
  const std::string path = fs::JoinPath(progDir, kFszMesuringFileName);
  if (!fs::FileExists(path)) return false;
  TFszMesuringRec r{};
  try {
    r = fs::ReadBlockFile<TFszMesuringRec>(path);
  } catch (const fs::RecordFileError&) {
    // Not a settings file of ours: the dialog starts from its defaults.
    return false;
  }
  s.PrtCol = r.PrtCol == 1;
  s.PrtBeam = r.PrtBeam == 1;
  s.PrtWall = r.PrtWall == 1;
  s.PrtFix = r.PrtFix == 1;
  s.PrtFs = r.PrtFs == 1;
  s.PrtSlab = r.PrtSlab == 1;
  s.ColLine = r.ColLine;
  s.BeamLine = r.BeamLine;
  s.WallLine = r.WallLine;
  s.ColLetter = r.ColLetter;
  s.BeamLetter = r.BeamLetter;
  s.WallLetter = r.WallLetter;
  s.FixLetter = r.FixLetter;
  s.RSlabLetter = r.RSlabLetter;
  s.SlabLetter = r.SlabLetter;
  return true;
}

void SavePlanPrintSettings(const std::string& progDir, const TPlanPrintSettings& s) {
  // The printer's calibration and the settings file change together: a save
  // cut short never pairs a new calibration with the old line widths.
  // (FileCalibration below reads the settings file, which the set has not
  // changed yet: it still holds the calibration of the program's printer.)
  fs::FileSetScope files;
  TFszMesuringRec r{};
  std::int32_t ab = s.ABLength;
  std::string measured = s.Measured;
  if (!s.CalibrationPrinter.empty()) {
    SavePrinterCalibration(progDir, s);
    FileCalibration(progDir, ab, measured);
  }
  r.ABLength = ab;
  r.Measured.clear();
  r.Measured = measured;
  r.PrtCol = s.PrtCol ? 1 : 0;
  r.PrtBeam = s.PrtBeam ? 1 : 0;
  r.PrtWall = s.PrtWall ? 1 : 0;
  r.PrtFix = s.PrtFix ? 1 : 0;
  r.PrtFs = s.PrtFs ? 1 : 0;
  r.PrtSlab = s.PrtSlab ? 1 : 0;
  r.ColLine = s.ColLine;
  r.BeamLine = s.BeamLine;
  r.WallLine = s.WallLine;
  r.ColLetter = s.ColLetter;
  r.BeamLetter = s.BeamLetter;
  r.WallLetter = s.WallLetter;
  r.FixLetter = s.FixLetter;
  r.RSlabLetter = s.RSlabLetter;
  r.SlabLetter = s.SlabLetter;
  fs::WriteBlockFile(fs::JoinPath(progDir, kFszMesuringFileName), r);
  files.Commit();
}

bool ParseMeasuredValue(const std::string& text, long double& value) {
  long double v = 0;
  if (!TryTextToFloat(text, v) || !(v > 0)) return false;
  value = v;
  return true;
}

}  // namespace vorn
