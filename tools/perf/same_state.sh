#!/usr/bin/env bash
# Checks that two builds of the headless runner leave the same state after every frame: the
# benchmark's dense rooms and every built level played by its checked-in scripts.
#   tools/perf/same_state.sh OLD/isles-sim NEW/isles-sim [OUT_DIR]
# Prints one line per run and exits 1 if any digest differs. Engine speed work must keep
# every line "same". JOBS (default 4) runs go side by side.
set -uo pipefail
old=$1 new=$2 out=${3:-$(mktemp -d)}
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
jobs=${JOBS:-4}
compare_one() {  # name, then the runner's arguments
  local name=$1; shift
  "$old" "$@" --state-hash "$out/$name.old" >/dev/null 2>&1
  "$new" "$@" --state-hash "$out/$name.new" >/dev/null 2>&1
  if cmp -s "$out/$name.old" "$out/$name.new" && [ -s "$out/$name.new" ]; then
    echo "same     $name"
  else
    echo "DIFFERS  $name (first: $(cmp "$out/$name.old" "$out/$name.new" 2>&1 | head -1))"
    return 1
  fi
}
pids=()
compare() {
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  compare_one "$@" &
  pids+=($!)
}
compare dense4000 --dense 4000 --frames 3000 --seed 1
compare dense40000 --dense 40000 --frames 4000 --seed 1
for script in "$root"/levels/*.input; do
  base=$(basename "$script" .input)
  room=${base%.coins}
  end=$(sed -n 's/^# complete \([0-9]*\).*/\1/p' "$script" | head -1)
  compare "$base" --room "$room" --input "$script" --frames $(( ${end:-6000} + 30 )) --seed 1
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit $status
