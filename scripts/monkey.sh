#!/usr/bin/env bash
# Runs the monkey over many seeds, half of them from a new save and half from a returning player's, a few at a
# time, and prints each run's last line. Usage: scripts/monkey.sh [EVENTS_PER_SEED] [SEEDS] [BUILD]
# (defaults 10000, 20 and release; BUILD sanitize runs the instrumented drive tool). The logs, with the replay
# script of any problem, go to build/monkey/.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-10000}
seeds=${2:-20}
build=${3:-release}
drive=build/$build/quorrel-drive
[ -x "$drive" ] || { echo "No $drive: build it first (scripts/setup.sh $build quorrel-drive)." >&2; exit 2; }
mkdir -p build/monkey
export SDL_AUDIODRIVER=dummy
# The instrumented tool reports leaks at exit; those of the GL driver and SDL are theirs, not ours.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
run() {
    local seed=$1 flag="" status=0
    [ $((seed % 2)) -eq 0 ] && flag="--advanced"
    "$drive" --seed "$seed" monkey $flag --events "$events" > "build/monkey/$seed.log" 2> "build/monkey/$seed.err" ||
        status=$?
    # A run that ends badly (a sanitizer's report, a crash) says so after its last line, which a clean run ends on.
    [ "$status" -eq 0 ] || echo "exit status $status (build/monkey/$seed.err)" >> "build/monkey/$seed.log"
    echo "seed $seed ${flag:-(new)}: $(tail -n 1 "build/monkey/$seed.log")"
}
export -f run
export drive events
seq 1 "$seeds" | xargs -P "$(( $(nproc) / 2 ))" -I{} bash -c 'run {}'
# Clean when every run counted no problem and no error.
! grep -L '"problems":0,"errors":0}$' build/monkey/*.log | grep -q .
