// ostrilo-convert words over one million lines of standard input, beside the
// bound of the library alone speaking the same numbers in the same run; and
// ostrilo-convert number reading those million lines of words back, beside
// the words program itself. The
// program's figure includes starting it, reading and parsing the lines and
// writing the words (to /dev/null). The program's benchmark reports its time
// over the library's twice: "ratio" in wall-clock time, and "cpu_ratio" in the
// processor time of the program (user and system) over that of the library's
// loop, which a busy machine disturbs less. The goal is at most 2.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchSupport.h"
#include "conversion/NumberConvert.h"

extern char** environ;

namespace {

constexpr int Count = 1'000'000;

// Text into a file that is removed when the benchmarks end; Name is a
// mkstemp pattern.
const char* Written(char* Name, const std::string& Text) {
  const int Fd = mkstemp(Name);
  if (Fd < 0 || write(Fd, Text.data(), Text.size()) != static_cast<ssize_t>(Text.size())) std::abort();
  close(Fd);
  return Name;
}

char InputName[] = "/tmp/ostrilo-bench-cli-XXXXXX";
char WordsName[] = "/tmp/ostrilo-bench-cli-words-XXXXXX";

// The numbers, one a line.
const char* InputPath() {
  static const char* Path = [] {
    std::string Text;
    for (int I = 1; I <= Count; ++I) Text += std::to_string(I) + "\n";
    std::atexit([] { std::remove(InputName); });
    return Written(InputName, Text);
  }();
  return Path;
}

// The same numbers in British English words, one a line.
const char* WordsPath() {
  static const char* Path = [] {
    std::string Text;
    for (const std::string& Words : bench::WordsOfOneTo(ostrilo::Language::EnglishGB, Count))
      Text += Words + "\n";
    std::atexit([] { std::remove(WordsName); });
    return Written(WordsName, Text);
  }();
  return Path;
}

// Per million, from the library's benchmark.
double LibrarySeconds = 0;
double LibraryCpuSeconds = 0;

double ThreadCpuSeconds() {
  return bench::ThreadNanoseconds() * 1e-9;
}

double Seconds(const timeval& Time) {
  return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) * 1e-6;
}

void BM_Words_Library_OneMillion(benchmark::State& State) {
  bench::TEngineWords Words(ostrilo::Language::EnglishGB);
  double Total = 0;
  double Cpu = 0;
  for (auto _ : State) {
    const auto Start = std::chrono::steady_clock::now();
    const double CpuStart = ThreadCpuSeconds();
    benchmark::DoNotOptimize(bench::SpeakOneTo(Words, Count));
    Cpu += ThreadCpuSeconds() - CpuStart;
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
  }
  LibrarySeconds = Total / static_cast<double>(State.iterations());
  LibraryCpuSeconds = Cpu / static_cast<double>(State.iterations());
  State.SetItemsProcessed(State.iterations() * Count);
  State.counters["cpu_ms"] = LibraryCpuSeconds * 1e3;
}
BENCHMARK(BM_Words_Library_OneMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The program's wall-clock and processor times per run, from Input to
// /dev/null, as counters; the processor time goes to Cpu.
void RunProgram(benchmark::State& State, const char* Subcommand, const char* Input, double& WallSeconds,
                double& Cpu) {
  char* Argv[] = {const_cast<char*>(OSTRILO_CONVERT), const_cast<char*>(Subcommand),
                  const_cast<char*>("--language"), const_cast<char*>("en-GB"), nullptr};
  double Total = 0;
  Cpu = 0;
  for (auto _ : State) {
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, Input, O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto Start = std::chrono::steady_clock::now();
    pid_t Child;
    int Status = -1;
    rusage Usage{};
    if (posix_spawn(&Child, OSTRILO_CONVERT, &Actions, nullptr, Argv, environ) != 0 ||
        wait4(Child, &Status, 0, &Usage) != Child || Status != 0) {
      State.SkipWithError("ostrilo-convert failed");
    }
    Cpu += Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    posix_spawn_file_actions_destroy(&Actions);
  }
  State.SetItemsProcessed(State.iterations() * Count);
  const double Iterations = static_cast<double>(State.iterations());
  WallSeconds = Total / Iterations;
  Cpu /= Iterations;
  State.counters["cpu_ms"] = Cpu * 1e3;
}

// Per run of the words program.
double WordsProgramSeconds = 0;
double WordsProgramCpuSeconds = 0;

void BM_Words_Program_OneMillion(benchmark::State& State) {
  RunProgram(State, "words", InputPath(), WordsProgramSeconds, WordsProgramCpuSeconds);
  if (LibrarySeconds > 0) {
    State.counters["ratio"] = WordsProgramSeconds / LibrarySeconds;
    State.counters["cpu_ratio"] = WordsProgramCpuSeconds / LibraryCpuSeconds;
  }
}
BENCHMARK(BM_Words_Program_OneMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ratios here are over the words program.
void BM_Number_Program_OneMillion(benchmark::State& State) {
  double Total = 0;
  double Cpu = 0;
  RunProgram(State, "number", WordsPath(), Total, Cpu);
  if (WordsProgramSeconds > 0) {
    State.counters["ratio"] = Total / WordsProgramSeconds;
    State.counters["cpu_ratio"] = Cpu / WordsProgramCpuSeconds;
  }
}
BENCHMARK(BM_Number_Program_OneMillion)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
