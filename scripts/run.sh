#!/usr/bin/env bash
# The main job: installs what is missing, builds, runs every plug-in through
# the bench host on the embedded sample machine (one line each), then drives
# the RPM limiter's edit road on the faulty limiter sample, where its check
# reports the unknown type and the edit repairs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DCALVANE_TESTS=OFF -DCALVANE_BENCH=OFF >/dev/null
cmake --build build/release
calbench=./build/release/host/calbench

# One line per plug-in: its setting (index and name from the sample's
# "plugins" entry), the state of its check and what it wrote.
summary() {
    awk -v plugin="$1" -v status="$2" '
        /^== / && !/\(hidden\) ==$/ { if ($0 ~ /^== dialog /) shown = 1; else faults = 1 }
        /^box / { boxes++ }
        /^audit: / { audit++ }
        /^wrote: nothing/ { next }
        /^wrote:/ { inWrote = 1; next }
        inWrote && /^  / {
            line = substr($0, 3); name = line; sub(/: .*/, "", name); what = substr(line, length(name) + 3)
            if (what ~ /^mark /) { marks[what]++; marked++ }
            if (!(name in seen)) { seen[name] = 1; names = names (names == "" ? "" : "\t") name; count++ }
            next
        }
        { inWrote = 0 }
        END {
            if (status != 0 || boxes || audit) state = "FAULT (exit " status ", " boxes + 0 " box(es), " audit + 0 " audit problem(s))"
            else if (faults || ("mark 1" in marks)) state = "check reports faults"
            else if (shown) state = "display shown"
            else if (marked) state = "check clean"
            else state = "no check"
            if (count == 0) written = "nothing"
            else {
                n = split(names, list, "\t"); written = ""
                for (i = 1; i <= n && i <= 4; i++) written = written (i > 1 ? ", " : "") list[i]
                if (n > 4) written = written sprintf(" and %d more", n - 4)
            }
            printf "%-8s %-32s %-22s wrote %s\n", plugin, setting, state, written
        }' setting="$3"
}

echo "== every plug-in on the sample machine (samples/default.calpack.json)"
# The "plugins" entries of the sample, one a line: name, index, setting.
settings=$(sed -n '/"plugins": {/,/^  }/s/^ *"\([A-Za-z]*\)": {"index": \([0-9]*\), "name": "\([^"]*\)".*/\1 \2 \3/p' \
    samples/default.calpack.json)
failed=0
while read -r plugin index name; do
    status=0
    output=$("$calbench" run "$plugin" 2>&1) || status=$?
    line=$(summary "$plugin" "$status" "$index $name" <<<"$output")
    echo "$line"
    case "$line" in *FAULT*|*"reports faults"*) failed=1 ;; esac
done <<<"$settings"

echo
echo "== the limiter's edit road on its faulty sample (samples/faults/limiter.calpack.json)"
"$calbench" run PlgLim --calpack samples/faults/limiter.calpack.json --script samples/limiter-edit.json --trace "$@"
exit $failed
