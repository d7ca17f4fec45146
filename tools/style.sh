#!/usr/bin/env bash
# The style checks, as tools/test.sh runs them: bash tools/style.sh BUILD-DIR [BASE]
# clang-format over every C++ file (a second); a slip fails with its file and line named. Then
# clang-tidy (.clang-tidy) over the game's and the engine's sources changed since BASE (default: the commit
# before this one) or whose header changed, and over the headers of those folders they include, with
# BUILD-DIR's compile commands: the whole tree takes about half an hour on two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$1"
base="${2:-HEAD~1}"
git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror
if ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
  echo "style: no commit $base to compare with, clang-tidy skipped"
  exit 0
fi
# The game's and the engine's folders: every top folder with C++ in it but the tests, benchmarks and tools.
folders="$(git ls-files '*/*.h' '*/*.cpp' | cut -d/ -f1 | sort -u | grep -vxE 'tests|bench|tools' | paste -sd'|')"
files=()
while IFS= read -r f; do
  # Only what this build compiles: the web page's sources are not in its compile commands.
  grep -q "\"file\": \"$PWD/$f\"" "$build/compile_commands.json" && files+=("$f")
done < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h' | sed 's/\.h$/.cpp/' | sort -u |
         grep -E "^($folders)/" || true)
[ ${#files[@]} -eq 0 ] && { echo "style: no changed source for clang-tidy"; exit 0; }
echo "style: clang-tidy on ${#files[@]} changed source(s)"
# Without the build's precompiled header (CMakeLists.txt): each source must stand on its own includes.
tidy_db="$(mktemp -d)"
trap 'rm -rf "$tidy_db"' EXIT
sed -E 's# -Winvalid-pch( -include [^ ]*/cmake_pch\.hxx| -Xclang -include-pch -Xclang [^ ]*/cmake_pch\.hxx\.pch -Xclang -include -Xclang [^ ]*/cmake_pch\.hxx)##' \
  "$build/compile_commands.json" >"$tidy_db/compile_commands.json"
# The compile commands are the build compiler's; clang takes a frame task that starts its successor (the
# autosave) for a function calling itself, as CMakeLists.txt says for clang builds.
printf '%s\0' "${files[@]}" |
  xargs -0 -n 4 -P "$(nproc)" clang-tidy -p "$tidy_db" --quiet --extra-arg=-Wno-infinite-recursion \
        --header-filter="^$PWD/($folders)/"
