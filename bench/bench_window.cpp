// The main window's Next command per click on the offscreen platform: the
// handler (numeral, words, digits into the three labels) and the repaint of
// those labels, beside the bound of a bare QLabel taking a new text and
// repainting.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QLabel>
#include <QString>
#include <QTest>

#include "app/f_Roman.h"
#include "platform/ui/Forms.h"

namespace {

void BM_MainWindow_NextClick(benchmark::State& State) {
  Tfrm_Main Window;
  Window.show();
  if (!QTest::qWaitForWindowExposed(&Window)) State.SkipWithError("the main window was not shown");
  for (auto _ : State) {
    Window.btnNext->click();
    Window.lblRoman->repaint();
    Window.lblWords->repaint();
    Window.lblDecimal->repaint();
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_MainWindow_NextClick);

void BM_BareLabel_SetTextRepaint(benchmark::State& State) {
  QLabel Label;
  Label.resize(150, 45);
  Label.show();
  if (!QTest::qWaitForWindowExposed(&Label)) State.SkipWithError("the label was not shown");
  int N = 0;
  for (auto _ : State) {
    Label.setText(QString::number(N++ % 1000 + 1));
    Label.repaint();
  }
  State.SetItemsProcessed(State.iterations());
}
BENCHMARK(BM_BareLabel_SetTextRepaint);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  TGuardedApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
