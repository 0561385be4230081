#!/usr/bin/env bash
# Fails, naming the files, when a C++ source differs from what clang-format makes of it with the
# repository's .clang-format. Fix with: clang-format -i FILE...
set -euo pipefail
cd "$(dirname "$0")/.."
differ=()
while IFS= read -r file; do
  clang-format "$file" | cmp -s - "$file" || differ+=("$file")
done < <(git ls-files '*.cpp' '*.h')
if [ ${#differ[@]} -gt 0 ]; then
  echo "These files differ from .clang-format (run clang-format -i on them):" >&2
  printf '  %s\n' "${differ[@]}" >&2
  exit 1
fi
echo "Formatting: every C++ file matches .clang-format."
