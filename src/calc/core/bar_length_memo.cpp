/*
 * Keeps the records of evaluated bar-length terms in a fixed table per thread and decides whether
 * a record still answers. A term and diameter lead to one place, where a newer record replaces the
 * older. The caller checks the text stage first, then the value stage, which returns the kept
 * value or runs the parsed program on the new variable values.
 */
#include "calc/core/bar_length_memo.h"

#include <cstring>
#include <memory>

#include "calc/core/calc_workspace.h"

namespace vorn {

thread_local TBarTermRecord* BarTermRecording = nullptr;
bool BarTermMemoEnabled = true;

namespace {

// A run's terms are a few dozen per specification and diameter; a place per
// hash keeps the look-up short and the memory bounded.
constexpr std::size_t kPlaces = 512;

// Comparing bytes is strict: 0.0 and -0.0 count as different, which costs only another evaluation.
template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

std::size_t PlaceOf(std::string_view term, std::int32_t diameter) {
  std::uint32_t h = 2166136261u ^ static_cast<std::uint32_t>(diameter);
  for (char c : term) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return (h ^ (h >> 15)) % kPlaces;
}

std::unique_ptr<TBarTermRecord[]>& Places() {
  thread_local std::unique_ptr<TBarTermRecord[]> places;
  return places;
}

}  // namespace

std::string CurrentBarGradeName(const TCalcWorkspace& ws) {
  if (ws.CurShiyoRow == 0) return "規格なし";
  if (ws.CurShiyoRow < 0 || ws.CurShiyoRow > 9) return std::string();
  return (ws.CurShiyoPage == 4 ? ws.BeamGradeNames : ws.GradeNames)[ws.CurShiyoRow].str();
}

bool TBarTermRecord::TextStageHolds(const TCalcWorkspace& ws) const {
  // Checked first because shiyo indexes the arrays below; they are reached only if the text stage
  // read them, which needs 0..4.
  if (ws.CurShiyoNo != shiyo) return false;
  if (symbolsRead && !SameBytes(symbols, ws.ShiyoSymbols[shiyo])) return false;
  if (!coefficientsRead) return true;
  if (!SameBytes(gradeNames, ws.ShiyoGradeNames[shiyo]) || CurrentBarGradeName(ws) != grade) return false;
  for (const Coefficient& c : coefficients) {
    if (!SameBytes(c.text, ws.ShiyoGradeValues[shiyo][c.symbol][c.grade])) return false;
  }
  return true;
}

bool TBarTermRecord::ValueStageGives(TCalcWorkspace& ws, float& result) {
  if (!valueKept || ws.CalcSection != section) return false;
  // Reading a slab's variables sets SlabEndG to 0, so it is saved for the case where the full
  // evaluation must read it again.
  const float slabEndG = ws.SlabEndG;
  readAgain_.resize(variables.size());
  bool same = true;
  for (std::size_t i = 0; i < variables.size(); ++i) {
    // Reading goes on after a difference, since the program needs every value.
    readAgain_[i] = variables[i].read(ws);
    same = same && SameBytes(readAgain_[i], variables[i].value);
  }
  if (same) {
    result = value;
    return true;
  }
  if (program && programSection == section && program->ReadCount() == variables.size()) {
    bool given = false;
    try {
      given = program->Value(readAgain_.data(), result);
    } catch (...) {
      valueKept = false;
      throw;
    }
    if (given) {
      // The new values and result become the kept ones, so the same values next time need no
      // program run.
      for (std::size_t i = 0; i < variables.size(); ++i) variables[i].value = readAgain_[i];
      value = result;
      return true;
    }
  }
  ws.SlabEndG = slabEndG;
  return false;
}

void TBarTermRecord::MakeValueProgram() {
  // The texts of a record stay fixed, so one attempt per member kind is enough, even a failed one.
  if (programSection == section) return;
  programSection = section;
  std::vector<TTermVariableRead> reads;
  for (const Variable& v : variables) reads.push_back(v.read);
  program = std::make_unique<TBarTermValueProgram>();
  if (!program->Build(texts, section, reads)) program.reset();
}

void NoteTermEvaluatorText(std::string_view text) {
  TBarTermRecord* r = BarTermRecording;
  if (!r) return;
  for (char c : text) {
    // strchr also finds the terminating zero, hence the separate test for '\0'.
    const bool plain = (c >= '0' && c <= '9') || (c != '\0' && std::strchr(".+-*/() ", c) != nullptr);
    if (plain) continue;
    (r->valueStage ? r->valueKept : r->textKept) = false;
    return;
  }
}

TBarTermRecord* FindBarTerm(std::string_view term, std::int32_t diameter) {
  if (!BarTermMemoEnabled || !Places()) return nullptr;
  TBarTermRecord& r = Places()[PlaceOf(term, diameter)];
  return r.textKept && r.diameter == diameter && r.term == term ? &r : nullptr;
}

TBarTermRecord& KeepBarTerm(TBarTermRecord&& record) {
  auto& places = Places();
  if (!places) {
    places.reset(new TBarTermRecord[kPlaces]);
    // Records start with textKept true, so an unused place would otherwise match an empty term
    // with diameter 0.
    for (std::size_t i = 0; i < kPlaces; ++i) places[i].textKept = false;
  }
  // The place is worked out before the move empties the term.
  TBarTermRecord& r = places[PlaceOf(record.term, record.diameter)];
  r = std::move(record);
  return r;
}

}  // namespace vorn
