#pragma once

// The end of a start-up as a user sees it: the first frame that shows a given widget. A process
// started by the start-up benchmark (startup_bench.cpp) calls this once its QApplication exists;
// after the backing store has painted and flushed the frame that holds the widget named, the
// process writes "first-paint <ns>" (CLOCK_MONOTONIC, which its parent shares) to its standard
// output and ends at once, skipping its teardown.
namespace bench {

void quitAfterFirstPaintOf(const char *objectName);

} // namespace bench
