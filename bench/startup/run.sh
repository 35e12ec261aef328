#!/usr/bin/env bash
# Start-up figures offscreen and under Xvfb, from an existing build (default: build/).
set -euo pipefail
build=${1:-build}
runs=${2:-15}
QT_QPA_PLATFORM=offscreen "$build/bench/startup_benchmark" "$runs"
xvfb-run -a -s "-screen 0 1280x1024x24" env QT_QPA_PLATFORM=xcb "$build/bench/startup_benchmark" "$runs"
