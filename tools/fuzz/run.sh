#!/bin/sh
# run.sh BUILD_FOLDER TARGET RUNS: fuzzes one target. Its corpus, log and findings stay in BUILD_FOLDER/fuzz/TARGET.
set -eu
work=$1/fuzz/$2
mkdir -p "$work/corpus"
status=0
# Recording the stack of every allocation would halve the speed.
FUZZ_TARGET=$2 ASAN_OPTIONS=malloc_context_size=0:quarantine_size_mb=16 UBSAN_OPTIONS=abort_on_error=1 \
    "$1/fuzzer" "$work/corpus" -runs="$3" -max_len=1024 -timeout=10 -rss_limit_mb=1024 -close_fd_mask=2 \
    -entropic_scale_per_exec_time=1 -artifact_prefix="$work/" >"$work/log" 2>&1 || status=$?
echo "$2: $(tail -n 1 "$work/log")"
exit $status
