#!/usr/bin/env bash
# Sets up, builds with AddressSanitizer and UndefinedBehaviorSanitizer, and runs every test
# under a virtual X display (OpenGL needs one); fails on any failing test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
BUILD_TYPE=Debug bash scripts/build.sh build-asan -DVOLTIGE_SANITIZE=ON -DVOLTIGE_BENCH=OFF

export XDG_RUNTIME_DIR=$(mktemp -d)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_AUDIODRIVER=dummy
# No session bus: SDL's D-Bus client would otherwise fork dbus-launch from the threaded, sanitized test
# programs, and a child forked while another thread holds the allocator's lock hangs.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-disabled:}
# Mesa's software renderer draws in the calling thread: no worker threads left running at exit
# while LeakSanitizer inspects the process.
export LP_NUM_THREADS=0
cd build-asan
# Each program runs once: a failure is a failure.
xvfb-run -a -s "-screen 0 1600x1200x24" ctest --output-on-failure -j "$(nproc)" "$@"
