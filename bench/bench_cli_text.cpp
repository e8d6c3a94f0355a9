// ostrilo-convert text --to-digits over a large English text with a few
// numbers in words in every hundred words, beside `wc -w` counting the words
// of the same file in the same run. Both are started as programs, with their
// output to /dev/null; "ratio" is the program's wall-clock time over that of
// wc, "cpu_ratio" the same in processor time (user and system), and "MB/s"
// the megabytes of text the program converts a second. The goal is a ratio
// of at most 4.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern char** environ;

namespace {

// About 64 MB of text.
constexpr std::size_t TextBytes = std::size_t{64} << 20;

char TextName[] = "/tmp/ostrilo-bench-text-XXXXXX";

// Sentences of common words, with a number in words (one to five words) in
// about three of every hundred words, and a line end after every sentence or
// two.
const char* TextPath() {
  static const char* Path = [] {
    static const char* const Words[] = {
        "the",   "of",      "and",     "to",   "in",    "is",     "was",    "that",  "for",     "it",
        "with",  "as",      "his",     "on",   "be",    "at",     "by",     "had",   "this",    "from",
        "they",  "were",    "which",   "she",  "or",    "people", "time",   "year",  "way",     "day",
        "man",   "thing",   "woman",   "life", "child", "world",  "school", "state", "family",  "student",
        "group", "country", "problem", "hand", "part",  "place",  "case",   "week",  "company", "system"};
    static const char* const Numbers[] = {"seven",
                                          "twenty one",
                                          "one hundred and five",
                                          "two thousand",
                                          "forty-two",
                                          "nineteen eighty four",
                                          "three point five",
                                          "the twenty first",
                                          "six million three hundred thousand",
                                          "ninety nine"};
    std::mt19937_64 Random(20261218);
    std::string Text;
    Text.reserve(TextBytes + 1024);
    int InSentence = 0;
    while (Text.size() < TextBytes) {
      if (Random() % 100 < 3) {
        Text += Numbers[Random() % std::size(Numbers)];
      } else {
        Text += Words[Random() % std::size(Words)];
      }
      if (++InSentence >= 12 + static_cast<int>(Random() % 10)) {
        Text += Random() % 2 ? ".\n" : ". ";
        InSentence = 0;
      } else {
        Text += Random() % 10 == 0 ? ", " : " ";
      }
    }
    Text += '\n';
    const int Fd = mkstemp(TextName);
    if (Fd < 0 || write(Fd, Text.data(), Text.size()) != static_cast<ssize_t>(Text.size())) std::abort();
    close(Fd);
    std::atexit([] { std::remove(TextName); });
    return TextName;
  }();
  return Path;
}

double Seconds(const timeval& Time) {
  return static_cast<double>(Time.tv_sec) + static_cast<double>(Time.tv_usec) * 1e-6;
}

// Runs Argv with the text as standard input and /dev/null as output; the
// wall-clock and processor seconds of one run, averaged.
void Run(benchmark::State& State, std::vector<const char*> Argv, double& Wall, double& Cpu) {
  Argv.push_back(nullptr);
  const char* Input = TextPath();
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
    if (posix_spawnp(&Child, Argv[0], &Actions, nullptr, const_cast<char* const*>(Argv.data()), environ) !=
            0 ||
        wait4(Child, &Status, 0, &Usage) != Child || Status != 0) {
      State.SkipWithError((std::string(Argv[0]) + " failed").c_str());
    }
    Cpu += Seconds(Usage.ru_utime) + Seconds(Usage.ru_stime);
    Total += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    posix_spawn_file_actions_destroy(&Actions);
  }
  const double Iterations = static_cast<double>(State.iterations());
  Wall = Total / Iterations;
  Cpu /= Iterations;
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * TextBytes));
  State.counters["cpu_ms"] = Cpu * 1e3;
}

double WcSeconds = 0;
double WcCpuSeconds = 0;

void BM_WordCount_wc(benchmark::State& State) {
  Run(State, {"wc", "-w"}, WcSeconds, WcCpuSeconds);
}
BENCHMARK(BM_WordCount_wc)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_TextToDigits_Program(benchmark::State& State) {
  double Wall = 0;
  double Cpu = 0;
  Run(State, {OSTRILO_CONVERT, "text", "--to-digits"}, Wall, Cpu);
  if (WcSeconds > 0 && WcCpuSeconds > 0) {
    State.counters["ratio"] = Wall / WcSeconds;
    State.counters["cpu_ratio"] = Cpu / WcCpuSeconds;
  }
  State.counters["MB/s"] = static_cast<double>(TextBytes) / 1e6 / Wall;
}
BENCHMARK(BM_TextToDigits_Program)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
