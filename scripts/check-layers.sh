#!/usr/bin/env bash
# Checks that every file includes headers of its own layer and the layers
# below it only. The layers, bottom up:
#
#   values_objects, host, windows_layer, graphics, interactors, animation,
#   widgets, gestures, inspector, toolkit, samples
#
# (folders that do not exist yet are skipped). A lower layer reaches a higher
# one through a hook that the higher one installs, never by including it.
# The umbrella header quarvel.h counts as part of toolkit/.
#
# Test code is exempt: the tests/, demo/ and fuzz/ subfolders of a layer, and
# its other test folders (*_tests/, test_support/, testing/). A demo still
# may not include anything above toolkit/.
#
# A second check keeps host/ behind the windows layer: outside host/ and
# windows_layer/, no file includes a host/ header, or a header that includes
# one, directly or through other headers (such headers are the windows
# layer's own). That holds for test code, demos and benchmarks too: they
# drive the window system through windows_layer/testing/windows_test.h. The
# one exception is a benchmark of the host's own drawing, which links the
# host alone.
#
# Prints each offending file with the include it makes and exits with 1 when
# there is one; exits with 0 otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(values_objects host windows_layer graphics interactors animation
        widgets gestures inspector toolkit samples)

# Benchmarks of the host itself, which may include host/ headers.
host_benchmarks=(bench/raster_benchmark.cpp)

# Every quoted include of the source files under the given folders, as
# "file:line:header" lines.
quoted_includes() {
  local folders=() folder
  for folder in "$@"; do [[ -e $folder ]] && folders+=("$folder"); done
  [[ ${#folders[@]} -gt 0 ]] || return 0
  find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 |
    sort -z |
    xargs -0 -r grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+"' |
    sed -E 's/^([^:]+):([0-9]+):.*#[[:space:]]*include[[:space:]]*"([^"]+)".*/\1:\2:\3/' || true
}

existing=()
for layer in "${layers[@]}"; do [[ -d $layer ]] && existing+=("$layer"); done

failures=0

echo "Checking that no file includes a header of a higher layer (${existing[*]})"
layering=$(quoted_includes "${existing[@]}" | awk -F: -v order="${layers[*]}" '
  BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
  # The layer of a path: its first folder, or toolkit for the umbrella header.
  function layer_of(path,   first) {
    if (path == "quarvel.h") return "toolkit"
    if (index(path, "/") == 0) return ""
    first = substr(path, 1, index(path, "/") - 1)
    return (first in rank) ? first : ""
  }
  # "tests", "demo" or "": the kind of test code a file is.
  function test_kind_of(path,   parts, count, i) {
    count = split(path, parts, "/")
    for (i = 2; i < count; i++) {
      if (parts[i] == "demo") return "demo"
      if (parts[i] ~ /^(tests|fuzz|[a-z_]*_tests|test_support|testing)$/) return "tests"
    }
    return ""
  }
  {
    from = layer_of($1); to = layer_of($3)
    if (from == "" || to == "") next
    kind = test_kind_of($1)
    if (kind == "tests") next
    if (kind == "demo") {
      if (rank[to] > rank["toolkit"])
        printf "%s:%s: includes \"%s\": a demo may include nothing above toolkit/\n", $1, $2, $3
    } else if (rank[to] > rank[from]) {
      printf "%s:%s: includes \"%s\": %s/ is above %s/\n", $1, $2, $3, to, from
    }
  }')
if [[ -n $layering ]]; then
  echo "$layering"
  failures=$((failures + $(wc -l <<<"$layering")))
fi

echo "Checking that only host/ and windows_layer/ reach host/ headers"
hidden_host=$( { quoted_includes "${existing[@]}" tests bench; quoted_includes quarvel.h; } |
  awk -F: -v exempt="${host_benchmarks[*]}" '
  BEGIN { n = split(exempt, names, " "); for (i = 1; i <= n; i++) may_see_host[names[i]] = 1 }
  { from[NR] = $1; line[NR] = $2; to[NR] = $3; if ($3 ~ /^host\//) reaches[$3] = 1 }
  END {
    # Headers that reach host/ through their includes, until none is added.
    do {
      added = 0
      for (i = 1; i <= NR; i++)
        if ((to[i] in reaches) && !(from[i] in reaches) && from[i] ~ /\.h$/) { reaches[from[i]] = 1; added = 1 }
    } while (added)
    for (i = 1; i <= NR; i++) {
      if (from[i] ~ /^(host|windows_layer)\// || (from[i] in may_see_host) || !(to[i] in reaches)) continue
      if (to[i] ~ /^host\//)
        printf "%s:%s: includes \"%s\": only windows_layer/ sees host/\n", from[i], line[i], to[i]
      else
        printf "%s:%s: includes \"%s\", which reaches host/: only windows_layer/ sees host/\n", from[i], line[i], to[i]
    }
  }')
if [[ -n $hidden_host ]]; then
  echo "$hidden_host"
  failures=$((failures + $(wc -l <<<"$hidden_host")))
fi

if ((failures > 0)); then
  echo "$failures include(s) break the layering"
  exit 1
fi
echo "The layering holds"
