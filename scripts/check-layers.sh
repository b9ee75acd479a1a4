#!/usr/bin/env bash
# Every folder includes only folders below it; prints each include that reaches upward.
set -euo pipefail
cd "$(dirname "$0")/.."
order=(tools app level_features meta economy match services kit platform engine)
status=0
above=""
for folder in "${order[@]}"; do
  if [ -n "$above" ] && [ -d "$folder" ]; then
    if hits=$(grep -rnE "#include \"($above)/" "$folder" --include='*.h' --include='*.cpp'); then
      echo "$folder/ includes a folder above it:"
      echo "$hits"
      status=1
    fi
  fi
  above="${above:+$above|}$folder"
done
exit $status
