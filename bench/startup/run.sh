#!/usr/bin/env bash
# Start-up figures offscreen and on an X display of its own (Xvfb), from an existing build (default: build/).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build}
runs=${2:-15}
QT_QPA_PLATFORM=offscreen "$build/bench/startup_benchmark" "$runs"
bash "$here/../../tools/x-display.sh" "$build/bench/startup_benchmark" "$runs"
