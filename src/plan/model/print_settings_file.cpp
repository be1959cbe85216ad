#include "plan/model/print_settings_file.h"

#include "app/input_checks.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"

namespace vorn {

namespace fs = platform::fs;

TPlanPrintSettings DefaultPlanPrintSettings() { return TPlanPrintSettings{}; }

bool LoadPlanPrintSettings(const std::string& progDir, TPlanPrintSettings& s) {
  const std::string path = fs::JoinPath(progDir, kFszMesuringFileName);
  if (!fs::FileExists(path)) return false;
  TFszMesuringRec r{};
  try {
    r = fs::ReadBlockFile<TFszMesuringRec>(path);
  } catch (const fs::RecordFileError&) {
    // Not a settings file of ours: the dialog starts from its defaults.
    return false;
  }
  s.ABLength = r.ABLength;
  s.Measured = r.Measured.str();
  if (s.Measured.empty()) s.Measured = kDefaultMeasuredText;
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
  TFszMesuringRec r{};
  r.ABLength = s.ABLength;
  r.Measured.clear();
  r.Measured = s.Measured;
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
}

bool ParseMeasuredValue(const std::string& text, long double& value) {
  long double v = 0;
  if (!TryTextToFloat(text, v) || !(v > 0)) return false;
  value = v;
  return true;
}

}  // namespace vorn
