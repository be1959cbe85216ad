/*
 * Runs the file converters on a project's work folder in one of five fixed orders. RunConverterSet
 * picks the order and hands it to two helpers, one for the option files and one for the list
 * files. The lettered entry points and the opening name check add the program-wide FloorCount and
 * a plain message box to that call.
 */
#include "convert/converter_sets.h"

#include "convert/list_companions_gen2.h"
#include "convert/list_converter_gen1.h"
#include "convert/list_converter_gen2.h"
#include "convert/opening_converters.h"
#include "convert/option_converters.h"
#include "app/program_tables.h"
#include "platform/ui/message_box.h"

namespace vorn {

namespace {

void ShowPlainMessage(const std::string& text) { platform::ui::ShowMessage(text); }

// The flag moves only the ConvertMashiconFiles step: before ConvertLstFiles when false, after
// ConvertHoopFiles when true. The other steps keep their order in either case.
void RunListConverters(const std::string& workDir, std::int32_t floorCount, const TConvertMessage& message,
                       bool mashiconAfterLists) {
  if (!mashiconAfterLists) ConvertMashiconFiles(workDir, floorCount);
  ConvertLstFiles(workDir, floorCount);
  ConvertHoopFiles(workDir, floorCount);
  if (mashiconAfterLists) ConvertMashiconFiles(workDir, floorCount);
  ConvertSlabVoidFiles(workDir);
  ConvertRPlateVoidFiles(workDir);
  // RangeBelow is the program-wide table even when the caller passes its own floor count and
  // messenger.
  ConvertLstNew2Files(workDir, floorCount, RangeBelow, message);
  ConvertFixAllFiles(workDir, floorCount);
}

void RunOptionConverters(const std::string& workDir) {
  ConvertOptFiles(workDir);
  ConvertOptNew2Files(workDir);
}

}  // namespace

// Where a set has both groups, the option files go first. Set E returns without touching the list
// files, so floorCount and message have no effect there.
void RunConverterSet(TConverterSet set, const std::string& workDir, std::int32_t floorCount,
                     const TConvertMessage& message) {
  switch (set) {
    case TConverterSet::A:
      RunOptionConverters(workDir);
      RunListConverters(workDir, floorCount, message, false);
      break;
    case TConverterSet::B:
      RunListConverters(workDir, floorCount, message, false);
      break;
    case TConverterSet::C:
      RunListConverters(workDir, floorCount, message, true);
      break;
    case TConverterSet::D:
      RunOptionConverters(workDir);
      RunListConverters(workDir, floorCount, message, true);
      break;
    case TConverterSet::E:
      RunOptionConverters(workDir);
      break;
  }
}

// FloorCount is read at the moment of the call, so it must already belong to the project in
// workDir.
void RunConverterSetA(const std::string& workDir) {
  RunConverterSet(TConverterSet::A, workDir, FloorCount, ShowPlainMessage);
}
void RunConverterSetB(const std::string& workDir) {
  RunConverterSet(TConverterSet::B, workDir, FloorCount, ShowPlainMessage);
}
void RunConverterSetC(const std::string& workDir) {
  RunConverterSet(TConverterSet::C, workDir, FloorCount, ShowPlainMessage);
}
void RunConverterSetD(const std::string& workDir) {
  RunConverterSet(TConverterSet::D, workDir, FloorCount, ShowPlainMessage);
}
void RunConverterSetE(const std::string& workDir) {
  RunConverterSet(TConverterSet::E, workDir, FloorCount, ShowPlainMessage);
}

bool RunOpeningNameCheck(const std::string& workDir) {
  return CheckOpeningNames(workDir, FloorCount, ShowPlainMessage);
}

}  // namespace vorn
