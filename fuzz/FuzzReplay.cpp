// A main() for a fuzz target without libFuzzer: it hands every input named on
// the command line to the target's LLVMFuzzerTestOneInput once, so that the
// committed corpora run as ordinary regression tests under any compiler and
// sanitizer. An argument is a file or a directory (each regular file in it, in
// name order); like libFuzzer, it also runs the empty input first. A failed
// check aborts inside the target; the input's name was printed before.
//   fuzz_X_replay fuzz/corpus/fuzz_X [more files or directories...]
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size);
// A target may define it to set itself up once, as libFuzzer calls it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// The regular files an argument names, in name order so that runs repeat.
std::vector<fs::path> InputsOf(const fs::path& Argument) {
  std::vector<fs::path> Inputs;
  std::error_code Error;
  if (fs::is_directory(Argument, Error)) {
    for (const fs::directory_entry& Entry : fs::directory_iterator(Argument))
      if (Entry.is_regular_file()) Inputs.push_back(Entry.path());
    std::sort(Inputs.begin(), Inputs.end());
  } else if (fs::is_regular_file(Argument, Error)) {
    Inputs.push_back(Argument);
  }
  return Inputs;
}

// Runs the target on a copy of exactly Bytes.size() bytes on the heap, as
// libFuzzer does, so that AddressSanitizer sees a read past the end.
void Run(const std::vector<char>& Bytes) {
  const std::unique_ptr<uint8_t[]> Copy(new uint8_t[Bytes.size()]);
  std::copy(Bytes.begin(), Bytes.end(), Copy.get());
  LLVMFuzzerTestOneInput(Copy.get(), Bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s corpus-directory-or-file...\n", argv[0]);
    return 2;
  }
  if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);

  std::vector<fs::path> Inputs;
  for (int I = 1; I < argc; ++I) {
    const std::vector<fs::path> Found = InputsOf(argv[I]);
    if (Found.empty()) {
      std::fprintf(stderr, "%s: no inputs in %s\n", argv[0], argv[I]);
      return 2;
    }
    Inputs.insert(Inputs.end(), Found.begin(), Found.end());
  }

  std::fprintf(stderr, "running the empty input\n");
  Run({});
  for (const fs::path& Input : Inputs) {
    std::ifstream File(Input, std::ios::binary);
    if (!File) {
      std::fprintf(stderr, "%s: cannot read %s\n", argv[0], Input.string().c_str());
      return 2;
    }
    const std::vector<char> Bytes{std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>()};
    std::fprintf(stderr, "running %s (%zu bytes)\n", Input.string().c_str(), Bytes.size());
    Run(Bytes);
  }
  std::fprintf(stderr, "passed: the empty input and %zu files\n", Inputs.size());
  return 0;
}
