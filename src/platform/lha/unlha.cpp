/*
 * Carries out an archiver command given as one string. Unlha splits it into words, drops the
 * switches and hands the rest to Extract or Add, the archive's name first. These turn separators
 * into "/", work out which files are meant and leave the archive format to ExtractArchive,
 * ReadArchiveFiles and WriteArchive. The output is cleared at the start and gets lines only after
 * success, so a failed call leaves it empty.
 */
#include "platform/lha/unlha.h"

#include <algorithm>
#include <vector>

#include "platform/fs/files.h"
#include "platform/fs/paths.h"
#include "platform/lha/archive_reader.h"
#include "platform/lha/archive_writer.h"
#include "platform/lha/lha_errors.h"
#include "platform/text/cp932.h"

namespace vorn::platform::lha {

namespace txt = vorn::platform::text;

namespace {

constexpr std::size_t kOutputLimit = 998;

// "\" as folder separator becomes "/" (never the trail byte of a character).
std::string NormalizeSeparators(std::string_view path) {
  std::string out(path);
  for (std::size_t i = 0; i < out.size(); i += txt::CharLength(out, i)) {
    if (out[i] == '\\') out[i] = '/';
  }
  return out;
}

bool IsHiddenName(const std::string& name) { return !name.empty() && name.front() == '.'; }

// The limit holds for all lines together, line ends included: with 990 bytes there, the next line
// gets at most 8. Once the output is full, further lines are dropped.
void Report(std::string* output, const std::string& line) {
  if (!output || output->size() >= kOutputLimit) return;
  output->append(txt::CutBytes(line + "\r\n", kOutputLimit - output->size()));
}

int Extract(const std::vector<std::string>& args, std::string* output) {
  std::string archive = NormalizeSeparators(args[0]);
  std::string folder = ".";
  std::vector<std::string> masks;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string arg = NormalizeSeparators(args[i]);
    // Only the argument right after the archive can be the folder, and only with a separator at
    // its end; otherwise it counts as a mask and the folder stays ".".
    if (i == 1 && !arg.empty() && arg.back() == '/') {
      folder = fs::ExcludeTrailingSlash(arg);
      if (folder.empty()) folder = "/";
    } else {
      masks.push_back(arg);
    }
  }
  int rc = ExtractArchive(archive, folder, masks);
  if (rc == kOk) Report(output, archive);
  return rc;
}

int Add(const std::vector<std::string>& args, std::string* output) {
  std::string archive = NormalizeSeparators(args[0]);
  std::string archiveOs = fs::OsPath(archive);
  std::vector<ArchiveInput> inputs;
  // Compares bare names, so of two equal names from different folders the first one found wins. It
  // reads `inputs` as they are at the call, so it must not be used once their entries are moved
  // into `all`.
  auto alreadyIn = [&](const std::string& name) {
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const ArchiveInput& in) { return txt::EqualsIgnoreAsciiCase(in.name, name); });
  };
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string spec = NormalizeSeparators(args[i]);
    std::string folder = fs::ExtractFileDir(spec);
    std::string mask = fs::ExtractFileName(spec);
    if (mask.empty()) mask = "*.*";
    for (const std::string& name : fs::ListFiles(folder.empty() ? "." : folder, mask)) {
      std::string path = folder.empty() ? name : fs::JoinPath(folder, name);
      // Hidden files stay out, and so does the archive itself.
      if (IsHiddenName(name) || fs::OsPath(path) == archiveOs || alreadyIn(name)) continue;
      ArchiveInput in;
      in.name = name;
      in.path = path;
      inputs.push_back(std::move(in));
    }
  }
  if (inputs.empty()) return kErrorNotFindFile;

  // Members of an existing archive stay unless a new file of that name replaces them.
  std::vector<ArchiveInput> all;
  if (fs::FileExists(archive)) {
    std::vector<ArchiveFile> kept;
    // An archive that cannot be read ends the call before anything is written. The kept members
    // travel in memory, as WriteArchive gets the very path they were read from.
    if (int rc = ReadArchiveFiles(archive, &kept); rc != kOk) return rc;
    for (ArchiveFile& f : kept) {
      if (alreadyIn(f.name)) continue;
      ArchiveInput in;
      in.name = f.name;
      in.inMemory = true;
      in.data = std::move(f.data);
      in.modified = f.modified;
      all.push_back(std::move(in));
    }
  }
  for (ArchiveInput& in : inputs) all.push_back(std::move(in));
  int rc = WriteArchive(archive, all);
  if (rc == kOk) {
    for (const ArchiveInput& in : all) Report(output, in.name);
  }
  return rc;
}

struct Word {
  std::string text;
  bool quoted = false;  // a quoted word is never a switch
};

// The words of a command line: blanks separate, double quotes group.
std::vector<Word> SplitCommandLine(std::string_view line) {
  std::vector<Word> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i >= line.size()) break;
    Word word;
    // Only a quote at the start marks the word as quoted, but later ones still group: a"b c"d
    // becomes ab cd. A backslash does not escape a quote, so "C:\out\" ends at its second quote;
    // an unclosed quote runs to the end of the line.
    word.quoted = line[i] == '"';
    bool quoted = false;
    while (i < line.size()) {
      char c = line[i];
      if (c == '"') {
        quoted = !quoted;
        ++i;
        continue;
      }
      if (!quoted && (c == ' ' || c == '\t')) break;
      std::size_t len = txt::CharLength(line, i);
      word.text.append(line.substr(i, len));
      i += len;
    }
    words.push_back(std::move(word));
  }
  return words;
}

}  // namespace

int Unlha(std::string_view commandLine, std::string* output) {
  if (output) output->clear();
  std::vector<Word> words = SplitCommandLine(commandLine);
  if (words.empty()) return kErrorCommandName;
  std::string command = txt::UpperAscii(words[0].text);
  std::vector<std::string> args;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const Word& w = words[i];
    // A file name that begins with "-" must be quoted to get past this test.
    if (!w.quoted && !w.text.empty() && w.text[0] == '-') continue;  // switches
    if (!w.text.empty()) args.push_back(w.text);
  }
  if (command != "E" && command != "A") return kErrorCommandName;
  if (args.empty()) return kErrorNotArcFile;
  return command == "E" ? Extract(args, output) : Add(args, output);
}

}  // namespace vorn::platform::lha
