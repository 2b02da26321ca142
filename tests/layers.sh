#!/usr/bin/env bash
# The layers of ARCHITECTURE.md, checked on the sources: no include goes up (a folder includes
# headers of its own and of the folders beneath it), and outside os/ nothing includes a header of
# the operating system: only Qt's, the C++ library's and the picture libraries'.
#   layers.sh SOURCE-FOLDER
set -euo pipefail
cd "$1"

# From the bottom up; saver/ and setup/ stand side by side at the top.
layers=(base os pictures platform common dialog saver setup)
declare -A rank home
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
rank[setup]=${rank[saver]}
for folder in "${layers[@]}"; do
  while IFS= read -r header; do
    name=${header##*/}
    if [[ -n ${home[$name]:-} ]]; then
      # Includes name headers without their folder: a second one would hide the first.
      echo "FAIL: two headers named $name: in ${home[$name]}/ and $folder/"
      exit 1
    fi
    home[$name]=$folder
  done < <(find "$folder" -name '*.h')
done
# The picture libraries the readers call, and the processor's vector instructions.
libraries='^<(jerror\.h|jpeglib\.h|turbojpeg\.h|png\.h|tiffio\.h|webp/[a-z]+\.h|libheif/heif\.h|[a-z]*intrin\.h)>$'

faults=0
for folder in "${layers[@]}"; do
  while IFS= read -r file; do
    while IFS= read -r line; do
      if [[ $line =~ ^#include\ \"([^\"]+)\" ]]; then
        included=${BASH_REMATCH[1]##*/}
        to=${home[$included]:-}
        if [[ -n $to && ${rank[$to]} -gt ${rank[$folder]} ]]; then
          echo "FAIL: $file includes $included of $to/, a layer above $folder/"
          faults=$((faults + 1))
        fi
      elif [[ $folder != os && $line =~ ^#include\ (\<[^\>]+\>) ]]; then
        header=${BASH_REMATCH[1]}
        if [[ ! $header =~ ^\<Q && ! $header =~ ^\<[a-z_0-9]+\>$ && ! $header =~ $libraries ]]; then
          echo "FAIL: $file includes $header: calls into the system belong in os/"
          faults=$((faults + 1))
        fi
      fi
    done < <(grep -E '^#include ' "$file")
  done < <(find "$folder" -name '*.cpp' -o -name '*.h')
done
[[ $faults -eq 0 ]] || exit 1
echo "PASS: ${#layers[@]} layers, every include points down, no system header outside os/"
