/*
 * Turns a bar-length term into metres in two stages. The text stage takes out the N tokens,
 * replaces symbols and diameters pass after pass and splits the result into alternatives; the
 * value stage puts in the member variables, evaluates, and picks one alternative.
 * BarLenFormula_Eval tries a kept record for each stage first and works out only what no longer
 * holds. While a recorded stage runs, BarTermRecording points at its record and the helpers report
 * their reads into it, so a new read that affects the result must be reported as well.
 */
#include "calc/core/bar_length_formula.h"

#include <algorithm>

#include "app/number_format.h"
#include "app/program_tables.h"
#include "app/term_pieces.h"
#include "calc/core/bar_length_memo.h"
#include "calc/core/bar_length_value.h"
#include "calc/core/calc_dialog.h"
#include "calc/core/calc_text.h"
#include "calc/core/calc_workspace.h"
#include "calc/core/formula_text.h"
#include "calc/core/member_kind_names.h"
#include "calc/core/section_kind.h"
#include "platform/text/cp932.h"

namespace vorn {

std::int32_t NTokenSkip = 0;

namespace {

constexpr std::string_view kTermSeparators = "#&()*+-/{}";
constexpr int kMaxSymbolPasses = 100;
constexpr std::size_t kSecondAlternativeBytes = 100;

// The member variables of the running kind put in as 2-decimal texts, the
// first letter of each (either case) per round.
std::string PutTermVariables(std::string s, TCalcWorkspace& ws) {
  const TTermVariables vars = TermVariablesOf(ws.CalcSection);
  for (int round = 0; round < kMaxVariableRounds; ++round) {
    bool replaced = false;
    for (const TTermVariable& v : vars) {
      std::size_t pos = FindLetterAnyCase(s, v.letter);
      if (pos == std::string::npos) continue;
      // Read only once the letter is found, because a read can change the workspace: for a slab's
      // "g+g" the first g takes SlabEndG and sets it to 0, so the second becomes 0.00.
      const float value = v.read(ws);
      // Repeated reads of one variable are recorded one by one, since their order and number are
      // replayed later.
      if (BarTermRecording) BarTermRecording->variables.push_back({v.read, value});
      s.replace(pos, 1, Num_Str2(value));
      replaced = true;
    }
    if (!replaced) break;
  }
  return s;
}

// The evaluator's value of a rewritten term or piece (a kept term must not
// depend on the evaluator's own variables).
double TermTextValue(const std::string& text, std::string_view term) {
  NoteTermEvaluatorText(text);
  return CalcFormulaValue(text, term);
}

// Reports the reads of one evaluation into the record while it lives.
class TRecordingTerm {
 public:
  explicit TRecordingTerm(TBarTermRecord* r) : previous_(BarTermRecording) { BarTermRecording = r; }
  // Restoring in the destructor ends the recording when the evaluation throws, too.
  ~TRecordingTerm() { BarTermRecording = previous_; }
  TRecordingTerm(const TRecordingTerm&) = delete;
  TRecordingTerm& operator=(const TRecordingTerm&) = delete;

 private:
  TBarTermRecord* previous_;
};

void PutNTokens(TCalcWorkspace& ws, const std::string& tokens) {
  ws.NTokenText.clear();
  ws.NTokenText = NTokenSkip == kNTokenSkipOn ? std::string_view() : std::string_view(tokens);
}

}  // namespace

std::string LookupSpecSymbol(std::string_view piece, std::int32_t diameter) {
  TCalcWorkspace& ws = CalcWork();
  const std::int32_t shiyo = ws.CurShiyoNo;
  TBarTermRecord* const record = BarTermRecording;
  if (shiyo >= 0 && shiyo < 5) {
    // The whole symbol row is copied even if no symbol matches, because registering one later
    // could change what this piece becomes.
    if (record && !record->symbolsRead) {
      record->symbolsRead = true;
      std::copy(std::begin(ws.ShiyoSymbols[shiyo]), std::end(ws.ShiyoSymbols[shiyo]), record->symbols);
    }
    for (int i = 0; i < 10; ++i) {
      const ShortString<5>& symbol = ws.ShiyoSymbols[shiyo][i];
      // Without the blank test an empty piece would match an unused symbol place.
      if (TrimBlanks(symbol.view()).empty() || symbol.view() != piece) continue;
      const std::string grade = CurrentBarGradeName(ws);
      for (int j = 0; j < 30; ++j) {
        if (ws.ShiyoGradeNames[shiyo][j].view() != grade) continue;
        if (record) {
          record->coefficientsRead = true;
          record->grade = grade;
          std::copy(std::begin(ws.ShiyoGradeNames[shiyo]), std::end(ws.ShiyoGradeNames[shiyo]), record->gradeNames);
          record->coefficients.push_back({i, j, ws.ShiyoGradeValues[shiyo][i][j]});
        }
        return ws.ShiyoGradeValues[shiyo][i][j].str();
      }
      if (record) record->textKept = false;  // the question is asked every time
      if (CalcAbortFlag == 0) {
        std::string text(piece);
        text += "が" + grade + "の鉄筋に設定されていますが、\r\n仕様の係数登録がされていません。\r\n仕様" +
                std::to_string(shiyo + 1) + "の係数登録を確認してください。\r\nこのまま計算を続けますか？";
        if (!CalcConfirm(text)) CalcAbortFlag = 1;
      }
      return "0";
    }
  }

  // Evaluating through TermTextValue lets the text stage's own evaluations mark the record as not
  // to be kept.
  return DiameterPiece(piece, diameter, [](std::string_view text, std::string_view formula) {
    return TermTextValue(std::string(text), formula);
  });
}

void SpecSymbol_Warn(std::string_view piece) {
  if (CalcAbortFlag != 0) return;
  const std::string upper = platform::text::UpperAscii(piece);
  bool letter = false, digit = false;
  std::size_t i = 0;
  while (i < upper.size()) {
    // Stepping by whole characters keeps the second byte of a double-byte character, which can
    // equal an ASCII letter, from counting as one.
    const std::size_t len = platform::text::CharLength(upper, i);
    if (len == 1) {
      const char c = upper[i];
      if (std::string_view("ABCGHLSW").find(c) != std::string_view::npos) letter = true;
      if (c >= '0' && c <= '9') digit = true;
    }
    i += len;
  }
  if (!letter || !digit) return;
  const std::int32_t kind = CalcWork().CalcSection;
  std::string text = kind >= skFooting && kind <= skWall ? MemberKindNameOf(kind) : std::string();
  text += "リスト部追加式(鉄筋)で" + upper + "が使用されていますが、\r\n指定された仕様の係数に登録されていません\r\n"
          "このまま計算を続けますか？";
  if (!CalcConfirm(text)) CalcAbortFlag = 1;
}

std::string ReplaceTermPieces(std::string_view text, std::string_view separators,
                              std::int32_t diameter, bool warn) {
  return ReplacePieces(text, separators, [&](std::string_view piece) {
    std::string replaced = LookupSpecSymbol(piece, diameter);
    // The question concerns the replaced text, so a registered symbol that became a plain number
    // raises none.
    if (warn) SpecSymbol_Warn(replaced);
    return replaced;
  });
}

namespace {

// Steps 1 to 3: the N tokens (into NTokenText as they are found), the symbols
// and diameters, the split into alternatives.
TBarTermTexts RewriteTerm(std::string_view term, std::int32_t diameter, TCalcWorkspace& ws) {
  TBarTermTexts t;
  std::string s(term);
  // Tokens are collected by number, not by position: "N3+N1" becomes "0+0" with the tokens "N1N3".
  for (int n = 0; n <= 9; ++n) {
    const char token[3] = {'N', static_cast<char>('0' + n), '\0'};
    const std::size_t pos = FindText(s, token);
    if (pos == std::string::npos) continue;
    s.replace(pos, 2, "0");
    t.tokens += token;
  }
  PutNTokens(ws, t.tokens);

  // A coefficient can itself need replacing: L1 with the coefficient "40d" at 19 mm becomes "40d",
  // then "0.76", and the next pass changes nothing. The limit ends the loop for two symbols that
  // name each other.
  for (int pass = 0; pass < kMaxSymbolPasses; ++pass) {
    std::string next = ReplaceTermPieces(s, kTermSeparators, diameter, false);
    if (next == s) break;
    s = std::move(next);
  }

  std::size_t at = FindText(s, "#");
  if (at != std::string::npos) {
    t.sign = '#';
  } else if ((at = FindText(s, "&")) != std::string::npos) {
    t.sign = '&';
  }
  t.second = "0";
  if (t.sign == 0) {
    t.first = std::move(s);
    return t;
  }
  t.first = s.substr(0, at);
  t.second = platform::text::CutBytes(std::string_view(s).substr(at + 1), kSecondAlternativeBytes);
  // With nothing before the sign the only alternative moves to the front: "&0.5" gives first "0.5"
  // and second "0".
  if (t.first.empty()) {
    t.first = t.second;
    t.second = "0";
  }
  if (t.second.empty()) t.second = "0";
  return t;
}

// Steps 4 to 6: the member variables, the larger (&) or the smaller (#)
// alternative, its value.
float TermValue(const TBarTermTexts& t, std::string_view term, TCalcWorkspace& ws) {
  // Both texts get their variables before either is evaluated, the first one first, so in a slab's
  // "g&g" the first alternative takes SlabEndG and the second gets 0.00. The value program counts
  // its reads in this same order.
  const std::string first = PutTermVariables(t.first, ws);
  const std::string second = PutTermVariables(t.second, ws);
  if (t.sign == 0) return static_cast<float>(TermTextValue(first, term));
  const float v1 = static_cast<float>(TermTextValue(first, term));
  return ChosenAlternative(t.sign, v1, static_cast<float>(TermTextValue(second, term)));
}

}  // namespace

float BarLenFormula_Eval(std::string_view term, std::int32_t diameter) {
  TCalcWorkspace& ws = CalcWork();
  TBarTermRecord* kept = FindBarTerm(term, diameter);
  if (kept && kept->TextStageHolds(ws)) {
    // The rewriting is skipped here, but callers still find the tokens in NTokenText as after a
    // full evaluation.
    PutNTokens(ws, kept->texts.tokens);
  } else {
    TBarTermRecord fresh;
    fresh.term = term;
    fresh.diameter = diameter;
    fresh.shiyo = ws.CurShiyoNo;
    {
      // The inner block ends the recording before the record is moved or the value stage runs.
      const TRecordingTerm recording(&fresh);
      fresh.texts = RewriteTerm(term, diameter, ws);
    }
    // A term that asked a question or gave the evaluator a name is worked out afresh at each call.
    if (!fresh.textKept || !BarTermMemoEnabled) return TermValue(fresh.texts, term, ws);
    kept = &KeepBarTerm(std::move(fresh));
    // A new record starts with valueKept true, no variables and the value 0; left so, the check
    // below could hand out that 0 as a result.
    kept->valueKept = false;
  }
  float given = 0;
  if (kept->ValueStageGives(ws, given)) return given;

  // Both flags are set before the evaluation because NoteTermEvaluatorText clears valueKept during
  // it, and valueStage tells it which of the two kept flags to clear.
  kept->valueKept = true;
  kept->valueStage = true;
  kept->section = ws.CalcSection;
  // Reads are appended, so those of an earlier evaluation must go first.
  kept->variables.clear();
  try {
    const TRecordingTerm recording(kept);
    kept->value = TermValue(kept->texts, term, ws);
  } catch (...) {
    // After a throw no value is kept, so the next call evaluates again and does not return a stale
    // value.
    kept->valueKept = kept->valueStage = false;
    throw;
  }
  kept->valueStage = false;
  // The program is built from the reads just recorded, so it has to wait until the evaluation is
  // complete.
  if (kept->valueKept) kept->MakeValueProgram();
  return kept->value;
}

}  // namespace vorn
