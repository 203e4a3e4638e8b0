#!/usr/bin/env bash
# Checks the one-way order between the sub-folders of a library folder: a file in a sub-folder
# may include headers of its own sub-folder and of those listed before it, never of one listed
# after it. Files at the top of the library folder (its umbrella header) may include any
# sub-folder. Every sub-folder of a listed library must be in its list.
#   scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

# <library folder>: <its sub-folders, lowest first>
layers=(
  "platform: foundation dispatch ui call"
  "QuorvaneSDK: Tools Models Capture Network Managers Call UI"
)

failed=0
for entry in "${layers[@]}"; do
  library=${entry%%:*}
  read -ra order <<<"${entry#*:}"
  declare -A rank=()
  for i in "${!order[@]}"; do
    rank[${order[$i]}]=$i
  done

  for dir in "$library"/*/; do
    sub=$(basename "$dir")
    if [[ -z "${rank[$sub]+set}" ]]; then
      echo "check-layers: $library/$sub/ is in no layer of $library (scripts/check-layers.sh)"
      failed=1
    fi
  done

  for sub in "${order[@]}"; do
    [[ -d "$library/$sub" ]] || continue
    while IFS= read -r hit; do
      # file:line:text, the include's sub-folder being the path's second component
      included=$(sed -E "s|.*#[[:space:]]*include[[:space:]]*[\"<]$library/([^/\">]+)/.*|\1|" <<<"${hit#*:*:}")
      [[ -n "${rank[$included]+set}" ]] || continue
      if ((rank[$included] > rank[$sub])); then
        echo "check-layers: ${hit%%:*}:$(cut -d: -f2 <<<"$hit"): $(cut -d: -f3- <<<"$hit" | sed -E 's/^[[:space:]]+//')"
        echo "  ($library/$sub may not include $library/$included, which comes after it)"
        failed=1
      fi
    done < <(grep -rnE "#[[:space:]]*include[[:space:]]*[\"<]$library/[^/\">]+/" "$library/$sub" \
               --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.mm' || true)
  done
  unset rank
done

if ((failed)); then
  exit 1
fi
echo "check-layers: ${#layers[@]} library folder(s) keep their order"
