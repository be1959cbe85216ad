#include "calc/core/load_shiyo.h"

#include <memory>
#include <utility>

#include "calc/core/calc_folders.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/spec_cache.h"
#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/fs/record_stream.h"
#include "spec/shiyo_data.h"

namespace vorn {

namespace fs = platform::fs;

bool LoadShiyo(const TCalcMessageSink& tell) {
  TCalcWorkspace& ws = CalcWork();
  const std::string dir = ws.ShiyoSource == 2 ? ws.WorkDir : CalcProgDir(ws);

  if (!fs::FileExists(fs::JoinPath(dir, kShiyoTypeFile)) || !fs::FileExists(fs::JoinPath(dir, kShiyoKikakuFile))) {
    TellUser(tell, kShiyoMissingMessage);
    return false;
  }
  // The joint reinforcement belongs to the table file; without it the
  // specification is incomplete. Opening it reports the missing file.
  const std::string hokyo = fs::JoinPath(dir, kShiyoFgHokyoFile);
  if (!fs::FileExists(hokyo)) fs::ByteReader::FromFile(hokyo);

  // Everything is read into a copy first, so a damaged file leaves the cache
  // as it was. The big-column formulas keep their values without their file.
  auto data = std::make_unique<TShiyoData>();
  for (int s = 0; s < kShiyoSpecs; ++s) {
    data->BigCFormulaFG[s] = ws.ShiyoBigCFormula[0][s];
    data->BigCFormulaG[s] = ws.ShiyoBigCFormula[1][s];
  }
  TShiyoFgHokyoSet fgHokyo = ShiyoFgHokyo;
  LoadShiyoTypes(*data, dir);
  LoadShiyoTables(*data, fgHokyo, dir);

  if (!ws.SpecRecords) ws.SpecRecords = std::make_shared<TSpecRecordCache>();
  ws.CalcShiyoType = data->ShiyoTypes;
  ws.SpecRecords->ShiyoTables = std::move(data->PageTables);
  for (int t = 0; t < kShiyoPageCount; ++t)
    for (int s = 0; s < kShiyoSpecs; ++s)
      for (int k = 0; k < kShiyoSubPages; ++k)
        ws.ShiyoSmallTables[t][s][k] = data->DesignatedNames.Names[s][k][t];
  for (int s = 0; s < kShiyoSpecs; ++s) {
    for (int j = 0; j < kShiyoSymbolCount; ++j) {
      ws.ShiyoSymbols[s][j] = data->Symbols[s][j];
      for (int g = 0; g < kShiyoGradeRows; ++g) ws.ShiyoGradeValues[s][j][g] = data->SymbolValues[s][j][g];
    }
    for (int g = 0; g < kShiyoGradeRows; ++g) ws.ShiyoGradeNames[s][g] = data->SymbolGrades[s][g];
    ws.ShiyoBigCFormula[0][s] = data->BigCFormulaFG[s];
    ws.ShiyoBigCFormula[1][s] = data->BigCFormulaG[s];
  }
  for (int n = 0; n < 10; ++n) ws.ShiyoCommonTexts[n] = data->CountItemNames[n];
  ShiyoFgHokyo = fgHokyo;
  return true;
}

}  // namespace vorn
