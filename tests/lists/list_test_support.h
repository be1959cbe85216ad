#pragma once
// Shared helpers of the member-list tests: a scripted dialog and record makers.

#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "lists/member_lists.h"

namespace vorn::test {

// Records the messages and questions and answers questions from a script
// (No when the script is empty).
class ScriptedDialog : public TListDialog {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    if (answers.empty()) return false;
    bool a = answers.front();
    answers.pop_front();
    return a;
  }
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  std::deque<bool> answers;
};

template <class T>
T Named(const char* name) {
  T r{};
  r.Name = name;
  return r;
}

// A record filled with arbitrary bytes (padding included), then named.
template <class T>
T Noise(const char* name, unsigned seed) {
  T r;
  std::mt19937 gen(seed);
  auto* bytes = reinterpret_cast<unsigned char*>(&r);
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<unsigned char>(gen());
  r.Name.clear();
  r.Name = name;
  return r;
}

inline TNunoLstRec Nuno(const char* name) {
  TNunoLstRec r{};
  r.StripFootingName = name;
  return r;
}

inline TLstBarRow BarRow(int dia1, int value1, int dia2 = 0, int value2 = 0) {
  TLstBarRow row{};
  row.Dia1 = dia1;
  row.Value1 = value1;
  row.Dia2 = dia2;
  row.Value2 = value2;
  return row;
}

}  // namespace vorn::test
