#pragma once
// LoadShiyo: the specification of the run into the workspace's specification
// cache, from the work folder (ShiyoSource 2) or the program folder.

#include "calc/core/load_messages.h"

namespace vorn {

inline constexpr const char kShiyoMissingMessage[] = "計算をかける前に仕様を確認してください！！！";

// Reads ShiyoTypeNew.vrn, ShiyoKikaku3XX.vrn, ShiyoFgHokyo3X.vrn (into the
// program-wide ShiyoFgHokyo) and, when present, ShiyoBigCFormula3X.vrn.
// When one of the first two files is missing it shows kShiyoMissingMessage,
// reads nothing and returns false: the caller must not compute with the
// specification it holds. A damaged or missing further file throws
// platform::fs::RecordFileError naming it; nothing of the cache has changed
// then.
bool LoadShiyo(const TCalcMessageSink& tell);

}  // namespace vorn
